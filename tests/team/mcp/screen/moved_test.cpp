// The Moved screen through the request handler: the period's checks before anything is read, the
// counts by outcome over every moved ticket, the teammates' rows in team.json order cut by one
// budget, the sprint's days for the sprint periods. Team: Anna (7) and Piotr (8) on project 3; the
// clock on Wednesday 2026-03-04 10:00 in Warsaw (this week from Monday 2026-03-02).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace team_mcp_screen_moved_test {

using screen_fixture::kAnna;
using screen_fixture::kPiotr;
using screen_fixture::Screens;

// The %s is a marker that team() replaces, not a format for printf; braces can therefore stay
// single. It sits after the people, inside the outer object.
constexpr std::string_view kTeam =
    R"({"projects":[3],"people":[{"id":7,"name":"Anna Nowak","login":"anowak"},{"id":8,"name":"Piotr Zielinski","login":"pzielinski"}]%s})";

// `more` is pasted in as raw JSON and must begin with a comma, as in ,"noSprints":true. Left
// empty, the team has no sprint setting.
std::string team(std::string_view more = "") {
    std::string out(kTeam);
    out.replace(out.find("%s"), 2, more);
    return out;
}

// Statuses: 1 New and 4 In progress open, 2 Resolved and 3 Closed closed; `resolved` names the
// resolved status when given.
void cache(Screens& screens, const std::vector<support::TicketText>& tickets, std::optional<int> resolved = 2) {
    // Writes a whole cache.json, so a second call in one test replaces the tickets and the lookups
    // of the first. Status 2 is both a closed status and, by default, the resolved one; with none
    // given, the resolved_status_id key is left out altogether rather than set to null.
    std::string issues;
    for (const support::TicketText& ticket : tickets) issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", ticket.id, ticket.json());
    screens.write(screens.data() / "cache.json",
                  fmt::format(R"({{"baseUrl":"https://pm.example","fetchedAt":"{}","openStatusIds":[1,4],)"
                              R"("me":{{"id":12,"login":"elis","name":"Ewa Lis"}},"lookups":{{"users":{{"7":"Anna Nowak","8":"Piotr Zielinski"}},)"
                              R"("statuses":{{"1":"New","2":"Resolved","3":"Closed","4":"In progress"}},"closed_status_ids":[2,3]{}}},)"
                              R"("issues":{{{}}}}})",
                              screen_fixture::kFetchedAt, resolved ? fmt::format(R"(,"resolved_status_id":{})", *resolved) : "", issues));
}

// A ticket of project 3 held by `person`, on which that person changed the status on Tuesday
// (from 1 to `to`), or only commented when `to` is none.
support::TicketText moved_by(std::uint64_t id, std::uint64_t person, std::optional<int> to, std::string subject = "") {
    // `person` is both the holder of the ticket and the author of its change, so the move is
    // counted for that teammate.
    support::TicketText ticket = screen_fixture::ticket(id, std::move(subject), person);
    ticket.project = 3;
    // A ticket that was just commented on keeps status 1, the one the changes start from.
    ticket.status = to.value_or(1);
    ticket.status_name = "Now";
    const std::string details =
        to ? fmt::format(R"([{{"property":"attr","name":"status_id","old_value":"1","new_value":"{}"}}])", *to) : "[]";
    // Either the details or the notes are filled, not both, so a test sees a pure status change or
    // a pure comment. The time is Tuesday 11:00 in Warsaw, inside this week; id * 10 keeps the
    // journal ids of different tickets apart.
    ticket.journals = fmt::format(R"([{{"id":{},"user":{{"id":{},"name":"Someone"}},"created_on":"2026-03-03T10:00:00Z",)"
                                  R"("notes":"{}","details":{}}}])",
                                  id * 10, person, to ? "" : "Looked at it", details);
    return ticket;
}

// `date` is the oldest readable day, not the start of the period asked for, so very different
// requests give the same text.
std::string error(std::string_view date) {
    return fmt::format("tool error: This period starts before {}, the oldest day Velmora keeps on this computer; it can be read "
                       "only on the Moved screen in Velmora.",
                       date);
}

