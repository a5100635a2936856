// Working days for reminders: weekends never, holidays of the current calendar never.
#include "core/reminders.h"

#include <gtest/gtest.h>

#include "helpers/local_clock.h"

namespace core_reminders_test {

using std::chrono::year_month_day;
using namespace std::chrono_literals;

TEST(Reminders, WorkdaysFollowWeekendsAndTheCurrentCalendar) {
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2025y / 6 / 16, 2025y / 6 / 21}));
    struct Case {
        year_month_day date;
        bool workday;
        year_month_day next;
    };
    const Case cases[] = {
        {2025y / 6 / 11, true, 2025y / 6 / 12},   // Wednesday
        {2025y / 6 / 13, true, 2025y / 6 / 17},   // Friday; Monday the 16th is a holiday
        {2025y / 6 / 14, false, 2025y / 6 / 17},  // Saturday
        {2025y / 6 / 16, false, 2025y / 6 / 17},  // a Monday listed as a holiday
        {2025y / 6 / 21, false, 2025y / 6 / 23},  // a Saturday listed as well changes nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reminders::is_workday(c.date), c.workday) << static_cast<unsigned>(c.date.day());
        EXPECT_EQ(reminders::next_workday(c.date), c.next) << static_cast<unsigned>(c.date.day());
    }
}

TEST(Reminders, TheDefaultCalendarKnowsPolishHolidays) {
    EXPECT_FALSE(reminders::is_workday(2025y / 11 / 11));
    EXPECT_TRUE(reminders::is_workday(2025y / 11 / 12));
}

}  // namespace
