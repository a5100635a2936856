// The directories a proposal benchmark runs in: Velmora's data directory with a generated cache,
// its team, agents.json at noPeople, and a shared directory signed in to the generated server; in
// a fresh temporary folder, removed when the benchmark ends. And their floor: Cache::load of the
// same cache.json.
#pragma once

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "cache_generator.h"
#include "floor.h"
#include "core/model/cache.h"
#include "team/mcp/kept_cache.h"

namespace bench_data {

inline void write_file(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

class ProposalDirs {
public:
    ProposalDirs(std::string_view name, const Shape& shape = {})
        : dir_(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()))) {
        write_file(data() / "cache.json", generate_cache(shape));
        write_file(data() / "team.json", generate_team(shape));
        write_file(data() / "agents.json", R"({"level":"noPeople"})");
        write_file(shared() / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
    }
    ~ProposalDirs() { std::filesystem::remove_all(dir_); }
    ProposalDirs(const ProposalDirs&) = delete;
    ProposalDirs& operator=(const ProposalDirs&) = delete;

    std::filesystem::path data() const { return dir_ / "data"; }
    std::filesystem::path shared() const { return dir_ / "shared"; }

private:
    std::filesystem::path dir_;
};

// The floor: the data directory's cache.json loaded whole, as a tool call loads it.
inline void load_floor(benchmark::State& state, const std::filesystem::path& data) {
    const std::filesystem::path cache = data / "cache.json";
    model::Cache::load(cache);  // the first load's fresh pages are no part of the floor
    for (auto _ : state) {
        const model::Cache loaded = model::Cache::load(cache);
        benchmark::DoNotOptimize(loaded.issues.size());
    }
}

// The floor F: the cache read and parsed by simdjson's DOM, parser and buffer reused.
inline void simdjson_floor(benchmark::State& state, const std::filesystem::path& data) {
    Floor floor;
    const std::filesystem::path cache = data / "cache.json";
    floor.run(cache);  // the parser's and the buffer's first allocation are no part of the floor
    for (auto _ : state) benchmark::DoNotOptimize(floor.run(cache));
}

// Waits until a cache.json just written may be kept between calls.
inline void settle() { std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200)); }

}  // namespace bench_data
