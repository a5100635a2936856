// What the benchmarks that time their own work by hand share: the calling thread's processor time,
// a median of rounds, and the comma-separated list of sizes given on the command line. Processor
// time, not wall-clock time, so that a figure holds on a machine shared with other work.
#pragma once

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace hand_timing {

// Seconds of processor time the calling thread has used.
inline double thread_seconds() {
    timespec at{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
    return static_cast<double>(at.tv_sec) + static_cast<double>(at.tv_nsec) * 1e-9;
}

// The median of the samples, the upper one of an even count; there must be at least one.
inline double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// "50000,200000" as numbers; empty items are skipped.
inline std::vector<std::size_t> numbers(const std::string& list) {
    std::vector<std::size_t> out;
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at) out.push_back(std::stoul(list.substr(at, comma - at)));
        at = comma + 1;
    }
    return out;
}

}  // namespace hand_timing
