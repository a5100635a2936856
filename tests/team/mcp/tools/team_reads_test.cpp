// moved_this_week and team_load through the executable in Warsaw, with fixtures dated from the
// session's fixed today: the answers a client meets, at each privacy level, and the same bytes from the kept
// cache as from a fresh process.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/json/reader.h"
#include "core/local_zone.h"
#include "core/workdays.h"
#include "helpers/local_clock.h"
#include "session.h"
#include "team/mcp/kept_cache.h"

namespace team_mcp_tools_team_reads_test {

using testing_session::Session;
using namespace std::chrono;

// Both dates lie in 2020, so only a journal entry can place the ticket in the current week. The
// journals argument is the inside of a JSON array: entries joined by commas, without the brackets.
std::string ticket(std::uint64_t id, std::uint64_t status, std::string_view status_name, std::uint64_t assignee,
                   std::string_view journals) {
    return fmt::format(
        R"("{0}": {{"id": {0}, "project": {{"id": 1, "name": "Web"}}, "tracker": {{"id": 1, "name": "Task"}},)"
        R"( "status": {{"id": {1}, "name": "{2}"}}, "priority": {{"id": 2, "name": "Normal"}},)"
        R"( "author": {{"id": 7, "name": "Anna Nowak"}}, "assigned_to": {{"id": {3}, "name": "x"}}, "subject": "Ticket {0}",)"
        R"( "created_on": "2020-01-06T10:00:00Z", "updated_on": "2020-01-06T10:00:00Z", "journals": [{4}]}})",
        id, status, status_name, assignee, journals);
}

// Lays out the data directory that the session's calls read. Ticket 301 is Anna's, open, with its
// status changed this week; 302 is closed and was handed from Anna to Piotr this week.
struct Team : Session {
    testing_clock::Zone zone{"Europe/Warsaw"};
    workdays::Date today = *dates::parse(Session::day());  // the session's fixed today
    // This week's first second on the Warsaw clock: in the week, and never after now.
    std::string week_start;

    Team() {
        // Steps back a day at a time until Monday, and not at all when today is one.
        workdays::Date monday = today;
        while (weekday{sys_days{monday}} != Monday) monday = workdays::Date{sys_days{monday} - days{1}};
        // The day starts at local midnight, so the zone has to be set by now; as a member it is
        // constructed before this body runs.
        week_start = model::rfc3339(local_zone::day_start(monday).instant + seconds{1});
        testing_session::write(data() / "team.json", R"({"people": [{"id": 7, "name": "Anna Nowak", "login": "anowak"},)"
                                    R"( {"id": 8, "name": "Piotr Zielinski", "login": "pzielinski"}]})");
        level("full");
        const std::string started = fmt::format(
            R"({{"id": 3010, "user": {{"id": 7, "name": "Anna Nowak"}}, "notes": "Started work", "created_on": "{}",)"
            R"( "details": [{{"property": "attr", "name": "status_id", "old_value": "1", "new_value": "2"}}]}})",
            week_start);
        // This entry has no notes, so the change of assignee alone has to make the ticket count as
        // moved.
        const std::string handed = fmt::format(
            R"({{"id": 3020, "user": {{"id": 7, "name": "Anna Nowak"}}, "created_on": "{}",)"
            R"( "details": [{{"property": "attr", "name": "assigned_to_id", "old_value": "7", "new_value": "8"}}]}})",
            week_start);
        // Status 5 is not among the open ones, so 302 counts as moved this week but adds nothing
        // to Piotr's load. Anna's load is the single open ticket 301.
        testing_session::write(data() / "cache.json",
              fmt::format(R"({{"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z", "openStatusIds": [1, 2],)"
                          R"( "lookups": {{"statuses": {{"1": "New", "2": "In progress", "5": "Closed"}},)"
                          R"( "users": {{"7": "Anna Nowak", "8": "Piotr Zielinski"}}}}, "issues": {{{}, {}}}}})",
                          ticket(301, 2, "In progress", 7, started), ticket(302, 5, "Closed", 8, handed)));
        std::string recorded;
        // Counting back starts from yesterday, so today is never recorded. Five days of 2 are just
        // enough to give Anna a usual load of 2.
        for (const workdays::Date day : workdays::workdays_back(workdays::Date{sys_days{today} - days{1}}, 5)) {
            recorded += fmt::format(R"({}"{}": {{"7": 2}})", recorded.empty() ? "" : ", ", dates::format(day));
        }
        testing_session::write(data() / "loads.json", fmt::format(R"({{"version": 1, "days": {{{}}}}})", recorded));
    }

