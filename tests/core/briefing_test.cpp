// The due horizon: the second working day after today, across weekends and holidays.
#include "core/briefing.h"

#include <gtest/gtest.h>

#include "helpers/local_clock.h"

namespace core_briefing_test {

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

namespace core_briefing_test {

TEST(Briefing, NextWorkdaySkipsWeekendsAndHolidays) {
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2025y / 6 / 20}));
    EXPECT_EQ(briefing::next_workday(2025y / 6 / 6), 2025y / 6 / 9);    // Friday: Monday
    EXPECT_EQ(briefing::next_workday(2025y / 6 / 19), 2025y / 6 / 23);  // Thursday before a Friday holiday
    EXPECT_EQ(briefing::next_workday(2025y / 6 / 9), 2025y / 6 / 10);
}

TEST(Briefing, KindsAreWrittenByName) {
    using briefing::Kind;
    const std::pair<Kind, std::string> cases[] = {{Kind::Wait, "wait"},     {Kind::Reminder, "reminder"}, {Kind::Promised, "promised"},
                                                  {Kind::Due, "due"},       {Kind::Picked, "picked"},     {Kind::Carried, "carried"},
                                                  {Kind::Fill, "fill"}};
    for (const auto& [kind, name] : cases) EXPECT_EQ(json::dump(json::encode(kind)), "\"" + name + "\"");
}

}  // namespace
