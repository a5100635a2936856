// What one propose_comment call costs on a large cache: the whole call through Process::run (the
// connection check and the call's one read of cache.json, team.json, the Mask, the unmasking, the
// locked add to proposals.json with its syncs), the kept cache dropped before each call so every
// call reads cache.json anew. Measured against Cache::load of the same file in the same run; the
// goal is a call within 1.2 times the load.
//
// Usage: bench_propose_comment [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "cache_generator.h"
#include "keeping_reporter.h"
#include "proposal_dirs.h"
#include "team/mcp/process.h"

namespace {

bench_data::ProposalDirs& files() {
    static bench_data::ProposalDirs once("vx-bench-propose");
    return once;
}

void Load(benchmark::State& state) { bench_data::load_floor(state, files().data()); }

void ProposeComment(benchmark::State& state) {
    mcp::Process server;
    server.data_dir = files().data();
    server.shared_dir = files().shared();
    const json::Value arguments = json::object({{"issueId", 10020}, {"text", "Person-1, could you check the login fix?"},
                                                {"why", "The user asked to ping the reviewer"}});
    for (auto _ : state) {
        const mcp::ToolOutcome outcome = server.run("propose_comment", arguments);
        if (!std::holds_alternative<json::Value>(outcome)) {
            state.SkipWithError("propose_comment failed");
            break;
        }
        // Dropped, not idled: idling also hands the memory back to the system, and the page faults
        // of taking it again would be measured here while Load reuses what its last round freed.
        state.PauseTiming();
        server.kept.drop();
        state.ResumeTiming();
    }
}


}  // namespace

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(ProposeComment)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench_data::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.ratio("propose_comment / Cache::load", "ProposeComment", "Load", " (goal <= 1.2)");
    benchmark::Shutdown();
    return 0;
}
