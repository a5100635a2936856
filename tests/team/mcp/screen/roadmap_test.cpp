// The Roadmap screen through the request handler: the columns and the headline over the whole
// roadmap, `only` as a filter of the teams by the names the agent was shown or their real names,
// the rows' texts and people by privacy level, the budget spent team by team (subtasks first,
// then rows), and the column dates from the team's sprint, stored or read off the tickets' cadence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace team_mcp_screen_roadmap_test {

using screen_fixture::Screens;
using screen_fixture::ticket;

std::string tail() { return fmt::format(R"("screen":"roadmap","fetchedAt":"{}"}})", screen_fixture::kFetchedAt); }

// Two dated columns and a later one; the second is current from Monday 2026-03-02.
constexpr std::string_view kColumns =
    R"("columns":[{"key":"s1","label":"Sprint 1","later":false},{"key":"s2","label":"Sprint 2","later":false},)"
    R"({"key":"later","label":"Later","later":true}])";

// roadmap.json with the three columns, `head` ("current":..,"anchor":..) and these rows.
std::string roadmap(std::string_view head, std::string_view rows, std::string_view teams = R"(["Core","Web"])") {
    return fmt::format(R"({{{},{},"teams":{},"rows":[{}]}})", kColumns, head, teams, rows);
}

constexpr std::string_view kCurrent = R"("current":"s2","anchor":"2026-03-02")";

// A row linked to ticket 100 with Anna as pm and somebody nobody knows as backup, and an
// unlinked row of the second team.
constexpr std::string_view kRows =
    R"({"id":"r1","team":"Core","title":"Login for Anna Nowak","info":"Asked by Piotr","ac":"Works","pm":"Anna Nowak",)"
    R"("pmBackup":"Jan Obcy","from":"s1","to":"s2","issueId":100},)"
    R"({"id":"r2","team":"Web","title":"Search","detected":true})";

// Subtasks of ticket `parent` fetched on request, as cache.json's "subtasks" member.
std::string subtasks(std::uint64_t parent, const std::vector<support::TicketText>& children) {
    std::string list;
    for (const support::TicketText& child : children) list += (list.empty() ? "" : ",") + child.json();
    return fmt::format(R"("subtasks":{{"{}":{{"issues":[{}],"fetchedAt":"2026-03-04T07:00:00Z","lastUsed":"2026-03-04T07:00:00Z"}}}})",
                       parent, list);
}

// Ticket 100 with two subtasks, Anna's and nobody's.
void linked_tickets(Screens& screens) {
    screens.tickets({ticket(100, "Login")}, subtasks(100, {ticket(101, "Form for Anna Nowak"), ticket(102, "Tests", std::nullopt)}));
}

TEST(RoadmapScreen, WithoutARoadmapShowsAnEmptyOne) {
    Screens screens;
    EXPECT_EQ(screens.view(R"({"kind":"roadmap"})"),
              R"(value {"columns":[],"headline":{"rows":0,"over":0,"unlinked":0,"done":0,"total":0,"current":null,"currentEnd":null},)"
              R"("teams":[],"rowsMore":0,)" + tail());
    screens.write(screens.data() / "roadmap.json", "{broken");
    EXPECT_EQ(screens.view(R"({"kind":"roadmap","only":["Core"]})"),
              R"(value {"columns":[],"headline":{"rows":0,"over":0,"unlinked":0,"done":0,"total":0,"current":null,"currentEnd":null},)"
              R"("teams":[],"rowsMore":0,)" + tail());
}

TEST(RoadmapScreen, ShowsColumnsHeadlineAndTeams) {
    Screens screens;
    linked_tickets(screens);
    screens.team(fmt::format(R"({{"people":{},"sprint":{{"start":"2026-01-05","weeks":2}}}})", screen_fixture::kPeople));
    screens.write(screens.data() / "roadmap.json", roadmap(kCurrent, kRows));
    const auto before = screens.files();
    EXPECT_EQ(screens.view(R"({"kind":"roadmap"})"),
              R"(value {"columns":[{"key":"s1","label":"Sprint 1","from":"2026-02-16","to":"2026-03-01","current":false},)"
              R"({"key":"s2","label":"Sprint 2","from":"2026-03-02","to":"2026-03-15","current":true},)"
              R"({"key":"later","label":"Later","from":null,"to":null,"current":false}],)"
              R"("headline":{"rows":2,"over":0,"unlinked":1,"done":0,"total":2,"current":"s2","currentEnd":"2026-03-13"},)"
              R"("teams":[{"name":"Core","rows":[{"id":"r1","title":"Login for Person-1","from":"s1","to":"s2","issueId":100,)"
              R"("state":{"kind":"onTrack"},"done":0,"total":2,"finished":null,"detected":false,)"
              R"("children":[{"id":101,"subject":"Form for Person-1","status":"In progress","done":false,"assignee":"Person-1"},)"
              R"({"id":102,"subject":"Tests","status":"In progress","done":false,"assignee":null}],"childrenMore":0,)"
              R"("info":"Asked by Person-2","ac":"Works","pm":"Person-1"}]},)"
              R"({"name":"Web","rows":[{"id":"r2","title":"Search","from":null,"to":null,"issueId":null,"state":{"kind":"unlinked"},)"
              R"("done":0,"total":0,"finished":null,"detected":true,"children":[],"childrenMore":0}]}],"rowsMore":0,)" + tail());
    EXPECT_EQ(screens.files(), before);
}

