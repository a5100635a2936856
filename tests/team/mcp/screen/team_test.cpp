// The Team screen through the request handler: team.json as stored, the projects named from the
// synced cache, the same answer for every section.
#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"

namespace team_mcp_screen_team_test {

using screen_fixture::Screens;
using screen_fixture::ticket;

std::string tail() { return fmt::format(R"("screen":"team","fetchedAt":"{}"}})", screen_fixture::kFetchedAt); }

TEST(TeamScreen, ShowsTheStoredSettings) {
    Screens screens;
    auto web = ticket(301);
    web.project = 3;
    screens.tickets({web});
    screens.team(R"({"projects":[3]})");
    EXPECT_EQ(screens.view(R"({"kind":"team","section":{"look":null}})"),
              R"(value {"section":"look","projects":[{"id":3,"name":"Web"}],"backlog":[],"sprint":null,"noSprints":false,)"
              R"("waitingDays":2,"quietDays":5,"dragDays":5,)" + tail());
}

TEST(TeamScreen, NamesProjectsFromTheSyncedCacheOnly) {
    Screens screens;
    auto low = ticket(302);
    low.project = 3;
    low.project_name = "Web";
    auto high = ticket(305);
    high.project = 3;
    high.project_name = "Web renamed";
    // Project 5 only fetched on demand; project 6 nowhere.
    screens.tickets({high, low}, R"("onDemand":{"400":{"issue":)" + [] {
                                     auto fetched = ticket(400);
                                     fetched.project = 5;
                                     fetched.project_name = "Fetched";
                                     return fetched.json();
                                 }() + R"(,"fetchedAt":"2026-03-04T07:00:00Z","lastUsed":"2026-03-04T07:00:00Z"}})");
    screens.team(R"({"projects":[6,3,5],"backlog":[999,302],"sprint":{"start":"2026-01-05","weeks":2},"noSprints":true,)"
                 R"("waitingDays":4,"quietDays":6,"dragDays":7,"people":[],"showHours":false})");
    EXPECT_EQ(screens.view(R"({"kind":"team","section":"work"})"),
              R"(value {"section":"work","projects":[{"id":6,"name":null},{"id":3,"name":"Web"},{"id":5,"name":null}],)"
              R"("backlog":[999,302],"sprint":{"start":"2026-01-05","weeks":2},"noSprints":true,"waitingDays":4,"quietDays":6,)"
              R"("dragDays":7,)" + tail());
}

TEST(TeamScreen, ShowsOnlyAStoredSprint) {
    Screens screens;
    // The team's tickets in a sprint whose name gives two weeks: the cadence the Moved and Roadmap
    // screens fall back on. This screen shows team.json, which stores none.
    std::string sprinted = ticket(301).json();
    sprinted.replace(sprinted.find(R"("subject")"), 9,
                     R"("easy_sprint":{"id":5,"name":"Sprint 02.03.2026 - 13.03.2026","due_date":"2026-03-13"},"subject")");
    screens.cache(R"("301":)" + sprinted);
    screens.team(R"({"projects":[1]})");
    EXPECT_EQ(screens.view(R"({"kind":"team","section":"start"})"),
              R"(value {"section":"start","projects":[{"id":1,"name":"Web"}],"backlog":[],"sprint":null,"noSprints":false,)"
              R"("waitingDays":2,"quietDays":5,"dragDays":5,)" + tail());
    // A file that does not read is the default team, and the screen says why it shows one.
    screens.team("{broken");
    EXPECT_EQ(screens.view(R"({"kind":"team","section":"start"})"),
              R"(value {"section":"start","projects":[],"backlog":[],"sprint":null,"noSprints":false,"waitingDays":2,)"
              R"("quietDays":5,"dragDays":5,"note":"team.json can't be read: key must be a string at line 1 column 2, so )"
              R"(Velmora answers as if no team were set up.",)" + tail());
}

TEST(TeamScreen, SectionsDifferOnlyInTheirName) {
    Screens screens;
    screens.tickets({ticket(301)});
    screens.team(R"({"projects":[1,2],"backlog":[301]})");
    const std::string sections[] = {"start", "time", "people", "work", "agents", "look", "account"};
    const std::string first = screens.view(R"({"kind":"team","section":"start"})");
    for (const std::string& section : sections) {
        std::string expected = first;
        expected.replace(expected.find("\"start\""), 7, "\"" + section + "\"");
        EXPECT_EQ(screens.view(R"({"kind":"team","section":")" + section + "\"}"), expected);
    }
}

}  // namespace
