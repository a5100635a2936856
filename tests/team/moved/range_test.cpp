// The periods of the moved views: each kind of period and step as dates, the team sprint's
// periods, the day's first instant where the clock skips midnight, and any step answered at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "core/dates.h"
#include "core/local_zone.h"
#include "core/reminders.h"
#include "helpers/local_clock.h"
#include "team/moved/range.h"

namespace team_moved_range_test {

using moved::Range;
using workdays::Date;
using namespace std::chrono;

Date date(const char* text) { return *dates::parse(text); }

std::string text(moved::Days days) { return dates::format(days.first) + ".." + dates::format(days.end); }

TEST(MovedRange, KindsAndStepsAsDates) {
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({date("2024-05-01")}));
    struct Case {
        Range range;
        std::uint32_t step;
        const char* today;
        const char* expected;
    };
    const Case cases[] = {
        {Range::Today, 0, "2024-05-13", "2024-05-13..2024-05-14"},
        {Range::Today, 1, "2024-05-13", "2024-05-10..2024-05-11"},        // Monday: the Friday before
        {Range::Today, 0, "2024-05-12", "2024-05-12..2024-05-13"},        // a Sunday is still today
        {Range::Today, 3, "2024-05-06", "2024-04-30..2024-05-01"},        // 1 May is a holiday
        {Range::Yesterday, 0, "2024-05-13", "2024-05-12..2024-05-13"},    // Monday: Sunday
        {Range::Yesterday, 1, "2024-05-13", "2024-05-10..2024-05-11"},
        {Range::ThisWeek, 0, "2024-05-15", "2024-05-13..2024-05-20"},
        {Range::ThisWeek, 1, "2024-05-13", "2024-05-06..2024-05-13"},
        {Range::LastWeek, 0, "2024-05-19", "2024-05-06..2024-05-13"},
        {Range::LastWeek, 2, "2024-05-15", "2024-04-22..2024-04-29"},
        {Range::TwoWeeks, 0, "2024-05-15", "2024-05-06..2024-05-20"},
        {Range::TwoWeeks, 1, "2024-05-15", "2024-04-22..2024-05-06"},
        {Range::SinceLastWorkday, 0, "2024-05-13", "2024-05-10..2024-05-14"},  // Friday 00:00 to Tuesday 00:00
        {Range::SinceLastWorkday, 1, "2024-05-13", "2024-05-09..2024-05-11"},
        {Range::SinceLastWorkday, 0, "2024-05-02", "2024-04-30..2024-05-03"},
        {Range::Sprint, 1, "2024-05-15", "2024-05-06..2024-05-13"},          // no team sprint: as thisWeek
        {Range::PreviousSprint, 0, "2024-05-15", "2024-05-06..2024-05-13"},  // and as lastWeek
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(moved::bound_days(c.range, c.step, date(c.today))), c.expected)
            << static_cast<int>(c.range) << " step " << c.step << " on " << c.today;
    }
}

TEST(MovedRange, TheNthWorkdayBeforeMatchesAWalk) {
    const testing_clock::WithCalendar calendar(
        testing_clock::holidays_on({date("2024-12-24"), date("2024-12-25"), date("2024-12-26"), date("2025-01-01"), date("2025-01-06")}));
    for (const char* start : {"2025-01-08", "2025-01-04", "2024-12-27"}) {
        Date walked = date(start);
        for (std::uint64_t n = 1; n <= 40; ++n) {
            do walked = Date{sys_days{walked} - days{1}};
            while (!reminders::is_workday(walked));
            ASSERT_EQ(moved::workday_before(date(start), n), walked) << start << " n " << n;
        }
    }
}

TEST(MovedRange, TeamSprints) {
    const team::Sprint two_weeks{date("2024-01-01"), 2};
    const team::Sprint none_weeks{date("2024-01-01"), 0};
    EXPECT_EQ(text(moved::sprint_days(two_weeks, date("2024-01-20"), 0)), "2024-01-15..2024-01-29");
    EXPECT_EQ(text(moved::sprint_days(two_weeks, date("2024-01-20"), 1)), "2024-01-01..2024-01-15");
    EXPECT_EQ(text(moved::sprint_days(two_weeks, date("2023-12-30"), 0)), "2023-12-18..2024-01-01");
    // 0 weeks is one week long, to its end too.
    EXPECT_EQ(text(moved::sprint_days(none_weeks, date("2024-01-20"), 0)), "2024-01-15..2024-01-22");

    const testing_clock::Zone zone("UTC0");
    const auto now = testing_clock::local("2024-01-20T12:00:00").instant;
    const auto period = moved::range_bounds(Range::PreviousSprint, 0, two_weeks, now);
    EXPECT_EQ(model::rfc3339(period.from), "2024-01-01T00:00:00Z");
    EXPECT_EQ(model::rfc3339(period.to), "2024-01-15T00:00:00Z");
}

// Any step, of every kind, ends at once within the calendar's range and keeps its period in order.
TEST(MovedRange, TheLargestStepAnswersForEveryRange) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    const auto now = testing_clock::local("2024-05-15T12:00:00").instant;
    const std::optional<team::Sprint> sprints[] = {std::nullopt, team::Sprint{date("2024-01-01"), 0},
                                                   team::Sprint{date("2024-01-01"), 4294967295u}};
    for (int kind = 0; kind <= static_cast<int>(Range::PreviousSprint); ++kind) {
        for (const auto& sprint : sprints) {
            const auto period = moved::range_bounds(static_cast<Range>(kind), 4294967295u, sprint, now);
            EXPECT_LE(period.from, period.to) << kind;
            EXPECT_LT(period.from, now) << kind;
        }
        const moved::Days days = moved::bound_days(static_cast<Range>(kind), 4294967295u, date("2024-05-15"));
        EXPECT_TRUE(days.first.ok() && days.end.ok()) << kind;
    }
    EXPECT_EQ(moved::workday_before(date("2024-05-15"), ~std::uint64_t{0}), moved::kFirstDate);
    EXPECT_EQ(moved::shift(date("2024-05-15"), INT64_MAX), moved::kLastDate);
    EXPECT_EQ(moved::shift(date("2024-05-15"), INT64_MIN), moved::kFirstDate);
}

// A zone whose clock jumps from 00:00 to 01:00 on the first Sunday of October: that day begins at
// its first existing instant, 01:00 local (03:00 UTC), not at 00:00 read as UTC.
TEST(MovedRange, ADaySkippingMidnightBeginsAtItsFirstInstant) {
    const testing_clock::Zone zone("<-03>3<-02>,M10.1.0/0,M2.3.0/0");
    EXPECT_EQ(model::rfc3339(local_zone::day_start(date("2024-10-06")).instant), "2024-10-06T03:00:00Z");
    EXPECT_EQ(model::rfc3339(local_zone::day_start(date("2024-10-05")).instant), "2024-10-05T03:00:00Z");
    EXPECT_EQ(model::rfc3339(local_zone::day_start(date("2024-10-07")).instant), "2024-10-07T02:00:00Z");
    const auto noon = testing_clock::local("2024-10-06T12:00:00").instant;
    const auto today = moved::bounds(Range::Today, 0, noon);
    EXPECT_EQ(model::rfc3339(today.from), "2024-10-06T03:00:00Z");
    EXPECT_EQ(model::rfc3339(today.to), "2024-10-07T02:00:00Z");
}

}  // namespace
