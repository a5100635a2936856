// propose_field through the executable: the value read and resolved per field, the value stored
// beside it, every refusal with the choices the ticket has (names masked there, real where stored),
// and the slot of one field of one ticket.
#include "team/mcp/tools/propose_field.h"

#include <gtest/gtest.h>

#include "team/mcp/tools/proposing.h"

namespace team_mcp_tools_propose_field_test {

using testing_proposing::Session;
using testing_proposing::answer;
using testing_proposing::entries;
using testing_proposing::ticket;

// 101 has a due date and a sprint; 102 and 103 hang below it; 106 hangs below 105, which is not
// cached; 110 has neither sprint nor parent; 201 is of another project, in a sprint of its own.
void fixture(Session& session) {
    // One date serves both sprints, so they differ by project and id and not by when they end.
    const std::string soon = Session::day(20);
    testing_session::write(session.data() / "team.json",
                           R"({"projects": [1], "people": [{"id": 5, "name": "Anna Nowak", "login": "anna"}]})");
    // User 5 shows as Person-7. The sprint below carries the same person's name, which lets the
    // tests tell masked text in refusals from the real name in the store.
    testing_session::write(session.data() / "pseudonyms.json", R"({"next": 8, "ids": {"5": 7}})");
    const std::string sprint = R"("easy_sprint": {"id": 7, "name": "Sprint of Anna Nowak", "due_date": ")" + soon + R"("})";
    // The parents form the chain 103, 102, 101, so a cycle can be tried one and two levels deep.
    // 106 points at 105, which is absent, so a walk up from it has to end there without an error.
    testing_proposing::cache(
        session,
        ticket(101, "Login", R"("due_date": "2026-03-07", )" + sprint) + ", " +
            ticket(102, "Form", R"("parent": {"id": 101}, )" + sprint) + ", " + ticket(103, "Field", R"("parent": {"id": 102})") +
            ", " + ticket(106, "Orphan", R"("parent": {"id": 105})") + ", " + ticket(110, "Fix") + ", " +
            R"("201": {"id": 201, "project": {"id": 2, "name": "Api"}, "tracker": {"id": 1, "name": "Bug"},)"
            R"( "status": {"id": 1, "name": "New"}, "priority": {"id": 2, "name": "Normal"},)"
            R"( "author": {"id": 5, "name": "Anna Nowak"}, "subject": "Tokens",)"
            R"( "easy_sprint": {"id": 8, "name": "Api sprint", "due_date": ")" +
            soon + R"("}, "created_on": "2025-01-02T10:00:00Z", "updated_on": "2025-01-03T10:00:00Z"})");
}

// The value is pasted in as raw JSON, so a string must bring its own quotes: "3" becomes the
// number 3 and R"("3")" the string. That lets one helper send numbers, strings, null and true. The
// why is quoted here and must not contain quotes itself. Doubled braces are how fmt writes a
// literal brace.
std::string args(std::uint64_t issue, std::string_view field, std::string_view value, std::string_view why = "w") {
    return fmt::format(R"({{"issueId": {}, "field": "{}", "value": {}, "why": "{}"}})", issue, field, value, why);
}

