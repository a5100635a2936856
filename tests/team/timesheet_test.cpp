// The week sheet and "my_week.json" are read strictly: every key binds, one bad value anywhere
// makes the whole document unreadable, and the lenient forms (array records, a kind as a
// one-member object) read like the plain ones.
#include "team/timesheet.h"

#include <gtest/gtest.h>

#include <string>

#include "helpers/file_text.h"
#include "helpers/temp_dir.h"
#include "support/object_text.h"

namespace team_timesheet_test {

using support::object_text;
using timesheet::Kind;
using timesheet::Timesheet;

// The fixtures build one complete week sheet as JSON text, and each test changes a single part of
// it, so a refusal can be put down to that change. This entry has all eight values of its record,
// with the issue number 42 that the stock ticket map and recent row also use.
const std::string kEntry =
    R"({"id":5,"issueId":42,"projectName":"Portal","activityId":9,"activityName":"Dev","hours":2,"spentOn":"2025-03-10","comments":""})";
// Holds just the keys a recent row needs, so the optional ones can be seen taking their defaults.
// It has to end in its closing brace: the null flag case cuts off that last character to append
// another key.
const std::string kRow =
    R"({"id":42,"subject":"Login","project":"Portal","projectId":1,"tracker":"Bug","status":"New","priority":"Normal",)"
    R"("author":"Ewa","updatedOn":"2025-03-10T09:00:00Z","url":"https://x/issues/42"})";

// Values are raw JSON, so a string carries its own quotes inside the literal. Only required keys
// belong here: adding an optional one would stop the first test from showing its default.
support::Keys sheet_keys() {
    return {
        {"monday", R"("2025-03-10")"},
        {"days", R"(["2025-03-10"])"},
        {"entries", "[" + kEntry + "]"},
        {"tickets", R"({"42":{"subject":"Login","project":"Portal"}})"},
        {"recent", "[" + kRow + "]"},
        {"defaultActivityId", "9"},
    };
}

// Text passed as extra ends in a comma because further members follow it. Extra alone adds a key,
// or repeats one that is already there; drop alone leaves one out.
std::string sheet(std::string_view extra = "", std::string_view drop = "") { return object_text(sheet_keys(), extra, drop); }

// The sheet with one required key's value replaced.
std::string sheet_where(const std::string& key, const std::string& value) {
    // For "defaultActivityId" and "3.0" this adds "defaultActivityId":3.0, and drops the stock 9.
    // Without the drop the key would stand twice, and the sheet would be refused for the repeat
    // whatever the new value was.
    return sheet("\"" + key + "\":" + value + ",", key);
}

TEST(Timesheet, ReadsRequiredKeysAndDefaultsTheRest) {
    const auto read = json::read<Timesheet>(sheet());
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->monday, "2025-03-10");
    ASSERT_EQ(read->entries.size(), 1u);
    EXPECT_EQ(read->entries[0].hours, 2.0);
    EXPECT_EQ(read->entries[0].issue_id, 42u);
    EXPECT_EQ(read->tickets.at(42).project, "Portal");
    ASSERT_EQ(read->recent.size(), 1u);
    // These keys are absent from kRow, so each must read as unset. Joined in one check, a failure
    // doesn't tell which of them was set.
    EXPECT_FALSE(read->recent[0].assignee || read->recent[0].comment || read->recent[0].bounce);
    EXPECT_FALSE(read->recent[0].done_for_assignee);
    EXPECT_TRUE(read->activities.empty());
    EXPECT_FALSE(read->usual_day || read->as_of || read->offline || read->queue_unreadable || read->queue_save_failed);
    EXPECT_TRUE(read->pending.empty() && read->failed.empty());

    // Required means present, not filled: empty lists, an empty ticket map and a zero activity all
    // pass. Monday is taken as plain text, so "x" is read without a date check.
    const auto empty = json::read<Timesheet>(R"({"monday":"x","days":[],"entries":[],"tickets":{},"recent":[],"defaultActivityId":0})");
    EXPECT_TRUE(empty);
}

