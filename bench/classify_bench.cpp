// Classifying every open ticket of a large cache as my_tickets does at every call (why it waits
// for the user, then whether the user marked it as noted), beside loading that cache: the floor,
// measured in the same run on the same file. The goal is at most half a load.
//
// Usage: bench_classify [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "cache_generator.h"
#include "keeping_reporter.h"
#include "core/accepted.h"
#include "core/classify.h"
#include "core/model/cache.h"

namespace {

const std::filesystem::path& cache_file() {
    static const std::filesystem::path path = [] {
        const auto file = std::filesystem::temp_directory_path() / ("vx-bench-classify-" + std::to_string(::getpid()) + ".json");
        std::ofstream(file, std::ios::binary) << bench_data::generate_cache();
        return file;
    }();
    return path;
}

void LoadCache(benchmark::State& state) {
    for (auto _ : state) {
        const model::Cache cache = model::Cache::load(cache_file());
        benchmark::DoNotOptimize(cache.issues.size());
    }
}

void ClassifyOpenTickets(benchmark::State& state) {
    model::Cache cache = model::Cache::load(cache_file());
    cache.lookups.logins = bench_data::logins();
    const model::Me me = *cache.me;
    const std::vector<model::RoleRule> roles = {{1, 4}, {3, 5}};
    accepted::Map marks;
    for (const auto& [id, ticket] : cache.issues) {
        if (id % 50 == 0) marks.emplace(id, model::max_journal(ticket));
    }
    std::size_t waiting = 0;
    std::size_t noted = 0;
    for (auto _ : state) {
        waiting = 0;
        noted = 0;
        for (const auto& [id, ticket] : cache.issues) {
            if (!cache.open_status_ids.contains(ticket.status.id)) continue;
            const auto reason = classify::needs_you(ticket, me, roles, cache.lookups);
            if (!reason) continue;
            ++waiting;
            const auto mark = marks.find(id);
            if (mark != marks.end() && mark->second != 0 && mark->second >= model::max_journal(ticket)) ++noted;
        }
        benchmark::DoNotOptimize(waiting);
    }
    state.counters["waiting"] = static_cast<double>(waiting);
    state.counters["noted"] = static_cast<double>(noted);
}

}  // namespace

BENCHMARK(LoadCache)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ClassifyOpenTickets)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_data::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove(cache_file(), ignored);
    reporter.ratio("classifying the open tickets / cache load", "ClassifyOpenTickets", "LoadCache", " (goal: at most 0.5)");
    return 0;
}
