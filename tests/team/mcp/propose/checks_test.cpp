// The hours, day and reminder checks of the proposal tools, at fixed dates around a Wednesday
// (2025-06-11) with no holidays, so every edge of the allowed range is named exactly.
#include "team/mcp/propose/checks.h"

#include <gtest/gtest.h>

#include "core/dates.h"
#include "helpers/local_clock.h"

namespace team_mcp_propose_checks_test {

using namespace std::chrono;

// Puts a date or its refusal into one string, so a table needs a single expected column for both.
std::string outcome(const core::Result<workdays::Date>& day) {
    return day ? dates::format(*day) : day.error().message;
}

// The format used here prints seconds, so a moment accepted as 10:18 is expected as 10:18:00.
std::string outcome(const core::Result<proposals::LocalDateTime>& moment) {
    return moment ? proposals::format(*moment) : moment.error().message;
}

// The limit itself is allowed and zero is not: 24 passes, 24.01 and 0 are refused. Quarter hours
// pass too.
TEST(ProposalChecks, HoursMoreThanZeroAndAtMostTheLimit) {
    struct Case {
        double hours;
        bool accepted;
    };
    for (const Case& c : {Case{24, true}, Case{0.25, true}, Case{24.01, false}, Case{0, false}, Case{-1, false}}) {
        const auto checked = mcp::hours(c.hours, 24);
        EXPECT_EQ(checked.ok(), c.accepted) << c.hours;
        if (!checked) {
            EXPECT_EQ(checked.error().message, "hours must be more than 0 and at most 24");
        }
    }
}

TEST(ProposalChecks, SpentOnWithinFiftySixDaysBackOrFiveWorkdaysAhead) {
    // spent_on takes no calendar argument; the holidays reach it through this object, which stays
    // in scope until the last call.
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    const workdays::Date today = 2025y / 6 / 11;
    // The five workdays after Wednesday the 11th are the 12th, 13th, 16th, 17th and 18th. A coming
    // weekend day and a workday too far ahead share this ending.
    const std::string kNotAhead = "is not one of the next 5 workdays; a coming day must be a workday, from "
                                  "2025-06-12 to 2025-06-18";
    struct Case {
        std::optional<std::string> text;
        std::string expected;
    };
    // The past and the future follow different rules: a past Saturday is accepted, a coming one is
    // not. A missing value means today, but a blank one is refused as unreadable. The keyword is
    // matched by case, and a day that does not exist, such as February 30, counts as unreadable
    // too.
    const Case cases[] = {
        {std::nullopt, "2025-06-11"},
        {" 2025-06-10\t", "2025-06-10"},
        {"2025-04-16", "2025-04-16"},  // 56 days back
        {"2025-04-15", "spentOn 2025-04-15 is older than 56 days; the oldest day is 2025-04-16"},
        {"2025-06-07", "2025-06-07"},  // a past Saturday
        {"2025-06-14", "spentOn 2025-06-14 " + kNotAhead},  // the coming Saturday
        {"2025-06-18", "2025-06-18"},  // the 5th workday
        {"2025-06-19", "spentOn 2025-06-19 " + kNotAhead},  // the 6th
        {"  ", "spentOn must be a date like 2025-06-11 or next-free"},
        {"Next-Free", "spentOn must be a date like 2025-06-11 or next-free"},
        {"2025-06-11T10:00", "spentOn must be a date like 2025-06-11 or next-free"},
        {"2025-02-30", "spentOn must be a date like 2025-06-11 or next-free"},
        {"2025-6-11", "spentOn must be a date like 2025-06-11 or next-free"},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(mcp::spent_on(c.text, today)), c.expected) << c.text.value_or("none");
}

// With Thursday the 12th off, the five workdays are the 13th, 16th, 17th, 18th and 19th. Both ends
// of the range move: the 12th drops out and the 19th, refused in the test above, is accepted.
TEST(ProposalChecks, SpentOnSkipsHolidaysAhead) {
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2025y / 6 / 12}));
    EXPECT_EQ(outcome(mcp::spent_on("2025-06-12", 2025y / 6 / 11)),
              "spentOn 2025-06-12 is not one of the next 5 workdays; a coming day must be a workday, from 2025-06-13 "
              "to 2025-06-19");
    EXPECT_EQ(outcome(mcp::spent_on("2025-06-19", 2025y / 6 / 11)), "2025-06-19");
}

TEST(ProposalChecks, RemindAtIsAStrictLocalMinuteAfterNow) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    // The 45 seconds matter: 10:17 means 10:17:00, already past, while 10:18 is only 15 seconds
    // ahead and still accepted.
    const workdays::Timestamp now = testing_clock::local("2025-06-11T10:17:45");
    const std::string kUnreadable =
        "at must be a local date and time YYYY-MM-DDTHH:MM, like 2025-06-12T09:00. It is now 2025-06-11T10:17.";
    struct Case {
        std::string text;
        std::string expected;
    };
    // Surrounding spaces are trimmed, but the form is strict: a space for the T, added seconds,
    // hour 24 and June 31 all get the same refusal as empty text.
    const Case cases[] = {
        {"2025-06-11T10:18", "2025-06-11T10:18:00"},
        {" 2031-01-01T00:00 ", "2031-01-01T00:00:00"},  // no upper bound
        {"2025-06-11T10:17", "at 2025-06-11T10:17 is in the past; pick a time after now. It is now 2025-06-11T10:17."},
        {"2024-12-31T23:59", "at 2024-12-31T23:59 is in the past; pick a time after now. It is now 2025-06-11T10:17."},
        {"2025-06-12 09:00", kUnreadable},
        {"2025-06-12T09:00:00", kUnreadable},
        {"2025-06-12T24:00", kUnreadable},
        {"2025-06-31T09:00", kUnreadable},
        {"", kUnreadable},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(mcp::remind_at(c.text, now)), c.expected) << c.text;
}

}  // namespace
