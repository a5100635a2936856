// The periods the moved views read: a kind of period and a number of periods back, turned into two
// local midnights. Pure date arithmetic over the current working calendar and this computer's
// zone; no file is read. Any step is answered at once and without overflow: counts run in 64 bits
// and saturate, dates are held to the calendar's range (years -32767 to 32767), and the n-th
// working day before a date is found by counting working days over ranges, never by walking n days.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/json/enumeration.h"
#include "core/model/instant.h"
#include "core/workdays.h"
#include "team/team.h"

namespace moved {

using Date = workdays::Date;
using model::Instant;

// The kinds of period, in the order of their JSON names.
enum class Range { Today, Yesterday, ThisWeek, LastWeek, TwoWeeks, SinceLastWorkday, Sprint, PreviousSprint };

// Half-open: an instant t lies in it when from <= t < to.
struct Period {
    Instant from;
    Instant to;
    bool contains(Instant instant) const { return from <= instant && instant < to; }
    bool operator==(const Period&) const = default;
};

// A period as dates: its first day and the day after its last.
struct Days {
    Date first;
    Date end;
    bool operator==(const Days&) const = default;
};

// The first and last dates the arithmetic reaches; anything beyond is held at them.
inline constexpr Date kFirstDate{std::chrono::year::min(), std::chrono::January, std::chrono::day{1}};
inline constexpr Date kLastDate{std::chrono::year::max(), std::chrono::December, std::chrono::day{31}};

// The date moved by a number of days, held to the calendar's range.
Date shift(Date date, std::int64_t days);

// The n-th working day (n >= 1) before the date, the date itself not counted; the first date of
// the range when there are not that many.
Date workday_before(Date date, std::uint64_t n);

// The calendar period of a kind without a team sprint ("sprint" as "thisWeek", "previousSprint"
// as "lastWeek"), as dates and as instants.
Days bound_days(Range range, std::uint32_t step, Date today);
Period bounds(Range range, std::uint32_t step, Instant now);

// The sprint `back` sprints before the one holding today, for a team sprint of `weeks` weeks
// from `start` (0 weeks count as 1, for its length and its end alike).
Days sprint_days(const team::Sprint& sprint, Date today, std::uint64_t back);

// The period of a kind: the team sprint's for "sprint" and "previousSprint" when there is one,
// else the calendar period.
Period range_bounds(Range range, std::uint32_t step, const std::optional<team::Sprint>& sprint, Instant now);

// The dates as instants: each date's first instant on the local clock.
Period period_of(Days days);

}  // namespace moved

template <>
constexpr auto json::variants<moved::Range>() {
    using moved::Range;
    return json::enumeration<Range>("Range", {{"today", Range::Today},
                                              {"yesterday", Range::Yesterday},
                                              {"thisWeek", Range::ThisWeek},
                                              {"lastWeek", Range::LastWeek},
                                              {"twoWeeks", Range::TwoWeeks},
                                              {"sinceLastWorkday", Range::SinceLastWorkday},
                                              {"sprint", Range::Sprint},
                                              {"previousSprint", Range::PreviousSprint}});
}
