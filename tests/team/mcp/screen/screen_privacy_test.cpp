// People in every screen answer: the files a screen reads hold the teammates' names (declined too)
// and logins in every free text and person field it shows. With people masked none of them
// reaches the answer; at level full they do. Each screen adds its kinds to the table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "history_fixture.h"
#include "plan_fixture.h"
#include "screen_fixture.h"

namespace team_mcp_screen_screen_privacy_test {

using screen_fixture::Screens;
using screen_fixture::ticket;

// The teammates' names, their declined forms and their logins.
const std::vector<std::string>& names() {
    // The test looks for these as plain, case-sensitive substrings, so "Nowak" also catches
    // "Nowakowi" and "Nowakowski", but not the login "anowak", which needs its own entry. A new
    // spelling of a teammate used in the cases belongs here too, or the masked check won't look
    // for it.
    static const std::vector<std::string> kNames = {"Anna", "Nowak", "Anny", "Nowakowi", "anowak",
                                                    "Piotr", "Zielinski", "Piotra", "Zielinskiego", "pzielinski"};
    return kNames;
}

// A text that names both teammates in the ways people write them.
constexpr std::string_view kMentions = "Anna Nowak asked Piotra Zielinskiego, cc anowak and pzielinski, for Nowakowi";

// The board: a quiet row of each teammate, a due row of Anna's, an unowned row by Piotr in a
// project named after Anna; every subject names both.
std::vector<support::TicketText> board_tickets() {
    // Nothing happens on these tickets after 17 February, over two weeks before the fixture's
    // clock of Wednesday 4 March, so silence puts an owned one on the board. A nullopt person
    // leaves the ticket unassigned.
    auto quiet = [](std::uint64_t id, std::optional<std::uint64_t> person) {
        auto out = ticket(id, std::string(kMentions), person);
        out.created_on = "2026-02-17T09:00:00Z";
        return out;
    };
    // Created only on Tuesday 3 March, so it isn't quiet; what brings it up is the due date, one
    // day after the fixture's clock.
    auto due = quiet(203, screen_fixture::kAnna);
    due.created_on = "2026-03-03T09:00:00Z";
    due.due = "2026-03-05";
    // Nobody holds this one, so Piotr appears as its author and Anna in its project name: both are
    // then also named outside the subject.
    auto unowned = quiet(204, std::nullopt);
    unowned.project_name = "Board of Anna Nowak";
    unowned.author = 8;
    unowned.author_name = "Piotr Zielinski";
    return {quiet(201, screen_fixture::kAnna), quiet(202, screen_fixture::kPiotr), due, unowned};
}

// What Anna moved on Tuesday: a status change, and a comment naming both teammates.
std::vector<support::TicketText> moved_list() {
    // Tuesday 3 March lies in the week that the moved case asks for with thisWeek.
    auto changed = ticket(301, std::string(kMentions), screen_fixture::kAnna);
    changed.journals = "[" + support::journal_text(3010, screen_fixture::kAnna, "2026-03-03T10:00:00Z", support::status_change(2, 1), "Anna Nowak") + "]";
    auto commented = ticket(302, std::string(kMentions), screen_fixture::kAnna);
    // One comment from each teammate, so both also come up as comment authors, not just inside the
    // notes. kMentions goes into the JSON unescaped, here and in the cases below, so it must stay
    // free of quotes and backslashes.
    commented.journals = fmt::format(R"([{{"id":3020,"user":{{"id":7,"name":"Anna Nowak"}},"created_on":"2026-03-03T11:00:00Z",)"
                                     R"("notes":"{}","details":[]}},{{"id":3021,"user":{{"id":8,"name":"Piotr Zielinski"}},)"
                                     R"("created_on":"2026-03-03T12:00:00Z","notes":"{}","details":[]}}])",
                                     kMentions, kMentions);
    return {changed, commented};
}

// kPeople is already JSON and goes in as an argument, so fmt leaves its braces alone; just those
// of the outer object are doubled.
void write_with_team(Screens& screens, const std::vector<support::TicketText>& tickets) {
    screens.tickets(tickets);
    screens.team(fmt::format(R"({{"projects":[1],"people":{}}})", screen_fixture::kPeople));
}

void board(Screens& screens) { write_with_team(screens, board_tickets()); }

// The board and what moved.
void moved_tickets(Screens& screens) {
    // Both lists go down in one write, so their ids are kept apart: 201 to 204 for the board, 301
    // and 302 for what moved.
    std::vector<support::TicketText> all = board_tickets();
    for (const support::TicketText& one : moved_list()) all.push_back(one);
    write_with_team(screens, all);
}

// The setup writes the files, then the view is asked as a JSON request. An empty masked_view means
// the same request serves both levels; what only labels the failure messages.
struct Case {
    std::string what;
    std::function<void(Screens&)> setup;
    std::string view;
    std::string masked_view = "";  // the view while people are masked, when it names a person
};

// Built once, on the first call, and shared by reference after that. The setups run later, on the
// Screens they are handed, so they capture nothing. A new case has to put both surnames,
// capitalised, where its screen shows them at level full, or the second half of the test fails.
const std::vector<Case>& cases() {
    // One place per kind, in index order: a screen adds its cases below its own line.
    static const std::vector<Case> kCases = {
        // stuck
        {"stuck: reasons, nudges with logins, unowned rows",
         [](Screens& screens) { board(screens); },
         R"({"kind":"stuck"})"},

        // moved
        {"moved: events, comments, people rows",
         [](Screens& screens) { moved_tickets(screens); },
         R"({"kind":"moved","range":"thisWeek"})"},

        // standup
        {"standup: the unowned rows",
         [](Screens& screens) { board(screens); },
         R"({"kind":"standup"})"},
        {"standup: a person page",
         [](Screens& screens) { moved_tickets(screens); },
         R"({"kind":"standup","personId":7})", R"({"kind":"standup","personId":"Person-1"})"},

        // history
        {"history: subjects, project names, sprint names, a removed row's destination",
         [](Screens& screens) {
             history_fixture::Texts texts;
             // The ticket id is ignored: each subject the fixture asks for gets the same mentions.
             texts.subject = [](std::uint64_t) { return std::string(kMentions); };
             texts.project = "Board of Anna Nowak";
             // The dates in the sprint name span 4 March, the day of the fixture's clock.
             texts.current = "Anna Nowak 23.02.2026 - 06.03.2026";
             texts.next = "Sprint of Piotr Zielinski";
             history_fixture::all(screens, texts);
         },
         R"({"kind":"history"})"},

        // roadmap
        {"roadmap: column labels, team names, titles, info, ac, pm and pmBackup, subtasks and their assignees",
         [](Screens& screens) {
             // Ticket 100 is the one that roadmap row r1 points at; 101 and 102 hang under it
             // through the subtasks map, which is keyed by the parent's id.
             auto parent = ticket(100);
             auto child = ticket(101, std::string(kMentions), screen_fixture::kAnna);
             child.assignee_name = "Anna Nowak";
             // Marek Wolny isn't in names(), so the masked check doesn't look for him; he adds an
             // assignee from outside the team next to Anna.
             auto outsider = ticket(102, "Review", 30);
             outsider.assignee_name = "Marek Wolny";
             screens.tickets({parent}, R"("subtasks":{"100":{"issues":[)" + child.json() + "," + outsider.json() +
                                           R"(],"fetchedAt":"2026-03-04T07:00:00Z","lastUsed":"2026-03-04T07:00:00Z"}})");
             const std::string mentions(kMentions);
             // pm and pmBackup hold people as text, not as user ids. Row r2 has the harder
             // spellings: a bare login, and Jan Nowakowski, who is somebody else but whose surname
             // contains "Nowak", so the masked answer must not show him either.
             screens.write(screens.data() / "roadmap.json",
                           R"({"columns":[{"key":"s1","label":"Sprint of Anna Nowak","later":false}],"current":"s1",)"
                           R"("teams":["Team Piotra Zielinskiego"],"rows":[)"
                           R"({"id":"r1","team":"Team Piotra Zielinskiego","title":")" + mentions + R"(","info":")" + mentions +
                           R"(","ac":")" + mentions + R"(","pm":"Anna Nowak","pmBackup":"Piotr Zielinski","issueId":100},)"
                           R"({"id":"r2","team":"Team Piotra Zielinskiego","title":"Other","pm":"Jan Nowakowski","pmBackup":"pzielinski"}]})");
         },
         R"({"kind":"roadmap"})"},

        // notes
        {"notes: note texts, subjects, a teammate's and an outsider's tickets, free notes, the query",
         [](Screens& screens) {
             auto teammate = ticket(201, std::string(kMentions), screen_fixture::kAnna);
             teammate.assignee_name = "Anna Nowak";
             auto named = ticket(202, "For Piotr Zielinski", 9);  // someone else by the same name
             named.assignee_name = "Piotr Zielinski";
             screens.tickets({teammate, named});
             // The same note is filed under 201, 202 and 999; the last is not among the tickets
             // written above, so its text comes without a cached subject.
             const std::string note = fmt::format(R"({{"text":"{}","updatedAt":"2026-03-03T10:00:00Z"}})", kMentions);
             screens.write(screens.data() / "notes.json", fmt::format(R"({{"201":{},"202":{},"999":{}}})", note, note, note));
             screens.write(screens.data() / "free-notes.json",
                           fmt::format(R"({{"n1":{{"text":"{}","createdAt":"c","updatedAt":"u"}}}})", kMentions));
         },
         R"({"kind":"notes","who":"all","query":"a"})"},

        // stash
        {"stash: reminder subjects and projects, saved subjects, a teammate and an outsider as assignee, the query",
         [](Screens& screens) {
             screens.write(screens.shared() / "reminders.json",
                           fmt::format(R"({{"version":1,"reminders":[{{"issueId":201,"at":"2026-03-05T08:00:00Z",)"
                                       R"("setAt":"2026-03-01T09:00:00Z","setIn":"ticket","subject":"{}","project":"Board of Anna Nowak"}}]}})",
                                       kMentions));
             // fmt checks its format strings at compile time and can't do so for a std::string, so
             // both uses wrap this one in fmt::runtime. The arguments are the id, the subject and
             // the assignee, in that order.
             const std::string entry = R"({{"issueId":{},"addedAt":"a","subject":"{}","project":"Piotr Zielinski's","status":"New",)"
                                       R"("assignee":"{}","unavailable":false}})";
             // These ids must differ from the reminder's 201: Stash lists a ticket that has a
             // reminder under the reminder alone, so a saved entry for 201 would not show its
             // subject or assignee.
             screens.write(screens.data() / "stash.json",
                           "[" + fmt::format(fmt::runtime(entry), 202, kMentions, "Anna Nowak") + "," +
                               fmt::format(fmt::runtime(entry), 203, "Outsider", "Zofia Obca") + "]");
         },
         std::string(R"({"kind":"stash","query":")") + std::string(kMentions) + R"("})"},

        // time
        {"time: subjects, project names, comments",
         [](Screens& screens) {
             const std::string mentions(kMentions);
             // Entry 5 belongs to ticket 201, whose subject sits in the tickets map; entry 6 has
             // no issueId, so its project name and comment are what carry the names.
             const std::string sheet =
                 R"({"monday":"2026-03-02","days":[],"recent":[],"defaultActivityId":9,)"
                 R"("tickets":{"201":{"subject":")" + mentions + R"(","project":"Board of Anna Nowak"}},"entries":[)"
                 R"({"id":5,"issueId":201,"projectName":"Board of Anna Nowak","activityId":9,"activityName":"Dev","hours":2,)"
                 R"("spentOn":"2026-03-02","comments":")" + mentions + R"("},)"
                 R"({"id":6,"projectName":"Piotr Zielinski's project, pzielinski","activityId":9,"activityName":"Dev","hours":1,)"
                 R"("spentOn":"2026-03-03","comments":")" + mentions + R"("}]})";
             // The sheet, the queued change and the view all name Monday 2026-03-02 and have to
             // move together.
             screens.write(screens.data() / "timesheets.json", R"([{"savedAt":"2026-03-03T18:00:00+01:00","sheet":)" + sheet + "}]");
             // The queued change brings its own subject and project, as ticket 202 isn't in the
             // sheet's tickets map. Its comment is a bare login.
             screens.write(screens.data() / "time-queue.json",
                           R"({"changes":[{"id":1,"monday":"2026-03-02","key":"202:a","ticket":{"subject":"For Anna Nowak","project":"Board of Anna Nowak"},)"
                           R"("change":{"kind":"add","issue_id":202,"spent_on":"2026-03-04","hours":1,"activity_id":9,"comments":"anowak"}}]})");
         },
         R"({"kind":"time","monday":"2026-03-02"})"},

        // plan
        {"plan: subjects of entries, the left off and the tickets in progress, reasons naming people",
         [](Screens& screens) {
             std::vector<plan_fixture::Ticket> tickets = plan_fixture::tickets();
             // Taken by reference, so the new subjects land in the vector that set_up is given.
             for (plan_fixture::Ticket& ticket : tickets) ticket.subject = std::string(kMentions);
             plan_fixture::set_up(screens, tickets);
         },
         R"({"kind":"plan"})"},

        // search
        {"search: query, subjects, project names, assignees",
         [](Screens& screens) {
             auto teammate = ticket(201, std::string(kMentions), screen_fixture::kAnna);
             teammate.project_name = "Board of Anna Nowak";
             auto named = ticket(202, "For Piotr Zielinski", 9);  // someone else by the same name
             named.assignee_name = "Piotr Zielinski";
             // Both ids of the view are cached here, because an uncached id comes back as a bare
             // number under notCached, with no subject or assignee to mask.
             screens.tickets({teammate, named});
         },
         std::string(R"({"kind":"search","query":")") + std::string(kMentions) + R"(","ids":[201,202]})"},

        // proposals
        {"proposals: subjects, reasons and texts of the pending proposals",
         [](Screens& screens) {
             screens.tickets({ticket(201, std::string(kMentions))});
             // The proposal's id 1 is the one the view passes as viewing, and its issueId is the
             // ticket written above. Subject, reason and text each carry the mentions, so one
             // shown unmasked is enough to fail the case.
             screens.write(screens.shared() / "proposals.json",
                           fmt::format(R"({{"next":2,"list":[{{"id":1,"createdAt":"2026-03-03T08:00:00Z","source":"agent",)"
                                       R"("issueId":201,"subject":"{}","why":"{}","kind":"comment","text":"{}","masked":{{}}}}]}})",
                                       kMentions, kMentions, kMentions));
         },
         R"({"kind":"proposals","viewing":1})"},

        // team
        {"team: project names",
         [](Screens& screens) {
             // The team file lists projects by id alone; the names sit on the tickets, so each
             // project gets a ticket to carry its name.
             auto board = ticket(201);
             board.project_name = "Board of Anna Nowak";
             auto other = ticket(202);
             other.project = 2;
             other.project_name = "Piotr Zielinski's project (pzielinski)";
             screens.tickets({board, other});
             screens.team(fmt::format(R"({{"projects":[1,2],"people":{}}})", screen_fixture::kPeople));
         },
         R"({"kind":"team","section":"people"})"},
    };
    return kCases;
}

