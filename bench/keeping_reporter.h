// A console reporter that also keeps the time per iteration of each benchmark, so that a program
// can print the ratio of a measurement to its floor measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_data {

class Keeping : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.benchmark_name();
            times[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
            times[name] = run.GetAdjustedRealTime();  // each argument apart too
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;

    // Prints "{label} = {measured / floor}{goal}" once both were measured.
    void ratio(const char* label, const std::string& measured, const std::string& floor, const char* goal = "") const {
        const auto top = times.find(measured);
        const auto bottom = times.find(floor);
        if (top == times.end() || bottom == times.end() || bottom->second <= 0) return;
        std::printf("%s = %.3f%s\n", label, top->second / bottom->second, goal);
    }
};

}  // namespace bench_data
