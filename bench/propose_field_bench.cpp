// What one propose_field call costs when the ticket tops a long chain of subtasks: the parent
// check walks every ticket below it. The cache holds 20 001 tickets, each but the last two the
// subtask of the next higher id; the call proposes the lone last ticket as the parent of the top
// one, so the whole chain is walked and the proposal stored. The whole call runs through
// Server::run with the kept cache dropped before each call, against Cache::load of the same file
// in the same run; the goal is a call within 1.3 times the load. The same call refused at its value
// (a status cannot be cleared), before the walk and the store, shows what the road costs alone.
//
// Usage: bench_propose_field [Google Benchmark flags]
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "cache_generator.h"
#include "core/model/cache.h"
#include "team/mcp/server.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTickets = 20001;
constexpr std::uint64_t kTop = 10000 + kTickets - 2;
constexpr std::uint64_t kLone = 10000 + kTickets - 1;

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

struct Files {
    fs::path dir = fs::temp_directory_path() / ("vx-bench-field-" + std::to_string(::getpid()));
    Files() {
        bench_data::Shape shape;
        shape.tickets = kTickets;
        shape.chain = true;
        write(dir / "data" / "cache.json", bench_data::generate_cache(shape));
        write(dir / "data" / "team.json", bench_data::generate_team(shape));
        write(dir / "data" / "agents.json", R"({"level":"noPeople"})");
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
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

// One call after another, each reading cache.json anew; `stored` tells whether the call is to
// store a proposal or to be refused.
void calls(benchmark::State& state, const json::Value& arguments, bool stored) {
    mcp::Server server;
    server.data_dir = files().dir / "data";
    server.shared_dir = files().dir / "shared";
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
        const auto call = times_.find("ProposeParent");
        const auto road = times_.find("RefusedAtTheValue");
        if (load == times_.end()) return;
        if (call != times_.end()) {
            std::printf("propose_field parent / Cache::load = %.3f (goal <= 1.3)\n", call->second / load->second);
        }
        if (road != times_.end()) {
            std::printf("propose_field refused at the value / Cache::load = %.3f\n", road->second / load->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(ProposeParent)->Unit(benchmark::kMillisecond);
BENCHMARK(RefusedAtTheValue)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print();
    benchmark::Shutdown();
    return 0;
}
