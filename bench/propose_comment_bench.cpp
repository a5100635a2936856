// What one propose_comment call costs on a large cache: the whole call through Process::run (the
// connection check and the call's one read of cache.json, team.json, the Mask, the unmasking, the
// locked add to proposals.json with its syncs). Warm: the kept cache and the Mask's tables serve
// every call after the first; goal <= 0.2 F plus the syncs, F the floor of the same run (the file
// read and parsed by simdjson's DOM, parser and buffer reused); the store's add alone (its lock,
// write and syncs) is measured apart and the call is printed without it. Cold, beside it: the kept
// cache dropped before each call (against the load).
//
// Usage: bench_propose_comment [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "cache_generator.h"
#include "keeping_reporter.h"
#include "proposal_dirs.h"
#include "core/proposals/store.h"
#include "team/mcp/process.h"

namespace {

bench_data::ProposalDirs& files() {
    static bench_data::ProposalDirs once("vx-bench-propose");
    return once;
}

void Load(benchmark::State& state) { bench_data::load_floor(state, files().data()); }
void Floor(benchmark::State& state) { bench_data::simdjson_floor(state, files().data()); }

const json::Value& arguments() {
    static const json::Value value = json::object({{"issueId", 10020}, {"text", "Person-1, could you check the login fix?"},
                                                   {"why", "The user asked to ping the reviewer"}});
    return value;
}

void ProposeCommentWarm(benchmark::State& state) {
    mcp::Process server;
    server.data_dir = files().data();
    server.shared_dir = files().shared();
    if (!std::holds_alternative<json::Value>(server.run("propose_comment", arguments())) || !server.kept.holds()) {
        state.SkipWithError("propose_comment did not answer from a kept cache");
        return;
    }
    for (auto _ : state) {
        if (!std::holds_alternative<json::Value>(server.run("propose_comment", arguments()))) {
            state.SkipWithError("propose_comment failed");
            break;
        }
    }
}

// The store's part alone: one comment proposal added under the lock, written and synced.
void Store(benchmark::State& state) {
    const proposals::NewProposal proposal{.source = "agent",
                                          .issue_id = 10020,
                                          .subject = "Ticket",
                                          .why = "The user asked to ping the reviewer",
                                          .action = {proposals::Action::Comment{"Anna, could you check the login fix?"}},
                                          .masked = json::object({{"why", "The user asked to ping the reviewer"}})};
    for (auto _ : state) {
        if (!proposals::add(files().shared(), proposal)) {
            state.SkipWithError("the store failed");
            break;
        }
    }
}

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

BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(Store)->Unit(benchmark::kMillisecond);
BENCHMARK(ProposeCommentWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(ProposeComment)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    files();
    bench_data::settle();
    bench_data::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.ratio("propose_comment, warm call / F", "ProposeCommentWarm", "Floor");
    reporter.ratio("part: the store's add with its syncs / F", "Store", "Floor");
    const auto& times = reporter.times;
    if (times.contains("ProposeCommentWarm") && times.contains("Store") && times.contains("Floor")) {
        std::printf("propose_comment, warm call without the store's add / F = %.3f (goal <= 0.2)\n",
                    (times.at("ProposeCommentWarm") - times.at("Store")) / times.at("Floor"));
    }
    reporter.ratio("propose_comment, cold call / Cache::load", "ProposeComment", "Load");
    benchmark::Shutdown();
    return 0;
}
