// propose_hand_off and propose_nudge through the executable: the person as the read tools show
// people, the status and the texts, the absence of the one to nudge, the slot of one ticket, and
// two servers proposing at once.
#include "team/mcp/tools/propose_hand_off.h"

#include <gtest/gtest.h>

#include <set>

#include "core/dates.h"
#include "core/reminders.h"
#include "team/mcp/tools/proposing.h"

namespace team_mcp_tools_propose_hand_off_test {

using testing_proposing::Session;
using testing_proposing::answer;
using testing_proposing::entries;
using testing_proposing::ticket;

// Anna Nowak (5) is a teammate and Person-7; Piotr Zieliński (6), Person-9, is only in the users
// table; user 77, Person-8, is known to nobody.
void fixture(Session& session) {
    testing_session::write(session.data() / "team.json",
                           R"({"projects": [1], "people": [{"id": 5, "name": "Anna Nowak", "login": "anna"}]})");
    // The numbers are deliberately crossed: user 6 is Person-9, while Person-6 has no entry. Since
    // "next" is 10, 6 lies below it and 99 above, and the two unmapped numbers get different
    // refusals.
    testing_session::write(session.data() / "pseudonyms.json", R"({"next": 10, "ids": {"5": 7, "77": 8, "6": 9}})");
    testing_proposing::cache(session, ticket(101, "Login") + ", " + ticket(102, "Logout"));
}

// Covers the three ways to name a person under masking: a pseudonym, a pseudonym with spaces
// around it, and "the user".
TEST(ProposeHandOff, StoresThePersonTheStatusAndTheNote) {
    Session session;
    fixture(session);
    // Exactly the longest note allowed; the test of the refusals uses one character more.
    const std::string note(2000, 'n');
    // The refused Person-6 call uses up no id, so the next accepted one is 2. That call names the
    // same ticket as the first and replaces it. A statusId may be null or left out, with the same
    // stored result.
    session.run(std::vector<testing_harness::Step>{
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": "Person-7", "statusId": 2, "why": "She knows the form"})",
         answer(1, false)},
        {"propose_hand_off", R"({"issueId": 102, "assigneeId": "Person-6", "statusId": null, "note": "  ", "why": "w"})",
         "tool error: Person-6 is no longer known; read the ticket again."},
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": " Person-7 ", "note": " Ask Person-7 ", "why": "w"})",
         answer(2, true)},
        {"propose_hand_off", R"({"issueId": 102, "assigneeId": "the user", "note": ")" + note + R"(", "why": "w"})",
         answer(3, false)},
    });
    const auto kept = entries(session);
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(kept.size(), 2u);
    // "the user" resolves to user id 9, Ewa Kowal. This 9 is a user id and has nothing to do with
    // Person-9, who is user 6. The note is stored at full length in both the plain and the masked
    // copy.
    EXPECT_EQ(kept[1], R"({"id":3,"source":"agent","issueId":102,"subject":"Logout","why":"w","kind":"handOff",)"
                          R"("assigneeId":9,"assignee":"Ewa Kowal","statusId":null,"status":null,"note":")" +
                              note + R"(","masked":{"why":"w","note":")" + note + R"("}})");
    // The replacement is whole and not merged: the first hand-off set status 2, the second names
    // none, and the stored status is null. The note's start and the entry's end are checked
    // separately, leaving open how the person's name is written into the plain note.
    EXPECT_TRUE(kept[0].starts_with(R"({"id":2,"source":"agent","issueId":101,"subject":"Login","why":"w","kind":"handOff",)"
                                       R"("assigneeId":5,"assignee":"Anna Nowak","statusId":null,"status":null,"note":"Ask )"))
        << kept[0];
    // The masked copy keeps the note as it was sent, apart from the trimmed spaces.
    EXPECT_TRUE(kept[0].ends_with(R"(","masked":{"why":"w","note":"Ask Person-7"}})")) << kept[0];
}

