// The sprint rules over cached tickets, with a calendar of our own.
#include "core/sprint.h"

#include <gtest/gtest.h>

#include "helpers/local_clock.h"

namespace {

using std::chrono::year_month_day;
using namespace std::chrono_literals;

TEST(Sprint, LastWorkdayStepsBackOverWeekendsAndHolidays) {
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2024y / 7 / 12}));
    struct Case {
        year_month_day date;
        year_month_day last;
    };
    const Case cases[] = {
        {2024y / 7 / 10, 2024y / 7 / 10},  // a Wednesday is its own last working day
        {2024y / 7 / 7, 2024y / 7 / 5},    // Sunday: the Friday before
        {2024y / 7 / 14, 2024y / 7 / 11},  // Sunday after a holiday Friday: Thursday
        {2024y / 7 / 12, 2024y / 7 / 11},  // the holiday itself
    };
    for (const Case& c : cases) EXPECT_EQ(sprint::last_workday(c.date), c.last) << static_cast<unsigned>(c.date.day());
}

}  // namespace
