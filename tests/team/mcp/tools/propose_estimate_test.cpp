// propose_estimate and propose_story_points through the executable: the stored action with the
// ticket's current size, the bounds and the project's scale, and the order of the refusals.
#include "team/mcp/tools/propose_estimate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "team/mcp/tools/proposing.h"

namespace team_mcp_tools_propose_estimate_test {

using testing_proposing::Session;
using testing_proposing::answer;
using testing_proposing::entries;

std::string tickets() {
    const std::string sprint = R"("easy_sprint": {"id": 7, "name": "Sprint 7", "due_date": ")" + Session::day(20) + R"("})";
    return testing_proposing::ticket(101, "Login", R"("estimated_hours": 4, "easy_story_points": 3, )" + sprint) + ", " +
           testing_proposing::ticket(102, "Logout", sprint) + ", " + testing_proposing::ticket(103, "Signup") + ", " +
           R"("201": {"id": 201, "project": {"id": 2, "name": "Api"}, "tracker": {"id": 1, "name": "Bug"},)"
           R"( "status": {"id": 1, "name": "New"}, "priority": {"id": 2, "name": "Normal"},)"
           R"( "author": {"id": 5, "name": "Anna Nowak"}, "subject": "Tokens", "easy_story_points": 40,)"
           R"( "created_on": "2025-01-02T10:00:00Z", "updated_on": "2025-01-03T10:00:00Z"},)"
           R"("202": {"id": 202, "project": {"id": 2, "name": "Api"}, "tracker": {"id": 1, "name": "Bug"},)"
           R"( "status": {"id": 1, "name": "New"}, "priority": {"id": 2, "name": "Normal"},)"
           R"( "author": {"id": 5, "name": "Anna Nowak"}, "subject": "Keys", "easy_story_points": 0.5,)"
           R"( "created_on": "2025-01-02T10:00:00Z", "updated_on": "2025-01-03T10:00:00Z"})";
}

// Both ends of the range are probed: 1000 is accepted and 1000.5 refused, while 0 and -1 fall
// below the open lower end. 0.25 is accepted, so quarter hours are not rounded away to 0.
TEST(ProposeEstimate, StoresTheHoursUnroundedBesideTheCachedEstimateWithinTheBound) {
    Session session;
    testing_proposing::cache(session, tickets());
    const std::string bound = "tool error: hours must be more than 0 and at most 1000";
    // Order matters here, since all steps share one store. Hours 0 with a blank why reports the
    // why, which puts that check ahead of the bound. The array form is measured against the three
    // arguments and fails while they are read, before any ticket is looked up. Refusals use up no
    // id: after 1 and 2 the next accepted proposal is 3, and it reports a replacement because 101
    // already had an estimate waiting.
    session.run(std::vector<testing_harness::Step>{
        {"propose_estimate", R"({"issueId": 101, "hours": 0.25, "why": " Small fix "})", answer(1, false)},
        {"propose_estimate", R"({"issueId": 102, "hours": 1000, "why": "Rewrite"})", answer(2, false)},
        {"propose_estimate", R"({"issueId": 101, "hours": 1000.5, "why": "w"})", bound},
        {"propose_estimate", R"({"issueId": 101, "hours": 0, "why": "w"})", bound},
        {"propose_estimate", R"({"issueId": 101, "hours": -1, "why": "w"})", bound},
        {"propose_estimate", R"({"issueId": 101, "hours": 0, "why": "  "})", "tool error: why must not be empty"},
        {"propose_estimate", R"({"issueId": 999, "hours": 2, "why": "w"})",
         "tool error: #999 isn't one of your team's open tickets, so an estimate isn't available for it."},
        {"propose_estimate", R"([101, 1])",
         "rpc -32602: Invalid params: invalid length 2, expected struct EstimateArgs with 3 elements"},
        {"propose_estimate", R"({"issueId": 101, "hours": 2, "why": "Again"})", answer(3, true)},
    });
    // The refusal for 999 must not queue a fetch for that ticket.
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "fetch-requests.json"));
    // Entry 3 stands first because a replacement takes over the position of the one it replaces,
    // here id 1, instead of going to the end. "current" is the cached estimated_hours, 4.0 for 101
    // and null for 102.
    EXPECT_EQ(entries(session),
              (std::vector<std::string>{
                  R"({"id":3,"source":"agent","issueId":101,"subject":"Login","why":"Again","kind":"estimate",)"
                  R"("hours":2.0,"current":4.0,"masked":{"why":"Again"}})",
                  R"({"id":2,"source":"agent","issueId":102,"subject":"Logout","why":"Rewrite","kind":"estimate",)"
                  R"("hours":1000.0,"current":null,"masked":{"why":"Rewrite"}})"}));
}