// Accepts the less obvious values as well: a due date in the past with spaces around it, null to
// clear a sprint, a parent whose own parent is not cached, and a parent from another project.
TEST(ProposeField, ResolvesTheValueAndStoresItBesideTheCurrentOne) {
    Session session;
    fixture(session);
    // The first and last calls name the same field of the same ticket, so they meet in one slot.
    // The others differ in ticket or field; 101 alone ends with five separate slots, and its
    // parent change does not disturb the one of 110.
    const auto outcomes = session.calls({
        {"propose_field", args(101, "priority", "3", "More users hit it")},
        {"propose_field", args(101, "due", R"(" 2020-01-01 ")")},
        {"propose_field", args(101, "sprint", "null")},
        {"propose_field", args(101, "parent", "106")},
        {"propose_field", args(110, "parent", "201")},
        {"propose_field", args(110, "sprint", "7")},
        {"propose_field", args(101, "status", "2")},
        {"propose_field", args(101, "priority", "1")},
    });
    // Ids count up from 1 in call order, so outcome i carries id i + 1.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(outcomes[i], answer(i + 1, false)) << i;
    // The second priority for 101 takes a new id, 8, and reports that it replaced the first.
    EXPECT_EQ(outcomes[7], answer(8, true));
    // Eight calls leave seven entries, with 8 in the place where 1 stood. A label is the text a
    // person would read: the name for a priority, status or sprint, "#106" for a parent, and the
    // day itself for a due date. Sprint labels keep the real name, and a cleared field stores null
    // for both value and label.
    EXPECT_EQ(entries(session),
              (std::vector<std::string>{
                  R"({"id":8,"source":"agent","issueId":101,"subject":"Login","why":"w","kind":"set","field":"priority",)"
                  R"("value":1,"label":"Low","current":2,"currentLabel":"Normal","masked":{"why":"w"}})",
                  R"({"id":2,"source":"agent","issueId":101,"subject":"Login","why":"w","kind":"set","field":"due",)"
                  R"("value":"2020-01-01","label":"2020-01-01","current":"2026-03-07","currentLabel":"2026-03-07",)"
                  R"("masked":{"why":"w"}})",
                  R"({"id":3,"source":"agent","issueId":101,"subject":"Login","why":"w","kind":"set","field":"sprint",)"
                  R"("value":null,"label":null,"current":7,"currentLabel":"Sprint of Anna Nowak","masked":{"why":"w"}})",
                  R"({"id":4,"source":"agent","issueId":101,"subject":"Login","why":"w","kind":"set","field":"parent",)"
                  R"("value":106,"label":"#106","current":null,"currentLabel":null,"masked":{"why":"w"}})",
                  R"({"id":5,"source":"agent","issueId":110,"subject":"Fix","why":"w","kind":"set","field":"parent",)"
                  R"("value":201,"label":"#201","current":null,"currentLabel":null,"masked":{"why":"w"}})",
                  R"({"id":6,"source":"agent","issueId":110,"subject":"Fix","why":"w","kind":"set","field":"sprint",)"
                  R"("value":7,"label":"Sprint of Anna Nowak","current":null,"currentLabel":null,"masked":{"why":"w"}})",
                  R"({"id":7,"source":"agent","issueId":101,"subject":"Login","why":"w","kind":"set","field":"status",)"
                  R"("value":2,"label":"In progress","current":1,"currentLabel":"New","masked":{"why":"w"}})"}));
}

