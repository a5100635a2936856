// What a tool call costs while the server keeps the loaded cache: the whole tools/call through the
// request handler (instance.json and calendar.json read for the request, the call's snapshot with
// the stat of cache.json, the language, team and privacy files), with a stand-in tool that asks
// for every part of its call. Measured against the floor of the same run, reading the generated
// cache.json and parsing it with simdjson's DOM, parser and buffer reused; the goal is a warm call
// within 1 % of it.
//
// Usage: bench_warm_call [Google Benchmark flags]
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "bench_files.h"
#include "cache_generator.h"
#include "floor.h"
#include "team/mcp/call.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/process.h"

namespace {

using bench_files::write;

namespace fs = std::filesystem;

// Scratch data and shared directories as Velmora leaves them, with the generated cache.
struct Files {
    fs::path dir = fs::temp_directory_path() / ("vx-bench-warm-" + std::to_string(::getpid()));
    Files() {
        write(dir / "data" / "cache.json", bench_data::generate_cache());
        write(dir / "data" / "lang.json", R"({"lang":"pl"})");
        write(dir / "data" / "team.json", R"({"projects":[1,2],"people":[{"id":1,"name":"Agnieszka Nowak","login":"anowak"}]})");
        write(dir / "data" / "agents.json", R"({"level":"noPeople","logComment":true})");
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
        write(dir / "shared" / "calendar.json", R"({"holidays":"pl","days":[],"workingTime":{"hours":8.0,"from":"09:00"}})");
        // A read is kept only once the file has settled.
        std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    }
    ~Files() { fs::remove_all(dir); }
};

Files& files() {
    static Files once;
    return once;
}

void Floor(benchmark::State& state) {
    bench_data::Floor floor;
    const fs::path cache = files().dir / "data" / "cache.json";
    for (auto _ : state) {
        if (!floor.run(cache)) state.SkipWithError("the floor's parse failed");
    }
}

void WarmCall(benchmark::State& state) {
    mcp::Process server;
    server.data_dir = files().dir / "data";
    server.shared_dir = files().dir / "shared";
    std::size_t tickets = 0;
    server.runner = [&](std::string_view, json::Value) -> mcp::ToolOutcome {
        mcp::Call call(server);
        if (auto base = call.base(); !base) return std::move(base).error();
        tickets = call.cache().issues.size();
        (void)call.lang(), (void)call.words(), (void)call.team(), (void)call.level();
        return json::Value(static_cast<std::uint64_t>(tickets));
    };
    const std::string line = R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"look","arguments":{}}})";
    (void)server.reply(line);  // the cold load, kept from here on
    if (!server.kept.holds() || tickets == 0) state.SkipWithError("the cache was not kept");
    for (auto _ : state) benchmark::DoNotOptimize(server.reply(line));
    if (!server.kept.holds()) state.SkipWithError("the cache was dropped");
}

// Prints the runs as usual and keeps each one's time for the ratio.
class Ratios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) times_[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void print() const {
        const auto floor = times_.find("Floor");
        const auto warm = times_.find("WarmCall");
        if (floor == times_.end() || warm == times_.end()) return;
        std::printf("warm call / floor = %.5f (goal <= 0.01)\n", warm->second / floor->second);
    }

private:
    std::map<std::string, double> times_;  // seconds per iteration
};

}  // namespace

BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(WarmCall)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print();
    benchmark::Shutdown();
    return 0;
}
