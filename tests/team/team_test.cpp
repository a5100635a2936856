// Team settings: defaults key by key, strict values that make the whole file the default, the
// lookup of a teammate and the sprint as the team screen shows it.
#include "team/team.h"

#include <gtest/gtest.h>

#include "core/json/writer.h"
#include "core/model/cache.h"
#include "support/read_both.h"

namespace team_team_test {

using support::read_both;
using team::TeamSettings;

TEST(TeamSettings, EmptyObjectIsTheDefault) {
    const auto read = read_both<TeamSettings>("{}");
    ASSERT_TRUE(read);
    // Equality with a default object alone would still pass if a default changed, so the values
    // are also spelled out one by one below.
    EXPECT_EQ(*read, TeamSettings{});
    EXPECT_EQ(read->waiting_days, 2u);
    EXPECT_EQ(read->quiet_days, 5u);
    EXPECT_EQ(read->drag_days, 5u);
    EXPECT_TRUE(read->show_hours);
    EXPECT_FALSE(read->no_sprints);
    EXPECT_FALSE(read->sprint);
}

// One bad value refuses the whole text, so each case holds a single fault or a single unusual but
// valid value.
TEST(TeamSettings, AcceptsOnlyWellFormedValues) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // Null is fine for sprint, which may be missing, but not for numbers, switches or roles. Day
    // counts take 0 to 4294967295, the greatest unsigned 32-bit value; one more is refused. 29
    // February exists in 2024 and the 30th does not. The array form may stop early, as the
    // four-value case does, but eleven values are refused.
    const Case cases[] = {
        {R"({"sprint":null})", true},
        {R"({"sprint":{"start":"2024-01-08"}})", false},
        {R"({"sprint":{"start":"2024-02-30","weeks":2}})", false},
        {R"({"sprint":{"start":"2024-02-29","weeks":0}})", true},
        {R"({"waitingDays":-1})", false},
        {R"({"waitingDays":1.5})", false},
        {R"({"waitingDays":4294967296})", false},
        {R"({"waitingDays":0})", true},
        {R"({"waitingDays":4294967295})", true},
        {R"({"waitingDays":null})", false},
        {R"({"showHours":null})", false},
        {R"({"waitingDays":2,"waitingDays":3})", false},
        {R"({"theme":{"dark":[null]}})", true},
        {R"({"people":[{"id":7,"name":"Jan Kowalczyk"}]})", false},
        {R"({"people":[{"id":7,"name":"Jan Kowalczyk","login":"jan","roles":null}]})", false},
        {R"({"people":[{"id":7,"name":"Jan Kowalczyk","login":"jan","roles":[{"projectId":1}]}]})", false},
        {R"([[1],[],[[7,"Jan","jan"]],3])", true},
        {R"([[],[],[],2,5,5,null,true,false,[],1])", false},
        {R"({} {})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(read_both<TeamSettings>(c.text).has_value(), c.accepted) << c.text;
}

// Ids are not required to be unique, so the order in the file decides: the second person 7 is read
// but never found. Roles left out read as an empty list.
TEST(TeamSettings, PersonIsTheFirstWithTheId) {
    const auto read = read_both<TeamSettings>(
        R"({"people":[{"id":7,"name":"Jan","login":"jan"},{"id":7,"name":"Other","login":"o"},
                      {"id":8,"name":"Ewa","login":"ewa","roles":[{"projectId":2,"statusId":5}]}]})");
    ASSERT_TRUE(read);
    ASSERT_NE(read->person(7), nullptr);
    EXPECT_EQ(read->person(7)->name, "Jan");
    EXPECT_TRUE(read->person(7)->roles.empty());
    EXPECT_EQ(read->person(8)->roles, (std::vector<model::RoleRule>{{2, 5}}));
    EXPECT_EQ(read->person(9), nullptr);
}

TEST(TeamSettings, SprintAsTheTeamScreenShowsIt) {
    const auto read = read_both<TeamSettings>(R"({"sprint":{"weeks":2,"start":"2024-01-08"},"noSprints":true})");
    ASSERT_TRUE(read);
    // The keys are written in a fixed order, start first, although the text read had weeks first.
    // The sprint is still written with noSprints on, since this encodes the stored value and not
    // the resolved one.
    EXPECT_EQ(json::dump(json::encode(read->sprint)), R"({"start":"2024-01-08","weeks":2})");
    EXPECT_EQ(json::dump(json::encode(TeamSettings{}.sprint)), "null");
}

// Only the tickets of the team's projects show its rhythm; team.json's own sprint and its switch
// that turns sprints off always win.
TEST(TeamSettings, ResolvedTakesTheCadenceOfTheTeamsTicketsWhereNoneIsSet) {
    using std::chrono::March;
    // The day lies inside the sprint of the ticket below, 2 to 15 March.
    const std::chrono::year_month_day today{std::chrono::year{2026}, March, std::chrono::day{5}};
    model::Cache cache;
    model::Issue& ticket = cache.issues.append(1);
    ticket.id = 1;
    ticket.project = model::Named{4, "Web"};
    // The start day appears only in the sprint's name; the separate date is the end. 2 to 15 March
    // inclusive is 14 days, hence the two weeks in derived.
    ticket.easy_sprint = model::Sprint{7, "Sprint 02.03.2026 - 15.03.2026", "2026-03-15"};
    cache.issues.settle();
    const team::Sprint derived{std::chrono::year_month_day{std::chrono::year{2026}, March, std::chrono::day{2}}, 2};
    // Differs from derived in both start and length, so the result shows which one was taken.
    const team::Sprint own{std::chrono::year_month_day{std::chrono::year{2026}, March, std::chrono::day{4}}, 1};

    TeamSettings settings;
    settings.projects = {4};
    EXPECT_EQ(team::resolved(settings, cache, today).sprint, derived);
    settings.no_sprints = true;
    EXPECT_EQ(team::resolved(settings, cache, today).sprint, std::nullopt);
    settings.no_sprints = false;
    settings.sprint = own;
    EXPECT_EQ(team::resolved(settings, cache, today).sprint, own);
    // The team's own sprint has to go first, or it would win again and hide that a ticket of
    // project 4 says nothing about a team on project 5.
    settings.sprint.reset();
    settings.projects = {5};
    EXPECT_EQ(team::resolved(settings, cache, today).sprint, std::nullopt);
}

}  // namespace
