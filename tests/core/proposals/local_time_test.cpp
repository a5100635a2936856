// The day of a time entry and the moment of a reminder: what is accepted, what each bad text is
// called, and that the writer always gives the full form.
#include "core/proposals/local_time.h"

#include <gtest/gtest.h>

namespace proposals {
namespace core_proposals_local_time_test {

// Runs date and date-time texts through the parsers and compares, in one string column, either the
// formatted result or the fault's message, so a text wrongly accepted shows up as a mismatch just
// as a wrongly worded fault does.
TEST(LocalTime, DatesAndTheirFaults) {
    struct Case {
        const char* text;
        const char* result;  // the date written back, or the fault
    };
    // Parts may have spaces around them and fewer digits, but the written form is padded, so
    // 2025-3-4 gives 2025-03-04. The day takes two digits at most: 2025-03-140 leaves a 0 over.
    // 14.03.2025 fails at the first point, where a dash must follow the year.
    const Case cases[] = {
        {"2025-03-14", "2025-03-14"},
        {"2024-02-29", "2024-02-29"},
        {"2025-3-4", "2025-03-04"},
        {" 2025 - 03 - 14 ", "2025-03-14"},
        {"0099-01-01", "0099-01-01"},
        {"-0001-12-31", "-0001-12-31"},
        {"+10000-01-01", "+10000-01-01"},
        {"2025-02-29", "input is out of range"},
        {"2025-02-30", "input is out of range"},
        {"2025-13-01", "input is out of range"},
        {"2025-00-10", "input is out of range"},
        {"2025-04-31", "input is out of range"},
        {"+999999-01-01", "input is out of range"},
        {"2025-03-14T10:00", "trailing input"},
        {"2025-03-140", "trailing input"},
        {"14.03.2025", "input contains invalid characters"},
        {"2025/03/14", "input contains invalid characters"},
        {"", "premature end of input"},
        {"2025-03", "premature end of input"},
        {"2025-03-", "premature end of input"},
    };
    for (const Case& c : cases) {
        const auto date = parse_date(c.text);
        EXPECT_EQ(date ? format(*date) : date.error().message, c.result) << '"' << c.text << '"';
    }
}

TEST(LocalTime, MomentsNeedTheirSeconds) {
    struct Case {
        const char* text;
        const char* result;
    };
    // Fractions are written with 3, 6 or 9 digits, the fewest that hold the value: .5 becomes
    // .500, .000 disappears and a tenth digit is cut. Second 60, the form of a leap second, is
    // accepted and kept, while hour 24 and minute 60 are out of range.
    const Case cases[] = {
        {"2025-03-14T15:00:00", "2025-03-14T15:00:00"},
        {"2025-03-14T15:00:00.5", "2025-03-14T15:00:00.500"},
        {"2025-03-14T15:00:00.000250", "2025-03-14T15:00:00.000250"},
        {"2025-03-14T15:00:00.1234567891", "2025-03-14T15:00:00.123456789"},
        {"2025-03-14T15:00:00.000", "2025-03-14T15:00:00"},
        {"2025-03-14T23:59:60", "2025-03-14T23:59:60"},
        {"2025-03-14T15:00", "premature end of input"},
        {"2025-03-14T15:00:00.", "premature end of input"},
        {"2025-03-14 15:00:00", "input contains invalid characters"},
        {"2025-03-14T15:00:00Z", "trailing input"},
        {"2025-03-14T24:00:00", "input is out of range"},
        {"2025-03-14T15:60:00", "input is out of range"},
        {"2025-02-30T15:00:00", "input is out of range"},
    };
    for (const Case& c : cases) {
        const auto moment = parse_date_time(c.text);
        EXPECT_EQ(moment ? format(*moment) : moment.error().message, c.result) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace proposals
