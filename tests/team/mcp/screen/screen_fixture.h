// on_screen through the request handler in this process, as `vx-mcp --data D --shared S` answers
// it: a Velmora signed in (instance.json) and synced (cache.json), a team of two in team.json, the
// privacy level noPeople unless a test sets another, Warsaw's time zone and a fixed now
// (Wednesday 2026-03-04, 10:00 local), so no answer depends on the day the tests run.
//
//   screen_fixture::Screens screens;
//   screens.tickets({support::TicketText(201).with(&support::TicketText::subject, std::string("Login"))});
//   EXPECT_EQ(screens.view(R"({"kind":"search","ids":[201]})"), R"(value {"query":"",...})");
//
// Each call of `on_screen`, `view` or `calls` runs in a fresh process (an empty vault, no kept
// cache); `calls` runs several in one.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "helpers/file_text.h"
#include "helpers/local_clock.h"
#include "scratch_dir.h"
#include "support/cache_text.h"
#include "team/mcp/harness.h"

namespace screen_fixture {

namespace fs = std::filesystem;

// The teammates of team.json: Anna Nowak (7, login "anowak") and Piotr Zielinski (8, "pzielinski").
inline constexpr std::uint64_t kAnna = 7;
inline constexpr std::uint64_t kPiotr = 8;
inline constexpr std::string_view kPeople =
    R"([{"id":7,"name":"Anna Nowak","login":"anowak"},{"id":8,"name":"Piotr Zielinski","login":"pzielinski"}])";

// The fixed now: Wednesday 2026-03-04, 09:00 UTC (10:00 in Warsaw).
inline constexpr std::chrono::sys_seconds kNow{std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{9}};
inline constexpr std::string_view kFetchedAt = "2026-03-04T08:00:00Z";

class Screens {
public:
    Screens() {
        fs::create_directories(data());
        fs::create_directories(shared());
        testing_files::write_text(shared() / "instance.json", R"({"url":"https://pm.example","kind":"easy8"})");
        team(fmt::format(R"({{"people":{}}})", kPeople));
        tickets({});
    }

    fs::path data() const { return dir_ / "data"; }
    fs::path shared() const { return dir_ / "shared"; }

    void write(const fs::path& path, std::string_view text) const { testing_files::write_text(path, text); }
    // team.json whole.
    void team(std::string_view text) const { write(data() / "team.json", text); }
    // agents.json's privacy level: "full", "noPeople" or "metadata".
    void level(std::string_view name) const { write(data() / "agents.json", fmt::format(R"({{"level":"{}"}})", name)); }

    // cache.json with these synced tickets, the user (Ewa Lis, 12) and the lookups' users; `extra`
    // is added as further keys ("key": value, ...).
    void tickets(const std::vector<support::TicketText>& tickets, std::string_view extra = "") const {
        std::string issues;
        for (const support::TicketText& ticket : tickets) {
            if (!issues.empty()) issues += ",";
            issues += fmt::format(R"("{}":{})", ticket.id, ticket.json());
        }
        cache(issues, extra);
    }
    // The same with the members of "issues" given as JSON text.
    void cache(std::string_view issues, std::string_view extra = "") const {
        write(data() / "cache.json",
              fmt::format(R"({{"baseUrl":"https://pm.example","fetchedAt":"{}","openStatusIds":[1],)"
                          R"("me":{{"id":12,"login":"elis","name":"Ewa Lis"}},)"
                          R"("lookups":{{"users":{{"7":"Anna Nowak","8":"Piotr Zielinski","9":"Piotr Zielinski","12":"Ewa Lis","30":"Marek Wolny"}},)"
                          R"("issue_people":[7,8,9,12,30]}},"issues":{{{}}}{}{}}})",
                          kFetchedAt, issues, extra.empty() ? "" : ",", extra));
    }

    // One tools/call of on_screen with these arguments, as one line: "value {...}", "tool error:
    // ...", or "rpc <code>: ...".
    std::string on_screen(std::string_view arguments) const { return calls({std::string(arguments)}).front(); }
    // The same with {"view": view}.
    std::string view(std::string_view view) const { return on_screen(fmt::format(R"({{"view":{}}})", view)); }
    // The answer's structured value for {"view": view}; null when the call gave none.
    json::Value answer(std::string_view view) const {
        const testing_clock::Zone zone(testing_clock::kWarsaw);
        testing_harness::Harness harness(data(), shared(), kNow);
        const json::Value whole = harness.answer("on_screen", fmt::format(R"({{"view":{}}})", view));
        const json::Value* result = whole.find("result");
        const json::Value* value = result ? result->find("structuredContent") : nullptr;
        return value ? *value : json::Value();
    }
    // Several calls of on_screen in one process, in order.
    std::vector<std::string> calls(const std::vector<std::string>& arguments) const {
        const testing_clock::Zone zone(testing_clock::kWarsaw);
        testing_harness::Harness harness(data(), shared(), kNow);
        std::vector<std::string> out;
        for (const std::string& given : arguments) out.push_back(harness.call("on_screen", given));
        return out;
    }

    // Every file of both directories but pseudonyms.json, its mark and its lock, by path, with its bytes: what a screen
    // call must leave as it found it.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const fs::path& dir : {data(), shared()}) {
            for (const auto& entry : fs::recursive_directory_iterator(dir)) {
                const fs::path name = entry.path().filename();
                if (!entry.is_regular_file() || name == "pseudonyms.json" || name == "pseudonyms.high" ||
                    name == "pseudonyms.lock") {
                    continue;
                }
                std::ifstream in(entry.path(), std::ios::binary);
                out[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return out;
    }

private:
    ScratchDir dir_;
};

// A synced ticket of project 1 "Web" with this subject (Anna's unless `assignee` says otherwise).
inline support::TicketText ticket(std::uint64_t id, std::string subject = "", std::optional<std::uint64_t> assignee = kAnna) {
    support::TicketText out(id);
    out.subject = std::move(subject);
    out.project_name = "Web";
    out.assignee = assignee;
    return out;
}

}  // namespace screen_fixture
