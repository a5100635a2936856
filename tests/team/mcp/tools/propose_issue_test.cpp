// propose_issue through the executable: a new ticket from a related ticket or for a project alone,
// the order of its refusals, the assignee as the read tools show people, and the slot by title.
#include "team/mcp/tools/propose_issue.h"

#include <gtest/gtest.h>

#include "team/mcp/tools/proposing.h"

namespace team_mcp_tools_propose_issue_test {

using testing_proposing::Session;
using testing_proposing::answer;
using testing_proposing::entries;
using testing_proposing::ticket;

// Project 1 "Web" by the synced ticket 101; project 2 "Api" only by ticket 301, fetched on
// request; Anna Nowak (5) is Person-7 and user 77, whom nobody knows, Person-8.
void fixture(Session& session) {
    // The team covers project 1 only, so project 2 can become known solely through the ticket
    // fetched on request.
    testing_session::write(session.data() / "team.json",
                           R"({"projects": [1], "people": [{"id": 5, "name": "Anna Nowak", "login": "anna"}]})");
    testing_session::write(session.data() / "pseudonyms.json", R"({"next": 9, "ids": {"5": 7, "77": 8}})");
    // The third argument adds the on-demand section beside the synced tickets. 301 is the one
    // place where project 2 and its name "Api" appear.
    testing_proposing::cache(
        session, ticket(101, "Login"),
        R"("onDemand": {"301": {"issue": {"id": 301, "project": {"id": 2, "name": "Api"}, "tracker": {"id": 1, "name": "Bug"},)"
        R"( "status": {"id": 1, "name": "New"}, "priority": {"id": 2, "name": "Normal"},)"
        R"( "author": {"id": 5, "name": "Anna Nowak"}, "subject": "Tokens", "created_on": "2025-01-02T10:00:00Z",)"
        R"( "updated_on": "2025-01-03T10:00:00Z"}, "fetchedAt": "2025-06-11T08:00:00Z", "lastUsed": "2025-06-11T08:00:00Z"}})");
}

// A ticket or a project is enough to start from. When both are given, the project passed decides
// where the new ticket goes and the ticket is kept as the related one.
TEST(ProposeIssue, ForAProjectAloneOrFromARelatedTicketWithTheSlotByTitle) {
    Session session;
    fixture(session);
    // "  fix LOGIN " replaces "Fix login" because titles are compared without outer spaces and
    // without regard to case. "Fix login page" merely begins the same and gets its own slot. The
    // last call repeats the title "Fix login" for project 2, from ticket 101, and replaces
    // nothing.
    session.run(std::vector<testing_harness::Step>{
        {"propose_issue", R"({"projectId": 1, "title": "Fix login", "why": "Users cannot sign in"})", answer(1, false)},
        {"propose_issue", R"({"projectId": 1, "title": "  fix LOGIN ", "description": " ", "why": "w"})", answer(2, true)},
        {"propose_issue", R"({"projectId": 1, "title": "Fix login page", "why": "w"})", answer(3, false)},
        {"propose_issue",
         R"({"issueId": 101, "parent": true, "title": "Split the form", "description": "Ask Person-7",)"
         R"( "assigneeId": " Person-7 ", "why": "Too big for one"})",
         answer(4, false)},
        {"propose_issue", R"({"issueId": 101, "projectId": 2, "title": "Fix login", "assigneeId": null, "why": "w"})",
         answer(5, false)},
    });
    // Without a related ticket, issueId is 0 and the subject is the project's name. The replaced
    // entry keeps its position but shows the newer spelling of the title. A blank or absent
    // description becomes an empty string and has no masked copy. In the plain description
    // Person-7 turns into "Anna", while the assignee field carries the full name.
    EXPECT_EQ(entries(session),
              (std::vector<std::string>{
                  R"({"id":2,"source":"agent","issueId":0,"subject":"Web","why":"w","kind":"newIssue","projectId":1,)"
                  R"("project":"Web","title":"fix LOGIN","description":"","assigneeId":null,"assignee":null,"parent":false,)"
                  R"("masked":{"why":"w","title":"fix LOGIN"}})",
                  R"({"id":3,"source":"agent","issueId":0,"subject":"Web","why":"w","kind":"newIssue","projectId":1,)"
                  R"("project":"Web","title":"Fix login page","description":"","assigneeId":null,"assignee":null,)"
                  R"("parent":false,"masked":{"why":"w","title":"Fix login page"}})",
                  R"({"id":4,"source":"agent","issueId":101,"subject":"Login","why":"Too big for one","kind":"newIssue",)"
                  R"("projectId":1,"project":"Web","title":"Split the form","description":"Ask Anna","assigneeId":5,)"
                  R"("assignee":"Anna Nowak","parent":true,"masked":{"why":"Too big for one","title":"Split the form",)"
                  R"("description":"Ask Person-7"}})",
                  R"({"id":5,"source":"agent","issueId":101,"subject":"Login","why":"w","kind":"newIssue","projectId":2,)"
                  R"("project":"Api","title":"Fix login","description":"","assigneeId":null,"assignee":null,"parent":false,)"
                  R"("masked":{"why":"w","title":"Fix login"}})"}));
}

// The first three calls also leave title and why empty, which shows that parent, the missing
// starting point and the project are checked ahead of the texts.
TEST(ProposeIssue, RefusesInTheOrderOfItsChecks) {
    Session session;
    fixture(session);
    // One character over the limit of 255; the description below is likewise one over its 8000.
    const std::string long_title(256, 'x');
    const std::string long_description(8001, 'x');
    // Later calls are faulty in one place, so they fix the text of a refusal and not its rank. The
    // last one has no assignee: a pseudonym inside the title has to be resolved as well, and an
    // unknown one refuses the whole proposal instead of being stored as it stands.
    session.run(std::vector<testing_harness::Step>{
        {"propose_issue", R"({"projectId": 1, "parent": true, "title": "", "why": ""})",
         "tool error: parent needs issueId: the new ticket becomes a subtask of that ticket."},
        {"propose_issue", R"({"title": "", "why": ""})",
         "tool error: Pass issueId of a related ticket or projectId of the project for the new ticket."},
        {"propose_issue", R"({"projectId": 99, "title": "", "why": ""})",
         "tool error: Project #99 is not known to Velmora. Use the projectId of a ticket from ticket, "
         "my_tickets or search_tickets."},
        {"propose_issue", R"({"projectId": 1, "title": "", "why": " "})", "tool error: why must not be empty"},
        {"propose_issue", R"({"projectId": 1, "title": " ", "why": "w"})", "tool error: title must not be empty"},
        {"propose_issue", R"({"projectId": 1, "title": ")" + long_title + R"(", "why": "w"})",
         "tool error: title must be at most 255 characters"},
        {"propose_issue", R"({"projectId": 1, "title": "t", "description": ")" + long_description + R"(", "why": "w"})",
         "tool error: description must be at most 8000 characters"},
        {"propose_issue", R"({"projectId": 1, "title": "t", "assigneeId": 5, "why": "w"})",
         "tool error: Use the Person-<number> id from the read tools."},
        {"propose_issue", R"({"projectId": 1, "title": "t", "assigneeId": "Person-99", "why": "w"})",
         "tool error: Person-99 is not known to Velmora."},
        {"propose_issue", R"({"projectId": 1, "title": "t", "assigneeId": " Person-8 ", "why": "w"})",
         "tool error: Person-8 is not known to Velmora."},
        {"propose_issue", R"({"projectId": 1, "title": "Ask Person-99", "why": "w"})",
         "tool error: Person-99 is not known to Velmora."},
    });
    // A null parent fails while the arguments are read, although a null assigneeId is accepted:
    // parent has to be true, false or left out.
    const std::string typed = session.call("propose_issue", R"({"projectId": 1, "parent": null, "title": "t", "why": "w"})");
    EXPECT_TRUE(typed.starts_with("rpc -32602: Invalid params: ")) << typed;
    // Neither the refused calls nor the one with the wrong type may create the store.
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));
}

