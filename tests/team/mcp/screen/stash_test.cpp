// The Stash screen through the request handler: reminders first, then the saved tickets without
// a reminder, on one budget; times in their own offset; the query echoed, never applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace team_mcp_screen_stash_test {

using screen_fixture::Screens;

// Ends with the brace that closes the answer, so the expected text put before it must leave the
// object open and end in a comma.
std::string tail() { return fmt::format(R"("screen":"stash","fetchedAt":"{}"}})", screen_fixture::kFetchedAt); }

std::string reminder(std::uint64_t id, std::string_view subject, std::string_view at = "2026-03-05T08:00:00+01:00") {
    return fmt::format(R"({{"issueId":{},"at":"{}","setAt":"2026-03-01T09:00:00Z","setIn":"ticket","subject":"{}","project":"Web"}})", id,
                       at, subject);
}

// Replaces the whole file, so a second call drops the earlier reminders; no rows give an empty
// list.
void reminders(const Screens& screens, const std::vector<std::string>& rows) {
    std::string list;
    for (const std::string& row : rows) list += (list.empty() ? "" : ",") + row;
    screens.write(screens.shared() / "reminders.json", R"({"version":1,"reminders":[)" + list + "]}");
}

// The assignee is raw JSON: the default is the null literal, and a name must bring its own quotes.
std::string entry(std::uint64_t id, std::string_view subject, std::string_view assignee = "null") {
    return fmt::format(R"({{"issueId":{},"addedAt":"2026-03-01T10:00:00+01:00","subject":"{}","project":"Web","status":"New",)"
                       R"("assignee":{},"unavailable":false}})",
                       id, subject, assignee);
}

// Unlike the reminders, this file is a bare array, and it lies under data(), not shared().
void saved(const Screens& screens, const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& row : entries) list += (list.empty() ? "" : ",") + row;
    screens.write(screens.data() / "stash.json", "[" + list + "]");
}

// Gives exactly the bytes asked for: words are added until there are enough, then the end is cut.
// For 5, "abc abc" becomes "abc a".
std::string words(std::size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += out.empty() ? "abc" : " abc";
    out.resize(bytes);
    return out;
}

std::string saved_row(std::uint64_t id, std::string_view subject) {
    return fmt::format(R"({{"id":{},"subject":"{}","project":"Web","status":"New","assignee":null,"addedAt":"2026-03-01T10:00:00+01:00"}})", id,
                       subject);
}

TEST(StashScreen, RemindersTakeTheBudgetFirst) {
    Screens screens;
    screens.level("full");
    std::string big;
    // 2500 words of 3 bytes and 2499 spaces make 9999 bytes; the 72 bytes of JSON around them give
    // the 10071 asserted below.
    for (int i = 0; i < 2500; ++i) big += i ? " abc" : "abc";
    const std::string reminder_row = R"({"id":301,"subject":")" + big + R"(","project":"Web","at":"2026-03-05T08:00:00+01:00"})";
    ASSERT_EQ(reminder_row.size(), 10071u);  // leaves 14336 - 10072 = 4264
    reminders(screens, {reminder(301, big)});
    // The row with an empty subject is 108 bytes, so the subject gets 4155 and the whole row 4263.
    // With one byte for a comma, as in the 10072 above, it fills the remaining 4264 exactly.
    const std::size_t subject = 4263 - saved_row(302, "").size();
    // 301 is saved too: it is listed under its reminder only.
    saved(screens, {entry(301, "Saved and reminded"), entry(302, words(subject))});
    // A blank query, spaces here and empty below, leaves no query field in the answer.
    const std::string kept = screens.view(R"({"kind":"stash","query":"  "})");
    EXPECT_EQ(kept, R"(value {"reminders":[)" + reminder_row + R"(],"remindersMore":0,"saved":[)" + saved_row(302, words(subject)) +
                        R"(],"savedMore":0,)" + tail());
    // The 6 takes off the "value " prefix, so the JSON alone is measured.
    EXPECT_LT(kept.size() - 6, 16384u);

    // One byte more and the row needs 4265 of 4264: it is left out whole, not shortened, and
    // counted in savedMore. 301 isn't counted there, as its reminder already shows it.
    saved(screens, {entry(301, "Saved and reminded"), entry(302, words(subject + 1))});
    EXPECT_EQ(screens.view(R"({"kind":"stash","query":""})"),
              R"(value {"reminders":[)" + reminder_row + R"(],"remindersMore":0,"saved":[],"savedMore":1,)" + tail());
}

