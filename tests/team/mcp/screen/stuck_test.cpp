// The Stuck screen through the request handler: the project filter and the selected cell keep rows
// by the board's typed facts, the user's noted rows are set aside and counted, the rest is cut by
// the budget. Team: Anna (7) and Piotr (8) on project 3; the clock on Wednesday 2026-03-04.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace team_mcp_screen_stuck_test {

using screen_fixture::kAnna;
using screen_fixture::kPiotr;
using screen_fixture::Screens;

constexpr std::string_view kTeam =
    R"({"projects":[3],"people":[{"id":7,"name":"Anna Nowak","login":"anowak"},{"id":8,"name":"Piotr Zielinski","login":"pzielinski"}]})";

// An open ticket of project 3 ("Web") held by `person` (none: nobody), created on `day` at 09:00
// UTC with nothing on it since: quiet for the working days from that day to the clock's Wednesday
// (2026-02-25: 5, 02-24: 6, 02-18: 10, 02-17: 11).
support::TicketText quiet(std::uint64_t id, std::optional<std::uint64_t> person, std::string_view day) {
    support::TicketText ticket = screen_fixture::ticket(id, "", person);
    ticket.project = 3;
    ticket.created_on = std::string(day) + "T09:00:00Z";
    return ticket;
}

// Due tomorrow, opened by its holder on Monday: a due-soon row that is not stuck.
support::TicketText due_soon(std::uint64_t id, std::uint64_t person) {
    support::TicketText ticket = quiet(id, person, "2026-03-02");
    ticket.author = person;
    ticket.due = "2026-03-05";
    return ticket;
}

// The ticket ids of a list of rows (each row's ticket.id).
std::vector<std::uint64_t> ids(const json::Value& answer, std::string_view key = "rows") {
    std::vector<std::uint64_t> out;
    const json::Value* rows = answer.find(key);
    if (rows == nullptr) return out;
    for (const json::Value& row : rows->as_array()) out.push_back(row.find("ticket")->find("id")->as_u64());
    return out;
}

std::string tail() { return fmt::format(R"("screen":"stuck","fetchedAt":"{}"}})", screen_fixture::kFetchedAt); }

TEST(StuckScreen, AnEmptyCellProjectListKeepsNothingAndNullIsNoList) {
    Screens screens;
    screens.team(kTeam);
    screens.tickets({quiet(301, kAnna, "2026-02-18"), quiet(302, std::nullopt, "2026-02-18")});
    EXPECT_EQ(screens.view(R"({"kind":"stuck","cell":{"projects":[]}})"), R"(value {"rows":[],"more":0,"total":0,)" + tail());
    const std::string refused = screens.view(R"({"kind":"stuck","projects":null})");
    EXPECT_TRUE(refused.starts_with("tool error: The view is not one Velmora shows: ")) << refused;
    // No filter: both rows, the stall first, and no noted key.
    const json::Value all = screens.answer(R"({"kind":"stuck"})");
    EXPECT_EQ(ids(all), (std::vector<std::uint64_t>{301, 302}));
    EXPECT_EQ(all.find("noted"), nullptr);
    EXPECT_EQ(all.find("total")->as_u64(), 2u);
}

TEST(StuckScreen, KeepsTheProjectsAndTheCell) {
    Screens screens;
    screens.level("full");  // cells of user ids: people shown
    screens.team(kTeam);
    auto mobile = quiet(401, kPiotr, "2026-02-24");
    mobile.project = 4;
    mobile.project_name = "Mobile";
    screens.tickets({quiet(301, kAnna, "2026-02-25"), quiet(302, kAnna, "2026-02-24"), quiet(303, kAnna, "2026-02-18"),
                     quiet(304, kAnna, "2026-02-17"), quiet(305, std::nullopt, "2026-02-24"), due_soon(306, kAnna), mobile});
    struct Case {
        std::string view;
        std::vector<std::uint64_t> rows;
    };
    const Case cases[] = {
        {R"({"kind":"stuck"})", {304, 303, 302, 401, 301, 306, 305}},
        {R"({"kind":"stuck","projects":[3]})", {304, 303, 302, 301, 306, 305}},
        {R"({"kind":"stuck","projects":[4,9]})", {401}},
        {R"({"kind":"stuck","projects":[9]})", {}},
        // The age columns: 0-5, 6-10, 11-20.
        {R"({"kind":"stuck","cell":{"age":1}})", {303, 302, 401}},
        {R"({"kind":"stuck","cell":{"age":2}})", {304}},
        // Neither the unowned row nor the due-soon row, though their days fall in the column.
        {R"({"kind":"stuck","cell":{"age":0}})", {301}},
        {R"({"kind":"stuck","cell":{}})", {304, 303, 302, 401, 301}},
        {R"({"kind":"stuck","cell":{"personId":8}})", {401}},
        {R"({"kind":"stuck","cell":{"personId":7,"age":1}})", {303, 302}},
        {R"({"kind":"stuck","cell":{"projects":["Mobile","Other"]}})", {401}},
        {R"({"kind":"stuck","cell":{"projects":["mobile"]}})", {}},
        {R"({"kind":"stuck","projects":[3],"cell":{"projects":["Mobile"]}})", {}},
    };
    const json::Value all = screens.answer(R"({"kind":"stuck"})");
    EXPECT_EQ(all.find("rows")->as_array()[5].find("kind")->as_string(), "dueSoon");
    EXPECT_FALSE(all.find("rows")->as_array()[5].find("stuck")->as_bool());
    for (const Case& c : cases) {
        const json::Value answer = screens.answer(c.view);
        EXPECT_EQ(ids(answer), c.rows) << c.view;
        EXPECT_EQ(answer.find("total")->as_u64(), c.rows.size()) << c.view;
        // Every row shown has its texts made, wherever the filters found it.
        for (const json::Value& row : answer.find("rows")->as_array()) {
            const std::uint64_t id = row.find("ticket")->find("id")->as_u64();
            EXPECT_EQ(row.find("ticket")->find("subject")->as_string(), fmt::format("Ticket {}", id)) << c.view;
        }
    }
    // A kept row is the board's row as written, without why-stuck facts.
    const json::Value one = screens.answer(R"({"kind":"stuck","cell":{"age":2}})");
    const json::Value& row = one.find("rows")->as_array().front();
    EXPECT_EQ(row.find("kind")->as_string(), "waiting");
    EXPECT_EQ(row.find("days")->as_u64(), 11u);
    EXPECT_EQ(row.find("because"), nullptr);
    EXPECT_EQ(row.find("ticket")->find("url")->as_string(), "https://pm.example/issues/304");
    EXPECT_FALSE(row.find("nudge")->is_null());
}

