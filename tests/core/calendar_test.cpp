/*
 * Checks the working calendar from its built-in Polish holidays to what a saved `calendar.json`
 * makes of it. The file tests write a text into a temporary directory, load it as a `Calendar`,
 * and ask that value for holidays, hours and start time. Some tests also install a calendar as the
 * process-wide current one, which `day_hours` and `off_days` read, so `set` must come before those
 * calls. Where a result is computed rather than listed, a second method stands against it: another
 * Easter formula, or a walk over single days.
 */
#include "core/calendar.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/dates.h"
#include "helpers/file_text.h"
#include "helpers/temp_dir.h"

namespace core_calendar_test {

using namespace std::chrono;
using calendar::Calendar;
using calendar::Date;
using testing_files::TempDir;
using testing_files::write_text;

// The current calendar is process-wide: every test leaves it as it found it.
class CalendarTest : public ::testing::Test {
protected:
    // GoogleTest runs this even after a failed ASSERT has left the test body, so a failing test
    // does not pass its calendar on to the next one.
    void TearDown() override { calendar::set(*saved_); }

private:
    // Taken when the fixture is built, which GoogleTest does anew for each test and before its
    // body runs. The shared pointer keeps the old calendar alive while others replace it.
    std::shared_ptr<const Calendar> saved_ = calendar::current();
};

// Dereferences the parse result unchecked, so it takes valid dates only.
Date on(std::string_view text) { return *dates::parse(text); }

// Compared as text, a failed check prints readable dates.
std::vector<std::string> texts(const std::vector<Date>& dates) {
    std::vector<std::string> out;
    for (Date date : dates) out.push_back(dates::format(date));
    return out;
}

// Easter Sunday by the anonymous Gregorian algorithm (Meeus/Jones/Butcher), written apart from
// the computus the calendar uses.
Date easter_meeus(int y) {
    // For 2025: a = 11, b = 20, c = 25, d = 5, e = 0, f = 1, g = 6, which gives h = 233 % 30 = 23,
    // i = 6, k = 1 and l = 20 % 7 = 6. The operand of `% 7` cannot go negative, as h is at most 29
    // and k at most 3, which 32 covers.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // Continuing 2025: m = 396 / 451 = 0 and 23 + 6 + 114 = 143, so the month is 143 / 31 = 4 and
    // the day 143 % 31 + 1 = 20, which is 20 April.
    const int month_number = (h + l - 7 * m + 114) / 31, day_number = (h + l - 7 * m + 114) % 31 + 1;
    return year{y} / month{static_cast<unsigned>(month_number)} / day{static_cast<unsigned>(day_number)};
}

TEST_F(CalendarTest, PolishHolidaysOf2024To2027) {
    struct Case {
        int year;
        std::vector<std::string> expected;
    };
    // 24 December enters the list from 2025 on, so 2024 has 11 dates and the later years 12. Two
    // dates move with Easter, by 1 and 60 days: for 20 April 2025 they are 21 April and 19 June.
    // Holidays on weekends are listed too, such as Saturday 3 May 2025.
    const Case cases[] = {
        {2024, {"2024-01-01", "2024-01-06", "2024-04-01", "2024-05-01", "2024-05-03", "2024-05-30", "2024-08-15",
                "2024-11-01", "2024-11-11", "2024-12-25", "2024-12-26"}},
        {2025, {"2025-01-01", "2025-01-06", "2025-04-21", "2025-05-01", "2025-05-03", "2025-06-19", "2025-08-15",
                "2025-11-01", "2025-11-11", "2025-12-24", "2025-12-25", "2025-12-26"}},
        {2026, {"2026-01-01", "2026-01-06", "2026-04-06", "2026-05-01", "2026-05-03", "2026-06-04", "2026-08-15",
                "2026-11-01", "2026-11-11", "2026-12-24", "2026-12-25", "2026-12-26"}},
        {2027, {"2027-01-01", "2027-01-06", "2027-03-29", "2027-05-01", "2027-05-03", "2027-05-27", "2027-08-15",
                "2027-11-01", "2027-11-11", "2027-12-24", "2027-12-25", "2027-12-26"}},
    };
    // A default-constructed calendar follows the built-in Polish rules, unlike one loaded from an
    // empty JSON object.
    const Calendar polish;
    for (const Case& c : cases) {
        const Date first = year{c.year} / January / 1, last = year{c.year} / December / 31;
        EXPECT_EQ(texts(calendar::holidays_between(polish, first, last)), c.expected) << c.year;
        // The day-by-day rule agrees with the list.
        std::vector<Date> walked;
        // The loop counts in `sys_days` because a `year_month_day` has no arithmetic in days.
        for (sys_days d{first}; d <= sys_days{last}; d += days{1}) {
            if (calendar::polish_holiday(Date{d})) walked.push_back(Date{d});
        }
        EXPECT_EQ(texts(walked), c.expected) << c.year;
    }
    EXPECT_FALSE(calendar::polish_holiday(2025y / April / 20));  // Easter Sunday itself
}

TEST_F(CalendarTest, EasterMatchesAnIndependentComputusEveryYear) {
    // 1583 is the first full year of the Gregorian calendar. Easter falls between 22 March and 25
    // April, so none of the three dates checked can meet a fixed Polish holiday: only the movable
    // rule can make the first two true, and nothing can make the third true by chance.
    for (int y = 1583; y <= 9999; ++y) {
        const sys_days easter{easter_meeus(y)};
        ASSERT_TRUE(calendar::polish_holiday(Date{easter + days{1}})) << y;
        ASSERT_TRUE(calendar::polish_holiday(Date{easter + days{60}})) << y;
        ASSERT_FALSE(calendar::polish_holiday(Date{easter + days{2}})) << y;
    }
}

TEST_F(CalendarTest, DefaultBeforeAnyFile) {
    // Set explicitly, so the checks do not depend on what the process holds as current when this
    // test starts.
    calendar::set(Calendar{});
    const auto current = calendar::current();
    EXPECT_FALSE(current->is_holiday(2024y / December / 24));
    EXPECT_TRUE(current->is_holiday(2025y / December / 24));
    EXPECT_TRUE(current->is_holiday(2025y / April / 21));
    EXPECT_TRUE(current->is_holiday(2025y / June / 19));
    EXPECT_FALSE(current->is_holiday(2025y / April / 20));
    // Without hours of its own, a calendar counts as 8 hours a day.
    EXPECT_EQ(calendar::day_hours(), 8.0);
    EXPECT_EQ(current->start, std::nullopt);
}

// What a calendar.json makes of sample dates: those listed as holidays must be, the others not.
TEST_F(CalendarTest, HolidaySourcesOfTheFile) {
    // The last date, 2 January 2026, is filed under 2025 on purpose: a listed date counts only if
    // its own year was fetched.
    constexpr std::string_view kPublic2025 =
        R"("public": {"country": "PL", "fetchedOn": "2025-01-01", "years": {"2025": [
            {"date": "2025-01-01"}, {"date": "2025-11-11"}, {"date": "2026-01-02"}]}})";
    // The days cover the forms of `counties`: a list with region 14, a list without it, an empty
    // list, and no list, which makes the day national.
    constexpr std::string_view kRegional =
        R"("public": {"country": "DE", "fetchedOn": "2025-01-01", "years": {"2025": [
            {"date": "2025-01-06", "counties": ["12", "14"]}, {"date": "2025-10-31", "counties": ["12"]},
            {"date": "2025-11-19", "counties": []}, {"date": "2025-12-25"}]}})";
    struct Case {
        std::string name;
        std::string file;
        std::vector<std::string_view> holidays;
        std::vector<std::string_view> working;
    };
    // A fetched year replaces the built-in rules for that year alone: with 2025 fetched, 1 May
    // 2025 is a working day because the list lacks it, while 1 May 2024 and 2026 still follow the
    // rules. That fallback belongs to the code "PL" in capitals; "DE" and "pl" have no holidays
    // outside their fetched years. `vx` with at least one day overrides whatever `holidays` says,
    // and with an empty list it changes nothing.
    const Case cases[] = {
        {"empty object: nothing", "{}", {}, {"2025-01-01", "2025-12-25", "2026-04-06"}},
        {"case matters", R"({"holidays": "PL"})", {}, {"2025-01-01"}},
        {"none", R"({"holidays": "none"})", {}, {"2025-01-01"}},
        {"unknown source", R"({"holidays": "ics"})", {}, {"2025-01-01"}},
        {"holidays null", R"({"holidays": null, "days": ["2025-02-14"]})", {}, {"2025-02-14", "2025-01-01"}},
        {"pl without public: built-in rules", R"({"holidays": "pl"})",
         {"2024-05-30", "2025-01-01", "2025-12-24", "2030-04-22"}, {"2024-12-24", "2025-04-20"}},
        {"pl with 2025 fetched", std::string(R"({"holidays": "pl", )") + std::string(kPublic2025) + "}",
         {"2025-01-01", "2025-11-11", "2026-05-01", "2024-05-01"}, {"2025-05-01", "2025-12-25", "2026-01-02"}},
        {"public of another country ignored", R"({"holidays": "pl", "public": {"country": "DE", "fetchedOn": "2025-01-01",
            "years": {"2025": [{"date": "2025-03-03"}]}}})",
         {"2025-05-01"}, {"2025-03-03"}},
        {"other country without public", R"({"holidays": "country", "country": "DE"})", {},
         {"2025-01-01", "2025-12-25"}},
        {"country without code", R"({"holidays": "country"})", {}, {"2025-01-01"}},
        {"lower-case pl is not PL", R"({"holidays": "country", "country": "pl", "public": {"country": "pl",
            "fetchedOn": "2025-01-01", "years": {"2025": [{"date": "2025-01-06"}]}}})",
         {"2025-01-06"}, {"2025-01-01", "2026-01-01", "2026-01-06"}},
        {"region 14", std::string(R"({"holidays": "country", "country": "DE", "region": "14", )") +
                          std::string(kRegional) + "}",
         {"2025-01-06", "2025-12-25"}, {"2025-10-31", "2025-11-19", "2026-12-25"}},
        {"no region: national days only", std::string(R"({"holidays": "country", "country": "DE", )") +
                                              std::string(kRegional) + "}",
         {"2025-12-25"}, {"2025-01-06", "2025-10-31"}},
        {"own days", R"({"holidays": "days", "days": ["2025-02-14", "2025-02-14", "2024-07-01"]})",
         {"2025-02-14", "2024-07-01"}, {"2025-01-01"}},
        {"own days empty", R"({"holidays": "days"})", {}, {"2025-01-01"}},
        {"vx overrides none", R"({"holidays": "none", "vx": {"days": ["2025-03-03"]}})", {"2025-03-03"},
         {"2025-01-01"}},
        {"vx overrides days", R"({"holidays": "days", "days": ["2025-02-14"], "vx": {"days": ["2025-03-03"]}})",
         {"2025-03-03"}, {"2025-02-14"}},
        {"empty vx ignored", R"({"holidays": "pl", "vx": {"days": []}})", {"2025-01-01"}, {"2025-03-03"}},
    };
    for (const Case& c : cases) {
        // A fresh directory for each case, so no file of an earlier case can be read.
        const TempDir shared;
        write_text(shared / "calendar.json", c.file);
        const auto saved = calendar::load_saved(shared.path());
        ASSERT_TRUE(saved) << c.name;
        // `load_saved` and `load` must agree on a file that reads; they differ on one that does
        // not.
        EXPECT_EQ(*saved, calendar::load(shared.path())) << c.name;
        for (std::string_view date : c.holidays) EXPECT_TRUE(saved->is_holiday(on(date))) << c.name << " " << date;
        for (std::string_view date : c.working) EXPECT_FALSE(saved->is_holiday(on(date))) << c.name << " " << date;
    }
}

