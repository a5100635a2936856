// Local dates and times around daylight-saving changes: a skipped hour has no instant, a repeated
// hour takes its earlier one.
#include "core/local_zone.h"

#include <gtest/gtest.h>

#include "helpers/local_clock.h"

namespace core_local_zone_test {

using namespace std::chrono_literals;
using std::chrono::year_month_day;

TEST(LocalZone, MakesLocalTimesAcrossDaylightSaving) {
    // local_zone::make is given no zone, so the offsets expected below hold only while this object
    // is alive; keep it until the end of the test.
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    struct Case {
        year_month_day date;
        std::chrono::seconds clock;
        std::optional<std::string> expected;
    };
    // The March rows stand on both sides of the gap: 01:59 still has +01:00 and 03:00 already has
    // +02:00.
    const Case cases[] = {
        {2025y / 1 / 15, 9h, "2025-01-15T09:00:00+01:00"},
        {2025y / 6 / 15, 9h, "2025-06-15T09:00:00+02:00"},
        {2025y / 3 / 30, 1h + 59min, "2025-03-30T01:59:00+01:00"},
        {2025y / 3 / 30, 2h + 30min, std::nullopt},  // the clock jumps from 02:00 to 03:00
        {2025y / 3 / 30, 3h, "2025-03-30T03:00:00+02:00"},
        {2025y / 10 / 26, 2h + 30min, "2025-10-26T02:30:00+02:00"},  // shown twice; the earlier
        {2025y / 10 / 26, 3h, "2025-10-26T03:00:00+01:00"},
    };
    for (const Case& c : cases) {
        const auto made = local_zone::make(c.date, c.clock);
        if (!c.expected) {
            // The streamed text is evaluated only when the expectation fails, that is when made
            // holds a value, so an empty one is not dereferenced.
            EXPECT_FALSE(made) << testing_clock::text(*made);
            continue;
        }
        ASSERT_TRUE(made) << *c.expected;
        EXPECT_EQ(testing_clock::text(*made), *c.expected);
        // Reading the instant back must give the date and clock it was made from.
        EXPECT_EQ(local_zone::date(*made), c.date);
        EXPECT_EQ(local_zone::time_of_day(*made), c.clock);
    }
}

TEST(LocalZone, AnInstantTakesTheOffsetInForceThen) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    const auto winter = workdays::parse("2025-03-30T00:30:00Z");
    const auto summer = workdays::parse("2025-03-30T01:30:00Z");
    ASSERT_TRUE(winter && summer);
    // The instants are one hour apart but the local texts two: 00:30 plus one hour is 01:30, and
    // 01:30 plus two hours is 03:30.
    EXPECT_EQ(testing_clock::text(local_zone::at(winter->instant)), "2025-03-30T01:30:00+01:00");
    EXPECT_EQ(testing_clock::text(local_zone::at(summer->instant)), "2025-03-30T03:30:00+02:00");
}

}  // namespace
