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
        {"notes: note texts, subjects, a teammate's and an outsider's tickets, free notes, the query",
         [](Screens& screens) {
             auto teammate = ticket(201, std::string(kMentions), screen_fixture::kAnna);
             teammate.assignee_name = "Anna Nowak";
             auto named = ticket(202, "For Piotr Zielinski", 9);  // someone else by the same name
             named.assignee_name = "Piotr Zielinski";
             screens.tickets({teammate, named});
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
             const std::string entry = R"({{"issueId":{},"addedAt":"a","subject":"{}","project":"Piotr Zielinski's","status":"New",)"
                                       R"("assignee":"{}","unavailable":false}})";
             screens.write(screens.data() / "stash.json",
                           "[" + fmt::format(fmt::runtime(entry), 202, kMentions, "Anna Nowak") + "," +
                               fmt::format(fmt::runtime(entry), 203, "Outsider", "Zofia Obca") + "]");
         },
         std::string(R"({"kind":"stash","query":")") + std::string(kMentions) + R"("})"},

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
        {"proposals: subjects, reasons and texts of the pending proposals",
         [](Screens& screens) {
             screens.tickets({ticket(201, std::string(kMentions))});
             screens.write(screens.shared() / "proposals.json",
                           fmt::format(R"({{"next":2,"list":[{{"id":1,"createdAt":"2026-03-03T08:00:00Z","source":"agent",)"
                                       R"("issueId":201,"subject":"{}","why":"{}","kind":"comment","text":"{}","masked":{{}}}}]}})",
                                       kMentions, kMentions, kMentions));
         },
         R"({"kind":"proposals","viewing":1})"},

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