TEST_F(CalendarTest, WorkingDayOfTheFile) {
    struct Case {
        std::string_view working_time;
        double day_hours;
        std::optional<calendar::TimeOfDay> start;
    };
    // Hours of zero or less fall back to 8. The start is taken from what follows a `T`, if there
    // is one, and is cut to the minute, not rounded: "23:59:59.999" gives 23:59. A text that gives
    // no valid time, such as "24:00" or "08.30", leaves the start empty without failing the file.
    const Case cases[] = {
        {R"({"hours": 7.5})", 7.5, std::nullopt},
        {R"({"hours": 6})", 6.0, std::nullopt},
        {R"({"hours": 0})", 8.0, std::nullopt},
        {R"({"hours": -2})", 8.0, std::nullopt},
        {R"({"from": "2025-01-01T08:30:00"})", 8.0, calendar::TimeOfDay{8, 30}},
        {R"({"from": "08:30"})", 8.0, calendar::TimeOfDay{8, 30}},
        {R"({"from": "7:05 am"})", 8.0, calendar::TimeOfDay{7, 5}},
        {R"({"from": "23:59:59.999"})", 8.0, calendar::TimeOfDay{23, 59}},
        {R"({"from": "2025-01-01Tnoon"})", 8.0, std::nullopt},
        {R"({"from": "24:00"})", 8.0, std::nullopt},
        {R"({"from": "08.30"})", 8.0, std::nullopt},
        {R"({"from": ""})", 8.0, std::nullopt},
        {R"([9.5, "T09:15"])", 9.5, calendar::TimeOfDay{9, 15}},
    };
    for (const Case& c : cases) {
        const TempDir shared;
        write_text(shared / "calendar.json", std::string(R"({"holidays": "pl", "workingTime": )") + std::string(c.working_time) + "}");
        const auto saved = calendar::load_saved(shared.path());
        ASSERT_TRUE(saved) << c.working_time;
        // `day_hours` reads the current calendar and not the loaded value, so the loaded one is
        // installed first; `TearDown` puts the old one back.
        calendar::set(*saved);
        EXPECT_EQ(calendar::day_hours(), c.day_hours) << c.working_time;
        EXPECT_EQ(calendar::current()->start, c.start) << c.working_time;
    }
}

