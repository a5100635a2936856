// What one proposals call costs on a large cache: the proposals tool through the dispatcher (the
// connection check, the call's one read of cache.json, team.json, the Mask, 50 pending proposals
// masked, 50 000 answers counted and the two ratios), the kept cache dropped before each call so
// every call reads cache.json anew. Measured against Cache::load of the same file in the same run;
// the goal is a call within 1.5 times the load.
//
// Usage: bench_proposals [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "cache_generator.h"
#include "core/proposals/store.h"
#include "keeping_reporter.h"
#include "proposal_dirs.h"
#include "team/mcp/process.h"

namespace {

// The generated cache's logged days are in June 2024; the answers fall in the eight weeks before.
constexpr const char* kKinds[] = {"logTime", "estimate", "comment", "handOff", "nudge", "note", "quiet", "points"};

std::string signals() {
    std::string out = R"({"version":1,"entries":[)";
    for (std::uint64_t i = 0; i < 50000; ++i) {
        const char* kind = kKinds[i % 8];
        const std::uint64_t ticket = 10000 + (i * 40) % 20000;
        const char* outcome = i % 3 == 0 ? "dismissed" : "accepted";
        std::string extra;
        if (i % 8 == 0) extra = fmt::format(R"(,"value":{},"on":"2024-06-0{}")", 1 + i % 4, 3 + i % 2);
        if (i % 8 == 1) extra = fmt::format(R"(,"value":{})", 2 + i % 5);
        fmt::format_to(std::back_inserter(out),
                       R"({}{{"feature":"{}","kind":"{}","outcome":"{}","issueId":{},"at":"2024-{:02}-{:02}T10:{:02}:00+02:00"{}}})",
                       i ? "," : "", i % 10 == 9 ? "picker" : "proposal", kind, outcome, ticket, 4 + i % 3,
                       1 + i % 28, i % 60, extra);
    }
    return out + "]}";
}

// The generated directories with 50 000 answers and 50 pending proposals, half of them log time.
struct Files : bench_data::ProposalDirs {
    Files() : ProposalDirs("vx-bench-proposals") {
        bench_data::write_file(shared() / "signals.json", signals());
        for (std::uint64_t i = 0; i < 50; ++i) {
            proposals::NewProposal proposal{.source = "agent",
                                            .issue_id = 10000 + i * 7,
                                            .subject = "Ticket " + std::to_string(i),
                                            .why = "The user asked to follow up with Anna Kowalska",
                                            .action = {proposals::Action::Comment{"Could you check the login fix? Ping me."}},
                                            .masked = json::object({{"why", "The user asked to follow up with Person-1"}})};
            if (i % 2 == 0) proposal.action = {proposals::Action::LogTime{1.5, {2024, 6, 3}, "Fixed the login"}};
            if (!proposals::add(shared(), proposal)) std::fputs("bench_proposals: a proposal was not stored\n", stderr);
        }
    }
};

Files& files() {
    static Files once;
    return once;
}

void Load(benchmark::State& state) { bench_data::load_floor(state, files().data()); }

void Proposals(benchmark::State& state) {
    mcp::Process server;
    server.data_dir = files().data();
    server.shared_dir = files().shared();
    server.clock = [] { return std::chrono::sys_days{std::chrono::year{2024} / 6 / 20} + std::chrono::hours(10); };
    for (auto _ : state) {
        const mcp::ToolOutcome outcome = server.run("proposals", json::Value::object());
        const auto* answer = std::get_if<json::Value>(&outcome);
        if (answer == nullptr || answer->find("proposals")->as_array().size() != 50 || !answer->find("hoursRatio") ||
            !answer->find("estimateRatio")) {
            state.SkipWithError("proposals did not answer as expected");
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
BENCHMARK(Proposals)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    files();  // written before the first measurement, not inside it
    bench_data::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.ratio("proposals / Cache::load", "Proposals", "Load", " (goal <= 1.5)");
    benchmark::Shutdown();
    return 0;
}