// Level "full" lets the assignee be given as a user id, the form that the masked session refuses
// for id 5.
TEST(ProposeIssue, ALongDescriptionFitsAndPeopleByIdWhileNamesShow) {
    Session session;
    fixture(session);
    testing_proposing::level(session, "full");
    const std::string description(8000, 'x');
    // Project 2 is accepted without any related ticket, on the strength of the fetched 301 alone.
    // User 6 is neither in team.json nor among the pseudonyms, yet is found, while 99 is not.
    session.run(std::vector<testing_harness::Step>{
        {"propose_issue", R"({"projectId": 2, "title": "t", "description": ")" + description + R"(", "assigneeId": 6, "why": "w"})",
         answer(1, false)},
        {"propose_issue", R"({"projectId": 1, "title": "t", "assigneeId": 99, "why": "w"})",
         "tool error: Person #99 is not known to Velmora. Pick a teammate or someone seen on the team's tickets."},
    });
    // Fragments are searched for because the entry also carries the 8000-character description.
    const std::string entry = entries(session).front();
    EXPECT_NE(entry.find(R"("project":"Api")"), std::string::npos) << entry;
    EXPECT_NE(entry.find(R"("assigneeId":6,"assignee":"Piotr Zieliński")"), std::string::npos) << entry;
}

}  // namespace