TEST(Timesheet, OneFaultAnywhereMakesTheSheetUnreadable) {
    struct Case {
        const char* what;
        std::string text;
        bool readable;
    };
    // Lacks issueId as well, but that isn't what gets it refused: the "id -7" case has no issueId
    // either and is read. Only the missing comments key counts.
    const std::string entry_without_comments = R"({"id":5,"projectName":"P","activityId":9,"activityName":"D","hours":1,"spentOn":"2025-03-10"})";
    // Absent and null differ: pending, offline and activities may be left out but not be null,
    // while asOf and usualDay accept null. Whole numbers are judged by their spelling, so 1e0 and
    // 3.0 fail although their values are whole. In the array form position replaces the key, and
    // leaving values off the end is stricter than omitting keys: six values stop before activities
    // and fail, though an object with the same six keys is read. Eight values, up to usualDay, are
    // enough.
    const Case cases[] = {
        {"no tickets", sheet("", "tickets"), false},
        {"no recent", sheet("", "recent"), false},
        {"no days", sheet("", "days"), false},
        {"no defaultActivityId", sheet("", "defaultActivityId"), false},
        {"pending null", sheet(R"("pending":null,)"), false},
        {"offline null", sheet(R"("offline":null,)"), false},
        {"activities null", sheet(R"("activities":null,)"), false},
        {"asOf and usualDay null", sheet(R"("asOf":null,"usualDay":null,)"), true},
        {"ticket key 042", sheet_where("tickets", R"({"042":{"subject":"s","project":"p"}})"), false},
        {"ticket key 42.0", sheet_where("tickets", R"({"42.0":{"subject":"s","project":"p"}})"), false},
        {"ticket key -42", sheet_where("tickets", R"({"-42":{"subject":"s","project":"p"}})"), false},
        {"ticket key +42", sheet_where("tickets", R"({"+42":{"subject":"s","project":"p"}})"), false},
        {"ticket name without project", sheet_where("tickets", R"({"42":{"subject":"s"}})"), false},
        {"issueId -1", sheet_where("entries", R"([{"id":5,"issueId":-1,"projectName":"P","activityId":9,"activityName":"D","hours":1,"spentOn":"d","comments":""}])"), false},
        {"issueId 2.5", sheet_where("entries", R"([{"id":5,"issueId":2.5,"projectName":"P","activityId":9,"activityName":"D","hours":1,"spentOn":"d","comments":""}])"), false},
        {"issueId null", sheet_where("entries", R"([{"id":5,"issueId":null,"projectName":"P","activityId":9,"activityName":"D","hours":1,"spentOn":"d","comments":""}])"), true},
        {"id -7", sheet_where("entries", R"([{"id":-7,"projectName":"P","activityId":9,"activityName":"D","hours":1,"spentOn":"d","comments":""}])"), true},
        {"id 1e0", sheet_where("entries", R"([{"id":1e0,"projectName":"P","activityId":9,"activityName":"D","hours":1,"spentOn":"d","comments":""}])"), false},
        {"entry without comments", sheet_where("entries", "[" + entry_without_comments + "]"), false},
        {"defaultActivityId 3.0", sheet_where("defaultActivityId", "3.0"), false},
        {"defaultActivityId 3e0", sheet_where("defaultActivityId", "3e0"), false},
        {"kind Add", sheet(R"("pending":[{"key":"42:a","kind":"Add","id":1}],)"), false},
        {"kind remove", sheet(R"("pending":[{"key":"42:a","kind":"remove","id":1}],)"), false},
        {"kind empty", sheet(R"("pending":[{"key":"42:a","kind":"","id":1}],)"), false},
        {"pending without id", sheet(R"("pending":[{"key":"42:a","kind":"set"}],)"), false},
        {"failed without gone", sheet(R"("failed":[{"key":"42:a","message":"m","id":1}],)"), false},
        {"one bad recent row", sheet_where("recent", "[" + kRow + R"(,{"id":43,"subject":"s"}])"), false},
        {"a recent row with a null flag", sheet_where("recent", "[" + kRow.substr(0, kRow.size() - 1) + R"(,"doneForAssignee":null}])"), false},
        {"monday twice", sheet(R"("monday":"2025-03-17",)"), false},
        {"an unknown key, twice, of any value", sheet(R"("extra":[1,{"a":null}],"extra":2,)"), true},
        {"entry as an array", sheet_where("entries", R"([[5,null,"P",9,"D",1.5,"2025-03-10",""]])"), true},
        {"entry as a short array", sheet_where("entries", R"([[5,null,"P",9,"D",1.5,"2025-03-10"]])"), false},
        {"sheet as an array stopping after defaultActivityId", R"(["m",[],[],{},[],9])", false},
        {"sheet as an array up to usualDay", R"(["m",[],[],{},[],9,{},null])", true},
    };
    // The check doesn't stop at a mismatch, so one run reports every case that differs, with its
    // label and the text it was given.
    for (const Case& c : cases) EXPECT_EQ(json::read<Timesheet>(c.text).ok(), c.readable) << c.what << ": " << c.text;
}