// The order runs from ticket to why, then person, then status. The calls share one session and
// none is stored.
TEST(ProposeHandOff, RefusesInTheOrderOfItsChecks) {
    Session session;
    fixture(session);
    const std::string note(2001, 'n');
    // The early calls carry several faults at once and drop them one by one: first the ticket is
    // put right, then the why, then the form of the person's id, then the person, until status 42
    // is all that is left. The overlong note comes without a status, so that call says nothing
    // about the order of those two checks.
    const auto outcomes = session.calls({
        {"propose_hand_off", R"({"issueId": 999, "assigneeId": 5, "statusId": 42, "why": ""})"},
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": 5, "statusId": 42, "why": ""})"},
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": 5, "statusId": 42, "why": "w"})"},
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": "Person-99", "statusId": 42, "why": "w"})"},
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": " Person-8 ", "statusId": 42, "why": "w"})"},
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": "Person-7", "statusId": 42, "note": "n", "why": "w"})"},
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": "Person-7", "note": ")" + note + R"(", "why": "w"})"},
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": "Person-7", "statusId": "2", "why": "w"})"},
    });
    EXPECT_EQ(outcomes[0], "tool error: #999 isn't one of your team's open tickets, so a hand-off isn't available for it.");
    EXPECT_EQ(outcomes[1], "tool error: why must not be empty");
    EXPECT_EQ(outcomes[2], "tool error: Use the Person-<number> id from the read tools.");
    EXPECT_EQ(outcomes[3], "tool error: Person-99 is not known to Velmora.");
    // Person-8 has a pseudonym but leads to user 77, whom nobody knows. The text matches that for
    // Person-99, which has no pseudonym at all.
    EXPECT_EQ(outcomes[4], "tool error: Person-8 is not known to Velmora.");
    EXPECT_EQ(outcomes[5], "tool error: Status #42 is not known to Velmora.");
    EXPECT_EQ(outcomes[6], "tool error: note must be at most 2000 characters");
    // A status given as a string fails while the arguments are read, so it is a protocol error and
    // not a tool error. Only the prefix is compared, leaving the wording after it open.
    EXPECT_TRUE(outcomes[7].starts_with("rpc -32602: Invalid params: ")) << outcomes[7];
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));
    // None of the refusals, not even the one for ticket 999, may ask for a fetch.
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "fetch-requests.json"));
}

// At level "full" a plain user id is accepted, which the masked session refuses with "Use the
// Person-<number> id". A pseudonym still works too, as the last step shows. User 6 is found
// although team.json does not list him.
TEST(ProposeHandOff, ByUserIdWhileNamesShow) {
    Session session;
    fixture(session);
    testing_proposing::level(session, "full");
    session.run(std::vector<testing_harness::Step>{
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": 6, "statusId": 2, "why": "w"})", answer(1, false)},
        {"propose_hand_off", R"({"issueId": 102, "assigneeId": 99, "why": "w"})",
         "tool error: Person #99 is not known to Velmora. Pick a teammate or someone seen on the team's tickets."},
        {"propose_hand_off", R"({"issueId": 102, "assigneeId": "Person-7", "why": "w"})", answer(2, false)},
    });
    // A note that was left out is stored as null, and "masked" then holds just the why.
    EXPECT_EQ(entries(session).front(),
              R"({"id":1,"source":"agent","issueId":101,"subject":"Login","why":"w","kind":"handOff","assigneeId":6,)"
              R"("assignee":"Piotr Zieliński","statusId":2,"status":"In progress","note":null,"masked":{"why":"w"}})");
}

