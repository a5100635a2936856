// The saved weeks and the time queue as Velmora leaves them, and one week presented with its
// queued changes laid over it: which files count as empty, which entries, names and items the
// walk gives, and that nothing it hands out shares state with the handle.
#include "team/offline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/file_text.h"
#include "helpers/temp_dir.h"

namespace team_offline_test {

using namespace std::chrono_literals;
using offline::Offline;
using testing_files::TempDir;
using testing_files::write_text;
using timesheet::Kind;

// The present tests lean on these details: ticket 42 is named in tickets but 43 is not, and the
// activity names are found only in the entries, 9 as "Dev" in entry 5 and 8 as "Review" in entry
// 6.
const std::string kSheet =
    R"({"monday":"2025-03-10","days":[],"tickets":{"42":{"subject":"Login","project":"Portal"}},"recent":[],"defaultActivityId":9,)"
    R"("entries":[)"
    R"({"id":5,"issueId":42,"projectName":"Portal","activityId":9,"activityName":"Dev","hours":2,"spentOn":"2025-03-10","comments":"a"},)"
    R"({"id":6,"issueId":43,"projectName":"Intranet","activityId":8,"activityName":"Review","hours":1,"spentOn":"2025-03-10","comments":"b"}]})";

// Both arguments go into the JSON as they are, without escaping, so saved_at must not contain a
// quote or a backslash.
std::string saved(const std::string& saved_at, const std::string& sheet = kSheet) {
    return R"({"savedAt":")" + saved_at + R"(","sheet":)" + sheet + "}";
}

// Takes the inside of a JSON object without its braces and puts the Monday of kSheet in front.
// Cases that need another Monday, or none, write the object by hand.
std::string queued(const std::string& members) { return R"({"monday":"2025-03-10",)" + members + "}"; }

// A null pointer leaves that file out. The returned handle outlives the TempDir, so the tests go
// on to ask it about files whose directory object is already gone.
Offline peek(const char* timesheets, const char* queue) {
    TempDir dir;
    if (timesheets) write_text(dir / "timesheets.json", timesheets);
    if (queue) write_text(dir / "time-queue.json", queue);
    return Offline::peek(dir.path());
}

// savedAt must be present but is not read as a time, so "whenever" passes. One week without it
// costs the good week beside it too, giving 0 and not 1.
TEST(OfflineFiles, SavedWeeksCountAsEmptyOnAnyFault) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t weeks;
    };
    const Case cases[] = {
        {"an empty array", "[]", 0},
        {"an object", "{}", 0},
        {"one saved week whose savedAt names no time", "[" + saved("whenever") + "]", 1},
        {"two weeks, one without savedAt", "[" + saved("t") + R"(,{"sheet":)" + kSheet + "}]", 0},
        {"text after the array", "[" + saved("t") + "] x", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(peek(c.text.c_str(), nullptr).saved().size(), c.weeks) << c.what;
}

// Unlike the saved weeks, the queue tells empty from unreadable: no file and "{}" give no changes
// and a false flag, while a fault gives no changes and a true one.
TEST(OfflineFiles, QueueCountsAsEmptyOnAnyFaultAndSaysSo) {
    // These are bare members for queued(), so a case can add more by appending text that starts
    // with a comma.
    const std::string set = R"("id":1,"key":"42:a","change":{"kind":"set","entry_id":5,"hours":2})";
    struct Case {
        const char* what;
        std::string text;  // "-": no file
        std::size_t changes;
        bool unreadable;
    };
    // Members are checked by what the kind needs: a delete ignores a bad "hours", an add must have
    // comments, and a set may have them null. Whole numbers must be written as such, so 1.0 and
    // 1e0 are refused, and 5000000000 is over the 32-bit limit of 4294967295. The queue itself may
    // come as an array by position, but a change may not.
    const Case cases[] = {
        {"no file", "-", 0, false},
        {"an empty object", "{}", 0, false},
        {"only changes, empty", R"({"changes":[]})", 0, false},
        {"one set", R"({"next":2,"changes":[)" + queued(set) + "]}", 1, false},
        {"a set with null comments, kind last", R"({"changes":[)" + queued(R"("id":1,"key":"k","change":{"entry_id":5,"hours":2,"comments":null,"kind":"set"})") + "]}", 1, false},
        {"an add with empty comments", R"({"changes":[)" + queued(R"("id":1,"key":"k","change":{"kind":"add","issue_id":1,"spent_on":"2025-03-10","hours":1,"activity_id":2,"comments":""})") + "]}", 1, false},
        {"an add without comments", R"({"changes":[)" + queued(R"("id":1,"key":"k","change":{"kind":"add","issue_id":1,"spent_on":"2025-03-10","hours":1,"activity_id":2})") + "]}", 0, true},
        {"a delete with hours of another kind", R"({"changes":[)" + queued(R"("id":1,"key":"k","change":{"kind":"delete","entry_id":-7,"hours":"x"})") + "]}", 1, false},
        {"attempts above 32 bits", R"({"changes":[)" + queued(set + R"(,"attempts":5000000000)") + "]}", 0, true},
        {"entry_id 1.0", R"({"changes":[)" + queued(R"("id":1,"key":"k","change":{"kind":"set","entry_id":1.0,"hours":2})") + "]}", 0, true},
        {"entry_id 1e0", R"({"changes":[)" + queued(R"("id":1,"key":"k","change":{"kind":"delete","entry_id":1e0})") + "]}", 0, true},
        {"kind update", R"({"changes":[)" + queued(R"("id":1,"key":"k","change":{"kind":"update","entry_id":1})") + "]}", 0, true},
        {"kind given by position", R"({"changes":[)" + queued(R"("id":1,"key":"k","change":{"kind":2,"entry_id":1})") + "]}", 0, true},
        {"change as an array", R"({"changes":[)" + queued(R"("id":1,"key":"k","change":["delete",1])") + "]}", 0, true},
        {"change without kind", R"({"changes":[)" + queued(R"("id":1,"key":"k","change":{"entry_id":1})") + "]}", 0, true},
        {"no monday", R"({"changes":[{)" + set + "}]}", 0, true},
        {"a monday of no calendar day", R"({"changes":[{"monday":"2025-02-30",)" + set + "}]}", 0, true},
        {"unsureSince without offset", R"({"changes":[)" + queued(set + R"(,"unsureSince":"2025-03-10T10:00:00")") + "]}", 0, true},
        {"sent and known", R"({"changes":[)" + queued(set + R"(,"known":[1,2],"sent":[{"hours":1,"comments":""}],"unsureSince":"2025-03-10T10:00:00Z")") + "]}", 1, false},
        {"a resolved pair", R"({"resolved":[[1,2]]})", 0, false},
        {"a resolved triple", R"({"resolved":[[1,2,3]]})", 0, true},
        {"a resolved single", R"({"resolved":[[1]]})", 0, true},
        {"trailing text", R"({"changes":[]} [])", 0, true},
        {"the array form of a queue", R"([0,[],[[1,2]]])", 0, false},
        {"a number", "7", 0, true},
        {"a directory", "dir", 0, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // A directory under the file's name exists but cannot be read as text, so it must count as
        // unreadable and not as missing. "-" matches neither branch and writes nothing.
        if (c.text == "dir") std::filesystem::create_directory(dir / "time-queue.json");
        else if (c.text != "-") write_text(dir / "time-queue.json", c.text);
        const Offline handle = Offline::peek(dir.path());
        EXPECT_EQ(handle.queue().changes.size(), c.changes) << c.what;
        EXPECT_EQ(handle.queue_unreadable(), c.unreadable) << c.what;
    }
}

// The part before the first colon must be a whole unsigned number: a leading plus and leading
// zeros pass, while a minus, a space, a letter or no digits give no ticket. Without a colon there
// is no ticket either, even for "42".
TEST(OfflineKey, TicketIdBeforeTheFirstColon) {
    struct Case {
        const char* key;
        std::optional<std::uint64_t> ticket;
    };
    // 18446744073709551615 is the largest 64-bit unsigned value; one more must give no ticket and
    // not wrap round to 0.
    const Case cases[] = {
        {"42:entry", 42},
        {"+42:entry", 42},
        {"042:entry", 42},
        {"42:a:b", 42},
        {"18446744073709551615:x", 18446744073709551615u},
        {"18446744073709551616:x", std::nullopt},
        {"-42:entry", std::nullopt},
        {":entry", std::nullopt},
        {"+:entry", std::nullopt},
        {"42", std::nullopt},
        {"4a:entry", std::nullopt},
        {" 42:entry", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(offline::key_ticket(c.key), c.ticket) << c.key;
}

// Saved weeks are matched by the written form of the Monday, so "2025-3-10" is passed over
// although it means the same day.
TEST(OfflineCopy, FirstSavedCopyOfTheMondayWrittenInFull) {
    std::string other_form = kSheet;
    // find returns the first match, which is the "monday" member at the start of kSheet; the
    // spentOn dates of the entries keep their form.
    other_form.replace(other_form.find("2025-03-10"), 10, "2025-3-10");
    // The other form stands first and a second match last, so only "first" shows both that the odd
    // form is skipped and that the earlier match wins.
    const std::string file = "[" + saved("other form", other_form) + "," + saved("first") + "," + saved("second") + "]";
    const Offline handle = peek(file.c_str(), nullptr);
    auto copy = handle.copy(2025y / 3 / 10);
    // copy is dereferenced from here on, so the test has to stop if it is empty.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->saved_at, "first");
    EXPECT_FALSE(handle.copy(2025y / 3 / 17));
    EXPECT_FALSE(peek(nullptr, nullptr).copy(2025y / 3 / 10));

    // A copy shares nothing with the handle.
    copy->sheet.entries.clear();
    copy->sheet.tickets.clear();
    EXPECT_EQ(handle.copy(2025y / 3 / 10)->sheet.entries.size(), 2u);
    // Index 1 is the week saved as "first", the one that was copied; index 0 holds the other form.
    EXPECT_EQ(handle.saved()[1].sheet.tickets.size(), 1u);
}

// Changes take effect in queue order. Change 15 edits entry -11, which exists only because change
// 11 added it earlier, so swapping the two would lose the edit.
TEST(OfflinePresent, LaysTheWeeksQueuedChangesOverTheSheet) {
    const std::string queue = std::string(R"({"next":17,"changes":[)") +
        // new hours and comments for entry 5
        queued(R"("id":10,"key":"42:x","change":{"kind":"set","entry_id":5,"hours":3,"comments":"c"},"ticket":{"subject":"Renamed","project":"P"})") + "," +
        // a new entry on a ticket the sheet does not name; the queued ticket names it
        queued(R"("id":11,"key":"77:y","change":{"kind":"add","issue_id":77,"spent_on":"2025-03-11","hours":1.5,"activity_id":8,"comments":"new"},"ticket":{"subject":"Report","project":"Billing"})") + "," +
        // a failed deletion of entry 6
        queued(R"("id":12,"key":"+043:z","change":{"kind":"delete","entry_id":6},"failed":"Not found","gone":true)") + "," +
        // a withdrawn new entry: no entry, a pending deletion, and still its ticket's name
        queued(R"("id":13,"key":"88:w","change":{"kind":"add","issue_id":88,"spent_on":"2025-03-12","hours":1,"activity_id":9,"comments":""},"withdrawn":true,"ticket":{"subject":"Gone","project":"Q"})") + "," +
        // another week
        R"({"monday":"2025-03-17","id":14,"key":"42:x","change":{"kind":"set","entry_id":5,"hours":9},"ticket":{"subject":"S","project":"T"}},)" +
        // the new entry of change 11, by its negative id; gone without a failure stays pending
        queued(R"("id":15,"key":"77:q","change":{"kind":"set","entry_id":-11,"hours":2},"gone":true)") + "," +
        // a queue number with no negative in 64 bits: no entry, still a pending item
        queued(R"("id":9223372036854775809,"key":"42:n","change":{"kind":"add","issue_id":42,"spent_on":"2025-03-12","hours":1,"activity_id":9,"comments":""})") +
        "]}";
    const std::string sheets = "[" + saved("2025-03-14T18:00:00Z") + "]";
    const Offline handle = peek(sheets.c_str(), queue.c_str());
    auto copy = handle.copy(2025y / 3 / 10);
    ASSERT_TRUE(copy);
    // The second argument comes back as the sheet's offline flag and the third as as_of.
    const timesheet::Timesheet sheet = handle.present(copy->sheet, false, copy->saved_at);

    // Entry 5 takes 3 hours and "c" from change 10. Entry 6 is gone although its deletion failed.
    // Entry -11 is change 11 under its negated id: 1.5 hours become 2 through change 15, which
    // brings no comments, so "new" stays. Its activity name "Review" is known from the sheet's own
    // entry 6. Change 17 adds nothing, since the negative of 9223372036854775809 is below the
    // 64-bit minimum of -9223372036854775808.
    const std::vector<timesheet::Entry> entries = {
        {5, 42, "Portal", 9, "Dev", 3.0, "2025-03-10", "c"},
        {-11, 77, "Billing", 8, "Review", 2.0, "2025-03-11", "new"},
    };
    EXPECT_EQ(sheet.entries, entries);
    // The sheet's own name wins over the queued "Renamed"; a queued ticket only fills a gap.
    EXPECT_EQ(sheet.tickets.at(42).subject, "Login");
    EXPECT_EQ(sheet.tickets.at(77).project, "Billing");
    EXPECT_EQ(sheet.tickets.at(88).subject, "Gone");
    // Change 12 brings no ticket with it, so its key alone puts no name in the map. That leaves
    // 42, 77 and 88.
    EXPECT_FALSE(sheet.tickets.contains(43));
    EXPECT_EQ(sheet.tickets.size(), 3u);
    // One item for each change of this week that has not failed, in queue order and under its
    // queue id. Change 12 is absent because it failed, change 14 because it belongs to another
    // week, and the withdrawn add 13 is listed as a deletion.
    const std::vector<timesheet::Pending> pending = {
        {"42:x", Kind::Set, 10}, {"77:y", Kind::Add, 11}, {"88:w", Kind::Delete, 13},
        {"77:q", Kind::Set, 15}, {"42:n", Kind::Add, 9223372036854775809u},
    };
    EXPECT_EQ(sheet.pending, pending);
    // The key is kept as written, plus sign and zero included. The last field is the change's gone
    // mark, which shows up here because the change also failed.
    EXPECT_EQ(sheet.failed, (std::vector<timesheet::Failed>{{"+043:z", "Not found", 12, true}}));
    EXPECT_EQ(sheet.as_of, "2025-03-14T18:00:00Z");
    EXPECT_FALSE(sheet.offline || sheet.queue_unreadable || sheet.queue_save_failed);
    // The handle's own saved week is untouched.
    EXPECT_EQ(handle.copy(2025y / 3 / 10)->sheet, copy->sheet);
}

// A gap in the names leaves an empty string and does not drop the entry. Changes aimed at entry
// 404, which the sheet lacks, alter no entry but are still listed as pending.
TEST(OfflinePresent, AddsNamesAndActivitiesOnlyFromWhatIsKnown) {
    const std::string queue = std::string(R"({"changes":[)") +
        queued(R"("id":1,"key":"99:a","change":{"kind":"add","issue_id":99,"spent_on":"2025-03-10","hours":1,"activity_id":4,"comments":""})") + "," +
        queued(R"("id":2,"key":"99:b","change":{"kind":"add","issue_id":99,"spent_on":"2025-03-10","hours":1,"activity_id":9,"comments":""},"failed":"Refused")") + "," +
        queued(R"("id":3,"key":"nope","change":{"kind":"set","entry_id":404,"hours":1},"ticket":{"subject":"S","project":"T"})") + "," +
        queued(R"("id":4,"key":"42:c","change":{"kind":"delete","entry_id":404},"withdrawn":true)") +
        "]}";
    const std::string sheets = "[" + saved("t") + "]";
    const Offline handle = peek(sheets.c_str(), queue.c_str());
    // The sheet is presented as offline and without a time of saving, the reverse of the test
    // above.
    const timesheet::Timesheet sheet = handle.present(handle.copy(2025y / 3 / 10)->sheet, true, std::nullopt);
    // Entries 5 and 6 keep places 0 and 1, and the two adds follow in queue order at 2 and 3.
    ASSERT_EQ(sheet.entries.size(), 4u);
    // Neither the sheet nor the queue names ticket 99 or activity 4, so the project and the
    // activity name are empty.
    EXPECT_EQ(sheet.entries[2], (timesheet::Entry{-1, 99, "", 4, "", 1.0, "2025-03-10", ""}));
    EXPECT_EQ(sheet.entries[3].activity_name, "Dev");  // a failed add still shows
    EXPECT_EQ(sheet.tickets.size(), 1u);                  // no ticket id, no name
    // Change 2 is missing because it failed and is counted in failed instead. A withdrawn deletion
    // stays pending as a deletion.
    EXPECT_EQ(sheet.pending, (std::vector<timesheet::Pending>{{"99:a", Kind::Add, 1}, {"nope", Kind::Set, 3}, {"42:c", Kind::Delete, 4}}));
    EXPECT_EQ(sheet.failed.size(), 1u);
    EXPECT_TRUE(sheet.offline);
    EXPECT_FALSE(sheet.as_of);
}

// The single change has an id and nothing else, which makes the whole queue unreadable. The week
// is still presented, so damage to the queue does not hide the saved entries.
TEST(OfflinePresent, AnUnreadableQueueLeavesTheSheetAndSaysSo) {
    const std::string sheets = "[" + saved("t") + "]";
    const Offline handle = peek(sheets.c_str(), R"({"changes":[{"id":1}]})");
    const auto copy = handle.copy(2025y / 3 / 10);
    timesheet::Timesheet sheet = handle.present(copy->sheet, false, "t");
    EXPECT_TRUE(sheet.queue_unreadable);
    EXPECT_EQ(sheet.as_of, "t");
    // Undoing the two fields that present filled in lets one comparison show that the rest equals
    // the saved sheet.
    sheet.queue_unreadable = false;
    sheet.as_of.reset();
    EXPECT_EQ(sheet, copy->sheet);
}

}  // namespace