// A file that exists but does not read keeps the current calendar rather than dropping every
// holiday; `load` itself still makes the empty record of it.
TEST_F(CalendarTest, UnreadableFileKeepsTheCurrentCalendar) {
    // Some of these are valid JSON that fails in a single field. In the fifth, an impossible date
    // in `icsFetchedOn` rejects the file although its `holidays` is fine.
    const std::string_view broken[] = {"", "{", "[]", R"({"days": null, "holidays": "pl"})",
                                       R"({"holidays": "pl", "icsFetchedOn": "2025-02-30"})",
                                       R"({"holidays": "pl", "holidays": "none"})"};
    for (std::string_view text : broken) {
        const TempDir shared;
        write_text(shared / "calendar.json", text);
        // The empty optional tells the caller to set nothing, whereas `load` cannot signal that
        // and returns a calendar with no holidays at all.
        EXPECT_EQ(calendar::load_saved(shared.path()), std::nullopt) << text;
        EXPECT_EQ(calendar::load(shared.path()).holidays, calendar::Holidays{calendar::holidays::None{}}) << text;
    }
    const TempDir shared;
    // A directory under the file's name exists but cannot be read as text, and it ends in the same
    // empty result.
    std::filesystem::create_directory(shared.path() / "calendar.json");
    EXPECT_EQ(calendar::load_saved(shared.path()), std::nullopt);
}

