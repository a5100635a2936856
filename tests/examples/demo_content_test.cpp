// The dated demo shows what every tool and every screen is for: each call the demo's README
// suggests (its calls and its heredoc of screens), and one call of each tool it leaves out, answers
// at the demo's privacy level with rows, people, weeks and figures, not with empty lists and nulls.
// One server process answers all of it, so the check stays cheap in the sanitizer build too.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "scratch_dir.h"
#include "server/child.h"

namespace examples_demo_content_test {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(VX_SOURCE_DIR) / "examples" / "demo";

// The value at a dotted path ("sprint.openRows"); null when a step is missing.
const json::Value* at_path(const json::Value& value, std::string_view path) {
    const json::Value* here = &value;
    while (here != nullptr && !path.empty()) {
        const std::size_t dot = path.find('.');
        here = here->find(path.substr(0, dot));
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return here;
}

bool has_content(const json::Value* value) {
    if (value == nullptr || value->is_null()) return false;
    if (value->is_array()) return !value->as_array().empty();
    if (value->is_object()) return !value->as_object().empty();
    if (value->is_string()) return !value->as_string().empty();
    return true;
}

// The request lines of the README: the calls after `initialize` and the screens of the heredoc,
// with the heredoc's Monday filled in.
std::vector<std::string> readme_calls(const std::string& monday) {
    std::vector<std::string> out;
    std::istringstream readme(read_text(kDemo / "README.md"));
    std::string line;
    while (std::getline(readme, line)) {
        const std::size_t start = line.find("{\"jsonrpc\"");
        if (start == std::string::npos || line.find("\"tools/call\"") == std::string::npos) continue;
        line = line.substr(start);
        for (std::size_t at; (at = line.find("$monday")) != std::string::npos;) line.replace(at, 7, monday);
        out.push_back(line);
    }
    return out;
}

std::string call(std::string_view tool, std::string_view arguments) {
    return R"({"jsonrpc":"2.0","method":"tools/call","params":{"name":")" + std::string(tool) +
           R"(","arguments":)" + std::string(arguments) + "}}";
}

// What each answer must hold: by tool, or for on_screen by the view's kind.
const std::map<std::string, std::vector<std::string>, std::less<>> kContent = {
    {"my_tickets", {"tickets"}},
    {"team_stuck", {"rows"}},
    {"my_day", {"day", "usualDay", "updatedAt"}},
    {"search_tickets", {"tickets"}},
    {"ticket", {"ticket", "comments"}},
    {"subtasks", {"subtasks"}},
    {"team_load", {"people"}},
    {"team_history", {"projects"}},
    {"moved_this_week", {"people", "counts"}},
    {"my_notes", {"notes"}},
    {"proposals", {"proposals", "history", "hoursRatio", "estimateRatio"}},
    {"person", {"person", "load"}},
    {"stuck", {"rows"}},
    {"moved", {"people", "counts"}},
    {"standup", {"person", "stuck"}},
    {"history", {"usual", "older", "weeks", "projects", "sprint", "sprint.openRows", "idle"}},
    {"roadmap", {"columns", "teams", "headline"}},
    {"notes", {"notes"}},
    {"stash", {"reminders", "saved"}},
    {"time", {"entries"}},
    {"plan", {"entries"}},
    {"search", {"tickets"}},
    {"team", {"projects", "sprint"}},
};

struct Session {
    Child& child;
    std::vector<std::string> asked;
    int next = 1;

    // Sends the call with an id of its own and returns its answer's result.
    json::Value answer(std::string line) {
        auto request = json::parse(line);
        EXPECT_TRUE(request) << line;
        if (!request) return json::Value();
        request->set("id", json::Value(static_cast<std::uint64_t>(next++)));
        line = json::dump(*request);
        child.write(line + "\n");
        const auto reply = child.read_line(60);
        EXPECT_TRUE(reply) << line;
        if (!reply) return json::Value();
        const auto parsed = json::parse(*reply);
        EXPECT_TRUE(parsed) << *reply;
        if (!parsed) return json::Value();
        const json::Value* result = parsed->find("result");
        EXPECT_TRUE(result != nullptr && result->find("isError") == nullptr) << line << "\n" << *reply;
        const json::Value* shown = result == nullptr ? nullptr : result->find("structuredContent");
        return shown == nullptr ? json::Value() : *shown;
    }

    // Sends the call and checks the keys its tool or screen must fill; the answer.
    json::Value checked(const std::string& line) {
        const json::Value shown = answer(line);
        const auto request = json::parse(line);
        const json::Value* params = request ? request->find("params") : nullptr;
        std::string what = params != nullptr && params->find("name") ? params->find("name")->as_string() : "";
        const json::Value* kind = params != nullptr ? at_path(*params, "arguments.view.kind") : nullptr;
        if (kind != nullptr) what = kind->as_string();
        const auto keys = kContent.find(what);
        if (keys != kContent.end()) {
            for (const std::string& key : keys->second) {
                EXPECT_TRUE(has_content(at_path(shown, key))) << what << " answers no " << key << ": " << json::dump(shown);
            }
        } else if (what.starts_with("propose_") || what.ends_with("_proposal")) {
            EXPECT_TRUE(has_content(shown.find("id"))) << line << "\n" << json::dump(shown);
            EXPECT_TRUE(has_content(shown.find("message"))) << line << "\n" << json::dump(shown);
        } else {
            ADD_FAILURE() << "no content to check for " << what;
        }
        asked.push_back(kind != nullptr ? "on_screen " + what : what);
        return shown;
    }
};

