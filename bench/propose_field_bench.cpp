// What one propose_field call costs when the ticket tops a long chain of subtasks: the parent
// check walks every ticket below it. The cache holds 20 001 tickets, each but the last two the
// subtask of the next higher id; the call proposes the lone last ticket as the parent of the top
// one, so the whole chain is walked and the proposal stored. The whole call runs through
// Process::run with the kept cache dropped before each call, against Cache::load of the same file
// in the same run; the goal is a call within 1.3 times the load. The same call refused at its value
// (a status cannot be cleared), before the walk and the store, shows what the road costs alone.
//
// Usage: bench_propose_field [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "cache_generator.h"
#include "keeping_reporter.h"
#include "proposal_dirs.h"
#include "team/mcp/process.h"

namespace {

constexpr std::size_t kTickets = 20001;
constexpr std::uint64_t kTop = 10000 + kTickets - 2;
constexpr std::uint64_t kLone = 10000 + kTickets - 1;

bench_data::ProposalDirs& files() {
    static bench_data::ProposalDirs once("vx-bench-field", [] {
        bench_data::Shape shape;
        shape.tickets = kTickets;
        shape.chain = true;
        return shape;
    }());
    return once;
}

void Load(benchmark::State& state) { bench_data::load_floor(state, files().data()); }

// One call after another, each reading cache.json anew; `stored` tells whether the call is to
// store a proposal or to be refused.
void calls(benchmark::State& state, const json::Value& arguments, bool stored) {
    mcp::Process server;
    server.data_dir = files().data();
    server.shared_dir = files().shared();
    for (auto _ : state) {
        const mcp::ToolOutcome outcome = server.run("propose_field", arguments);
        if (std::holds_alternative<json::Value>(outcome) != stored) {
            state.SkipWithError("propose_field did not answer as expected");
            break;
        }
        // Dropped, not idled: idling also hands the memory back to the system, and the page faults
        // of taking it again would be measured here while Load reuses what its last round freed.
        state.PauseTiming();
        server.kept.drop();
        state.ResumeTiming();
    }
}

void ProposeParent(benchmark::State& state) {
    calls(state,
          json::object({{"issueId", kTop}, {"field", "parent"}, {"value", kLone}, {"why", "The user wants the chain under it"}}),
          true);
}

void RefusedAtTheValue(benchmark::State& state) {
    calls(state, json::object({{"issueId", kTop}, {"field", "status"}, {"value", nullptr}, {"why", "w"}}), false);
}


}  // namespace

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(ProposeParent)->Unit(benchmark::kMillisecond);
BENCHMARK(RefusedAtTheValue)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench_data::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.ratio("propose_field parent / Cache::load", "ProposeParent", "Load", " (goal <= 1.3)");
    reporter.ratio("propose_field refused at the value / Cache::load", "RefusedAtTheValue", "Load");
    benchmark::Shutdown();
    return 0;
}