TEST(MovedScreen, RefusesPeriodsItCannotRead) {
    Screens screens;
    screens.team(team());
    cache(screens, {moved_by(301, kAnna, 2)});
    // Neither team.json nor the cached ticket names a sprint, so there is nothing to work one out
    // from.
    EXPECT_EQ(screens.view(R"({"kind":"moved","range":"sprint"})"),
              "tool error: No sprint is set in Velmora, so there is no sprint to read; use another range.");
    // Without a sprint the limit is last week's Monday, 2026-02-23. One step further back would
    // begin on 2026-02-16 and is refused, while lastWeek itself begins exactly on the limit and is
    // read.
    EXPECT_EQ(screens.view(R"({"kind":"moved","range":"lastWeek","step":1})"), error("2026-02-23"));
    // 4294967295 is the largest 32-bit unsigned number. Counting back that many days or weeks must
    // end in the same refusal and not wrap round to a date that passes.
    EXPECT_EQ(screens.view(R"({"kind":"moved","range":"today","step":4294967295})"), error("2026-02-23"));
    EXPECT_EQ(screens.view(R"({"kind":"moved","range":"twoWeeks","step":4294967295})"), error("2026-02-23"));
    EXPECT_TRUE(screens.view(R"({"kind":"moved","range":"lastWeek"})").starts_with("value "));

    // A sprint of three weeks from Monday 2026-02-09: the previous one began on 2026-02-09.
    screens.team(team(R"(,"sprint":{"start":"2026-02-09","weeks":3})"));
    // The first sprint runs 21 days to 2026-03-01, so the current one begins on 2026-03-02. The
    // limit moves back to the previous sprint's start, and it does so for the other ranges too, as
    // the `today` request shows.
    EXPECT_EQ(screens.view(R"({"kind":"moved","range":"previousSprint","step":4294967295})"), error("2026-02-09"));
    EXPECT_EQ(screens.view(R"({"kind":"moved","range":"today","step":4294967295})"), error("2026-02-09"));
    EXPECT_TRUE(screens.view(R"({"kind":"moved","range":"previousSprint"})").starts_with("value "));
    // Sprints off: none is read off the tickets either.
    screens.team(team(R"(,"noSprints":true)"));
    EXPECT_EQ(screens.view(R"({"kind":"moved","range":"previousSprint"})"),
              "tool error: No sprint is set in Velmora, so there is no sprint to read; use another range.");
}

TEST(MovedScreen, LastWeekHasItsBoundsAndNoSprint) {
    Screens screens;
    screens.team(team());
    cache(screens, {moved_by(301, kAnna, 2)});
    // One step back from this week, with and without `report`: with nothing moved the two answers
    // are the same.
    for (const char* view : {R"({"kind":"moved","range":"thisWeek","step":1})", R"({"kind":"moved","range":"thisWeek","step":1,"report":true})"}) {
        // The bounds are Warsaw midnights in UTC, one hour ahead in winter: Monday 2026-02-23
        // 00:00 is 23:00 on the 22nd. The ticket's change on 2026-03-03 lies after `to`, hence the
        // count of 0. Outcomes that didn't occur are left out of `counts`, so it is an empty
        // object.
        EXPECT_EQ(screens.view(view),
                  fmt::format(R"(value {{"range":"thisWeek","step":1,"from":"2026-02-22T23:00:00Z","to":"2026-03-01T23:00:00Z",)"
                              R"("count":0,"counts":{{}},"people":[],"more":0,"screen":"moved","fetchedAt":"{}"}})",
                              screen_fixture::kFetchedAt));
    }
}

