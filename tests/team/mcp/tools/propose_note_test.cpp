// propose_comment, propose_note, propose_quiet and propose_reminder through the executable: what
// each stores and answers, replacement by slot, the order of the refusals, and the agent's
// pseudonyms and placeholders turned back into what they stand for.
#include "team/mcp/tools/propose_note.h"

#include <gtest/gtest.h>

#include "team/mcp/tools/session.h"

namespace team_mcp_tools_propose_note_test {

using testing_session::Session;
using testing_session::tickets;
using testing_session::stored;

// Builds the whole expected outcome of a stored proposal, with "value " in front of the JSON. The
// closing brace is its last character, which the reminder test relies on: a reminder's answer goes
// on with more keys, so that test cuts the brace off and compares the rest as a prefix.
std::string answer(int id, bool replaced) {
    return fmt::format(R"(value {{"fetchedAt":"2025-06-11T08:00:00Z","id":{},"replaced":{},)"
                       R"("message":"Waiting for the user in Velmora."}})",
                       id, replaced);
}

// A second proposal of the same kind on the same ticket replaces the first, while a note and a
// comment on one ticket live side by side. The last step also shows that arguments may come as an
// array in field order.
TEST(ProposeNote, ASecondNoteReplacesTheNoteACommentStandsBesideIt) {
    Session session;
    session.cache(tickets(101, 2));
    session.run(std::vector<testing_harness::Step>{
        {"propose_note", R"({"issueId":101,"text":" first ","why":"keep it"})", answer(1, false)},
        {"propose_comment", R"({"issueId":101,"text":"Done?","why":"ask"})", answer(2, false)},
        {"propose_note", R"({"issueId":101,"text":"second","why":"keep it"})", answer(3, true)},
        {"propose_quiet", R"({"issueId":102,"why":"  quiet  "})", answer(4, false)},
        {"propose_quiet", R"([102, "again"])", answer(5, true)},
    });
    // The replacement has a new id but keeps the old place in the list: 3 stands where 1 stood,
    // ahead of 2, and 5 stands where 4 stood. Ids of replaced proposals are not used again.
    EXPECT_EQ(stored(session),
              R"([{"id":3,"source":"agent","issueId":101,"subject":"Ticket 101","why":"keep it","kind":"note","text":"second",)"
              R"("masked":{"why":"keep it","text":"second"}},)"
              R"({"id":2,"source":"agent","issueId":101,"subject":"Ticket 101","why":"ask","kind":"comment","text":"Done?",)"
              R"("masked":{"why":"ask","text":"Done?"}},)"
              R"({"id":5,"source":"agent","issueId":102,"subject":"Ticket 102","why":"again","kind":"quiet",)"
              R"("masked":{"why":"again"}}])");
}

TEST(ProposeNote, RefusalsNameWhyBeforeTextAndStoreNothing) {
    Session session;
    session.cache(tickets(101, 1));
    // 2001 letters, one past the limit of 2000 that the message names.
    std::string polish;
    for (int i = 0; i < 2001; ++i) polish += "ł";
    // In the first step both texts are blank and why is the one named; the second step gives a
    // good why, so the text check is reached. Blank means whitespace too: the \t\n of the last
    // step is a JSON escape that arrives as a tab and a newline.
    session.run(std::vector<testing_harness::Step>{
        {"propose_comment", R"({"issueId":101,"text":" ","why":" "})", "tool error: why must not be empty"},
        {"propose_comment", R"({"issueId":101,"text":" ","why":"w"})", "tool error: text must not be empty"},
        {"propose_note", R"({"issueId":101,"text":")" + polish + R"(","why":"w"})",
         "tool error: text must be at most 2000 characters"},
        {"propose_note", R"({"issueId":101,"why":"w"})", "rpc -32602: Invalid params: missing field `text`"},
        {"propose_quiet", R"({"issueId":101,"why":"\t\n"})", "tool error: why must not be empty"},
    });
    // A number sent as a string is not converted. Just the start of the message is compared, so
    // the reader may word the rest as it likes.
    const std::string typed = session.call("propose_quiet", R"({"issueId":"101","why":"w"})");
    EXPECT_TRUE(typed.starts_with("rpc -32602: Invalid params: invalid type: string")) << typed;
    // A refused call does not even create the proposals file.
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));
}

