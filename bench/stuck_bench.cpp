// The team board's stuck rows over a large cache (ten teammates with roles, blockers, due dates
// and absences) as team_stuck builds them, the rows it shows by default masked, beside loading that
// cache: the floor, measured in the same run on the same file. The goal is at most half a load.
//
// Usage: bench_stuck [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "cache_generator.h"
#include "core/workdays.h"
#include "keeping_reporter.h"
#include "core/json/value.h"
#include "core/model/cache.h"
#include "team/mask/mask.h"
#include "team/mcp/stuck_rows.h"
#include "team/team.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kBase = "https://pm.example";
constexpr std::size_t kShown = 30;

const std::filesystem::path& cache_file() {
    static const std::filesystem::path path = [] {
        const auto file = std::filesystem::temp_directory_path() / ("vx-bench-stuck-" + std::to_string(::getpid()) + ".json");
        std::ofstream(file, std::ios::binary) << bench_data::generate_cache();
        return file;
    }();
    return path;
}

// Ten teammates of the generated people, each with a role in one project's status, all projects
// the team's but the last, which is its backlog.
team::TeamSettings team_settings() {
    team::TeamSettings team;
    for (std::uint64_t id = 1; id <= 10; ++id) {
        team.people.push_back({id, bench_data::kPeople[id - 1], bench_data::kLogins[id - 1], {{id % 8 + 1, id % 6 + 1}}});
    }
    team.projects = {1, 2, 3, 4, 5, 6, 7, 8};
    team.backlog = {8};
    return team;
}

void LoadCache(benchmark::State& state) {
    for (auto _ : state) {
        const model::Cache cache = model::Cache::load(cache_file());
        benchmark::DoNotOptimize(cache.issues.size());
    }
}

void StuckRows(benchmark::State& state) {
    model::Cache cache = model::Cache::load(cache_file());
    cache.lookups.logins = bench_data::logins();
    team::SideFiles sides;
    sides.absences = {{2, {2024y / 6 / 10, 2024y / 6 / 11}}, {5, {2024y / 6 / 14}}, {7, {2024y / 5 / 1}}};
    const team::TeamSettings team = team_settings();
    const auto now = workdays::parse("2024-06-10T10:00:00Z")->instant;
    // At level full the mask writes nothing: the rows are measured, not the privacy guard.
    const auto data = std::filesystem::temp_directory_path() / ("vx-bench-stuck-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    const mask::Mask mask = *mask::Mask::make(mask::Level::Full, data, team, cache);
    accepted::Map noted;
    for (const auto& [id, ticket] : cache.issues) {
        if (id % 50 == 0) noted.emplace(id, model::max_journal(ticket));
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<mcp::StuckLine> lines = mcp::stuck_rows(team, cache, sides, kBase, noted, now);
        // What team_stuck shows by default: the first 30 rows not set aside, through the mask.
        json::Value shown = json::Value::array();
        for (const mcp::StuckLine& line : lines) {
            if (shown.as_array().size() == kShown) break;
            if (!line.noted) shown.push(mcp::stuck_row(mask, team, line, kBase, mcp::Because::Shown));
        }
        rows = lines.size();
        benchmark::DoNotOptimize(shown);
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    state.counters["rows"] = static_cast<double>(rows);
}

}  // namespace

BENCHMARK(LoadCache)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(StuckRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_data::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove(cache_file(), ignored);
    reporter.ratio("stuck rows / cache load", "StuckRows", "LoadCache", " (goal: at most 0.5)");
    return 0;
}
