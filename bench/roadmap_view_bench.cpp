// The roadmap view against loading the cache it reads, in the same run: a roadmap of 2 000 rows
// in 20 teams, half of them linked to tickets whose subtasks were fetched, over the 20 000-ticket
// bench cache. Every tool call that shows the roadmap pays both, so the view should cost a small
// fraction of the load (goal: at most 0.05 of it). The ratios of the two medians
// (wall clock and CPU time) are printed last.
//
// Usage: bench_roadmap_view [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "roadmap_data.h"
#include "core/calendar.h"
#include "core/json/fast_reader.h"
#include "core/model/cache.h"
#include "team/roadmap/view.h"

namespace {

using namespace std::chrono_literals;

struct Fixture {
    std::filesystem::path path;
    model::Cache cache;
    roadmap::RoadmapFile file;

    Fixture() : path(std::filesystem::temp_directory_path() / fmt::format("vx-bench-roadmap-{}.json", ::getpid())) {
        std::ofstream(path, std::ios::binary) << bench_data::roadmap_cache_text();
        cache = model::Cache::load(path);
        file = bench_data::roadmap_file();
        calendar::set(calendar::Calendar{});
    }
    ~Fixture() { std::filesystem::remove(path); }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void CacheLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(model::Cache::load(fixture().path));
}

void RoadmapView(benchmark::State& state) {
    const team::Sprint sprint{2024y / 1 / 1, 2};
    for (auto _ : state) benchmark::DoNotOptimize(roadmap::view(fixture().file, fixture().cache, sprint, 2024y / 6 / 10));
}

// Keeps each benchmark's median time per iteration to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::pair<double, double>> medians;  // real and CPU time
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(CacheLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RoadmapView)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.medians.contains("CacheLoad") && reporter.medians.contains("RoadmapView")) {
        const auto [view_real, view_cpu] = reporter.medians["RoadmapView"];
        const auto [load_real, load_cpu] = reporter.medians["CacheLoad"];
        std::printf("roadmap::view / Cache::load (medians): %.4f real, %.4f CPU (goal <= 0.05)\n", view_real / load_real,
                    view_cpu / load_cpu);
    }
    benchmark::Shutdown();
    return 0;
}