TEST(MovedScreen, CountsEveryMovedTicketByOutcome) {
    Screens screens;
    screens.team(team());
    // One ticket for each way to an outcome: to Resolved, to Closed, to another open status, and a
    // comment without a status change. The last two both count as "moved".
    const std::vector<support::TicketText> tickets = {moved_by(301, kAnna, 2), moved_by(302, kAnna, 3), moved_by(303, kAnna, 4),
                                                      moved_by(304, kPiotr, std::nullopt)};
    cache(screens, tickets);
    const json::Value answer = screens.answer(R"({"kind":"moved","range":"thisWeek"})");
    EXPECT_EQ(answer.find("count")->as_u64(), 4u);
    // Resolved though the resolved status is a closed one.
    EXPECT_EQ(json::dump(*answer.find("counts")), R"({"closed":1,"moved":2,"resolved":1})");
    const json::Array& people = answer.find("people")->as_array();
    ASSERT_EQ(people.size(), 2u);
    // The id of a person in the answer is the same text as the name, not the number from
    // team.json.
    EXPECT_EQ(people[0].find("personId")->as_string(), people[0].find("person")->as_string());
    // Anna comes first with three tickets, Piotr second with one, as team.json lists them.
    EXPECT_EQ(people[0].find("tickets")->as_array().size(), 3u);
    EXPECT_EQ(people[1].find("tickets")->as_array().front().find("id")->as_u64(), 304u);
    EXPECT_EQ(answer.find("sprint"), nullptr);

    // No resolved status known: a finished ticket counts as closed.
    cache(screens, tickets, std::nullopt);
    // Ticket 301, at status 2, shifts from "resolved" to "closed", and the "resolved" key
    // disappears instead of showing 0.
    EXPECT_EQ(json::dump(*screens.answer(R"({"kind":"moved","range":"thisWeek"})").find("counts")), R"({"closed":2,"moved":2})");
    // Only the project's tickets count.
    cache(screens, tickets);
    // All four tickets are in project 3, so the filter for project 4 leaves none, though the
    // team's own project list hasn't changed.
    EXPECT_EQ(screens.answer(R"({"kind":"moved","range":"thisWeek","projects":[4]})").find("count")->as_u64(), 0u);
}

TEST(MovedScreen, EveryTicketHasTheSameKeysWithNoStayForAClosedOne) {
    Screens screens;
    screens.team(team());
    cache(screens, {moved_by(301, kAnna, 3), moved_by(302, kAnna, 4)});
    const json::Value answer = screens.answer(R"({"kind":"moved","range":"thisWeek"})");
    const json::Array& tickets = answer.find("people")->as_array().at(0).find("tickets")->as_array();
    ASSERT_EQ(tickets.size(), 2u);
    for (const json::Value& ticket : tickets) {
        std::string keys;
        // Joins the keys in order with a space after each, so the expected text ends in a space. A
        // missing, extra or moved key changes it.
        for (const json::Member& member : ticket.as_object()) keys += member.key + " ";
        EXPECT_EQ(keys, "id subject url status lastAt events stay activity ") << json::dump(ticket);
        const bool closed = ticket.find("id")->as_u64() == 301;
        // `stay` is null for the closed ticket 301 and filled for the open 302. The key itself
        // stays, so a reader can rely on the same shape for both.
        EXPECT_EQ(ticket.find("stay")->is_null(), closed) << json::dump(ticket);
    }
}

TEST(MovedScreen, ShowsTheSprintsDays) {
    Screens screens;
    // The cadence of the team's tickets, no sprint stored: sprints of two weeks, this one from
    // Monday 2026-03-02.
    std::string held = moved_by(301, kAnna, std::nullopt).json();
    // Splices the sprint into the finished JSON: the 9 characters of "subject" with its quotes are
    // replaced by the sprint and the same key again, which keeps the subject's value in place.
    held.replace(held.find(R"("subject")"), 9,
                 R"("easy_sprint":{"id":5,"name":"Sprint 02.03.2026 - 13.03.2026","due_date":"2026-03-13"},"subject")");
    screens.team(team());
    screens.cache(R"("301":)" + held);
    const json::Value current = screens.answer(R"({"kind":"moved","range":"sprint"})");
    ASSERT_NE(current.find("sprint"), nullptr) << json::dump(current);
    // The sprint's name and due date end on Friday the 13th, but the period runs full weeks: 14
    // days from 2026-03-02 reach Sunday 2026-03-15.
    EXPECT_EQ(json::dump(*current.find("sprint")), R"({"start":"2026-03-02","weeks":2,"firstDay":"2026-03-02","lastDay":"2026-03-15"})");
    // Third from the end, just before `screen` and `fetchedAt`, which close the answer.
    EXPECT_EQ(current.as_object()[current.as_object().size() - 3].key, "sprint");
    const json::Value previous = screens.answer(R"({"kind":"moved","range":"previousSprint"})");
    // firstDay and lastDay move back 14 days while `start` and `weeks` still describe the cadence.
    // `from` below is the same first day as a Warsaw midnight in UTC.
    EXPECT_EQ(json::dump(*previous.find("sprint")), R"({"start":"2026-03-02","weeks":2,"firstDay":"2026-02-16","lastDay":"2026-03-01"})");
    EXPECT_EQ(previous.find("from")->as_string(), "2026-02-15T23:00:00Z");

    // A stored sprint of 0 weeks runs a week and shows its 0.
    screens.team(team(R"(,"sprint":{"start":"2026-02-25","weeks":0})"));
    // Counted as one week, the sprint after 2026-02-25 begins on 2026-03-04, the clock's own day,
    // and ends on the 10th. The length must not be taken as 0 when stepping from sprint to sprint.
    EXPECT_EQ(json::dump(*screens.answer(R"({"kind":"moved","range":"sprint"})").find("sprint")),
              R"({"start":"2026-02-25","weeks":0,"firstDay":"2026-03-04","lastDay":"2026-03-10"})");
    // Other periods show no sprint.
    EXPECT_EQ(screens.answer(R"({"kind":"moved","range":"thisWeek"})").find("sprint"), nullptr);
}