TEST(Timesheet, ValuesOfTheLenientAndRepeatedForms) {
    // A repeated ticket number isn't a fault, unlike a repeated monday: the later value wins, so
    // 42 ends as "new". The map is ordered by number, which puts 7 first although the text names
    // 42 first; ordered as strings, "42" would precede "7".
    const auto read = json::read<Timesheet>(sheet_where(
        "tickets", R"({"42":{"subject":"old","project":"p"},"7":{"subject":"s","project":"q"},"42":{"subject":"new","project":"p"}})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tickets.at(42).subject, "new");
    EXPECT_EQ(read->tickets.begin()->first, 7u);

    // One list mixes three spellings: a plain object, a kind written as a one-member object whose
    // value is null, and a whole record as an array in the order key, kind, id.
    const auto kinds = json::read<Timesheet>(
        sheet(R"("pending":[{"key":"a","kind":"add","id":1},{"key":"b","kind":{"set":null},"id":2},["c","delete",3]],)"));
    ASSERT_TRUE(kinds);
    // Stops the test on a wrong size, since the lines below index up to element 2.
    ASSERT_EQ(kinds->pending.size(), 3u);
    EXPECT_EQ(kinds->pending[0].kind, Kind::Add);
    EXPECT_EQ(kinds->pending[1].kind, Kind::Set);
    EXPECT_EQ(kinds->pending[2], (timesheet::Pending{"c", Kind::Delete, 3}));
}

TEST(MyWeek, IsNoneForAnyFaultAndForNull) {
    struct Case {
        const char* what;
        // A null pointer and an empty string are different cases: the first leaves the directory
        // without the file, the second writes a file with nothing in it.
        const char* text;  // nullptr: no file
        bool week;
    };
    // The accepted rows show what isn't checked: updatedAt may be "yesterday" and monday "m",
    // because both are kept as text. Text after the closing brace still spoils the document, even
    // when the object before it is complete.
    const Case cases[] = {
        {"no file", nullptr, false},
        {"null", "null", false},
        {"nothing", "", false},
        {"a week", R"({"monday":"2025-03-10","updatedAt":"2025-03-10T09:00:00+01:00","days":[{"day":"2025-03-10","logged":6}]})", true},
        {"a week followed by text", R"({"monday":"2025-03-10","updatedAt":"u","days":[]} x)", false},
        {"a week without updatedAt", R"({"monday":"2025-03-10","days":[]})", false},
        {"no saved day and an updatedAt that names no time", R"({"monday":"2025-03-10","updatedAt":"yesterday","days":[]})", true},
        {"usualDay null", R"({"monday":"m","updatedAt":"u","usualDay":null,"days":[]})", true},
        {"a day without logged", R"({"monday":"m","updatedAt":"u","days":[{"day":"d"}]})", false},
    };
    for (const Case& c : cases) {
        // A new directory for each case keeps one case's file from being found by the next, which
        // "no file" depends on wherever it stands in the table.
        testing_files::TempDir dir;
        if (c.text) testing_files::write_text(dir / "my_week.json", c.text);
        EXPECT_EQ(timesheet::load_my_week(dir.path()).has_value(), c.week) << c.what;
    }
    testing_files::TempDir dir;
    // The table above only asks whether a week came back; this one checks the values. Comparing
    // 7.5 exactly is sound because a binary floating-point number holds it without rounding.
    testing_files::write_text(dir / "my_week.json", R"({"monday":"2025-03-10","updatedAt":"u","usualDay":7.5,"days":[{"day":"2025-03-10","logged":6}]})");
    const auto week = timesheet::load_my_week(dir.path());
    ASSERT_TRUE(week);
    EXPECT_EQ(week->usual_day, 7.5);
    EXPECT_EQ(week->days, (std::vector<timesheet::LoggedDay>{{"2025-03-10", 6.0}}));
}

}  // namespace
