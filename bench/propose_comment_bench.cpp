// What one propose_comment call costs on a large cache: the whole call through Server::run (the
// connection check and the call's one read of cache.json, team.json, the Mask, the unmasking, the
// locked add to proposals.json with its syncs), the kept cache dropped before each call so every
// call reads cache.json anew. Measured against Cache::load of the same file in the same run; the
// goal is a call within 1.2 times the load.
//
// Usage: bench_propose_comment [Google Benchmark flags]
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

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

struct Files {
    fs::path dir = fs::temp_directory_path() / ("vx-bench-propose-" + std::to_string(::getpid()));
    Files() {
        write(dir / "data" / "cache.json", bench_data::generate_cache());
        write(dir / "data" / "team.json", bench_data::generate_team());
        write(dir / "data" / "agents.json", R"({"level":"noPeople","logComment":true})");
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

void ProposeComment(benchmark::State& state) {
    mcp::Server server;
    server.data_dir = files().dir / "data";
    server.shared_dir = files().dir / "shared";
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
        const auto call = times_.find("ProposeComment");
        if (load == times_.end() || call == times_.end()) return;
        std::printf("propose_comment / Cache::load = %.3f (goal <= 1.2)\n", call->second / load->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(ProposeComment)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print();
    benchmark::Shutdown();
    return 0;
}