TEST(StashScreen, RowsTimesAndQuery) {
    Screens screens;
    // Two reminders for ticket 301 stay two rows. The fraction .12 comes back padded to .120, six
    // digits stay six, and each time keeps its offset.
    reminders(screens, {reminder(301, "Call Anna Nowak", "2026-03-05T08:00:00.12Z"), reminder(301, "Again", "2026-03-06T08:00:00+01:00"),
                        reminder(303, "Later", "2026-03-07T08:00:00.000001-05:30")});
    // Piotr Zielinski names two people the cache knows: the teammate and another user.
    saved(screens, {entry(301, "Saved"), entry(304, "Piotr's", R"("Piotr Zielinski")"), entry(305, "Outsider's", R"("Zofia Obca")")});
    // No level is set, and people come out masked. The shared name gives both pseudonyms,
    // Person-2/Person-3, while Zofia Obca, whom the cache doesn't name here, becomes "someone".
    // Rows that don't match the query stay.
    EXPECT_EQ(screens.view(R"({"kind":"stash","query":"  ask Anna Nowak  "})"),
              R"(value {"reminders":[{"id":301,"subject":"Call Person-1","project":"Web","at":"2026-03-05T08:00:00.120Z"},)"
              R"({"id":301,"subject":"Again","project":"Web","at":"2026-03-06T08:00:00+01:00"},)"
              R"({"id":303,"subject":"Later","project":"Web","at":"2026-03-07T08:00:00.000001-05:30"}],"remindersMore":0,)"
              R"("saved":[{"id":304,"subject":"Person-2's","project":"Web","status":"New","assignee":"Person-2/Person-3","addedAt":"2026-03-01T10:00:00+01:00"},)"
              R"({"id":305,"subject":"Outsider's","project":"Web","status":"New","assignee":"someone","addedAt":"2026-03-01T10:00:00+01:00"}],)"
              R"("savedMore":0,"query":"ask Person-1",)" + tail());
}

TEST(StashScreen, ThirtyRowsAtMostAndNoErrorForBrokenFiles) {
    Screens screens;
    std::vector<std::string> many;
    for (std::uint64_t id = 1; id <= 35; ++id) many.push_back(reminder(id, "Short"));
    reminders(screens, many);
    // Ticket 1 has a reminder, so 40 is the one saved row. It shows even after 30 reminders: the
    // row limit holds for each list, not for both together.
    saved(screens, {entry(1, "Reminded"), entry(40, "Kept")});
    // Compared again after the answer: asking for the screen must leave the files as they were.
    const auto before = screens.files();
    const json::Value answer = screens.answer(R"({"kind":"stash","query":""})");
    // Fatal, because the lines below dereference what find() returns.
    ASSERT_NE(answer.find("reminders"), nullptr) << screens.view(R"({"kind":"stash","query":""})");
    EXPECT_EQ(answer.find("reminders")->as_array().size(), 30u);
    EXPECT_EQ(answer.find("remindersMore")->as_u64(), 5u);
    EXPECT_EQ(answer.find("saved")->as_array().size(), 1u);
    EXPECT_EQ(screens.files(), before);

    // A reminders file that does not read is no reminders: every saved ticket shows.
    screens.write(screens.shared() / "reminders.json", "{broken");
    // With no readable reminders nothing holds back ticket 1, so it returns to the saved list.
    EXPECT_EQ(screens.view(R"({"kind":"stash","query":""})"),
              R"(value {"reminders":[],"remindersMore":0,"saved":[)" + saved_row(1, "Reminded") + "," + saved_row(40, "Kept") +
                  R"(],"savedMore":0,)" + tail());
    // Now both files are broken, and the answer is still a value with empty lists, not a tool
    // error.
    screens.write(screens.data() / "stash.json", "[{]");
    EXPECT_EQ(screens.view(R"({"kind":"stash","query":""})"),
              R"(value {"reminders":[],"remindersMore":0,"saved":[],"savedMore":0,)" + tail());
}

}  // namespace
