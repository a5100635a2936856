// A sprint's end moves back to the last working day of the current calendar.
#include "core/sprint.h"

#include <gtest/gtest.h>

#include "helpers/local_clock.h"

namespace {

using std::chrono::year_month_day;
using namespace std::chrono_literals;

TEST(SprintLastWorkday, StepsBackOverWeekendsAndHolidays) {
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2025y / 3 / 21, 2025y / 3 / 31}));
    struct Case {
        year_month_day date;
        year_month_day expected;
    };
    const Case cases[] = {
        {2025y / 3 / 19, 2025y / 3 / 19},  // a Wednesday is its own last working day
        {2025y / 3 / 23, 2025y / 3 / 20},  // Sunday, Saturday, then the holiday Friday
        {2025y / 3 / 21, 2025y / 3 / 20},  // the holiday itself
        {2025y / 4 / 1, 2025y / 4 / 1},
        {2025y / 3 / 31, 2025y / 3 / 28},  // a Monday holiday goes back over the weekend
    };
    for (const Case& c : cases) EXPECT_EQ(sprint::last_workday(c.date), c.expected) << static_cast<unsigned>(c.date.day());
}

TEST(SprintLastWorkday, TheFirstDateOfTheTypeIsKeptWhenNothingPrecedesIt) {
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    // Working day or not, nothing before it can stand in for it.
    const year_month_day first{std::chrono::year::min(), std::chrono::January, 1d};
    EXPECT_EQ(sprint::last_workday(first), first);
}

}  // namespace
