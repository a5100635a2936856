// Absence runs over the working calendar, and absence.json read whole or not at all.
#include "team/absence.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/json/writer.h"
#include "helpers/file_text.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"

namespace team_absence_test {

using namespace std::chrono_literals;
using absence::Absent;
using absence::Date;

// Checks how listed days become one absence, how that absence is written as JSON, and how
// absence.json is loaded. The first test fixes the holidays, since joining days into a run depends
// on which days between them are working days. The loading test writes each text to a real
// directory and counts the people that come back.
TEST(Absence, RunsOfWorkingDaysFromToday) {
    // 2025-06-05 is a Thursday; the 11th, a Wednesday, is a holiday.
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2025y / 6 / 11}));
    struct Case {
        const char* what;
        std::vector<Date> dates;
        Date today;
        std::optional<Absent> expected;
    };
    // Days join when only non-working days lie between them: the 10th and 12th are one run because
    // the 11th is a holiday. A run already under way is cut to start today, so one from 29 May
    // gives 5 to 6 June. From the 5th, a start on the 12th still counts and one on the 13th does
    // not. Order and repeats in the list make no difference.
    const Case cases[] = {
        {"Thursday to Tuesday across a weekend", {2025y / 6 / 5, 2025y / 6 / 6, 2025y / 6 / 9, 2025y / 6 / 10}, 2025y / 6 / 6,
         Absent{2025y / 6 / 6, 2025y / 6 / 10}},
        {"a holiday inside the run", {2025y / 6 / 9, 2025y / 6 / 10, 2025y / 6 / 12, 2025y / 6 / 13}, 2025y / 6 / 9,
         Absent{2025y / 6 / 9, 2025y / 6 / 13}},
        {"ended yesterday", {2025y / 6 / 3, 2025y / 6 / 4}, 2025y / 6 / 5, std::nullopt},
        {"began last week, ends tomorrow", {2025y / 5 / 29, 2025y / 5 / 30, 2025y / 6 / 2, 2025y / 6 / 3, 2025y / 6 / 4,
                                            2025y / 6 / 5, 2025y / 6 / 6},
         2025y / 6 / 5, Absent{2025y / 6 / 5, 2025y / 6 / 6}},
        {"starts in 7 days", {2025y / 6 / 12}, 2025y / 6 / 5, Absent{2025y / 6 / 12, 2025y / 6 / 12}},
        {"starts in 8 days", {2025y / 6 / 13}, 2025y / 6 / 5, std::nullopt},
        {"a past run, then one within the week", {2025y / 6 / 2, 2025y / 6 / 9}, 2025y / 6 / 5,
         Absent{2025y / 6 / 9, 2025y / 6 / 9}},
        {"next week listed before today", {2025y / 6 / 10, 2025y / 6 / 5}, 2025y / 6 / 5, Absent{2025y / 6 / 5, 2025y / 6 / 5}},
        {"a day listed twice", {2025y / 6 / 5, 2025y / 6 / 5, 2025y / 6 / 6}, 2025y / 6 / 5, Absent{2025y / 6 / 5, 2025y / 6 / 6}},
        {"no days", {}, 2025y / 6 / 5, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(absence::absent(c.dates, c.today), c.expected) << c.what;
}

TEST(Absence, WrittenAsFromAndUntil) {
    EXPECT_EQ(json::dump(json::encode(Absent{2025y / 6 / 5, 2025y / 6 / 10})),
              R"({"from":"2025-06-05","until":"2025-06-10"})");
}

TEST(Absence, TheFileReadsWholeOrCountsAsEmpty) {
    struct Case {
        const char* text;
        std::size_t people;
    };
    // An empty list still counts as a person, and an unknown key is ignored. One bad key or day
    // empties the whole result, even beside a good day.
    const Case cases[] = {
        {R"({"version":1,"fetchedOn":"2025-06-05","people":{"7":["2025-06-05"],"8":[]},"other":1})", 2},
        {R"({"version":1,"fetchedOn":null})", 0},
        {R"({"people":{"7":["2025-06-05"]}})", 0},                  // no version
        {R"({"version":1,"people":{"anna":["2025-06-05"]}})", 0},   // a key that is not an id
        {R"({"version":1,"people":{"7":["2025-06-05","soon"]}})", 0},  // a day that is not a date
        {"[]", 0},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so no text is left over from the one before.
        const testing_files::TempDir dir;
        testing_files::write_text(dir / "absence.json", c.text);
        EXPECT_EQ(absence::load(dir.path()).size(), c.people) << c.text;
    }
    // A directory without the file reads as empty too.
    const testing_files::TempDir empty;
    EXPECT_TRUE(absence::load(empty.path()).empty());
}

}  // namespace
