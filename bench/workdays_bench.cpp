// Working-day counts over short and very long ranges, beside the day-by-day walk they replace:
// the count should cost about the same for a month as for the whole range of four-digit years.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/calendar.h"
#include "core/workdays.h"

namespace {

using namespace std::chrono;
using workdays::Date;

std::uint32_t walk(const calendar::Calendar& chosen, Date first, Date last) {
    std::uint32_t count = 0;
    for (sys_days d = sys_days{first} + days{1}; d <= sys_days{last}; d += days{1}) {
        if (weekday{d}.iso_encoding() <= 5 && !chosen.is_holiday(Date{d})) ++count;
    }
    return count;
}

const Date kFirst = 2025y / January / 3;
Date last_for(std::int64_t span_days) { return Date{sys_days{kFirst} + days{span_days}}; }

void ClosedForm(benchmark::State& state) {
    calendar::set(calendar::Calendar{});
    const Date last = last_for(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(workdays::workdays_between(kFirst, last));
}

void DayByDay(benchmark::State& state) {
    const calendar::Calendar polish;
    const Date last = last_for(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(walk(polish, kFirst, last));
}

void WholeFourDigitRange(benchmark::State& state) {
    calendar::set(calendar::Calendar{});
    for (auto _ : state) benchmark::DoNotOptimize(workdays::workdays_between(1y / January / 1, 9999y / December / 31));
}

}  // namespace

BENCHMARK(ClosedForm)->Arg(30)->Arg(365)->Arg(3650);
BENCHMARK(DayByDay)->Arg(30)->Arg(365)->Arg(3650);
BENCHMARK(WholeFourDigitRange)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
