// The My time screen through the request handler: the week Velmora saved with its queued changes
// laid over it, `day` only echoed, comments by privacy level, the budget on the entries, and the
// error for a week without a saved copy.
#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"

namespace team_mcp_screen_time_test {

using screen_fixture::Screens;

// Ends the answer's object: after formatting, the doubled brace leaves one closing brace, so the
// text put before it must open the object and end with a comma.
std::string tail() { return fmt::format(R"("screen":"time","fetchedAt":"{}"}})", screen_fixture::kFetchedAt); }

// Compared whole, so a missing file, an unsaved week and an unreadable file must all give the same
// words.
constexpr std::string_view kNoCopy =
    "tool error: Velmora keeps no saved copy of this week on this computer; it can be read only on the My time screen in Velmora.";

// `issue` and `hours` are pasted as bare JSON numbers, and an empty `issue` leaves the issueId key
// out. The texts are not escaped, so a quote or backslash in one would break the JSON.
std::string entry(int id, std::string_view issue, std::string_view project, std::string_view day, std::string_view hours,
                  std::string_view comments) {
    // The issue part brings its own comma: "201" gives {"id":5,"issueId":201,"projectName":...,
    // and an empty one gives {"id":5,"projectName":...
    return fmt::format(R"({{"id":{},{}"projectName":"{}","activityId":9,"activityName":"Dev","hours":{},"spentOn":"{}","comments":"{}"}})",
                       id, issue.empty() ? "" : fmt::format(R"("issueId":{},)", issue), project, hours, day, comments);
}

// timesheets.json with the week of 2026-03-02 holding these entries (and a week before it).
std::string saved_weeks(const std::string& entries) {
    // Left without its closing brace, since each week below still has to wrap it.
    const std::string sheet =
        R"({"days":[],"tickets":{"201":{"subject":"Login for Anna Nowak","project":"Web"},"202":{"subject":"Search","project":"Web"}},)"
        R"("recent":[],"defaultActivityId":9,"usualDay":8.0,"entries":[)" + entries + "]";
    // substr(1) drops the sheet's opening brace, because the text before it has already opened the
    // object with its monday. The two braces after it close the sheet and then the saved copy.
    // Both weeks hold the same entries, so only monday and savedAt tell them apart.
    return R"([{"savedAt":"2026-02-27T17:00:00+01:00","sheet":{"monday":"2026-02-23",)" + sheet.substr(1) + "}},"
           R"({"savedAt":"2026-03-03T18:00:00+01:00","sheet":{"monday":"2026-03-02",)" + sheet.substr(1) + "}}]";
}

// One entry of each sort: ticket 201 is among the sheet's tickets, 999 is not and so gets a null
// subject, and the last has no ticket at all.
const std::string kEntries = entry(5, "201", "Web", "2026-03-02", "2", "Paired with Piotr") + "," +
                             entry(6, "999", "Intranet", "2026-03-03", "1.5", "") + "," +
                             entry(7, "", "Internal", "2026-03-05", "0.5", "Standup");

// An entry added offline for ticket 202, and a failed change of entry 6.
constexpr std::string_view kQueue =
    R"({"next":3,"changes":[)"
    R"({"id":1,"monday":"2026-03-02","key":"202:a","change":{"kind":"add","issue_id":202,"spent_on":"2026-03-04","hours":1,"activity_id":9,"comments":"Offline"}},)"
    R"({"id":2,"monday":"2026-03-02","key":"999:b","change":{"kind":"set","entry_id":6,"hours":3},"failed":"Refused"},)"
    R"({"id":3,"monday":"2026-02-23","key":"201:c","change":{"kind":"delete","entry_id":5}}]})";

TEST(TimeScreen, WithoutASavedCopyOfTheWeekSaysSo) {
    Screens screens;
    EXPECT_EQ(screens.view(R"({"kind":"time","monday":"2026-03-02","day":"2026-03-04"})"), kNoCopy);
    screens.write(screens.data() / "timesheets.json", saved_weeks(kEntries));
    // A Tuesday is read as given and matches no saved Monday; a week not saved neither.
    EXPECT_EQ(screens.view(R"({"kind":"time","monday":"2026-03-03"})"), kNoCopy);
    EXPECT_EQ(screens.view(R"({"kind":"time","monday":"2026-03-09","day":"2026-03-10"})"), kNoCopy);
    // A file that does not parse gives the same answer as a week that was not saved.
    screens.write(screens.data() / "timesheets.json", "[{broken");
    EXPECT_EQ(screens.view(R"({"kind":"time","monday":"2026-03-02"})"), kNoCopy);
    // The screen's own text is English in any language.
    screens.write(screens.data() / "lang.json", R"({"lang":"pl"})");
    EXPECT_EQ(screens.view(R"({"kind":"time","monday":"2026-03-02"})"), kNoCopy);
}

TEST(TimeScreen, ShowsTheSavedWeekWithItsQueuedChanges) {
    Screens screens;
    screens.write(screens.data() / "timesheets.json", saved_weeks(kEntries));
    screens.write(screens.data() / "time-queue.json", kQueue);
    // Taken after the setup's writes, so the comparison further down shows whether answering
    // changed the files.
    const auto before = screens.files();
    // The added entry comes last, with its subject taken from the sheet. The failed change still
    // shows its 3 hours in place of 1.5 but counts under failed, not pending. The queued delete
    // belongs to the week of 2026-02-23, so entry 5 stays here. An empty comment leaves its key
    // out.
    const std::string rows =
        R"("entries":[{"issueId":201,"subject":"Login for Person-1","project":"Web","activity":"Dev","day":"2026-03-02","hours":2.0,)"
        R"("comment":"Paired with Person-2"},)"
        R"({"issueId":999,"subject":null,"project":"Intranet","activity":"Dev","day":"2026-03-03","hours":3.0},)"
        R"({"issueId":null,"subject":null,"project":"Internal","activity":"Dev","day":"2026-03-05","hours":0.5,"comment":"Standup"},)"
        R"({"issueId":202,"subject":"Search","project":"Web","activity":"Dev","day":"2026-03-04","hours":1.0,"comment":"Offline"}],)"
        R"("entriesMore":0,"pending":1,"failed":1,"asOf":"2026-03-03T18:00:00+01:00","usualDay":8.0,)";
    // Every entry of the week, whatever day is open.
    EXPECT_EQ(screens.view(R"({"kind":"time","monday":"2026-03-02","day":"2026-03-04"})"),
              R"(value {"monday":"2026-03-02","day":"2026-03-04",)" + rows + tail());
    EXPECT_EQ(screens.view(R"({"kind":"time","monday":"2026-03-02"})"), R"(value {"monday":"2026-03-02","day":null,)" + rows + tail());
    EXPECT_EQ(screens.files(), before);

    // Without a readable queue the saved copy alone.
    screens.write(screens.data() / "time-queue.json", "{broken");
    const json::Value alone = screens.answer(R"({"kind":"time","monday":"2026-03-02"})");
    // Stops the test here on an error answer, before the lookups below are dereferenced.
    ASSERT_TRUE(alone.is_object());
    EXPECT_EQ(alone.find("entries")->as_array().size(), 3u);
    EXPECT_EQ(*alone.find("pending"), json::Value(0));
    EXPECT_EQ(*alone.find("failed"), json::Value(0));
}

// No queue is written, so entry 6 keeps its saved 1.5 hours. The comment key is absent even where
// the entry has a comment, while subjects stay, with names masked.
TEST(TimeScreen, MetadataShowsNoComments) {
    Screens screens;
    screens.level("metadata");
    screens.write(screens.data() / "timesheets.json", saved_weeks(kEntries));
    const json::Value answer = screens.answer(R"({"kind":"time","monday":"2026-03-02"})");
    ASSERT_TRUE(answer.is_object());
    EXPECT_EQ(json::dump(*answer.find("entries")),
              R"([{"issueId":201,"subject":"Login for Person-1","project":"Web","activity":"Dev","day":"2026-03-02","hours":2.0},)"
              R"({"issueId":999,"subject":null,"project":"Intranet","activity":"Dev","day":"2026-03-03","hours":1.5},)"
              R"({"issueId":null,"subject":null,"project":"Internal","activity":"Dev","day":"2026-03-05","hours":0.5}])");
}

TEST(TimeScreen, CutsEntriesAtThirty) {
    Screens screens;
    std::string entries;
    // One entry more than the limit, so 30 are shown and entriesMore is 1.
    for (int id = 1; id <= 31; ++id) entries += (id > 1 ? "," : "") + entry(id, "201", "Web", "2026-03-02", "0.25", "");
    screens.write(screens.data() / "timesheets.json", saved_weeks(entries));
    const json::Value answer = screens.answer(R"({"kind":"time","monday":"2026-03-02"})");
    ASSERT_TRUE(answer.is_object());
    EXPECT_EQ(answer.find("entries")->as_array().size(), 30u);
    EXPECT_EQ(*answer.find("entriesMore"), json::Value(1));
}

}  // namespace
