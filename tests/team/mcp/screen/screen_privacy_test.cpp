// People in every screen answer: the files a screen reads hold the teammates' names (declined too)
// and logins in every free text and person field it shows. With people masked none of them
// reaches the answer; at level full they do. Each screen adds its kinds to the table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screen_fixture.h"

namespace {

using screen_fixture::Screens;
using screen_fixture::ticket;

// The teammates' names, their declined forms and their logins.
const std::vector<std::string>& names() {
    static const std::vector<std::string> kNames = {"Anna", "Nowak", "Anny", "Nowakowi", "anowak",
                                                    "Piotr", "Zielinski", "Piotra", "Zielinskiego", "pzielinski"};
    return kNames;
}

// A text that names both teammates in the ways people write them.
constexpr std::string_view kMentions = "Anna Nowak asked Piotra Zielinskiego, cc anowak and pzielinski, for Nowakowi";

struct Case {
    std::string what;
    std::function<void(Screens&)> setup;
    std::string view;
};

const std::vector<Case>& cases() {
    // One place per kind, in index order: a screen adds its cases below its own line.
    static const std::vector<Case> kCases = {
        // stuck

        // moved

        // standup

        // history

        // roadmap

        // notes

        // stash

        // time

        // plan

        // search
        {"search: query, subjects, project names, assignees",
         [](Screens& screens) {
             auto teammate = ticket(201, std::string(kMentions), screen_fixture::kAnna);
             teammate.project_name = "Board of Anna Nowak";
             auto named = ticket(202, "For Piotr Zielinski", 9);  // someone else by the same name
             named.assignee_name = "Piotr Zielinski";
             screens.tickets({teammate, named});
         },
         std::string(R"({"kind":"search","query":")") + std::string(kMentions) + R"(","ids":[201,202]})"},

        // proposals

        // team
        {"team: project names",
         [](Screens& screens) {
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

TEST(ScreenPrivacy, NoNameReachesTheAgentUnlessPeopleAreShown) {
    for (const Case& c : cases()) {
        Screens screens;
        c.setup(screens);
        screens.level("noPeople");
        const std::string masked = screens.view(c.view);
        ASSERT_TRUE(masked.starts_with("value ")) << c.what << ": " << masked;
        for (const std::string& name : names()) EXPECT_EQ(masked.find(name), std::string::npos) << c.what << ", " << name << ": " << masked;

        screens.level("full");
        const std::string shown = screens.view(c.view);
        EXPECT_NE(shown.find("Nowak"), std::string::npos) << c.what << ": " << shown;
        EXPECT_NE(shown.find("Zielinski"), std::string::npos) << c.what << ": " << shown;
    }
}

}  // namespace
