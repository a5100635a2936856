// What a tool call pays to load cache.json, as a ratio to the floor F measured in the same run:
// reading the file and simdjson's DOM parse of it, parser and buffer reused. Each measurement is
// taken after a warm-up, as the median of the rounds, in a rotated order so that none always
// follows another:
//   (a) F: read + simdjson DOM parse;
//   (b) a cold load as a tool call makes it: the previous call's cache dropped, then
//       Cache::load (read, decode, norms learned). Goal: (b) <= 2 F;
//   (c) the drop alone, for the record.
// Memory is measured in a fresh process (this program re-run with --one-load): the growth of the
// peak resident set during one load (goal: <= 2.5 x the file), and the resident set once the
// cache is dropped and the spare given back, against the one at start-up (goal: within 10 %),
// start-up being the process once a small cache was loaded and given back (its code paged in).
//
// Usage: bench_cache_load [tickets=20000] [rounds=9]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <simdjson.h>

#include "bench_files.h"
#include "cache_generator.h"
#include "floor.h"
#include "core/json/spare.h"
#include "core/model/cache.h"

namespace {

using bench_files::median;

using Clock = std::chrono::steady_clock;

long peak_resident_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One line of /proc/self/status, in kB ("RssAnon", "RssFile").
long status_kb(const char* name) {
    long value = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(name);
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::strncmp(line, name, length) == 0 && line[length] == ':') value = std::atol(line + length + 1);
        }
        std::fclose(status);
    }
    return value;
}

// (a): the same file reading as the cache's, then simdjson's DOM parse.
using bench_data::Floor;

// One Cache::load in this fresh process, then its drop and the spare given back. Resident memory
// is told apart: anonymous (the heap and mapped buffers: what a load takes and gives back) and
// file-backed (the program's own code, paged in the first time it runs, whatever it allocates).
int one_load(const char* path) {
    const double size = static_cast<double>(std::filesystem::file_size(path));
    {
        // Start-up as a server has it once it has answered a call: its code paged in and its
        // allocator set up by a small cache, loaded, dropped and given back.
        bench_data::Shape small;
        small.tickets = 20;
        json::Buffer bytes = json::Buffer::of(bench_data::generate_cache(small));
        const auto cache = model::Cache::decode(bytes);
        if (!cache) return 1;
    }
    json::spare::give_back();
    const long start_anonymous = status_kb("RssAnon"), start_file = status_kb("RssFile");
    const long peak_before = peak_resident_kb();
    std::size_t tickets = 0;
    {
        const model::Cache cache = model::Cache::load(path);
        tickets = cache.issues.size();
    }
    const long peak_growth = peak_resident_kb() - peak_before;
    const long dropped = status_kb("RssAnon");
    json::spare::give_back();
    const long given_back_anonymous = status_kb("RssAnon"), given_back_file = status_kb("RssFile");
    const long start = start_anonymous + start_file, given_back = given_back_anonymous + given_back_file;
    std::printf("one Cache::load in a fresh process (%zu tickets, file %.1f MB):\n", tickets, size / 1e6);
    std::printf("  peak resident growth          %8.1f MB = %.2f x file   (goal <= 2.5)\n", peak_growth / 1e3, peak_growth * 1024.0 / size);
    std::printf("  anonymous resident: start-up %.1f MB, dropped %.1f MB (the spare kept for the next load), given back %.1f MB = %+.1f %%\n",
                start_anonymous / 1e3, dropped / 1e3, given_back_anonymous / 1e3,
                100.0 * double(given_back_anonymous - start_anonymous) / double(start_anonymous));
    std::printf("  all resident: start-up %.1f MB, given back %.1f MB = %+.1f %% (code paged in: %+.1f MB)   (goal within 10 %%)\n",
                start / 1e3, given_back / 1e3, 100.0 * double(given_back - start) / double(start), (given_back_file - start_file) / 1e3);
    return tickets > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--one-load") return one_load(argv[2]);

    bench_data::Shape shape;
    if (argc > 1) shape.tickets = std::strtoull(argv[1], nullptr, 10);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vx-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "cache.json";
    {
        const std::string text = bench_data::generate_cache(shape);
        std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const double megabytes = std::filesystem::file_size(path) / 1e6;

    Floor floor;
    std::optional<model::Cache> previous;  // the cache of the call before
    std::vector<double> a, b, c;
    std::size_t tickets = 0, norms = 0;
    bool ok = true;
    const auto elapsed = [](Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    const auto measure = [&](int which) {
        switch (which) {
            case 0: {
                const auto start = Clock::now();
                ok &= floor.run(path);
                a.push_back(elapsed(start));
                break;
            }
            case 1: {
                const auto start = Clock::now();
                previous.reset();
                previous = model::Cache::load(path);
                b.push_back(elapsed(start));
                tickets = previous->issues.size();
                norms = previous->norms.stays.size();
                ok &= tickets > 0;
                break;
            }
            default: {
                if (!previous) previous = model::Cache::load(path);
                const auto start = Clock::now();
                previous.reset();
                c.push_back(elapsed(start));
                break;
            }
        }
    };
    for (int which = 0; which < 3; ++which) measure(which);  // warms up buffers, the spare and caches
    a.clear(), b.clear(), c.clear();
    for (int round = 0; round < rounds; ++round) {
        for (int step = 0; step < 3; ++step) measure((round + step) % 3);
    }
    if (!ok) return std::fprintf(stderr, "a reading of the generated cache failed\n"), 1;
    const double ma = median(a), mb = median(b), mc = median(c);
    std::printf("cache.json: %zu tickets, %.1f MB, %zu status norms; median of %d rounds\n", tickets, megabytes, norms, rounds);
    std::printf("  (a) F: read + simdjson DOM parse        %8.1f ms  %6.0f MB/s\n", ma, megabytes / ma * 1e3);
    std::printf("  (b) drop + Cache::load (with norms)     %8.1f ms  = %.2f F   (goal <= 2)\n", mb, mb / ma);
    std::printf("  (c) the drop alone                      %8.2f ms  = %.3f F\n", mc, mc / ma);
    std::fflush(stdout);
    previous.reset();

    const std::string command = "'" + std::string(argv[0]) + "' --one-load '" + path.string() + "'";
    const int status = std::system(command.c_str());
    std::filesystem::remove_all(dir);
    return status == 0 ? 0 : 1;
}
