// The Notes screen through the request handler: the two files in one list, narrowed by who (with
// the fall back to all notes) and by a search that never looks at more than the agent may see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace team_mcp_screen_notes_test {

using screen_fixture::Screens;

// Checks which notes the Notes screen lists, in what order and how much of each, mostly by
// comparing whole answers as text. The tests write notes.json, whose notes hang on tickets, and
// free-notes.json, then send a view with a who and perhaps a query. The expected answer is put
// together by listed() from complete row texts and closed by tail(), so a changed member order
// fails as surely as a wrong row. A test that expects real names has to set the level to full
// before its call, because people are masked otherwise.
std::string tail() { return fmt::format(R"("screen":"notes","fetchedAt":"{}"}})", screen_fixture::kFetchedAt); }

// A free note belongs to no ticket, so its ticket members are null and not left out. It shares its
// updatedAt with the note on 203, and the free note is expected first.
const std::string kFree = R"({"issueId":null,"subject":null,"status":null,"assignee":null,"updatedAt":"2026-03-03T10:00:00+01:00","text":"Plan retro"})";
const std::string kAnnas = R"({"issueId":203,"subject":"Fix export filter","status":"New","assignee":"Anna Nowak","updatedAt":"2026-03-03T10:00:00+01:00","text":"Ask about the filter"})";
// The row of a ticket that is not cached keeps its id, and only what the cache would have supplied
// is null.
const std::string kOld = R"({"issueId":999,"subject":null,"status":null,"assignee":null,"updatedAt":"2026-03-01T10:00:00+01:00","text":"old idea"})";

// Ticket 203 assigned to Anna, a note on it and one on the uncached 999, and the free note n1.
void notes_of_three(Screens& screens) {
    auto ticket = screen_fixture::ticket(203, "Fix export filter", screen_fixture::kAnna);
    ticket.status_name = "New";
    ticket.assignee_name = "Anna Nowak";
    screens.tickets({ticket});
    // These notes are keyed by ticket id, so a ticket has at most one; free notes have keys of
    // their own and a createdAt besides.
    screens.write(screens.data() / "notes.json",
                  R"({"203":{"text":"Ask about the filter","updatedAt":"2026-03-03T10:00:00+01:00"},)"
                  R"("999":{"text":"old idea","updatedAt":"2026-03-01T10:00:00+01:00"}})");
    screens.write(screens.data() / "free-notes.json",
                  R"({"n1":{"text":"Plan retro","createdAt":"2026-03-01T09:00:00+01:00","updatedAt":"2026-03-03T10:00:00+01:00"}})");
}

// Rows are compared in the order given. No rows still give "notes":[] followed by the count, never
// a missing member.
std::string listed(const std::vector<std::string>& rows, std::uint64_t more = 0) {
    std::string out = R"(value {"notes":[)";
    for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? "," : "") + rows[i];
    return out + R"(],"notesMore":)" + std::to_string(more) + "," + tail();
}

