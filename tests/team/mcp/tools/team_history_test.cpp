// team_history through the request handler in Warsaw, with fixtures dated from the session's
// fixed today: eight closed rows of project 3 whose working days from creation to close are 1 to
// 8, two of them (the 8-day one among them) closed this week, and one open ticket of project 3
// older than seven working days. The same bytes from the kept cache as from a fresh process.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/workdays.h"
#include "session.h"
#include "team/mcp/kept_cache.h"

namespace team_mcp_tools_team_history_test {

using testing_session::Session;
using namespace std::chrono;

workdays::Date shifted(workdays::Date day, int by) { return workdays::Date{sys_days{day} + days{by}}; }

// The working day `n` working days before `day` (a working day itself).
workdays::Date back(workdays::Date day, std::uint32_t n) { return workdays::workdays_back(day, n + 1).back(); }

std::string row(std::uint64_t id, workdays::Date created, workdays::Date closed, std::uint64_t project = 3) {
    return fmt::format(R"({{"id":{},"assignee":7,"project":{},"created":"{}","closed":"{}"}})", id, project,
                       dates::format(created), dates::format(closed));
}

struct History : Session {
    workdays::Date today = *dates::parse(Session::day());  // a Wednesday
    workdays::Date monday = shifted(today, -2);
    workdays::Date last_week = back(monday, 3);  // a working day of an earlier week
    std::string project_name = "Web";

    History() {
        testing_session::write(data() / "team.json", R"({"people": [{"id": 7, "name": "Anna Nowak", "login": "anowak"},)"
                                                     R"( {"id": 8, "name": "Piotr Zielinski", "login": "pzielinski"}]})");
        level("full");
        cache();
        history(true, rows());
    }

    // Days 1 to 7 closed before this week, day 8 closed on Tuesday and day 1 on Monday: of the
    // first seven only the 2-day one is this week's (closed on Monday).
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (std::uint32_t n = 1; n <= 7; ++n) {
            const workdays::Date closed = n == 2 ? monday : last_week;
            out.push_back(row(500 + n, back(closed, n), closed));
        }
        out.push_back(row(508, back(shifted(monday, 1), 8), shifted(monday, 1)));
        return out;
    }

    void level(std::string_view name) { testing_session::write(data() / "agents.json", fmt::format(R"({{"level": "{}"}})", name)); }

    void history(bool fetched, const std::vector<std::string>& closed, std::string_view extra = "") {
        std::string list;
        for (const std::string& one : closed) list += (list.empty() ? "" : ",") + one;
        testing_session::write(data() / "history.json",
                               fmt::format(R"({{"version":1,{}"people":[7,8],"closed":[{}]{}}})",
                                           fetched ? fmt::format(R"("fetched_on":"{}",)", dates::format(today)) : "", list, extra));
    }

    // The open ticket 601 of project 3, created eight working days ago; `more` adds tickets.
    void cache(std::string_view more = "") {
        const std::string created = dates::format(back(today, 8)) + "T10:00:00Z";
        testing_session::write(
            data() / "cache.json",
            fmt::format(R"({{"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z", "openStatusIds": [1],)"
                        R"( "lookups": {{"users": {{"7": "Anna Nowak", "8": "Piotr Zielinski"}}}}, "issues": {{{}{}}}}})",
                        ticket(601, 3, created), more));
    }

    std::string ticket(std::uint64_t id, std::uint64_t project, const std::string& created) const {
        return fmt::format(
            R"("{0}": {{"id": {0}, "project": {{"id": {1}, "name": "{3}"}}, "tracker": {{"id": 1, "name": "Task"}},)"
            R"( "status": {{"id": 1, "name": "New"}}, "priority": {{"id": 2, "name": "Normal"}},)"
            R"( "author": {{"id": 8, "name": "Piotr Zielinski"}}, "subject": "Ticket {0}",)"
            R"( "created_on": "{2}", "updated_on": "{2}"}})",
            id, project, created, project_name);
    }
};