    void level(std::string_view name) { testing_session::write(data() / "agents.json", fmt::format(R"({{"level": "{}"}})", name)); }
};

TEST(TeamReads, MovedThisWeekAndTeamLoadFromTheRealToday) {
    Team team;
    const auto outcomes = team.calls({{"moved_this_week", "{}"}, {"team_load", "{}"}, {"team_load", R"({"personId":7})"}});
    // Skips the six characters of "value ", which mark a successful outcome; the rest is the JSON
    // answer.
    const auto moved = json::parse(outcomes[0].substr(6));
    ASSERT_TRUE(moved) << outcomes[0];
    EXPECT_EQ(moved->find("count")->as_u64(), 2u) << outcomes[0];
    EXPECT_EQ(json::dump(*moved->find("counts")), R"({"moved":2})");
    const json::Array& people = moved->find("people")->as_array();
    ASSERT_EQ(people.size(), 2u) << outcomes[0];
    // The journal entry holds both a note and a status change, yet gives one activity: its kind
    // comes from the change, its text from the note.
    EXPECT_EQ(json::dump(*people[0].find("tickets")->as_array()[0].find("activity")),
              fmt::format(R"([{{"at":"{}","by":"Anna Nowak","byId":7,"kind":"status","text":"Started work"}}])", team.week_start));
    // Ticket 302 is listed under Piotr, who holds it now, although Anna made the change.
    EXPECT_EQ(people[1].find("person")->as_string(), "Piotr Zielinski");
    EXPECT_EQ(outcomes[1],
              R"(value {"fetchedAt":"2025-06-11T08:00:00Z","people":[{"personId":7,"person":"Anna Nowak","room":true},)"
              R"({"personId":8,"person":"Piotr Zielinski","note":"usual load needs 5 recorded working days; 0 so far","room":null}]})");
    EXPECT_TRUE(outcomes[2].ends_with(R"("now":1,"usual":2,"overloaded":false,"room":true,"fetchedAt":"2025-06-11T08:00:00Z"})"))
        << outcomes[2];
}

TEST(TeamReads, PrivacyLevels) {
    Team team;
    team.level("noPeople");
    for (const std::string& outcome : team.calls({{"moved_this_week", "{}"}, {"team_load", "{}"}})) {
        // Without this check an error message would pass the two below, since it names nobody
        // either.
        EXPECT_TRUE(outcome.starts_with("value ")) << outcome;
        EXPECT_EQ(outcome.find("Anna"), std::string::npos) << outcome;
        EXPECT_EQ(outcome.find("Piotr"), std::string::npos) << outcome;
    }
    team.level("metadata");
    // At this level the note "Started work" must be withheld. The key itself is looked for, so an
    // empty text would fail too.
    const std::string hidden = team.call("moved_this_week", "{}");
    EXPECT_EQ(hidden.find("\"text\""), std::string::npos) << hidden;
}

TEST(TeamReads, KeptCacheAndFreshProcessAnswerAlike) {
    Team team;
    team.level("noPeople");
    // The fixture has just written its files. The wait outlasts kSettled by 200 ms, so they are
    // older than that limit when the first call reads them.
    std::this_thread::sleep_for(mcp::KeptCache::kSettled + milliseconds(200));
    const std::vector<std::pair<std::string, std::string>> tools = {{"moved_this_week", "{}"}, {"team_load", "{}"}};
    std::vector<std::pair<std::string, std::string>> twice = tools;
    // The order becomes both tools, then both again, so the repeat of call i is at i +
    // tools.size(): 0 pairs with 2, and 1 with 3.
    twice.insert(twice.end(), tools.begin(), tools.end());
    const auto kept = team.calls(twice);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_TRUE(kept[i].starts_with("value ")) << kept[i];
        // Equal bytes at noPeople also mean that each person has the same token in the repeat and
        // in a new process.
        EXPECT_EQ(kept[i + tools.size()], kept[i]) << tools[i].first << " from the kept cache";
        EXPECT_EQ(team.call(tools[i].first, tools[i].second), kept[i]) << tools[i].first << " in a fresh process";
    }
}

}  // namespace
