// The team board's stuck rows over a large cache (ten teammates with roles, blockers, due dates
// and absences) as team_stuck builds them on a warm call (the Mask's tables kept: only the rows it
// shows by default get their texts and facts, and are masked), beside the floor F of the same run
// (the file read and parsed by simdjson's DOM, parser and buffer reused) and the cache's load.
// Goal: a warm team_stuck at most 0.4 F; Mask::make is printed apart, as what a warm call no
// longer pays.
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
#include "floor.h"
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

void Floor(benchmark::State& state) {
    bench_data::Floor floor;
    floor.run(cache_file());  // the parser's and the buffer's first allocation are no part of the floor
    for (auto _ : state) benchmark::DoNotOptimize(floor.run(cache_file()));
}

// What the first team_stuck of a kept cache finds once: whom each open ticket waits for.
void Asks(benchmark::State& state) {
    model::Cache cache = model::Cache::load(cache_file());
    cache.lookups.logins = bench_data::logins();
    const team::TeamSettings team = team_settings();
    for (auto _ : state) benchmark::DoNotOptimize(stuck::asked_of(cache, team.people).size());
}

void MaskMake(benchmark::State& state) {
    model::Cache cache = model::Cache::load(cache_file());
    cache.lookups.logins = bench_data::logins();
    const team::TeamSettings team = team_settings();
    const auto data = std::filesystem::temp_directory_path() / ("vx-bench-stuck-mask-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    for (auto _ : state) benchmark::DoNotOptimize(mask::Mask::make(mask::Level::Full, data, team, cache).ok());
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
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
    // Kept with the cache from the first call on.
    const stuck::Asked asked = stuck::asked_of(cache, team.people);
    std::size_t rows = 0;
    for (auto _ : state) {
        // What team_stuck shows by default: the first 30 rows not set aside, through the mask.
        std::size_t taken = 0;
        const auto wanted = [&](const mcp::StuckLine& line) { return !line.noted && taken++ < kShown; };
        const std::vector<mcp::StuckLine> lines = mcp::stuck_rows(team, cache, sides, kBase, noted, now, wanted, &asked);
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

BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LoadCache)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(MaskMake)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Asks)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(StuckRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_data::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove(cache_file(), ignored);
    reporter.ratio("cache load / F", "LoadCache", "Floor");
    reporter.ratio("Mask::make / F (built once per kept cache, not on a warm call)", "MaskMake", "Floor");
    reporter.ratio("asks of every open ticket / F (built once per kept cache and team)", "Asks", "Floor");
    reporter.ratio("team_stuck warm: stuck rows, 30 shown and masked / F", "StuckRows", "Floor", " (goal <= 0.4)");
    return 0;
}