TEST(RoadmapScreen, OnlyPicksTeamsByTheirExactName) {
    Screens screens;
    linked_tickets(screens);
    screens.write(screens.data() / "roadmap.json", roadmap(kCurrent, kRows));
    const json::Value whole = screens.answer(R"({"kind":"roadmap"})");
    struct Case {
        const char* only;
        const char* teams;
    };
    const Case cases[] = {
        {R"(["Nobody"])", "[]"},
        {R"(["core"])", "[]"},
        {R"(["Core "])", "[]"},
        {R"(["Web"])", R"(["Web"])"},
        {R"(["Web","Core"])", R"(["Core","Web"])"},
    };
    for (const Case& c : cases) {
        const json::Value answer = screens.answer(fmt::format(R"({{"kind":"roadmap","only":{}}})", c.only));
        ASSERT_TRUE(answer.is_object()) << c.only;
        json::Value names = json::Value::array();
        for (const json::Value& team : answer.find("teams")->as_array()) names.push(*team.find("name"));
        EXPECT_EQ(json::dump(names), c.teams) << c.only;
        EXPECT_EQ(*answer.find("headline"), *whole.find("headline")) << c.only;
        EXPECT_EQ(*answer.find("columns"), *whole.find("columns")) << c.only;
    }
}

// `only` names a team as the agent was shown it at its level, or by its real name as Velmora's own
// description does; any other writing counts as what the guard masks it to. A guessed number in a
// team's name therefore picks the team whether or not it is the hidden number: each fixture below
// hides another number, and every writing picks the same teams in both.
TEST(RoadmapScreen, OnlyNamesTeamsAsTheyWereShown) {
    for (const std::string_view hidden : {"601234567", "512345678"}) {
        SCOPED_TRACE(hidden);
        Screens screens;  // level noPeople
        const std::string numbered = fmt::format("Infolinia tel. {}", hidden);
        screens.write(screens.data() / "roadmap.json",
                      roadmap(kCurrent,
                              fmt::format(R"x({{"id":"r1","team":"Mobile (Nowak)","title":"Offline"}},)x"
                                          R"({{"id":"r2","team":"{}","title":"Callbacks"}},)"
                                          R"({{"id":"r3","team":"Core","title":"Login"}})",
                                          numbered),
                              fmt::format(R"x(["Mobile (Nowak)","{}","Core"])x", numbered)));
        const json::Array whole = screens.answer(R"({"kind":"roadmap"})").find("teams")->as_array();
        ASSERT_EQ(whole.size(), 3u);
        const std::string shown_named = whole[0].find("name")->as_string();
        const std::string shown_numbered = whole[1].find("name")->as_string();
        ASSERT_TRUE(shown_named.starts_with("Mobile (Person-")) << shown_named;
        ASSERT_EQ(shown_numbered, "Infolinia tel. [phone 1]");
        struct Case {
            std::vector<std::string> only;
            std::vector<std::size_t> teams;  // positions in the whole roadmap
        };
        const Case cases[] = {
            {{shown_named}, {0}},
            {{"Mobile (Nowak)"}, {0}},
            {{"Mobile (Zielinski)"}, {}},
            {{"Mobile (Kowalczyk)"}, {}},
            {{"Mobile (Person-99)"}, {}},
            {{"Mobile"}, {}},
            {{shown_numbered}, {1}},
            {{"Infolinia tel. 601234567"}, {1}},
            {{"Infolinia tel. 512345678"}, {1}},
            {{"Infolinia tel. 600000003"}, {1}},
            {{"Infolinia"}, {}},
            {{"Infolinia tel. 600000003", shown_named}, {0, 1}},
            {{"Core"}, {2}},
        };
        for (const Case& c : cases) {
            json::Value only = json::Value::array();
            for (const std::string& name : c.only) only.push(json::Value(name));
            const json::Value answer = screens.answer(fmt::format(R"({{"kind":"roadmap","only":{}}})", json::dump(only)));
            ASSERT_TRUE(answer.is_object()) << json::dump(only);
            json::Value expected = json::Value::array();
            for (const std::size_t at : c.teams) expected.push(whole[at]);
            EXPECT_EQ(json::dump(*answer.find("teams")), json::dump(expected)) << json::dump(only);
        }
    }
}

