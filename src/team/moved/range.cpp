/*
 * Turns a kind of period and a step count into two dates, then into two instants. Control runs
 * from range_bounds to either sprint_days or, through bounds, to bound_days, and both results pass
 * through period_of. The week and sprint cases are plain day arithmetic, while the others reach
 * workday_before once a step is given, which searches by counting over the current calendar. Every
 * date move ends in shift, so out-of-range results stick at the first or last date.
 */
#include "team/moved/range.h"

#include <algorithm>
#include <limits>

#include "core/calendar.h"
#include "core/local_zone.h"

namespace moved {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t serial(Date date) { return sys_days{date}.time_since_epoch().count(); }

std::int64_t add(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    // A sum overflows only when both operands share a sign, so the sign of b alone tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? kMax : kMin;
    return out;
}

std::int64_t multiply(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) return (a < 0) != (b < 0) ? kMin : kMax;
    return out;
}

// Division truncates toward zero, so an inexact negative quotient is lowered by one: -1 / 14 gives
// 0, and this returns -1.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

Date monday_of(Date date) {
    const unsigned from_monday = std::chrono::weekday{sys_days{date}}.iso_encoding() - 1;
    return shift(date, -static_cast<std::int64_t>(from_monday));
}

// The first day of a week `weeks` weeks before the given Monday, saturating.
Date weeks_back(Date monday, std::int64_t weeks) { return shift(monday, multiply(-7, weeks)); }

}  // namespace

Date shift(Date date, std::int64_t count) {
    const std::int64_t moved = add(serial(date), count);
    // Clamped while still a plain day number, because a year outside the range would not survive
    // conversion to a Date.
    if (moved <= serial(kFirstDate)) return kFirstDate;
    if (moved >= serial(kLastDate)) return kLastDate;
    return Date{sys_days{days{moved}}};
}

Date workday_before(Date date, std::uint64_t n) {
    if (n == 0) return date;
    // Working days in [x, date - 1] are count(x) = between(x - 1, date - 1), which grows by one at
    // each working day as x goes back; the answer is the latest x whose count reaches n. Counts
    // add up over adjacent ranges, so each probe counts only the range it adds.
    const auto calendar = calendar::current();
    // Excludes `first` and includes `last`, hence the shift by -1 on lower bounds below.
    const auto between = [&](Date first, Date last) { return std::uint64_t{workdays::workdays_between_in(*calendar, first, last)}; };
    const Date first = shift(kFirstDate, 1);  // the earliest x whose x - 1 is still a date
    if (!(first < date)) return kFirstDate;
    const Date last = shift(date, -1);
    if (static_cast<std::uint64_t>(serial(date) - serial(first)) < n) return kFirstDate;

    // Widen a window back from the date until it holds n working days.
    Date high = date;        // count(high) < n
    std::uint64_t high_count = 0;
    // For n = 10 the first window is 31 days. The cap keeps the multiplication by 3 within 64
    // bits.
    const std::int64_t start_width = static_cast<std::int64_t>(std::min<std::uint64_t>(n, kMax / 4)) * 3 / 2 + 16;
    Date low = std::max(first, shift(date, -start_width));
    std::uint64_t low_count = between(shift(low, -1), last);
    while (low_count < n) {
        if (low == first) return kFirstDate;
        // Doubles the distance from the date, say 31 days to 62, so few rounds are needed even for
        // a large n.
        const Date wider = std::max(first, shift(date, multiply(2, serial(low) - serial(date))));
        low_count += between(shift(wider, -1), shift(low, -1));
        low = wider;
    }
    // Halve [low, high): count(low) >= n > count(high).
    while (serial(high) - serial(low) > 1) {
        // A gap above 1 puts the middle strictly between both ends, so each round shrinks the
        // window.
        const Date middle = shift(low, (serial(high) - serial(low)) / 2);
        const std::uint64_t middle_count = high_count + between(shift(middle, -1), shift(high, -1));
        if (middle_count >= n) {
            low = middle;
            low_count = middle_count;
        } else {
            high = middle;
            high_count = middle_count;
        }
    }
    return low;
}

Days bound_days(Range range, std::uint32_t step, Date today) {
    const std::int64_t n = step;
    const Date monday = monday_of(today);
    switch (range) {
        case Range::Today: {
            const Date day = n == 0 ? today : workday_before(today, step);
            return {day, shift(day, 1)};
        }
        case Range::Yesterday: {
            const Date yesterday = shift(today, -1);
            const Date day = n == 0 ? yesterday : workday_before(yesterday, step);
            return {day, shift(day, 1)};
        }
        case Range::ThisWeek:
        case Range::Sprint: {
            const Date first = weeks_back(monday, n);
            return {first, shift(first, 7)};
        }
        case Range::LastWeek:
        case Range::PreviousSprint: return {weeks_back(monday, n + 1), weeks_back(monday, n)};
        // Step 0 covers last week and this one; step 1 covers the two weeks before those, so
        // successive steps never overlap.
        case Range::TwoWeeks: return {weeks_back(monday, 2 * n + 1), shift(weeks_back(monday, 2 * n), 7)};
        case Range::SinceLastWorkday: {
            const Date anchor = n == 0 ? today : workday_before(today, step);
            // On a Monday after a plain weekend, step 0 runs from Friday through Monday; step 1
            // runs from Thursday through Friday.
            return {workday_before(anchor, 1), shift(anchor, 1)};
        }
    }
    return {today, shift(today, 1)};
}

Period period_of(Days days) {
    // Each end gets its own zone lookup, so a day with a clock change keeps its true length.
    return {local_zone::day_start(days.first).instant, local_zone::day_start(days.end).instant};
}

Period bounds(Range range, std::uint32_t step, Instant now) { return period_of(bound_days(range, step, workdays::local_date(now))); }

Days sprint_days(const team::Sprint& sprint, Date today, std::uint64_t back) {
    const std::int64_t length = 7 * static_cast<std::int64_t>(std::max<std::uint32_t>(sprint.weeks, 1));
    const std::int64_t since = serial(today) - serial(sprint.start);
    // Flooring puts a day before the start into sprint -1: one day early with length 14 gives the
    // 14 days ending at the start.
    const std::int64_t current = floor_div(since, length);
    const std::int64_t sprints = add(current, -static_cast<std::int64_t>(std::min<std::uint64_t>(back, kMax)));
    const Date first = shift(sprint.start, multiply(sprints, length));
    return {first, shift(first, length)};
}

Period range_bounds(Range range, std::uint32_t step, const std::optional<team::Sprint>& sprint, Instant now) {
    if (sprint && (range == Range::Sprint || range == Range::PreviousSprint)) {
        // Widened before the addition, since the largest 32-bit step plus 1 would wrap to 0.
        const std::uint64_t back = std::uint64_t{step} + (range == Range::PreviousSprint ? 1 : 0);
        return period_of(sprint_days(*sprint, workdays::local_date(now), back));
    }
    return bounds(range, step, now);
}

}  // namespace moved
