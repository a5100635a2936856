// What one proposals call costs on a large cache: Server::proposals through the dispatcher (the
// connection check, the call's one read of cache.json, team.json, the Mask, 50 pending proposals
// masked, 50 000 answers counted and the two ratios), the kept cache dropped before each call so
// every call reads cache.json anew. Measured against Cache::load of the same file in the same run;
// the goal is a call within 1.5 times the load.
//
// Usage: bench_proposals [Google Benchmark flags]
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <fmt/format.h>

#include "cache_generator.h"
#include "core/model/cache.h"
#include "core/proposals/store.h"
#include "team/mcp/server.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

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

struct Files {
    fs::path dir = fs::temp_directory_path() / ("vx-bench-proposals-" + std::to_string(::getpid()));
    Files() {
        write(dir / "data" / "cache.json", bench_data::generate_cache());
        write(dir / "data" / "team.json", bench_data::generate_team());
        write(dir / "data" / "agents.json", R"({"level":"noPeople"})");
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
        write(dir / "shared" / "signals.json", signals());
        for (std::uint64_t i = 0; i < 50; ++i) {
            proposals::NewProposal proposal{.source = "agent",
                                            .issue_id = 10000 + i * 7,
                                            .subject = "Ticket " + std::to_string(i),
                                            .why = "The user asked to follow up with Anna Kowalska",
                                            .action = {proposals::Action::Comment{"Could you check the login fix? Ping me."}},
                                            .masked = json::object({{"why", "The user asked to follow up with Person-1"}})};
            if (i % 2 == 0) proposal.action = {proposals::Action::LogTime{1.5, {2024, 6, 3}, "Fixed the login"}};
            if (!proposals::add(dir / "shared", proposal)) std::fputs("bench_proposals: a proposal was not stored\n", stderr);
        }
    }
    ~Files() { fs::remove_all(dir); }
};

Files& files() {
    static Files once;
    return once;
}

void Load(benchmark::State& state) {
    const fs::path cache = files().dir / "data" / "cache.json";
    for (auto _ : state) {
        const model::Cache loaded = model::Cache::load(cache);
        benchmark::DoNotOptimize(loaded.issues.size());
    }
}

void Proposals(benchmark::State& state) {
    mcp::Server server;
    server.data_dir = files().dir / "data";
    server.shared_dir = files().dir / "shared";
    server.clock = [] { return std::chrono::sys_days{std::chrono::year{2024} / 6 / 20} + std::chrono::hours(10); };
    for (auto _ : state) {
        const mcp::ToolOutcome outcome = server.run("proposals", json::Value::object());
        const auto* answer = std::get_if<json::Value>(&outcome);
        if (answer == nullptr || answer->find("proposals")->as_array().size() != 50 || !answer->find("hoursRatio") ||
            !answer->find("estimateRatio")) {
            state.SkipWithError("proposals did not answer as expected");
            break;
        }
        state.PauseTiming();
        server.idle();
        state.ResumeTiming();
    }
}

class Ratios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times_[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void print() const {
        const auto load = times_.find("Load");
        const auto call = times_.find("Proposals");
        if (load == times_.end() || call == times_.end()) return;
        std::printf("proposals / Cache::load = %.3f (goal <= 1.5)\n", call->second / load->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(Proposals)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    files();  // written before the first measurement, not inside it
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print();
    benchmark::Shutdown();
    return 0;
}
