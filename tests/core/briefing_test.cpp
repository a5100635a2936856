// The due horizon: the second working day after today, across weekends and holidays.
#include "core/briefing.h"

#include <gtest/gtest.h>

#include "helpers/local_clock.h"

namespace {

using namespace std::chrono_literals;

TEST(Briefing, DueHorizonIsTheSecondWorkingDayAfterToday) {
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2025y / 6 / 20}));
    struct Case {
        std::chrono::year_month_day today;
        std::chrono::year_month_day horizon;
    };
    const Case cases[] = {
        {2025y / 6 / 5, 2025y / 6 / 9},    // Thursday: the next Monday
        {2025y / 6 / 6, 2025y / 6 / 10},   // Friday: the next Tuesday
        {2025y / 6 / 7, 2025y / 6 / 10},   // Saturday: the next Tuesday
        {2025y / 6 / 18, 2025y / 6 / 23},  // Wednesday before a Friday holiday: Thursday, then Monday
    };
    for (const Case& c : cases) EXPECT_EQ(briefing::due_horizon(c.today), c.horizon) << static_cast<unsigned>(c.today.day());
}

}  // namespace