TEST(ProposeReminder, AnswersNowAndAtRefusesThePastAndOtherForms) {
    Session session;
    session.cache(tickets(101, 1));
    // Taken from the real clock so that 09:30 on that day is still ahead whenever the test runs,
    // even just after midnight.
    const std::string tomorrow = Session::day(1);
    // The first call shows that blanks around the time are dropped. A space in place of the T and
    // added seconds are both refused, and "soon" with a blank why shows that why is checked before
    // the time is read.
    const auto outcomes = session.calls({
        {"propose_reminder", R"({"issueId":101,"at":" )" + tomorrow + R"(T09:30 ","why":"w"})"},
        {"propose_reminder", R"({"issueId":101,"at":")" + tomorrow + R"( 09:30","why":"w"})"},
        {"propose_reminder", R"({"issueId":101,"at":")" + tomorrow + R"(T09:30:00","why":"w"})"},
        {"propose_reminder", R"({"issueId":101,"at":"soon","why":" "})"},
        {"propose_reminder", R"({"issueId":101,"at":"2020-01-01T09:30","why":"w"})"},
        {"propose_reminder", R"({"issueId":101,"why":"w"})"},
        // Months ahead is fine: no upper bound, no workday needed.
        {"propose_reminder", R"({"issueId":101,"at":"2099-12-25T23:59","why":"later"})"},
    });
    // Has to hold before the next line cuts the six characters of "value " off and parses what is
    // left as JSON.
    ASSERT_TRUE(outcomes[0].starts_with("value ")) << outcomes[0];
    const auto first = json::parse(outcomes[0].substr(6));
    ASSERT_TRUE(first);
    // The minute of the call can't be known beforehand, so it is read from the answer, put back
    // into the expected text, and its form and day are checked separately below.
    const std::string now = first->find("now")->as_string();
    EXPECT_EQ(json::dump(*first),
              R"({"fetchedAt":"2025-06-11T08:00:00Z","id":1,"replaced":false,"message":"Waiting for the user in Velmora.",)"
              R"("now":")" + now + R"(","at":")" + tomorrow + R"(T09:30"})");
    // Now is the local minute of the call (the test's own day, unless it ran across midnight).
    EXPECT_EQ(now.size(), 16u);
    // The previous day is accepted for a call answered just before midnight and checked just after
    // it.
    EXPECT_TRUE(now.starts_with(Session::day()) || now.starts_with(Session::day(-1))) << now;
    // Ends at "It is now " because the current minute follows, which is why these refusals are
    // compared by their start.
    const std::string unreadable = "tool error: at must be a local date and time YYYY-MM-DDTHH:MM, like " + tomorrow + "T09:00. It is now ";
    EXPECT_TRUE(outcomes[1].starts_with(unreadable)) << outcomes[1];
    EXPECT_TRUE(outcomes[2].starts_with(unreadable)) << outcomes[2];
    EXPECT_EQ(outcomes[3], "tool error: why must not be empty");
    EXPECT_TRUE(outcomes[4].starts_with("tool error: at 2020-01-01T09:30 is in the past; pick a time after now. It is now "))
        << outcomes[4];
    EXPECT_EQ(outcomes[5], "rpc -32602: Invalid params: missing field `at`");
    // The id is 2 although five calls were refused in between, so a refusal uses up no id.
    // Replaced is true because the first reminder on ticket 101 was still waiting.
    EXPECT_TRUE(outcomes[6].starts_with(answer(2, true).substr(0, answer(2, true).size() - 1))) << outcomes[6];
    // The stored time has seconds added, while the first answer above repeats its time to the
    // minute.
    EXPECT_EQ(stored(session),
              R"([{"id":2,"source":"agent","issueId":101,"subject":"Ticket 101","why":"later","kind":"reminder",)"
              R"("at":"2099-12-25T23:59:00","masked":{"why":"later"}}])");
}

// At noPeople a Person-<n> token is stored as the real name while "masked" keeps the token; a
// placeholder handed out earlier in the same process is stored as its value and sealed in
// "masked" (a case asked of an English name leaves it as it is); a token or placeholder that stands for nothing is refused and nothing is stored.
TEST(ProposeComment, PseudonymsAndPlaceholdersBecomeRealWhileMaskedKeepsTheAgentsWording) {
    Session session;
    session.cache(tickets(101, 1));
    // The level that hides people, under which the agent knows them by their Person-<n> tokens.
    testing_session::write(session.data() / "agents.json", R"({"level":"noPeople"})");
    // Person id 5 goes by the number 7, so Person-7 can be resolved, while Person-99 has no entry
    // here.
    testing_session::write(session.data() / "pseudonyms.json", R"({"next":8,"ids":{"5":7}})");
    // The note supplies the phone number that my_notes will hide behind [phone 1].
    testing_session::write(session.data() / "free-notes.json",
                           R"({"a":{"text":"Tel. 601 234 567","createdAt":"c","updatedAt":"2025-06-01"}})");
    // The order matters: [phone 1] is refused in the second call because nothing has handed it out
    // yet, and the same placeholder is accepted in the fourth, after my_notes has shown it.
    // Splitting these calls over separate processes would lose that link.
    const auto outcomes = session.calls({
        {"propose_comment", R"({"issueId":101,"text":"Thanks","why":"Ask Person-99"})"},
        {"propose_comment", R"({"issueId":101,"text":"Call [phone 1]","why":"w"})"},
        {"my_notes", "{}"},
        {"propose_comment", R"({"issueId":101,"text":" Call [phone 1], Person-7:dat ","why":"Person-7 asked"})"},
    });
    EXPECT_EQ(outcomes[0], "tool error: Person-99 is not known to Velmora.");
    EXPECT_EQ(outcomes[1], "tool error: [phone 1] is not known to Velmora.");
    EXPECT_NE(outcomes[2].find("Tel. [phone 1]"), std::string::npos) << outcomes[2];
    EXPECT_EQ(outcomes[3], answer(1, false));
    EXPECT_EQ(stored(session),
              R"([{"id":1,"source":"agent","issueId":101,"subject":"Ticket 101","why":"Anna Nowak asked","kind":"comment",)"
              R"("text":"Call 601 234 567, Anna Nowak","masked":{"why":"Person-7 asked",)"
              R"("text":"Call \u001fphone\u001f601 234 567\u001f, Person-7:dat"}}])");
}

}  // namespace