TEST(NotesScreen, NarrowsByWhoAndBySearch) {
    Screens screens;
    notes_of_three(screens);
    screens.level("full");
    struct Case {
        std::string view;
        std::vector<std::string> rows;
    };
    // The who picks first, then the search narrows. Only an empty who falls back: 8 has no notes
    // and gets all three, while free with "ask" has a note that the search drops, and stays empty.
    // Queries are trimmed and ignore case, so " #20 " finds 203 by the start of its number, "PLAN"
    // finds a text and "EXPORT" a subject. A query of blanks narrows nothing.
    const Case cases[] = {
        {R"({"kind":"notes","who":"all"})", {kFree, kAnnas, kOld}},
        {R"({"kind":"notes","who":"free"})", {kFree}},
        {R"({"kind":"notes","who":"other"})", {kOld}},
        {R"({"kind":"notes","who":7})", {kAnnas}},
        // A teammate without notes falls back to all notes.
        {R"({"kind":"notes","who":8})", {kFree, kAnnas, kOld}},
        {R"({"kind":"notes","who":"all","query":" #20 "})", {kAnnas}},
        {R"({"kind":"notes","who":"all","query":"PLAN"})", {kFree}},
        {R"({"kind":"notes","who":"all","query":"ask"})", {kAnnas}},
        {R"({"kind":"notes","who":"all","query":"EXPORT"})", {kAnnas}},
        {R"({"kind":"notes","who":"all","query":"  "})", {kFree, kAnnas, kOld}},
        {R"({"kind":"notes","who":"free","query":"ask"})", {}},
        {R"({"kind":"notes","who":"all","query":"nowhere"})", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(screens.view(c.view), listed(c.rows)) << c.view;
}

TEST(NotesScreen, FallsBackToAllWhenWhoHasNoRows) {
    Screens screens;
    screens.level("full");
    // No notes at all: every who gives the same empty list.
    for (const char* who : {R"("all")", R"("free")", R"("other")", "7"}) {
        // The who is pasted in as JSON, so the words bring their own quotes and 7 stays a number.
        EXPECT_EQ(screens.view(std::string(R"({"kind":"notes","who":)") + who + "}"), listed({})) << who;
    }
    notes_of_three(screens);
    // Emptying this file after the setup leaves free without rows while two ticket notes remain,
    // so the fall back has something to show.
    screens.write(screens.data() / "free-notes.json", "{}");
    EXPECT_EQ(screens.view(R"({"kind":"notes","who":"free"})"), listed({kAnnas, kOld}));
}

// "ask" and "retro" stand only in texts, so a row found by them would give away what a hidden text
// says. The number and the subject are shown at this level and can be searched. The hidden member
// is there even when no row is left.
TEST(NotesScreen, AtMetadataHidesTheTextsAndSearchesNoneOfThem) {
    Screens screens;
    notes_of_three(screens);
    screens.level("metadata");
    const std::string annas = R"({"issueId":203,"subject":"Fix export filter","status":"New","assignee":"Person-1","updatedAt":"2026-03-03T10:00:00+01:00"})";
    const auto hidden = [&](const std::vector<std::string>& rows) {
        std::string out = R"(value {"notes":[)";
        for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? "," : "") + rows[i];
        return out + R"(],"notesMore":0,"hidden":"Hidden by the user's privacy setting.",)" + tail();
    };
    EXPECT_EQ(screens.view(R"({"kind":"notes","who":"other"})"),
              hidden({R"({"issueId":999,"subject":null,"status":null,"assignee":null,"updatedAt":"2026-03-01T10:00:00+01:00"})"}));
    EXPECT_EQ(screens.view(R"({"kind":"notes","who":"all","query":"ask"})"), hidden({}));
    EXPECT_EQ(screens.view(R"({"kind":"notes","who":"all","query":"retro"})"), hidden({}));
    EXPECT_EQ(screens.view(R"({"kind":"notes","who":"all","query":"#203"})"), hidden({annas}));
    EXPECT_EQ(screens.view(R"({"kind":"notes","who":"all","query":"export"})"), hidden({annas}));
}

// No level is set, so texts are shown with people masked. The search has to run on the masked
// text: a hit for "nowak" would confirm a name that the answer itself replaces.
TEST(NotesScreen, WhilePeopleAreMaskedSearchesWhatTheAgentSees) {
    Screens screens;
    notes_of_three(screens);
    screens.write(screens.data() / "notes.json",
                  R"({"203":{"text":"Ask Anna Nowak about the filter","updatedAt":"2026-03-03T10:00:00+01:00"}})");
    const std::string found = screens.view(R"({"kind":"notes","who":"all","query":"person-1"})");
    EXPECT_NE(found.find(R"("text":"Ask Person-1 about the filter")"), std::string::npos) << found;
    // Had the query been ignored, the free note would be listed too.
    EXPECT_EQ(found.find("Plan retro"), std::string::npos) << found;
    EXPECT_EQ(screens.view(R"({"kind":"notes","who":"all","query":"nowak"})"), listed({}));
    // The teammate's pseudonym picks their tickets' notes.
    const std::string annas = screens.view(R"({"kind":"notes","who":"Person-1"})");
    EXPECT_NE(annas.find(R"("issueId":203)"), std::string::npos) << annas;
    EXPECT_EQ(annas.find("Plan retro"), std::string::npos) << annas;
}

TEST(NotesScreen, CutsAtThirtyRowsAndChangesNoFile) {
    Screens screens;
    screens.level("full");
    std::string free = "{";
    // The dates go round with i % 3: 11 notes are from 3 March (2, 5 and so on to 32), 12 from the
    // 2nd and 12 from the 1st. Thirty rows take the first two groups and seven of the last, which
    // leaves five for notesMore. The two digits in the key make key order equal number order.
    for (int i = 0; i < 35; ++i) {
        free += fmt::format(R"({}"k{:02}":{{"text":"note {}","createdAt":"c","updatedAt":"2026-03-0{}T10:00:00Z"}})", i ? "," : "", i, i,
                            1 + i % 3);
    }
    screens.write(screens.data() / "free-notes.json", free + "}");
    const auto before = screens.files();
    const json::Value answer = screens.answer(R"({"kind":"notes","who":"free","query":"NOTE"})");
    ASSERT_NE(answer.find("notes"), nullptr);
    EXPECT_EQ(answer.find("notes")->as_array().size(), 30u);
    EXPECT_EQ(answer.find("notesMore")->as_u64(), 5u);
    EXPECT_EQ(answer.find("notes")->as_array()[0].find("text")->as_string(), "note 2");  // newest, then by key
    EXPECT_EQ(screens.files(), before);
}

// The text is exactly 1000 characters long, so it can't contain a longer query. If even one more
// character reached the comparison, the note would not be found.
TEST(NotesScreen, EchoedQueryIsCappedBeforeTheSearch) {
    Screens screens;
    screens.level("full");
    screens.write(screens.data() / "free-notes.json",
                  R"({"n1":{"text":")" + std::string(1000, 'a') + R"(","createdAt":"c","updatedAt":"u"}})");
    // Past the thousandth character the query is not looked at: 1000 a's and more still find the note.
    const json::Value answer = screens.answer(R"({"kind":"notes","who":"all","query":")" + std::string(1500, 'a') + "b\"}");
    ASSERT_NE(answer.find("notes"), nullptr);
    EXPECT_EQ(answer.find("notes")->as_array().size(), 1u);
}

}  // namespace