constexpr std::string_view kNote =
    R"("note":"Velmora has not read the team's closed tickets yet; it does on the first sync of a working day.")";
const std::string kUsual =
    R"(value {"fetchedAt":"2025-06-11T08:00:00Z","projects":[{"projectId":3,"project":"Web","medianDays":4,"p80Days":7,"closedThisWeek":2,"olderThanUsual":1}]})";
const std::string kTooFew =
    R"(value {"fetchedAt":"2025-06-11T08:00:00Z","projects":[{"projectId":3,"project":"Web","medianDays":null,"p80Days":null,"closedThisWeek":1,"olderThanUsual":null}]})";

TEST(TeamHistoryTool, UsualDaysClosesAndOlder) {
    History h;
    EXPECT_EQ(h.call("team_history", "{}"), kUsual);
    EXPECT_EQ(h.call("team_history", R"({"x":1})"), "rpc -32602: Invalid params: unknown field `x`, there are no fields");

    // Seven rows: nothing usual, the one close of this week still counted.
    std::vector<std::string> seven = h.rows();
    seven.pop_back();
    h.history(true, seven);
    EXPECT_EQ(h.call("team_history", "{}"), kTooFew);
    // The 8-day ticket open again in the cache takes its row out.
    h.history(true, h.rows());
    h.cache("," + h.ticket(508, 3, "2025-01-02T10:00:00Z"));
    EXPECT_EQ(h.call("team_history", "{}"), kTooFew);
}

TEST(TeamHistoryTool, WithoutTheClosedTicketsReadTheNoteSaysSo) {
    History h;
    h.history(false, h.rows());
    EXPECT_EQ(h.call("team_history", "{}"), kUsual.substr(0, kUsual.size() - 1) + "," + std::string(kNote) + "}");
    const std::string none = R"(value {"fetchedAt":"2025-06-11T08:00:00Z","projects":[],)" + std::string(kNote) + "}";
    std::vector<std::string> twice = h.rows();
    twice.back().insert(1, R"("id":508,)");
    h.history(true, twice);
    EXPECT_EQ(h.call("team_history", "{}"), none);
    std::filesystem::remove(h.data() / "history.json");
    EXPECT_EQ(h.call("team_history", "{}"), none);
}

TEST(TeamHistoryTool, TheLastFiftySixDaysCount) {
    History h;
    // Project 4: one row closed 56 days ago, one 57; no cached ticket names the project.
    std::vector<std::string> rows = h.rows();
    rows.push_back(row(701, shifted(h.today, -60), shifted(h.today, -56), 4));
    rows.push_back(row(702, shifted(h.today, -60), shifted(h.today, -57), 5));
    h.history(true, rows);
    const std::string answer = h.call("team_history", "{}");
    EXPECT_EQ(answer, kUsual.substr(0, kUsual.size() - 2) +
                          R"(,{"projectId":4,"project":null,"medianDays":null,"p80Days":null,"closedThisWeek":0,"olderThanUsual":null}]})");
}

TEST(TeamHistoryTool, MaskedProjectName) {
    History h;
    h.project_name = "Piotr Zielinski";
    h.cache();
    h.level("noPeople");
    const std::string answer = h.call("team_history", "{}");
    EXPECT_NE(answer.find(R"("project":"Person-)"), std::string::npos) << answer;
    EXPECT_EQ(answer.find("Piotr"), std::string::npos) << answer;
}

TEST(TeamHistoryTool, KeptCacheAndFreshProcessAnswerAlike) {
    History h;
    h.level("noPeople");
    std::this_thread::sleep_for(mcp::KeptCache::kSettled + milliseconds(200));
    const auto kept = h.calls({{"team_history", "{}"}, {"team_history", "{}"}});
    EXPECT_TRUE(kept[0].starts_with("value ")) << kept[0];
    EXPECT_EQ(kept[1], kept[0]);
    EXPECT_EQ(h.call("team_history", "{}"), kept[0]);
}

}  // namespace