// The scale depends on the ticket's project. Project 1 holds just 3 points, which is already among
// 1 to 21, so its list stays at seven values; project 2 holds 0.5 and 40, which are added at
// either end of the same list.
TEST(ProposeStoryPoints, OneOfTheProjectsScaleWithWhatTheTicketHoldsNow) {
    Session session;
    testing_proposing::cache(session, tickets());
    // The answers are spelled out because this tool adds "current" after the message, so the whole
    // value can be compared.
    const std::string message = R"("message":"Waiting for the user in Velmora.")";
    // 4 points appears twice for 101: with a reason it fails on the scale, with an empty one it
    // fails on the why, which is therefore checked first. 40 is accepted for 201 because its own
    // project holds it, and 2.5 is refused there although it lies between two allowed values.
    session.run(std::vector<testing_harness::Step>{
        {"propose_story_points", R"({"issueId": 101, "points": 3.0, "why": "Same size as the last one"})",
         R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":1,"replaced":false,)" + message + R"(,"current":3.0})"},
        {"propose_story_points", R"({"issueId": 102, "points": 5, "why": "w"})",
         R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":2,"replaced":false,)" + message + R"(,"current":null})"},
        {"propose_story_points", R"({"issueId": 103, "points": 21, "why": "w"})",
         R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":3,"replaced":false,)" + message + R"(,"current":"unknown"})"},
        {"propose_story_points", R"({"issueId": 101, "points": 4, "why": "w"})", "tool error: Use one of: 1, 2, 3, 5, 8, 13, 21."},
        {"propose_story_points", R"({"issueId": 201, "points": 40, "why": "w"})",
         R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":4,"replaced":false,)" + message + R"(,"current":40.0})"},
        {"propose_story_points", R"({"issueId": 201, "points": 2.5, "why": "w"})",
         "tool error: Use one of: 0.5, 1, 2, 3, 5, 8, 13, 21, 40."},
        {"propose_story_points", R"({"issueId": 101, "points": 4, "why": ""})", "tool error: why must not be empty"},
        {"propose_story_points", R"({"issueId": 999, "points": 3, "why": "w"})",
         "tool error: #999 isn't one of your team's open tickets, so a story-points estimate isn't available for it."},
    });
    // Proposing 3 points for a ticket that already holds 3 is accepted and stored, unlike
    // propose_field, which refuses a value the ticket already has.
    EXPECT_EQ(entries(session).front(),
              R"({"id":1,"source":"agent","issueId":101,"subject":"Login","why":"Same size as the last one",)"
              R"("kind":"points","points":3.0,"current":3.0,"masked":{"why":"Same size as the last one"}})");
}

// 103 in the larger fixture is just as bare as this ticket, yet takes points because 101 and 102
// share its project. Here no such neighbour exists, so even 3, a value on the usual scale, is
// refused.
TEST(ProposeStoryPoints, NoScaleWhileNoCachedTicketHasASprintOrPoints) {
    Session session;
    testing_proposing::cache(session, testing_proposing::ticket(101, "Login"));
    EXPECT_EQ(session.call("propose_story_points", R"({"issueId": 101, "points": 3, "why": "w"})"),
              "tool error: This ticket's project does not use story points.");
    // A refusal has to come before the first write, so the store is not even created.
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));
}

}  // namespace