// The store as every proposal tool meets it: a file it cannot read stays byte for byte, entries of
// a newer build stay, and two servers writing at once lose no proposal.
TEST(ProposeHandOff, TheStoreKeepsWhatItCannotReadAndLosesNothingToASecondServer) {
    Session session;
    fixture(session);
    const auto proposals = session.shared() / "proposals.json";
    // JSON cut off in the middle of the list. Treating it as empty and writing a new store would
    // destroy the proposals it may still hold, so the call has to fail.
    testing_session::write(proposals, "{\"next\": 3, \"list\": [");
    const std::string refused = session.call("propose_hand_off", R"({"issueId": 101, "assigneeId": "Person-7", "why": "w"})");
    EXPECT_TRUE(refused.starts_with("tool error: The proposals file can't be read: ")) << refused;
    EXPECT_EQ(testing_session::read(proposals), "{\"next\": 3, \"list\": [");

    // A kind the tools here do not offer, with a field "to" of its own, stands for an entry
    // written by a newer build.
    const std::string newer = R"({"id":4,"createdAt":"2025-06-11T08:00:00Z","source":"agent","issueId":101,"subject":"Login",)"
                              R"("why":"w","kind":"teleport","to":"Mars"})";
    testing_session::write(proposals, R"({"next": 5, "list": [)" + newer + "]}");
    // The new id is 5, taken from "next" in the file. A different tool is used on purpose, since
    // the proposal tools share one store.
    EXPECT_EQ(session.call("propose_field", R"({"issueId": 101, "field": "status", "value": 2, "why": "w"})"), answer(5, false));
    auto kept = entries(session);
    ASSERT_EQ(kept.size(), 2u);
    // The unfamiliar entry survives the rewrite with its extra field. Dropping what is not
    // understood would lose proposals whenever two builds share the store.
    EXPECT_EQ(kept[1], R"({"id":4,"source":"agent","issueId":101,"subject":"Login","why":"w","kind":"teleport","to":"Mars"})");

    // Clears the earlier entries so the counts below start from nothing.
    std::filesystem::remove(proposals);
    std::string tickets;
    for (int id = 201; id <= 212; ++id) tickets += (tickets.empty() ? "" : ", ") + ticket(id, "T");
    testing_proposing::cache(session, tickets);
    std::vector<std::string> hand_offs, field_changes;
    // Both servers get the same twelve tickets, one proposing hand-offs and the other priority
    // changes. The two kinds use different slots, so 12 tickets and 2 kinds must give 24 entries.
    for (int id = 201; id <= 212; ++id) {
        hand_offs.push_back(testing_proposing::request(
            id, "propose_hand_off", fmt::format(R"({{"issueId": {}, "assigneeId": "Person-7", "why": "w"}})", id)));
        field_changes.push_back(testing_proposing::request(
            id, "propose_field", fmt::format(R"({{"issueId": {}, "field": "priority", "value": 3, "why": "w"}})", id)));
    }
    // A replacement here would mean that two different kinds had been taken for the same slot.
    for (const std::string& line : testing_proposing::at_once(session, hand_offs, field_changes)) {
        EXPECT_NE(line.find(R"("replaced":false)"), std::string::npos) << line;
    }
    kept = entries(session);
    // Fewer than 24 would mean that one server had written over what the other had just stored.
    EXPECT_EQ(kept.size(), 24u);
    std::set<std::string> ids;
    // An entry starts with its id, so the text before the first comma, such as {"id":7, is enough
    // to tell entries apart. 24 distinct ones prove that the two servers did not hand out the same
    // id.
    for (const std::string& entry : kept) ids.insert(entry.substr(0, entry.find(',')));
    EXPECT_EQ(ids.size(), 24u);
}

// Anna is away from today over the next two workdays; Piotr from the first workday after today.
struct Away {
    // The last day of Anna's absence, in the form the refusal prints it.
    std::string until;
    std::string people;  // the "people" member of absence.json
    std::string file() const { return R"({"version": 1, "people": )" + people + "}"; }
};

// Dates are worked out from today so the test does not age. Anna's days are listed as second,
// today, first: taking the last listed day as the end would give the wrong date, so the expected
// "until" holds only if the days are put in order. Piotr's begin after today, which must not block
// a nudge now.
Away away_file() {
    const auto today = *dates::parse(Session::day());
    const auto first = reminders::next_workday(today);
    const auto second = reminders::next_workday(first);
    // Quotes the day, since fmt pastes it straight into JSON.
    const auto day = [](auto date) { return '"' + dates::format(date) + '"'; };
    return {dates::format(second),
            fmt::format(R"({{"5": [{2}, {0}, {1}], "6": [{1}, {2}]}})", day(today), day(first), day(second))};
}

