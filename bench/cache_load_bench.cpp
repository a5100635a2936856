// How loading cache.json compares with simdjson's own parse of the same file, and what one load
// costs in memory. Four measurements in one run, each after a warm-up and taken as the median:
//   (a) read the file + simdjson DOM parse (parser and buffer reused): the floor;
//   (b) read + decode into the typed Cache records, reader reused (this already gathers each
//       ticket's status stays for the norms, as they are taken while the tickets are read);
//   (c) Cache::load: (b) plus settling the status norms, reader reused;
//   (d) Cache::load with a reader of its own, given back at the end, as a tool call loads it.
// Memory is measured in a fresh process (this program re-run with --one-load): the heap's peak
// during one load and what stays allocated after it, counted by a replaced operator new (by the
// allocator's own block sizes, so the count adds nothing to what it counts), and the growth of
// the peak resident set. Only that process counts: the timed one allocates at full speed.
//
// Usage: bench_cache_load [tickets=20000] [rounds=9]
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "cache_generator.h"
#include "floor.h"
#include "core/json/fast_reader.h"
#include "core/model/cache.h"

// ---- heap accounting: every operator new / delete of the process -----------------------------

namespace {
bool g_counting = false;  // set once, first thing in main, in the memory process only
// Signed: blocks allocated before counting began may be freed while it goes on.
std::atomic<std::int64_t> g_live{0};
std::atomic<std::int64_t> g_peak{0};

void* counted(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    if (!g_counting) return block;
    const auto usable = static_cast<std::int64_t>(malloc_usable_size(block));
    const std::int64_t live = g_live.fetch_add(usable) + usable;
    std::int64_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return block;
}
void uncounted(void* pointer) {
    if (pointer == nullptr) return;
    if (g_counting) g_live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(pointer)));
    std::free(pointer);
}
}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* pointer) noexcept { uncounted(pointer); }
void operator delete[](void* pointer) noexcept { uncounted(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { uncounted(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { uncounted(pointer); }

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long max_rss_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One Cache::load in this fresh process, as a tool call makes it (no reader kept).
int one_load(const char* path) {
    const std::size_t size = std::filesystem::file_size(path);
    const long rss_before = max_rss_kb();
    const std::int64_t live_before = g_live.load();
    g_peak.store(live_before);
    std::int64_t kept = 0;
    std::size_t tickets = 0;
    {
        const model::Cache cache = model::Cache::load(path);
        kept = g_live.load() - live_before;
        tickets = cache.issues.size();
    }
    const std::int64_t peak = g_peak.load() - live_before;
    const std::int64_t after = g_live.load() - live_before;
    const long rss_growth = (max_rss_kb() - rss_before) * 1024;
    std::printf("one Cache::load in a fresh process (%zu tickets, file %.1f MB):\n", tickets, size / 1e6);
    std::printf("  heap peak during the load   %8.1f MB  = %.2f x file (the text's mapped pages not counted)\n", peak / 1e6, double(peak) / double(size));
    std::printf("  peak resident set growth    %8.1f MB  = %.2f x file\n", rss_growth / 1e6, double(rss_growth) / double(size));
    std::printf("  heap the returned cache holds %6.1f MB  = %.2f x file\n", kept / 1e6, double(kept) / double(size));
    std::printf("  heap left once it is dropped  %6lld bytes\n", static_cast<long long>(after));
    std::printf("  goal: resident growth <= 3 x file, nothing left once dropped\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--one-load") {
        g_counting = true;
        return one_load(argv[2]);
    }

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

    bench_data::Floor floor;  // (a)
    json::FastReader reader;
    std::vector<double> a, b, c, d;
    std::size_t tickets = 0, keys = 0;
    // Each round runs the three measurements in a rotated order, so that none always follows the
    // freeing of a large cache (which leaves the allocator busier for whoever comes next).
    const auto elapsed = [](Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    bool ok = true;
    const auto measure = [&](int which) {
        const auto start = Clock::now();
        switch (which) {
            case 0:
                ok &= floor.run(path);
                a.push_back(elapsed(start));
                break;
            case 1: {
                ok &= reader.load_file(path);
                auto decoded = reader.read<model::Cache>();
                b.push_back(elapsed(start));  // freeing the records is not part of (b)
                ok &= decoded.ok();
                tickets = decoded.ok() ? decoded->issues.size() : 0;
                break;
            }
            case 2: {
                const model::Cache loaded = model::Cache::load(path, reader);
                c.push_back(elapsed(start));
                keys = loaded.norms.stays.size();
                break;
            }
            default: {
                // As a tool call loads it: a reader of its own, given back before the call ends.
                const model::Cache loaded = model::Cache::load(path);
                d.push_back(elapsed(start));
                ok &= loaded.issues.size() == tickets;
                break;
            }
        }
    };
    for (int which = 0; which < 4; ++which) measure(which);  // warms up buffers and caches
    a.clear(), b.clear(), c.clear(), d.clear();
    for (int round = 0; round < rounds; ++round) {
        for (int step = 0; step < 4; ++step) measure((round + step) % 4);
    }
    if (!ok) return std::fprintf(stderr, "a reading of the generated cache failed\n"), 1;
    const double ma = median(a), mb = median(b), mc = median(c), md = median(d);
    std::printf("cache.json: %zu tickets, %.1f MB, %zu status norms; median of %d rounds\n", tickets, megabytes, keys, rounds);
    std::printf("  (a) read + simdjson DOM parse   %8.1f ms  %6.0f MB/s\n", ma, megabytes / ma * 1e3);
    std::printf("  (b) read + typed decode         %8.1f ms  %6.0f MB/s\n", mb, megabytes / mb * 1e3);
    std::printf("  (c) Cache::load (with norms)    %8.1f ms  %6.0f MB/s\n", mc, megabytes / mc * 1e3);
    std::printf("  (d) (c) with a fresh reader     %8.1f ms  %6.0f MB/s\n", md, megabytes / md * 1e3);
    std::printf("  (b)/(a) = %.2f   (c)/(a) = %.2f   (d)/(a) = %.2f   goal (c)/(a) and (d)/(a) <= 2\n", mb / ma, mc / ma, md / ma);
    std::fflush(stdout);

    const std::string command = "'" + std::string(argv[0]) + "' --one-load '" + path.string() + "'";
    const int status = std::system(command.c_str());
    std::filesystem::remove_all(dir);
    return status == 0 ? 0 : 1;
}