// The pseudonym the server gave a user id, from the data directory's pseudonyms.json.
std::string pseudonym(const fs::path& data, std::uint64_t user) {
    const auto file = json::parse(read_text(data / "pseudonyms.json"));
    const json::Value* number = file ? at_path(*file, "ids." + std::to_string(user)) : nullptr;
    return number != nullptr && number->is_number() ? "Person-" + std::to_string(number->as_u64()) : "";
}

TEST(DatedDemo, EveryToolAndScreenAnswersWithContent) {
    ScratchDir dir;
    {
        Child::Options options;
        options.arguments = {kDemo.string(), (dir / "demo").string()};
        Child lay(VX_DATED_DEMO, options);
        lay.close_input();
        ASSERT_EQ(lay.wait(), 0);
    }
    const fs::path data = dir / "demo" / "data";
    const auto week = json::parse(read_text(data / "my_week.json"));
    ASSERT_TRUE(week && week->find("monday"));
    const std::string monday = week->find("monday")->as_string();
    const auto monday_date = dates::parse(monday);
    ASSERT_TRUE(monday_date);
    // A day two weeks after the demo's week lies ahead of today whenever the demo is laid.
    const std::string ahead = dates::format(std::chrono::year_month_day{std::chrono::sys_days{*monday_date} + std::chrono::days{14}});

    Child::Options options;
    options.arguments = {"--data", data.string(), "--shared", (dir / "demo" / "shared").string()};
    options.environment = {{"HOME", (dir / "home").string()}, {"TZ", "Europe/Warsaw"}, {"VX_MCP_PENDING", std::nullopt}};
    Child child(VX_MCP_EXE, options);
    Session session{child, {}, 1};

    const std::vector<std::string> readme = readme_calls(monday);
    ASSERT_GE(readme.size(), 20u);
    for (const std::string& line : readme) session.checked(line);

    // The demo's saved week has the hours logged on its Monday; the notes are the user's own.
    EXPECT_EQ(session.checked(call("my_day", R"({"date":")" + monday + "\"}")).find("logged")->as_double(), 2.0);
    session.checked(call("my_notes", "{}"));

    // The people the README leaves out: a teammate, one who is away, and someone off the team who
    // only wrote and commented on the team's tickets.
    const std::string james = pseudonym(data, 5);
    const std::string emily = pseudonym(data, 12);
    const std::string tomasz = pseudonym(data, 30);
    ASSERT_FALSE(james.empty() || emily.empty() || tomasz.empty()) << read_text(data / "pseudonyms.json");
    EXPECT_TRUE(has_content(session.checked(call("person", R"({"personId":")" + james + "\"}")).find("tickets")));
    EXPECT_TRUE(has_content(session.checked(call("person", R"({"personId":")" + emily + "\"}")).find("absent")));
    const json::Value outside = session.checked(call("person", R"({"personId":")" + tomasz + "\"}"));
    EXPECT_FALSE(outside.find("onTeam")->as_bool());
    EXPECT_TRUE(has_content(outside.find("involved"))) << json::dump(outside);

    // The tools the README leaves out, each proposing what the demo's story suggests.
    const std::vector<std::string> proposals = {
        call("propose_log_time", R"({"issueId":101,"hours":1.5,"comment":"Analiza logów IdP","spentOn":")" + monday +
                                     R"(","why":"The user said so"})"),
        call("propose_estimate", R"({"issueId":109,"hours":4,"why":"Similar tickets took half a day"})"),
        call("propose_story_points", R"({"issueId":108,"points":3,"why":"Like the other filters"})"),
        call("propose_hand_off", R"({"issueId":108,"assigneeId":")" + james + R"(","why":"They wrote the export"})"),
        call("propose_nudge", R"({"issueId":104,"personId":")" + pseudonym(data, 21) +
                                  R"(","text":"#104: is the new certificate in yet?","why":"It blocks #101"})"),
        call("propose_reminder", R"({"issueId":109,"at":")" + ahead + R"(T09:00","why":"Apple answers within two weeks"})"),
        call("propose_note", R"({"issueId":103,"text":"Galaxy A54, orientacja zablokowana.","why":"From the comment"})"),
        call("propose_quiet", R"({"issueId":109,"why":"Waiting for Apple"})"),
        call("propose_issue", R"({"issueId":101,"title":"Alert before the IdP certificate expires","why":"So it does not happen again"})"),
        call("propose_field", R"({"issueId":108,"field":"due","value":")" + ahead + R"(","why":"Accounting asked"})"),
        call("propose_roadmap", R"({"rowId":"idp-cert","change":{"kind":"edit","field":"info","value":"Certificate ordered"},"why":"From the ticket"})"),
        call("revise_proposal", R"({"id":1,"text":"The signing certificate expired; a new one is ordered.","why":"Shorter"})"),
        call("withdraw_proposal", R"({"id":2})"),
    };
    for (const std::string& line : proposals) session.checked(line);

    // My plan fills its free slots from the learned ranking.
    const json::Value plan = session.answer(call("on_screen", R"({"view":{"kind":"plan"}})"));
    bool filled = false;
    for (const json::Value& entry : plan.find("entries")->as_array()) filled = filled || entry.find("kind")->as_string() == "fill";
    EXPECT_TRUE(filled) << json::dump(plan);

    child.close_input();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.errors(), "");

    // Every tool of the catalogue and every screen kind was asked.
    std::vector<std::string> kinds = session.asked;
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    EXPECT_EQ(kinds.size(), 26u + 12u) << "every tool but on_screen, and the twelve screens";
}

}  // namespace examples_demo_content_test