// Taken together the steps fix the order ticket, why, person, absence, text.
TEST(ProposeNudge, NobodyAwayTodayIsNudgedAndTheAwayMessageComesBeforeTheText) {
    Session session;
    fixture(session);
    const Away away = away_file();
    testing_session::write(session.data() / "absence.json", away.file());
    const std::string text(1000, 't');
    // Anna's nudge has an empty text and is still refused for her absence, so a caller is not
    // asked to write a text that reaches nobody. The nudge to "the user" replaces the one to
    // Person-9: the slot belongs to the ticket, whoever the person is. The next step adds one "t"
    // to the 1000 allowed characters.
    session.run(std::vector<testing_harness::Step>{
        {"propose_nudge", R"({"issueId": 101, "personId": "Person-7", "text": "", "why": "w"})",
         "tool error: This person is away until " + away.until +
             ", so a nudge now reaches nobody. Do not propose it; tell the user instead."},
        {"propose_nudge", R"({"issueId": 101, "personId": "Person-9", "text": " Ping Person-7 ", "why": "w"})",
         answer(1, false)},
        {"propose_nudge", R"({"issueId": 101, "personId": "the user", "text": ")" + text + R"(", "why": "w"})",
         answer(2, true)},
        {"propose_nudge", R"({"issueId": 101, "personId": "Person-9", "text": ")" + text + R"(t", "why": "w"})",
         "tool error: text must be at most 1000 characters"},
        {"propose_nudge", R"({"issueId": 101, "personId": "Person-9", "text": " ", "why": "w"})",
         "tool error: text must not be empty"},
        {"propose_nudge", R"({"issueId": 101, "personId": "Person-8", "text": "", "why": "w"})",
         "tool error: Person-8 is not known to Velmora."},
        {"propose_nudge", R"({"issueId": 101, "personId": 5, "text": "", "why": "w"})",
         "tool error: Use the Person-<number> id from the read tools."},
        {"propose_nudge", R"({"issueId": 101, "personId": "Person-7", "text": "", "why": ""})",
         "tool error: why must not be empty"},
        {"propose_nudge", R"({"issueId": 999, "personId": "Person-7", "text": "", "why": ""})",
         "tool error: #999 isn't one of your team's open tickets, so a nudge isn't available for it."},
    });
    // One entry remains, with the person and text of the second nudge; the refused steps after it
    // left it untouched.
    EXPECT_EQ(entries(session),
              std::vector<std::string>{R"({"id":2,"source":"agent","issueId":101,"subject":"Login","why":"w","kind":"nudge",)"
                                       R"("personId":9,"person":"Ewa Kowal","text":")" +
                                       text + R"(","masked":{"why":"w","text":")" + text + R"("}})"});
}

TEST(ProposeNudge, AnAbsenceFileThatDoesNotReadRefusesNobody) {
    const Away away = away_file();
    // Three unreadable states: no file, valid JSON without its version, and JSON missing the last
    // brace. Where there is content it does list Anna as away today, so an accepted nudge shows
    // that it was disregarded as a whole.
    for (const std::string& file : {std::string("<missing>"), R"({"people": )" + away.people + "}",
                                    R"({"version": 1, "people": )" + away.people}) {
        // A new session per case keeps the ids starting at 1 and the slot empty, which answer(1,
        // false) relies on.
        Session session;
        fixture(session);
        if (file != "<missing>") testing_session::write(session.data() / "absence.json", file);
        EXPECT_EQ(session.call("propose_nudge", R"({"issueId": 101, "personId": "Person-7", "text": "Ping", "why": "w"})"),
                  answer(1, false))
            << file;
    }
}

}  // namespace