TEST_F(CalendarTest, MissingFileLeavesNothingToSet) {
    const TempDir shared;
    // A missing file gives the same empty optional as a broken one, so a caller of `load_saved`
    // cannot tell the two apart by the result.
    EXPECT_EQ(calendar::load_saved(shared.path()), std::nullopt);
    EXPECT_EQ(calendar::load_saved(shared.path() / "absent"), std::nullopt);
    EXPECT_EQ(calendar::load(shared.path()).holidays, calendar::Holidays{calendar::holidays::None{}});
}

TEST_F(CalendarTest, SnapshotOutlivesReplacement) {
    calendar::set(Calendar{.hours = 6.0, .holidays = calendar::holidays::None{}, .start = std::nullopt});
    // `set` replaces the current calendar and does not alter it in place: a reader that holds this
    // pointer keeps consistent hours and holidays to the end of its work.
    const auto before = calendar::current();
    calendar::set(Calendar{.hours = std::nullopt, .holidays = calendar::holidays::Days{{2025y / March / 3}}, .start = std::nullopt});
    EXPECT_EQ(before->hours, 6.0);
    EXPECT_FALSE(before->is_holiday(2025y / March / 3));
    EXPECT_TRUE(calendar::current()->is_holiday(2025y / March / 3));
    // The new calendar has no hours, so the default of 8 applies; the 6 of the replaced one must
    // not linger.
    EXPECT_EQ(calendar::day_hours(), 8.0);
}