TEST(MovedScreen, ALateTeammateTheBudgetCannotHoldIsCountedNotListed) {
    Screens screens;
    screens.team(team());
    std::vector<support::TicketText> tickets;
    // 25 subjects of 700 characters are 17,500 characters for Anna alone, more than the answer may
    // hold, so the cut falls inside her list before Piotr's turn.
    for (std::uint64_t id = 301; id <= 325; ++id) tickets.push_back(moved_by(id, kAnna, 4, std::string(700, 'x')));
    tickets.push_back(moved_by(401, kPiotr, 4, std::string(700, 'x')));
    cache(screens, tickets);
    const json::Value answer = screens.answer(R"({"kind":"moved","range":"thisWeek"})");
    const json::Array& people = answer.find("people")->as_array();
    // Piotr is left out entirely rather than shown with an empty list.
    ASSERT_EQ(people.size(), 1u);
    // Read from the answer, not written as a number, so the test doesn't depend on the exact size
    // of the budget. The check below that some were cut keeps it from passing if everything fits.
    const std::size_t kept = people[0].find("tickets")->as_array().size();
    EXPECT_LT(kept, 25u);
    EXPECT_EQ(answer.find("count")->as_u64(), 26u);
    // `more` covers Anna's cut tickets and Piotr's one together, and `counts` still includes all
    // 26.
    EXPECT_EQ(answer.find("more")->as_u64(), 26u - kept);
    EXPECT_EQ(json::dump(*answer.find("counts")), R"({"moved":26})");
}

TEST(MovedScreen, ABrokenTeamFileMovesNothing) {
    Screens screens;
    cache(screens, {moved_by(301, kAnna, 2)});
    screens.team("{broken");
    const json::Value answer = screens.answer(R"({"kind":"moved","range":"thisWeek"})");
    // The ticket did move this week, but without a readable team nobody's tickets are looked at,
    // so the count is 0. The period is still worked out, and the note carries the parser's own
    // message, so a change in its wording shows up here.
    EXPECT_EQ(json::dump(answer), fmt::format(R"({{"range":"thisWeek","step":0,"from":"2026-03-01T23:00:00Z","to":"2026-03-08T23:00:00Z",)"
                                              R"("count":0,"counts":{{}},"people":[],"more":0,)"
                                              R"("note":"team.json can't be read: key must be a string at line 1 column 2, so Velmora answers as if no team were set up.",)"
                                              R"("screen":"moved","fetchedAt":"{}"}})",
                                              screen_fixture::kFetchedAt));
    // Repeats the request between two snapshots: answering with an unreadable team.json must not
    // rewrite that file or leave a new one behind.
    const auto files = screens.files();
    screens.answer(R"({"kind":"moved","range":"thisWeek"})");
    EXPECT_EQ(screens.files(), files);
}

}  // namespace
