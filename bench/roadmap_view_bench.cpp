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

#include "cache_generator.h"
#include "core/calendar.h"
#include "core/json/fast_reader.h"
#include "core/model/cache.h"
#include "team/roadmap/view.h"

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kRows = 2000;
constexpr std::size_t kTeams = 20;
constexpr std::size_t kColumns = 26;
constexpr std::size_t kTickets = 20000;

// The bench cache with a fetched subtask list (three tickets) for every ticket a row links to.
std::string cache_text() {
    bench_data::Shape shape;
    shape.tickets = kTickets;
    std::string text = bench_data::generate_cache(shape);
    bench_data::Random random(7);
    std::string subtasks = R"(,"subtasks":{)";
    for (std::size_t row = 0; row < kRows; row += 2) {
        const std::uint64_t parent = 10000 + row * 7 % kTickets;
        if (row) subtasks += ',';
        subtasks += fmt::format(R"("{}":{{"issues":[)", parent);
        for (std::uint64_t s = 0; s < 3; ++s) {
            if (s) subtasks += ',';
            bench_data::ticket(subtasks, random, 200000 + row * 3 + s, shape);
        }
        subtasks += R"(],"fetchedAt":"2024-06-09T14:02:11Z","lastUsed":"2024-06-09T14:02:11Z"})";
    }
    subtasks += '}';
    text.insert(text.size() - 1, subtasks);
    return text;
}

roadmap::RoadmapFile roadmap_file() {
    roadmap::RoadmapFile file;
    for (std::size_t c = 0; c < kColumns; ++c) file.columns.push_back({fmt::format("s{}", c), fmt::format("Sprint {}", c), c + 1 == kColumns});
    file.current = "s10";
    file.anchor = 2024y / 6 / 3;
    for (std::size_t t = 0; t < kTeams; ++t) file.teams.push_back(fmt::format("Team {}", t));
    bench_data::Random random(11);
    for (std::size_t r = 0; r < kRows; ++r) {
        roadmap::Row row;
        row.id = fmt::format("row-{}", r);
        row.team = fmt::format("Team {}", random.between(0, kTeams - 1));
        row.title = fmt::format("Plan item {}", r);
        row.from = fmt::format("s{}", random.between(0, 12));
        row.to = fmt::format("s{}", random.between(8, kColumns - 1));
        if (r % 2 == 0) row.issue_id = 10000 + r * 7 % kTickets;
        file.rows.push_back(std::move(row));
    }
    return file;
}

struct Fixture {
    std::filesystem::path path;
    model::Cache cache;
    roadmap::RoadmapFile file;

    Fixture() : path(std::filesystem::temp_directory_path() / fmt::format("vx-bench-roadmap-{}.json", ::getpid())) {
        std::ofstream(path, std::ios::binary) << cache_text();
        cache = model::Cache::load(path);
        file = roadmap_file();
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