TEST_F(CalendarTest, OffDaysWithin400DaysEitherSide) {
    calendar::set(Calendar{});
    const auto days_off = calendar::off_days(2025y / June / 15);
    ASSERT_FALSE(days_off.empty());
    // The dates are texts in year-month-day order with leading zeros, so sorting them as text is
    // sorting them by date.
    EXPECT_TRUE(std::is_sorted(days_off.begin(), days_off.end()));
    // 15 June 2025 - 400 days is 11 May 2024; + 400 days is 20 July 2026.
    EXPECT_EQ(days_off.front(), "2024-05-30");
    EXPECT_EQ(days_off.back(), "2026-06-04");
    // Six holidays from 30 May to the end of 2024, all twelve of 2025, and six of 2026 up to 4
    // June.
    EXPECT_EQ(days_off.size(), 6u + 12u + 6u);

    // The two outer pairs straddle the limits: 10 May 2024 is 401 days back and 21 July 2026 is
    // 401 days ahead, so both drop out, while their neighbours at 400 days stay. 14 June, a
    // Saturday, is given last and must come out in its sorted place.
    calendar::set(Calendar{.hours = std::nullopt,
                           .holidays = calendar::holidays::Days{{2024y / May / 10, 2024y / May / 11, 2026y / July / 20,
                                                                 2026y / July / 21, 2025y / June / 14}},
                           .start = std::nullopt});
    EXPECT_EQ(calendar::off_days(2025y / June / 15),
              (std::vector<std::string>{"2024-05-11", "2025-06-14", "2026-07-20"}));
}

// The listing behind off_days visits years and holidays rather than days; it must name exactly
// the dates that the day rule calls holidays, weekends included, for every kind of source.
TEST_F(CalendarTest, HolidaysBetweenAgreesWithTheDayRule) {
    // Names all three fields, so no calendar built here falls back on the Polish default by
    // accident.
    const auto with = [](calendar::Holidays holidays) {
        return Calendar{.hours = std::nullopt, .holidays = std::move(holidays), .start = std::nullopt};
    };
    // Dates listed apart from their own year count only where that year is covered too.
    const std::set<Date> fetched = {2024y / June / 1, 2025y / January / 1, 2025y / May / 2, 2025y / December / 27,
                                    2026y / January / 2, 2028y / March / 4};
    // The final set of a `Country` names the years its dates cover. With 2025 alone, 1 January, 2
    // May and 27 December 2025 count, and the dates of 2024, 2026 and 2028 do not. Uncovered years
    // follow the Polish rules for "PL" and are empty for "DE" and "pl", so the listing has to
    // switch source between years.
    const Calendar calendars[] = {
        Calendar{},
        with(calendar::holidays::None{}),
        with(calendar::holidays::Days{{2023y / December / 31, 2024y / January / 1, 2025y / March / 8, 2030y / July / 1}}),
        with(calendar::holidays::Country{"PL", std::nullopt, fetched, {2025}}),
        with(calendar::holidays::Country{"PL", "14", fetched, {2025, 2026}}),
        with(calendar::holidays::Country{"DE", std::nullopt, fetched, {2025, 2028}}),
        with(calendar::holidays::Country{"pl", std::nullopt, fetched, {2024, 2025}}),
    };
    struct Range {
        Date first, last;
    };
    // A span of eleven years, a single day that is itself a fetched holiday, a reversed range, and
    // a step over New Year. For the reversed range the walk below never runs, so the listing must
    // come out empty as well.
    const Range ranges[] = {
        {2020y / January / 1, 2030y / December / 31},
        {2025y / December / 27, 2025y / December / 27},
        {2025y / May / 2, 2025y / May / 1},
        {2024y / December / 31, 2025y / January / 1},
    };
    for (std::size_t i = 0; i < std::size(calendars); ++i) {
        for (const Range& range : ranges) {
            std::vector<Date> walked;
            for (sys_days d{range.first}; d <= sys_days{range.last}; d += days{1}) {
                if (calendars[i].is_holiday(Date{d})) walked.push_back(Date{d});
            }
            EXPECT_EQ(texts(calendar::holidays_between(calendars[i], range.first, range.last)), texts(walked))
                << "calendar " << i << " from " << dates::format(range.first);
        }
    }
}

TEST_F(CalendarTest, DemoFileUsesThePolishHolidays) {
    // `VX_SOURCE_DIR` comes from the build and points to the source tree: this test reads the real
    // example file, so editing that example can break it.
    const auto demo = calendar::load_saved(std::filesystem::path(VX_SOURCE_DIR) / "examples/demo/shared");
    ASSERT_TRUE(demo);
    // No fetched dates and no covered years, so the holidays of the demo come from the built-in
    // rules, as Easter Monday 2026 below shows.
    EXPECT_EQ(demo->holidays, calendar::Holidays{(calendar::holidays::Country{"PL", std::nullopt, {}, {}})});
    EXPECT_TRUE(demo->is_holiday(2026y / April / 6));
    EXPECT_EQ(demo->start, (calendar::TimeOfDay{9, 0}));
}

}  // namespace