TEST(RoadmapScreen, RowTextsAndPeopleFollowTheLevel) {
    Screens screens;
    linked_tickets(screens);
    screens.write(screens.data() / "roadmap.json",
                  roadmap(kCurrent, std::string(kRows) + R"(,{"id":"r3","team":"Web","title":"Empty","pm":"Jan Obcy","pmBackup":"Piotr Zielinski"})"));
    struct Case {
        const char* level;
        const char* r1;  // the keys after childrenMore
        const char* r3;
    };
    const Case cases[] = {
        // The cache knows two people named Piotr Zielinski: the name stands for both.
        {"metadata", R"({"pm":"Person-1"})", R"({"pmBackup":"Person-2/Person-3"})"},
        {"noPeople", R"({"info":"Asked by Person-2","ac":"Works","pm":"Person-1"})", R"({"pmBackup":"Person-2/Person-3"})"},
        {"full", R"({"info":"Asked by Piotr","ac":"Works","pm":"Anna Nowak","pmBackup":"Jan Obcy"})",
         R"({"pm":"Jan Obcy","pmBackup":"Piotr Zielinski"})"},
    };
    const auto after_children = [](const json::Value& row) {
        json::Value out = json::Value::object();
        bool past = false;
        for (const json::Member& member : row.as_object()) {
            if (past) out.push(member.key, member.value);
            past = past || member.key == "childrenMore";
        }
        return json::dump(out);
    };
    for (const Case& c : cases) {
        screens.level(c.level);
        const json::Value answer = screens.answer(R"({"kind":"roadmap"})");
        ASSERT_TRUE(answer.is_object()) << c.level;
        const json::Array& teams = answer.find("teams")->as_array();
        EXPECT_EQ(after_children(teams[0].find("rows")->as_array()[0]), c.r1) << c.level;
        EXPECT_EQ(after_children(teams[1].find("rows")->as_array()[1]), c.r3) << c.level;
    }
}

TEST(RoadmapScreen, CutsSubtasksAtThirty) {
    Screens screens;
    std::vector<support::TicketText> children;
    for (std::uint64_t id = 101; id <= 131; ++id) children.push_back(ticket(id));
    screens.tickets({ticket(100)}, subtasks(100, children));
    screens.write(screens.data() / "roadmap.json", roadmap(kCurrent, R"({"id":"r1","team":"Core","issueId":100})"));
    const json::Value answer = screens.answer(R"({"kind":"roadmap"})");
    ASSERT_TRUE(answer.is_object());
    const json::Value& row = answer.find("teams")->as_array()[0].find("rows")->as_array()[0];
    EXPECT_EQ(row.find("children")->as_array().size(), 30u);
    EXPECT_EQ(*row.find("childrenMore"), json::Value(1));
    EXPECT_EQ(*row.find("total"), json::Value(31));
}

TEST(RoadmapScreen, SubtasksSpendTheBudgetBeforeTheirRows) {
    Screens screens;
    // 30 subtasks of about 1 KB each: the first dozen fill the budget, leaving less than one of
    // them, so neither their own row nor the 1.2 KB row of the next team fits any more. The last
    // team's row, linked to the same ticket, keeps none of its subtasks but still fits.
    const std::string long_text(1000, 'x');
    std::vector<support::TicketText> children;
    for (std::uint64_t id = 101; id <= 130; ++id) children.push_back(ticket(id, long_text));
    screens.tickets({ticket(100)}, subtasks(100, children));
    screens.write(screens.data() / "roadmap.json",
                  roadmap(kCurrent,
                          R"({"id":"r1","team":"Big","issueId":100},{"id":"r2","team":"Big"},)"
                          R"({"id":"r3","team":"Small","title":")" + std::string(1200, 'y') + R"("},)"
                          R"({"id":"r4","team":"Late","issueId":100})",
                          R"(["Big","Small","Empty","Late"])"));
    const json::Value answer = screens.answer(R"({"kind":"roadmap"})");
    ASSERT_TRUE(answer.is_object());
    const json::Array& teams = answer.find("teams")->as_array();
    ASSERT_EQ(teams.size(), 4u);
    EXPECT_EQ(json::dump(teams[0]), R"({"name":"Big","rows":[]})");
    EXPECT_EQ(json::dump(teams[1]), R"({"name":"Small","rows":[]})");
    EXPECT_EQ(json::dump(teams[2]), R"({"name":"Empty","rows":[]})");
    const json::Array& late = teams[3].find("rows")->as_array();
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(json::dump(*late[0].find("children")), "[]");
    EXPECT_EQ(*late[0].find("childrenMore"), json::Value(30));
    EXPECT_EQ(*answer.find("rowsMore"), json::Value(3));
    EXPECT_EQ(*answer.find("headline")->find("rows"), json::Value(4));
}