// A cell names projects as the agent was shown them at its level, or by their real names as
// Velmora's own view does; a guess at a hidden number in a name selects as any other number does.
TEST(StuckScreen, ACellNamesProjectsAsTheyWereShown) {
    Screens screens;  // level noPeople
    std::string team(kTeam);
    team.replace(team.find("[3]"), 3, "[3,4]");
    screens.team(team);
    auto named = quiet(401, kAnna, "2026-02-17");
    named.project_name = "Wdrożenie Zielinski";
    auto numbered = quiet(402, kAnna, "2026-02-17");
    numbered.project = 4;
    numbered.project_name = "Infolinia tel. 601234567";
    screens.tickets({named, numbered});
    // The Team screen shows the projects' names.
    const json::Value projects = *screens.answer(R"({"kind":"team","section":"start"})").find("projects");
    const std::string shown_named = projects.as_array()[0].find("name")->as_string();
    const std::string shown_numbered = projects.as_array()[1].find("name")->as_string();
    ASSERT_TRUE(shown_named.starts_with("Wdrożenie Person-")) << shown_named;
    ASSERT_TRUE(shown_numbered.starts_with("Infolinia tel. [phone ")) << shown_numbered;
    struct Case {
        std::string projects;
        std::vector<std::uint64_t> rows;
    };
    const Case cases[] = {
        {json::dump(json::Value(shown_named)), {401}},
        {R"("Wdrożenie Zielinski")", {401}},
        {R"("Wdrożenie Nowak")", {}},
        {R"("Wdrożenie Person-99")", {}},
        {json::dump(json::Value(shown_numbered)), {402}},
        {R"("Infolinia tel. 601234567")", {402}},
        {R"("Infolinia tel. 600000003")", {402}},
        {R"("Infolinia")", {}},
    };
    for (const Case& c : cases) {
        const json::Value answer = screens.answer(R"({"kind":"stuck","cell":{"projects":[)" + c.projects + "]}}");
        EXPECT_EQ(ids(answer), c.rows) << c.projects;
    }
}

TEST(StuckScreen, SetsTheUsersNotedRowsAside) {
    Screens screens;
    screens.level("full");  // cells of user ids: people shown
    screens.team(R"({"projects":[3],"people":[{"id":12,"name":"Ewa Lis","login":"elis"},{"id":7,"name":"Anna Nowak","login":"anowak"}]})");
    screens.tickets({quiet(301, 12, "2026-02-18"), quiet(302, 12, "2026-02-25"), quiet(303, kAnna, "2026-02-17")});
    screens.write(screens.shared() / "accepted.json",
                  R"({"version":1,"accepted":[{"issueId":301,"journalId":1},{"issueId":302,"journalId":1},{"issueId":303,"journalId":1}]})");
    // Anna's row is no row of the user's: it stays.
    const json::Value all = screens.answer(R"({"kind":"stuck"})");
    EXPECT_EQ(ids(all), (std::vector<std::uint64_t>{303}));
    EXPECT_EQ(all.find("noted")->as_u64(), 2u);
    // Every kept row noted; rows the filters drop are counted nowhere.
    EXPECT_EQ(screens.view(R"({"kind":"stuck","cell":{"personId":12}})"), R"(value {"rows":[],"more":0,"total":0,"noted":2,)" + tail());
    EXPECT_EQ(screens.view(R"({"kind":"stuck","cell":{"personId":12,"age":1}})"),
              R"(value {"rows":[],"more":0,"total":0,"noted":1,)" + tail());

    screens.write(screens.shared() / "accepted.json", "{broken");
    const std::string refused = screens.view(R"({"kind":"stuck"})");
    EXPECT_TRUE(refused.starts_with("tool error: The accepted file can't be read: ")) << refused;
}

TEST(StuckScreen, CutsAtThirtyRows) {
    Screens screens;
    screens.team(kTeam);
    std::vector<support::TicketText> tickets;
    for (std::uint64_t id = 301; id <= 331; ++id) tickets.push_back(quiet(id, kAnna, "2026-02-18"));
    screens.tickets(tickets);
    const json::Value answer = screens.answer(R"({"kind":"stuck"})");
    EXPECT_EQ(answer.find("rows")->as_array().size(), 30u);
    EXPECT_EQ(answer.find("more")->as_u64(), 1u);
    EXPECT_EQ(answer.find("total")->as_u64(), 31u);
    // Each kept row carries its texts, also the last one kept.
    EXPECT_EQ(answer.find("rows")->as_array().back().find("ticket")->find("subject")->as_string(), "Ticket 330");
    const auto files = screens.files();
    screens.answer(R"({"kind":"stuck","cell":{"age":1}})");
    EXPECT_EQ(screens.files(), files);
}

}  // namespace
