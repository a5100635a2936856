/*
 * Checks how the JSON text of a calendar file becomes a `CalendarFile` record, before any holiday
 * rule is applied to it. One table settles which texts are accepted, since a single bad field
 * rejects the whole file. A second test reads one text that uses the object form, the array form
 * and unknown keys, then checks the resulting fields.
 */
#include "core/calendar_file.h"

#include <gtest/gtest.h>

#include <string>

namespace core_calendar_file_test {

using namespace std::chrono;
using calendar::CalendarFile;

// Keeps just the verdict and drops both the record and the error message.
bool reads(std::string_view text) { return json::read<CalendarFile>(text).ok(); }

TEST(CalendarFile, AcceptsOrRejectsTheWholeFile) {
    struct Case {
        std::string_view text;
        bool accepted;
    };
    // Null is accepted for `holidays` but not for lists such as `days`, `countries` or `years`.
    // Repeating a known key fails, while repeating an unknown one passes. A record may also be an
    // array of its fields in order, as in the second accepted `vx`. The year keys must fit a
    // signed 32-bit integer: -2147483648 is the lowest and passes, 2147483648 is one above the
    // highest and fails. A public day needs its date, and `public` needs both `country` and
    // `fetchedOn`.
    const Case cases[] = {
        {"{}", true},
        {" {}\r\n\t", true},
        {"[]", false},
        {"", false},
        {"null", false},
        {"{} x", false},
        {R"({"holidays": null})", true},
        {R"({"days": null})", false},
        {R"({"days": ["2025-01-01", "2025-02-30"]})", false},
        {R"({"holidays": "pl", "holidays": "pl"})", false},
        {R"({"extra": 1, "extra": 2})", true},
        {R"({"icsFetchedOn": "yesterday"})", false},
        {R"({"icsUrl": 5})", false},
        {R"({"holidaysFailedAt": "2025-01-01T10:00:00+01:00"})", true},
        {R"({"holidaysFailedAt": "2025-01-01 10:00"})", false},
        {R"({"countries": [{"code": "PL", "name": "Polska"}]})", true},
        {R"({"countries": [{"code": "PL"}]})", false},
        {R"({"countries": null})", false},
        {R"({"vx": {"days": null}})", false},
        {R"({"vx": {"name": "Easy8"}})", true},
        {R"({"vx": [["2025-05-02"], "Easy8", "2025-01-01"]})", true},
        {R"({"workingTime": {"hours": "8"}})", false},
        {R"({"workingTime": {"hours": null, "from": null}})", true},
        {R"({"public": {"country": "PL"}})", false},
        {R"({"public": {"country": "PL", "fetchedOn": "2025-01-01"}})", true},
        {R"({"public": {"country": "PL", "fetchedOn": "2025-01-01", "unsupported": null}})", false},
        {R"({"public": {"country": "PL", "fetchedOn": "2025-01-01", "years": null}})", false},
        {R"({"public": {"country": "PL", "fetchedOn": "2025-01-01", "years": {"2025": []}}})", true},
        {R"({"public": {"country": "PL", "fetchedOn": "2025-01-01", "years": {"20x5": []}}})", false},
        {R"({"public": {"country": "PL", "fetchedOn": "2025-01-01", "years": {"2147483648": []}}})", false},
        {R"({"public": {"country": "PL", "fetchedOn": "2025-01-01", "years": {"-2147483648": []}}})", true},
        {R"({"public": {"country": "PL", "fetchedOn": "2025-01-01", "years": {"": []}}})", false},
        {R"({"public": {"country": "PL", "fetchedOn": "2025-01-01", "years": {"2025": [{"counties": []}]}}})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(reads(c.text), c.accepted) << c.text;
}

TEST(CalendarFile, ReadsEveryPart) {
    // The years stand in descending order, and `workingTime` and one public day use the array
    // form, so order and both notations are covered in one text.
    const auto file = json::read<CalendarFile>(R"({
        "holidays": "country", "country": "DE", "region": "14", "source": "velmora",
        "days": ["2025-02-14"],
        "workingTime": [7.5, "2025-01-01T08:30:00"],
        "vx": {"days": [], "fetchedOn": "2025-01-02"},
        "public": {"country": "DE", "fetchedOn": "2025-01-01", "unsupported": false, "years": {
            "2026": [{"date": "2026-01-01"}],
            "2025": [{"date": "2025-10-31", "counties": []}, ["2025-01-06", ["12", "14"]]]}},
        "later": {"kept": [1, 2]},
        "holidaysFailedAt": "2025-01-01T10:00:00.5+01:00"
    })");
    // The checks below dereference the result, so a failed read must end the test here, with the
    // reader's message.
    ASSERT_TRUE(file) << file.error().message;
    EXPECT_EQ(file->holidays, "country");
    EXPECT_EQ(file->days, std::vector<calendar::Date>{2025y / February / 14});
    // The start stays the text of the file at this stage; no time of day is taken from it yet.
    EXPECT_EQ(file->working_time, (calendar::WorkingFile{7.5, "2025-01-01T08:30:00"}));
    ASSERT_TRUE(file->vx);
    // A `vx` without days is still present as a record; it does not collapse into an absent one.
    EXPECT_TRUE(file->vx->days.empty());
    ASSERT_TRUE(file->public_holidays);
    const auto& years = file->public_holidays->years;
    ASSERT_EQ(years.size(), 2u);
    // The years are held by number in ascending order, so 2025 comes first although the text names
    // 2026 first.
    EXPECT_EQ(years.begin()->first, 2025);
    const auto& days_2025 = years.at(2025);
    ASSERT_EQ(days_2025.size(), 2u);
    // An empty list of counties names no region; no list at all means the whole country.
    EXPECT_EQ(days_2025[0].counties, std::vector<std::string>{});
    // The array form gives the date first, then the counties.
    EXPECT_EQ(days_2025[1], (calendar::PublicDay{2025y / January / 6, std::vector<std::string>{"12", "14"}}));
    EXPECT_EQ(years.at(2026)[0].counties, std::nullopt);
    // An unknown top-level key survives with its content, so its data is not lost on reading.
    EXPECT_EQ(json::dump(file->others), R"({"later":{"kept":[1,2]}})");
    ASSERT_TRUE(file->holidays_failed_at);
    EXPECT_EQ(file->holidays_failed_at->offset, minutes{60});
    // 10:00:00.5 at an offset of +01:00 is 09:00:00.5 UTC; the half second is kept, and the offset
    // is stored beside the instant.
    EXPECT_EQ(file->holidays_failed_at->instant, sys_days{2025y / January / 1} + hours{9} + milliseconds{500});
}

}  // namespace