TEST(RoadmapScreen, DatesNeedASprintAnAnchorAndADatedCurrentColumn) {
    const std::string kTeamSprint = fmt::format(R"({{"people":{},"sprint":{{"start":"2026-01-05","weeks":2}}}})", screen_fixture::kPeople);
    const std::string kNoSprint = fmt::format(R"({{"people":{},"projects":[1]}})", screen_fixture::kPeople);
    // The team's ticket in a sprint of two weeks from 2026-03-02: the cadence when team.json has none.
    std::string sprinted = ticket(301).json();
    sprinted.replace(sprinted.find(R"("subject")"), 9,
                     R"("easy_sprint":{"id":5,"name":"Sprint 02.03.2026 - 13.03.2026","due_date":"2026-03-13"},"subject")");
    struct Case {
        const char* what;
        std::string team;
        bool cadence;
        std::string head;
        std::string columns;   // from and to of each column
        std::string headline;  // current and currentEnd
        std::string current;   // the keys of the columns marked current
    };
    const std::string dated = R"(["2026-02-16","2026-03-01","2026-03-02","2026-03-15",null,null])";
    const std::string undated = "[null,null,null,null,null,null]";
    const Case cases[] = {
        {"stored sprint", kTeamSprint, false, std::string(kCurrent), dated, R"(["s2","2026-03-13"])", R"(["s2"])"},
        {"cadence of the team's tickets", kNoSprint, true, std::string(kCurrent), dated, R"(["s2","2026-03-13"])", R"(["s2"])"},
        {"no sprint and no cadence", kNoSprint, false, std::string(kCurrent), undated, R"(["s2",null])", R"(["s2"])"},
        {"sprints turned off", R"({"projects":[1],"noSprints":true})", true, std::string(kCurrent), undated, R"(["s2",null])", R"(["s2"])"},
        {"no anchor", kTeamSprint, false, R"("current":"s2")", undated, R"(["s2",null])", R"(["s2"])"},
        {"current a later column", kTeamSprint, false, R"("current":"later","anchor":"2026-03-02")", undated, R"(["later",null])", R"(["later"])"},
        {"current no column", kTeamSprint, false, R"("current":"s9","anchor":"2026-03-02")", undated, R"(["s9",null])", "[]"},
        {"no current", kTeamSprint, false, R"("anchor":"2026-03-02")", undated, "[null,null]", "[]"},
    };
    for (const Case& c : cases) {
        Screens screens;
        if (c.cadence) screens.cache(R"("301":)" + sprinted);
        screens.team(c.team);
        screens.write(screens.data() / "roadmap.json", roadmap(c.head, R"({"id":"r1","team":"Core"})"));
        const json::Value answer = screens.answer(R"({"kind":"roadmap"})");
        ASSERT_TRUE(answer.is_object()) << c.what;
        json::Value columns = json::Value::array();
        json::Value current = json::Value::array();
        for (const json::Value& column : answer.find("columns")->as_array()) {
            columns.push(*column.find("from"));
            columns.push(*column.find("to"));
            if (column.find("current")->as_bool()) current.push(*column.find("key"));
        }
        EXPECT_EQ(json::dump(columns), c.columns) << c.what;
        const json::Value& headline = *answer.find("headline");
        EXPECT_EQ(json::dump(json::Value::array({*headline.find("current"), *headline.find("currentEnd")})), c.headline) << c.what;
        EXPECT_EQ(json::dump(current), c.current) << c.what;
        // The Team screen of the same data shows only a stored sprint.
        if (c.cadence) {
            EXPECT_EQ(*screens.answer(R"({"kind":"team","section":"work"})").find("sprint"), json::Value()) << c.what;
        }
    }
}

}  // namespace
