// The subtasks tool through the executable: the rows of a fetched list, the newer copy of a
// subtask, the fetch time, people masked, and the answer for a parent nobody may see.
#include <gtest/gtest.h>

#include "core/json/writer.h"
#include "support/tickets.h"
#include "team/mcp/velmora.h"

namespace team_mcp_tools_subtasks_test {

using namespace std::chrono_literals;
using testing_velmora::cache_json;
using testing_velmora::clock_text;
using testing_velmora::Velmora;

// A ticket updated at the time given, optionally Done, with extra keys.
std::string listed(std::uint64_t id, std::string_view updated_on, std::string_view extra = "", bool done = false) {
    // `extra` goes in among the ticket's other keys, so a non-empty one has to end with its own
    // comma, as the callers' do.
    std::string text = support::ticket_json(id, std::string(extra));
    // The 20 is the length of the timestamp being replaced. If the template no longer holds that
    // text, find gives npos and replace throws, so the test fails instead of running with the
    // wrong time.
    text.replace(text.find("2024-02-06T09:00:00Z"), 20, updated_on);
    // The name is part of the search because "id":1 alone could match another object of the
    // ticket; both the old and the new text are 19 characters long.
    if (done) text.replace(text.find(R"("id":1,"name":"New")"), 19, R"("id":2,"name":"Done")");
    return text;
}

TEST(SubtasksTool, RowsByIdWithTheNewerCopy) {
    Velmora velmora;
    // Full level is what lets the expected answer name Jan Nowak; the next test writes no
    // agents.json and gets a pseudonym.
    testing_files::write_text(velmora.data() / "agents.json", R"({"level":"full"})");
    // Listed as 9, 3, 7 so that the answer's 3, 7, 9 can only come from sorting by id.
    const std::string list = "[" +
        listed(9, "2026-03-01T10:00:00Z", R"("assigned_to":{"id":5,"name":"Anna Kowalska"},"due_date":"2026-03-09","estimated_hours":2.5,)") + "," +
        listed(3, "2026-03-01T10:00:00Z") + "," + listed(7, "2026-03-01T10:00:00Z") + "]";
    // 3 is newer in "issues", 7 older, 9 the same: 3 and 9 are shown from "issues".
    const std::string issues = fmt::format(R"({{"3":{},"7":{},"9":{}}})",
        listed(3, "2026-03-02T10:00:00Z", "", true),
        listed(7, "2026-02-01T10:00:00Z", "", true),
        listed(9, "2026-03-01T10:00:00Z", R"("assigned_to":{"id":6,"name":"Jan Nowak"},)"));
    // The fetch time has an offset and a fraction on purpose: 09:15:07.250+01:00 must come back as
    // 08:15:07Z, in UTC and whole seconds.
    velmora.cache(cache_json(issues, fmt::format(R"("subtasks":{{"42":{{"issues":{},"fetchedAt":"2026-03-02T09:15:07.250+01:00","lastUsed":"{}"}}}})",
                                                 list, clock_text())));
    const auto answer = velmora.call("subtasks", R"({"id":42})");
    ASSERT_FALSE(answer.error) << answer.text;
    // Row 9 shows that a tie goes to "issues" and that the copy is taken whole: Anna's due date
    // and 2.5 hours are in the list's copy, yet both come out null. Row 7 stays New because its
    // Done copy is older.
    EXPECT_EQ(json::dump(answer.value),
              R"({"fetchedAt":"2026-03-02T08:15:07Z","id":42,"subtasks":[)"
              R"({"id":3,"subject":"Ticket 3","url":"https://tickets.example.com/issues/3","status":"Done","assignee":null,"dueDate":null,"estimatedHours":null},)"
              R"({"id":7,"subject":"Ticket 7","url":"https://tickets.example.com/issues/7","status":"New","assignee":null,"dueDate":null,"estimatedHours":null},)"
              R"({"id":9,"subject":"Ticket 9","url":"https://tickets.example.com/issues/9","status":"New","assignee":"Jan Nowak","dueDate":null,"estimatedHours":null}]})");
}

TEST(SubtasksTool, PeopleArePseudonymsUnlessTheLevelShowsThem) {
    Velmora velmora;
    const std::string list = "[" + listed(9, "2026-03-01T10:00:00Z", R"("assigned_to":{"id":5,"name":"Anna Kowalska"},)") + "]";
    velmora.cache(cache_json("{}", fmt::format(R"("subtasks":{{"42":{{"issues":{},"fetchedAt":"{}","lastUsed":"{}"}}}})", list,
                                               clock_text(), clock_text())));
    const auto answer = velmora.call("subtasks", R"({"id":42})");
    ASSERT_FALSE(answer.error) << answer.text;
    // Only the prefix is checked below, as the test sets up no pseudonym numbers.
    const std::string assignee = answer.value.find("subtasks")->as_array().at(0).find("assignee")->as_string();
    EXPECT_TRUE(assignee.starts_with("Person-")) << assignee;
}

TEST(SubtasksTool, AnEmptyListOfAnUnknownParentThatVelmoraRefusedIsNotFound) {
    Velmora velmora;
    // Ticket 42 is in neither "issues" nor the list, so the refusal below is all that tells an
    // unknown parent from one without subtasks.
    velmora.cache(cache_json("{}", fmt::format(R"("subtasks":{{"42":{{"issues":[],"fetchedAt":"{}","lastUsed":"{}"}}}})",
                                               clock_text(), clock_text())));
    velmora.results(fmt::format(R"({{"answers":[{{"id":42,"at":"{}","answer":"refused","kind":"subtasks"}}]}})", clock_text(-1s)));
    const auto answer = velmora.call("subtasks", R"({"id":42})");
    EXPECT_EQ(answer.text, "Ticket #42 doesn't exist in Redmine or you have no access to it.");
    // The recorded refusal settles the question, so the tool must not ask for another fetch.
    EXPECT_FALSE(std::filesystem::exists(velmora.shared() / "fetch-requests.json"));
}

}  // namespace