// The expected texts also record which check comes first when a call breaks more than one rule.
TEST(ProposeField, RefusesWithTheTextOfEachCase) {
    Session session;
    fixture(session);
    // The refusal is kept without its "tool error: " prefix, which is added when the outcomes are
    // compared.
    struct Case {
        std::string arguments;
        std::string refusal;
    };
    // 999 is refused as a ticket, and priority 9 with a blank why is refused for the why, so the
    // value is judged after both. An id has to be a whole, non-negative number: "3", 3.0 and -7
    // get the "by its id number" text, while a well-formed but unknown 9 or 42 gets "not known".
    // February 30 has the right shape but is no day of the calendar. 103 is refused as parent of
    // 101 through 102, which shows the check follows the whole chain.
    const std::vector<Case> cases = {
        {args(999, "priority", "3"), "#999 isn't one of your team's open tickets, so a field change isn't available for it."},
        {args(101, "priority", "9", " "), "why must not be empty"},
        {args(101, "due", R"("2026-02-30")"), "A due date is a day as YYYY-MM-DD, or null to clear it."},
        {args(101, "due", R"("2026-3-20")"), "A due date is a day as YYYY-MM-DD, or null to clear it."},
        {args(101, "due", R"("2026-03-20T10:00")"), "A due date is a day as YYYY-MM-DD, or null to clear it."},
        {args(101, "due", "20260320"), "A due date is a day as YYYY-MM-DD, or null to clear it."},
        {args(101, "due", R"("2026-03-07")"), "#101 already has due date 2026-03-07."},
        {args(110, "due", "null"), "#110 already has no due date."},
        {args(101, "priority", "null"), "A priority cannot be cleared; pass the id of the priority to set."},
        {args(101, "status", "null"), "A status cannot be cleared; pass the id of the status to set."},
        {args(101, "priority", R"("3")"), "A priority is given by its id number. Use one of: Low (1), Normal (2), High (3)."},
        {args(101, "priority", "3.0"), "A priority is given by its id number. Use one of: Low (1), Normal (2), High (3)."},
        {args(101, "sprint", "-7"), "A sprint is given by its id number. Use one of: Sprint of Person-7 (7)."},
        {args(101, "status", R"("Closed")"), "A status is given by its id number. Use one of: New (1), In progress (2), Closed (3)."},
        {args(101, "parent", "true"), "A parent is given by its id number."},
        {args(101, "priority", "9"), "Priority #9 is not known to Velmora. Use one of: Low (1), Normal (2), High (3)."},
        {args(101, "priority", "2"), "#101 already has priority Normal."},
        {args(101, "status", "42"), "Status #42 is not known to Velmora. Use one of: New (1), In progress (2), Closed (3)."},
        {args(101, "status", "1"), "#101 already has status New."},
        {args(101, "sprint", "8"), "Sprint #8 is not one of the sprints of this ticket's project. Use one of: Sprint of Person-7 (7)."},
        {args(102, "sprint", "7"), "#102 already has sprint Sprint of Person-7."},
        {args(110, "sprint", "null"), "#110 already has no sprint."},
        {args(101, "parent", "101"), "#101 cannot be its own parent."},
        {args(101, "parent", "102"), "#102 is a subtask of #101 or of one of its subtasks, so it cannot be its parent."},
        {args(101, "parent", "103"), "#103 is a subtask of #101 or of one of its subtasks, so it cannot be its parent."},
        {args(101, "parent", "999"), "#999 isn't one of your team's open tickets, so it cannot be the parent."},
        {args(102, "parent", "101"), "#102 already has parent #101."},
        {args(101, "parent", "null"), "#101 already has no parent."},
    };
    std::vector<std::pair<std::string, std::string>> calls;
    for (const Case& c : cases) calls.emplace_back("propose_field", c.arguments);
    // One session serves all the cases. This works because none of them stores anything, so an
    // earlier case cannot change what a later one finds.
    const auto outcomes = session.calls(calls);
    // Outcomes come back in call order, so the index ties each to its case; the arguments are
    // printed to identify a failing one.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(outcomes[i], "tool error: " + cases[i].refusal) << cases[i].arguments;
    // After all these refusals the store must still not exist.
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));
}

// Two sessions separate two situations that look alike: no sprint on any cached ticket, and a
// sprint that exists only in another project.
TEST(ProposeField, NoSprintChoicesWhereNoTicketOfTheProjectHasOne) {
    Session session;
    testing_proposing::cache(session, ticket(101, "Login"));
    Session other;
    // 201 carries sprint 8 in project 2, while 101 in project 1 has none. Asking for that same
    // sprint 8 on 101 shows that sprints are not shared between projects.
    testing_proposing::cache(other, ticket(101, "Login") + R"(, "201": {"id": 201, "project": {"id": 2, "name": "Api"},)"
                                                           R"( "tracker": {"id": 1, "name": "Bug"}, "status": {"id": 1, "name": "New"},)"
                                                           R"( "priority": {"id": 2, "name": "Normal"}, "author": {"id": 5, "name": "A"},)"
                                                           R"( "subject": "T", "easy_sprint": {"id": 8, "name": "Api sprint"},)"
                                                           R"( "created_on": "2025-01-02T10:00:00Z", "updated_on": "2025-01-03T10:00:00Z"})");
    // With no sprint anywhere in the cache, the answer is that the project does not use sprints.
    EXPECT_EQ(session.call("propose_field", args(101, "sprint", "8")), "tool error: This ticket's project does not use sprints.");
    // Once some project has sprints the text speaks of the id instead. It ends without "Use one
    // of:", because project 1 has no choice to offer.
    EXPECT_EQ(other.call("propose_field", args(101, "sprint", "8")),
              "tool error: Sprint #8 is not one of the sprints of this ticket's project.");
}

}  // namespace
