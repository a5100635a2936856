// The review of the week that the user's plan shows on Friday afternoon: how many tickets the user
// picked this week, how many of those moved, and by how much the time the user logged overran the
// estimates of the tickets closed this week. Read from the habit log and the loaded cache alone.
#pragma once

#include <cstdint>
#include <optional>

#include "core/habits.h"
#include "core/model/cache.h"
#include "core/workdays.h"

namespace plan {

struct WeekReview {
    std::uint32_t planned = 0;         // tickets picked since Monday
    std::uint32_t moved = 0;           // of those, acted on, written on or worked on since the first pick
    std::optional<std::int64_t> over;  // percent of the estimates overrun; none below two closed tickets
    bool operator==(const WeekReview&) const = default;
};

// The review from 14:00 on the wall clock of a Friday to the day's end, when there is something to
// review; none at any other time.
std::optional<WeekReview> week_review(const habits::Log& log, const model::Cache& cache, std::uint64_t user_id,
                                      const workdays::Timestamp& now);

// The overrun of logged hours over estimated hours in whole percent, halves away from zero; none
// when the ratio is not a number, and the ends of the 64-bit range beyond them.
std::optional<std::int64_t> overrun(double hours, double estimated);

}  // namespace plan