// Each case is asked twice over the same files, first masked, then at level full. The second pass
// proves that the names were there to hide; without it, a screen that showed nothing at all would
// pass the first.
TEST(ScreenPrivacy, NoNameReachesTheAgentUnlessPeopleAreShown) {
    for (const Case& c : cases()) {
        // A new fixture for each case, so the files of one setup don't reach the next.
        Screens screens;
        c.setup(screens);
        screens.level("noPeople");
        // The standup person page is the case with a masked_view: under the mask Anna is asked for
        // as Person-1, at level full as user id 7.
        const std::string masked = screens.view(c.masked_view.empty() ? c.view : c.masked_view);
        // A refusal begins with "tool error: " and could pass the name search below just by
        // holding no names. This assertion ends the whole test, so the cases after a refused one
        // are not asked.
        ASSERT_TRUE(masked.starts_with("value ")) << c.what << ": " << masked;
        // The whole answer text is searched rather than chosen fields, so a name in an unexpected
        // place fails too.
        for (const std::string& name : names()) EXPECT_EQ(masked.find(name), std::string::npos) << c.what << ", " << name << ": " << masked;

        screens.level("full");
        const std::string shown = screens.view(c.view);
        // A login alone, such as anowak, doesn't count as the surname, since case matters.
        // Declined forms do count: "Zielinskiego" contains "Zielinski".
        EXPECT_NE(shown.find("Nowak"), std::string::npos) << c.what << ": " << shown;
        EXPECT_NE(shown.find("Zielinski"), std::string::npos) << c.what << ": " << shown;
    }
}

}  // namespace
