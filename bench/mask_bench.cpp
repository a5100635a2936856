// What building a tool call's Mask costs beside loading the cache it is built from (its floor,
// measured in the same run on the same file), and how holding personal numbers in the vault scales.
// Goals: Mask::make ≤ 0.25× Cache::load with 300 users and 30 teammates, ≤ 1× with 3 000 users and
// 100 teammates (the "ratio" counter); holding 100 000 distinct phone numbers ≤ 12× holding 10 000
// (the "ratio" counter of VaultHold); the tables of 200 teammates whose names run to 1 000 bytes
// each ≤ 5× those of a team with everyday names (the "ratio" counter of LongNames).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "cache_generator.h"
#include "core/model/cache.h"
#include "team/mask/mask.h"
#include "team/mask/tables.h"
#include "team/secrets/vault.h"
#include "team/store.h"
#include "team/team.h"

namespace {

// The thread's processor time: what the work costs, whatever else the machine runs meanwhile.
struct Clock {
    using time_point = double;
    static double now() {
        timespec at{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
        return static_cast<double>(at.tv_sec) + static_cast<double>(at.tv_nsec) * 1e-9;
    }
};

double seconds_since(Clock::time_point start) { return Clock::now() - start; }

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// A data directory with the generated cache and team, removed at the end.
struct Data {
    std::filesystem::path dir;
    explicit Data(const bench_data::Shape& shape) {
        dir = std::filesystem::temp_directory_path() / ("vx-mask-bench-" + std::to_string(::getpid()) + "-" +
                                                        std::to_string(shape.users));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "cache.json", std::ios::binary) << bench_data::generate_cache(shape);
        std::ofstream(dir / "team.json", std::ios::binary) << bench_data::generate_team(shape);
    }
    ~Data() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

// Arguments: users, teammates. Every iteration builds the Mask a tool call builds, on a
// pseudonyms.json that already numbers everybody (as after the first call).
void MaskMake(benchmark::State& state) {
    bench_data::Shape shape;
    shape.users = static_cast<std::size_t>(state.range(0));
    shape.teammates = static_cast<std::size_t>(state.range(1));
    const Data data(shape);
    std::vector<double> loads;
    model::Cache cache;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        cache = model::Cache::load(data.dir / "cache.json");
        loads.push_back(seconds_since(start));
    }
    cache.lookups.logins = bench_data::logins();
    const auto team = store::load<team::TeamSettings>(data.dir / "team.json");
    (void)mask::Mask::make(mask::Level::NoPeople, data.dir, team, cache);  // numbers everybody once

    std::vector<double> makes;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto made = mask::Mask::make(mask::Level::NoPeople, data.dir, team, cache);
        makes.push_back(seconds_since(start));
        benchmark::DoNotOptimize(made);
    }
    const double load = median(loads);
    state.counters["load_ms"] = load * 1e3;
    state.counters["make_ms"] = median(makes) * 1e3;
    state.counters["ratio"] = median(makes) / load;
}

// 10 000 and 100 000 distinct phone numbers held in a fresh vault each.
void VaultHold(benchmark::State& state) {
    const auto phone = [](std::size_t n) { return fmt::format("+48 {:03} {:03} {:03}", 500 + n / 1000000, n / 1000 % 1000, n % 1000); };
    std::vector<std::string> numbers;
    for (std::size_t n = 0; n < 100000; ++n) numbers.push_back(phone(n));
    const auto hold_first = [&](std::size_t count) {
        const secrets::Vault vault;
        const auto start = Clock::now();
        for (std::size_t n = 0; n < count; ++n) benchmark::DoNotOptimize(vault.hold(secrets::Kind::Phone, numbers[n]));
        return seconds_since(start);
    };
    std::vector<double> small;
    std::vector<double> large;
    for (auto _ : state) {
        small.push_back(hold_first(10000));
        large.push_back(hold_first(100000));
    }
    state.counters["10k_ms"] = median(small) * 1e3;
    state.counters["100k_ms"] = median(large) * 1e3;
    state.counters["ratio"] = median(large) / median(small);
}

// A name of capitalised words of four to eleven letters, made of syllables, of at least `bytes`
// bytes: the first two words are a first name and a surname anybody might bear.
std::string made_up_name(std::size_t seed, std::size_t bytes) {
    static constexpr const char* kFirst[] = {"Anna", "Piotr", "Katarzyna", "Marek", "Ewa", "Tomasz"};
    static constexpr const char* kSyllables[] = {"ko", "wal", "ska", "now", "ak", "lew", "an", "dro", "wicz", "zie",
                                                 "lin", "mar", "cin", "pa", "wel", "ja", "rek", "bor", "sa", "ta"};
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ULL + 1;
    const auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    std::string name = kFirst[seed % 6];
    while (name.size() < bytes) {
        std::string word;
        const std::size_t syllables = 2 + next() % 3;
        for (std::size_t s = 0; s < syllables; ++s) word += kSyllables[next() % 20];
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
        name += " " + word;
    }
    return name;
}

// Arguments: teammates, bytes of each name (0: a first name and one surname). Every iteration
// builds the tables a process's first call builds.
void LongNames(benchmark::State& state) {
    const auto team_of = [&](std::size_t bytes) {
        team::TeamSettings team;
        for (std::size_t p = 1; p <= static_cast<std::size_t>(state.range(0)); ++p) {
            team.people.push_back(team::Teammate{p, made_up_name(p, bytes), "user." + std::to_string(p), {}});
        }
        return team;
    };
    const team::TeamSettings everyday = team_of(0);
    const team::TeamSettings long_names = team_of(static_cast<std::size_t>(state.range(1)));
    const model::Cache cache;
    const auto build = [&](const team::TeamSettings& team) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(mask::build_tables(team, cache));
        return seconds_since(start);
    };
    std::vector<double> prose;
    std::vector<double> long_ones;
    for (auto _ : state) {
        prose.push_back(build(everyday));
        long_ones.push_back(build(long_names));
    }
    state.counters["prose_ms"] = median(prose) * 1e3;
    state.counters["long_ms"] = median(long_ones) * 1e3;
    state.counters["ratio"] = median(long_ones) / median(prose);
}

}  // namespace

BENCHMARK(LongNames)->Args({200, 1000})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MaskMake)->Args({300, 30})->Args({3000, 100})->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(VaultHold)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK_MAIN();
