// The demo as setup.sh lays it: every date moved by the same whole number of weeks so that the last
// sync falls in the past seven days, nothing else changed; and the server run on that copy, which
// answers with ages of days, the demo's hours and the team's history while nothing under examples/
// changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "scratch_dir.h"
#include "server/child.h"
#include "team/mcp/harness.h"

namespace examples_dated_demo_test {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(VX_SOURCE_DIR) / "examples" / "demo";

// Runs the program; its exit code.
int date_demo(const fs::path& demo, const fs::path& copy, std::optional<std::string> today = std::nullopt) {
    Child::Options options;
    options.arguments = {demo.string(), copy.string()};
    if (today) options.arguments.insert(options.arguments.end(), {"--today", *today});
    Child child(VX_DATED_DEMO, options);
    child.close_input();
    return child.wait();
}

std::map<fs::path, std::string> files_under(const fs::path& root) {
    std::map<fs::path, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) out[fs::relative(entry.path(), root)] = read_text(entry.path());
    }
    return out;
}

TEST(DatedDemo, MovesEveryDateByWholeWeeksAndNothingElse) {
    ScratchDir dir;
    const std::string cache =
        R"({"fetchedAt": "2025-06-10T07:30:00Z", "issues": {"1": {"due_date": "2025-06-13", "updated_on": "2025-06-09T13:40:00+02:00", "created_on": "2025-01-07T08:00:00.5+01:00"}}})";
    const std::string roadmap =
        R"({"current": "2025-s11", "anchor": "2025-06-02", "file": "roadmap-2025.xlsx", "n": "n-2024-12-31", "odd": ["2025-02-30", "12025-06-10", "2025-06-101", "2025-s11x", "x2025-s11"]})";
    const std::string readme = "Made up. {\"protocolVersion\":\"2025-06-18\"}\n";
    write_text(dir / "demo" / "data" / "cache.json", cache);
    write_text(dir / "demo" / "data" / "roadmap.json", roadmap);
    write_text(dir / "demo" / "data" / "team.json", R"({"sprint": {"start": "2025-06-02", "weeks": 2}})");
    write_text(dir / "demo" / "README.md", readme);
    write_text(dir / "copy" / "data" / "pseudonyms.json", "from an earlier try");

    struct Case {
        std::string today;
        std::string cache;
        std::string roadmap;
    };
    const std::vector<Case> cases = {
        // 551 days after the sync: 78 weeks, and the sync lands on the Tuesday five days back. A
        // local time keeps its clock and takes Warsaw's offset of the season it lands in; the
        // sprint that started on 2 June 2025, the eleventh of that year, is the 24th of 2026.
        {"2026-12-13",
         R"({"fetchedAt": "2026-12-08T07:30:00Z", "issues": {"1": {"due_date": "2026-12-11", "updated_on": "2026-12-07T13:40:00+01:00", "created_on": "2026-07-07T08:00:00.5+02:00"}}})",
         R"({"current": "2026-s24", "anchor": "2026-11-30", "file": "roadmap-2025.xlsx", "n": "n-2026-06-30", "odd": ["2025-02-30", "12025-06-10", "2025-06-101", "2025-s11x", "x2025-s11"]})"},
        {"2025-06-10", cache, roadmap},
        // A sync dated ahead of today goes back a week; so does the team's cadence, and the
        // sprint is still the eleventh of the year.
        {"2025-06-09",
         R"({"fetchedAt": "2025-06-03T07:30:00Z", "issues": {"1": {"due_date": "2025-06-06", "updated_on": "2025-06-02T13:40:00+02:00", "created_on": "2024-12-31T08:00:00.5+01:00"}}})",
         R"({"current": "2025-s11", "anchor": "2025-05-26", "file": "roadmap-2025.xlsx", "n": "n-2024-12-24", "odd": ["2025-02-30", "12025-06-10", "2025-06-101", "2025-s11x", "x2025-s11"]})"},
        // Eight weeks on: the sprint that starts on 28 July is the 15th of 2025.
        {"2025-08-05",
         R"({"fetchedAt": "2025-08-05T07:30:00Z", "issues": {"1": {"due_date": "2025-08-08", "updated_on": "2025-08-04T13:40:00+02:00", "created_on": "2025-03-04T08:00:00.5+01:00"}}})",
         R"({"current": "2025-s15", "anchor": "2025-07-28", "file": "roadmap-2025.xlsx", "n": "n-2025-02-25", "odd": ["2025-02-30", "12025-06-10", "2025-06-101", "2025-s11x", "x2025-s11"]})"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(date_demo(dir / "demo", dir / "copy", c.today), 0) << c.today;
        EXPECT_EQ(read_text(dir / "copy" / "data" / "cache.json"), c.cache) << c.today;
        EXPECT_EQ(read_text(dir / "copy" / "data" / "roadmap.json"), c.roadmap) << c.today;
        EXPECT_EQ(read_text(dir / "copy" / "README.md"), readme) << "only the data files move";
        EXPECT_FALSE(fs::exists(dir / "copy" / "data" / "pseudonyms.json")) << "the copy is laid afresh";
    }
    EXPECT_EQ(read_text(dir / "demo" / "data" / "cache.json"), cache);

    EXPECT_NE(date_demo(dir / "missing", dir / "other"), 0);
    EXPECT_NE(date_demo(dir / "demo", dir / "other", "2025-6-1"), 0);
    EXPECT_FALSE(fs::exists(dir / "other"));
}

// Whichever day of the week the demo is laid and tried on, the team board shows someone away that
// day: the copy's sync may fall on any of the seven days up to it.
TEST(DatedDemo, TheBoardShowsSomeoneAwayOnEveryDayOfTheWeek) {
    using namespace std::chrono;
    const sys_days monday = sys_days{year{2026} / December / 14};
    for (int offset = 0; offset < 7; ++offset) {
        const sys_days today = monday + days{offset};
        const std::string day = dates::format(year_month_day{today});
        ScratchDir dir;
        ASSERT_EQ(date_demo(kDemo, dir / "demo", day), 0) << day;
        testing_harness::Harness harness(dir / "demo" / "data", dir / "demo" / "shared", today + hours{9});
        const json::Value board = harness.answer("team_stuck", "{}");
        const json::Value* rows = board.find("result") ? board.find("result")->find("structuredContent") : nullptr;
        ASSERT_TRUE(rows != nullptr && rows->find("rows") != nullptr) << day << ": " << json::dump(board);
        std::vector<std::string> away;
        for (const json::Value& row : rows->find("rows")->as_array()) {
            if (const json::Value* until = row.find("absentUntil"); until != nullptr && until->is_string()) {
                away.push_back(until->as_string());
            }
        }
        ASSERT_FALSE(away.empty()) << day << ": " << json::dump(*rows);
        for (const std::string& until : away) EXPECT_GE(until, day);
    }
}

// The server on the dated demo, at the real today: stuck ages of days, the demo's week in my_day,
// and what the server writes lands in the copy, never under examples/.
TEST(DatedDemo, TheServerAnswersOnTheDatedCopyAndLeavesTheDemoAlone) {
    const auto before = files_under(kDemo);
    ScratchDir dir;
    ASSERT_EQ(date_demo(kDemo, dir / "demo"), 0);
    const auto monday = json::parse(read_text(dir / "demo" / "data" / "my_week.json"));
    ASSERT_TRUE(monday && monday->find("monday"));

    Child::Options options;
    options.arguments = {"--data", (dir / "demo" / "data").string(), "--shared", (dir / "demo" / "shared").string()};
    options.environment = {{"HOME", (dir / "home").string()}, {"TZ", "Europe/Warsaw"}, {"VX_MCP_PENDING", std::nullopt}};
    Child child(VX_MCP_EXE, options);
    child.write(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"team_stuck","arguments":{}}})" "\n");
    child.write(R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"my_day","arguments":{"date":")" +
                monday->find("monday")->as_string() + "\"}}}\n");
    child.write(R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"name":"team_history","arguments":{}}})" "\n");
    // The Tuesday of the sync: Velmora saved the week up to that day.
    const auto monday_date = dates::parse(monday->find("monday")->as_string());
    ASSERT_TRUE(monday_date);
    const std::string tuesday = dates::format(std::chrono::year_month_day{std::chrono::sys_days{*monday_date} + std::chrono::days{1}});
    child.write(R"({"jsonrpc":"2.0","id":4,"method":"tools/call","params":{"name":"my_day","arguments":{"date":")" + tuesday +
                "\"}}}\n");
    // Each ticket the demo's README suggests has its subtask list: none waits for Velmora.
    child.write(R"({"jsonrpc":"2.0","id":5,"method":"tools/call","params":{"name":"subtasks","arguments":{"id":101}}})" "\n");
    child.write(R"({"jsonrpc":"2.0","id":6,"method":"tools/call","params":{"name":"subtasks","arguments":{"id":102}}})" "\n");
    const auto stuck = child.read_line(30);
    const auto day = child.read_line(30);
    const auto history = child.read_line(30);
    const auto synced_day = child.read_line(30);
    const auto no_subtasks = child.read_line(30);
    const auto subtasks = child.read_line(30);
    child.close_input();
    EXPECT_EQ(child.wait(), 0);
    ASSERT_TRUE(stuck && day && history && synced_day && no_subtasks && subtasks);

    const auto board = json::parse(*stuck);
    ASSERT_TRUE(board);
    const json::Value* rows = board->find("result")->find("structuredContent")->find("rows");
    ASSERT_NE(rows, nullptr) << *stuck;
    ASSERT_FALSE(rows->as_array().empty()) << *stuck;
    for (const json::Value& row : rows->as_array()) {
        const json::Value* days = row.find("days");
        if (days != nullptr && days->is_number()) {
            EXPECT_LT(days->as_double(), 60) << json::dump(row);
        }
    }
    const auto hours = json::parse(*day);
    ASSERT_TRUE(hours);
    const json::Value* shown = hours->find("result")->find("structuredContent");
    ASSERT_NE(shown, nullptr) << *day;
    ASSERT_NE(shown->find("logged"), nullptr) << *day;
    EXPECT_EQ(shown->find("logged")->as_double(), 2.0) << *day;
    const auto sync_day = json::parse(*synced_day);
    ASSERT_TRUE(sync_day);
    const json::Value* saved = sync_day->find("result")->find("structuredContent");
    ASSERT_NE(saved, nullptr) << *synced_day;
    ASSERT_TRUE(saved->find("logged")->is_number()) << *synced_day;
    EXPECT_EQ(saved->find("logged")->as_double(), 0.0) << *synced_day;
    EXPECT_TRUE(saved->find("note")->is_null() || saved->find("note")->as_string().starts_with("Hours as of")) << *synced_day;
    for (const std::string& answer : {*no_subtasks, *subtasks}) {
        const auto list = json::parse(answer);
        ASSERT_TRUE(list);
        EXPECT_NE(list->find("result")->find("structuredContent"), nullptr) << answer;
    }

    // The demo's closed-ticket history gives the team's history a named project.
    const auto flows = json::parse(*history);
    ASSERT_TRUE(flows);
    const json::Value* projects = flows->find("result")->find("structuredContent")->find("projects");
    ASSERT_NE(projects, nullptr) << *history;
    ASSERT_FALSE(projects->as_array().empty()) << *history;
    EXPECT_TRUE(projects->as_array().front().find("project")->is_string()) << *history;
    EXPECT_EQ(flows->find("result")->find("structuredContent")->find("note"), nullptr) << *history;

    EXPECT_EQ(files_under(kDemo), before) << "nothing under examples/ changes";
}

}  // namespace
