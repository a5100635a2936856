// The day counter answers exactly as the one-at-a-time functions of workdays.h: local dates in
// zones with daylight saving (and one whose offset changes at a UTC midnight), and working-day
// counts over the holidays of the calendar it was made with, across ranges short and long.
#include "core/day_counter.h"

#include <gtest/gtest.h>

#include "helpers/local_clock.h"

namespace core_day_counter_test {

using namespace std::chrono;
using workdays::Date;

TEST(DayCounter, LocalDatesEqualTheZonesAnswerHourByHour) {
    // The last rule moves the clock at 00:00 UTC on 10 March.
    for (const char* rule : {testing_clock::kWarsaw, "UTC0", "XST-5:30", "AAA0BBB,M3.2.0/0,M11.1.0/1"}) {
        testing_clock::Zone zone(rule);
        workdays::DayCounter counter;
        for (sys_days day = sys_days{year(2024) / 3 / 1}; day < sys_days{year(2024) / 4 / 5}; day += days{1}) {
            for (int minute = 0; minute < 24 * 60; minute += 29) {
                const auto instant = time_point_cast<microseconds>(day + minutes{minute});
                ASSERT_EQ(counter.local_date(instant), workdays::local_date(instant)) << rule << " " << minute;
            }
        }
    }
}

TEST(DayCounter, CountsEqualTheClosedFormWithItsCalendar) {
    calendar::Calendar days_off;
    days_off.holidays = calendar::holidays::Days{{year(2024) / 5 / 1, year(2024) / 5 / 3, year(2030) / 1 / 1}};
    for (const calendar::Calendar& chosen : {calendar::Calendar{}, days_off}) {
        workdays::DayCounter counter(std::make_shared<const calendar::Calendar>(chosen));
        const Date dates[] = {year(2024) / 4 / 30, year(2024) / 5 / 1,  year(2024) / 5 / 6, year(2023) / 12 / 24,
                              year(2030) / 1 / 2,  year(1999) / 12 / 31, year(1) / 1 / 1,   year(9999) / 12 / 31};
        for (const Date first : dates) {
            for (const Date last : dates) {
                EXPECT_EQ(counter.between(first, last), workdays::workdays_between_in(chosen, first, last))
                    << static_cast<int>(first.year()) << " " << static_cast<int>(last.year());
            }
        }
    }
}

}  // namespace
