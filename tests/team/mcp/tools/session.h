// Tool calls through the request handler in this process, as `vx-mcp --data D --shared S` answers
// them, in the time zone the user lives in, against a Velmora that is signed in (instance.json)
// and has synced (cache.json). Each outcome comes back as one line: "value {...}", "tool error:
// ...", or "rpc <code>: ...". What is about processes (two servers at once) starts the executable.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "scratch_dir.h"
#include "server/child.h"
#include "team/mcp/harness.h"

namespace testing_session {

inline constexpr std::string_view kZone = "Europe/Warsaw";

inline void write(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A synced ticket of the cache, as Velmora writes it.
inline std::string ticket(std::uint64_t id, std::string_view subject) {
    return fmt::format(
        R"("{0}": {{"id": {0}, "project": {{"id": 1, "name": "Web"}}, "tracker": {{"id": 1, "name": "Bug"}},)"
        R"( "status": {{"id": 1, "name": "New"}}, "priority": {{"id": 2, "name": "Normal"}},)"
        R"( "author": {{"id": 5, "name": "Anna Nowak"}}, "subject": "{1}",)"
        R"( "created_on": "2025-01-02T10:00:00Z", "updated_on": "2025-01-03T10:00:00Z"}})",
        id, subject);
}

// `count` synced tickets from id `first` on, each with the subject "Ticket <id>".
inline std::string tickets(std::uint64_t first, std::uint64_t count) {
    std::string out;
    for (std::uint64_t id = first; id < first + count; ++id) {
        if (!out.empty()) out += ",";
        out += ticket(id, "Ticket " + std::to_string(id));
    }
    return out;
}

class Session;

// proposals.json's list as stored, without each entry's "createdAt" (the wall clock's).
inline std::string stored(const Session& session);
// The ids of proposals.json's list in file order, each followed by a space.
inline std::string ids(const Session& session);

class Session {
public:
    Session() {
        std::filesystem::create_directories(data());
        std::filesystem::create_directories(shared());
        options_.arguments = {"--data", data().string(), "--shared", shared().string()};
        options_.environment = {{"HOME", (dir_ / "home").string()},
                                {"TZ", std::string(kZone)},
                                {"XDG_DATA_HOME", std::nullopt},
                                {"VX_MCP_CLIENT", std::nullopt},
                                {"VX_MCP_PENDING", std::nullopt}};
        write(shared() / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
        cache("");
    }

    std::filesystem::path data() const { return dir_ / "data"; }
    std::filesystem::path shared() const { return dir_ / "shared"; }

    // cache.json with these tickets (joined entries of `ticket`) and the lookups' users.
    void cache(std::string_view tickets, std::string_view fetched_at = "2025-06-11T08:00:00Z") {
        write(data() / "cache.json",
              fmt::format(R"({{"baseUrl": "https://tickets.example.com", "fetchedAt": "{}", "openStatusIds": [1],)"
                          R"( "lookups": {{"users": {{"5": "Anna Nowak", "6": "Piotr Zieliński"}}}},)"
                          R"( "issues": {{{}}}}})",
                          fetched_at, tickets));
    }

    // Runs the calls in order in one server process of their own (a fresh Process: no kept
    // cache, an empty vault) on the session's fixed clock; the outcome of each.
    std::vector<std::string> calls(const std::vector<std::pair<std::string, std::string>>& tools) {
        const InZone zone;
        testing_harness::Harness harness(data(), shared(), kNow);
        std::vector<std::string> outcomes;
        for (const auto& [tool, arguments] : tools) outcomes.push_back(harness.call(tool, arguments));
        return outcomes;
    }
    std::string call(const std::string& tool, const std::string& arguments) { return calls({{tool, arguments}}).front(); }

    // Runs the calls in order, each answer compared with the one expected beside it.
    void run(std::span<const testing_harness::Step> steps) {
        const InZone zone;
        testing_harness::Harness harness(data(), shared(), kNow);
        harness.run(steps);
    }

    // The session's now: Wednesday 2025-11-19, 10:00 in the user's time zone (09:00 UTC), whatever
    // the wall clock says, so that no answer depends on the day the tests run.
    static constexpr std::chrono::sys_seconds kNow{std::chrono::sys_days{std::chrono::year{2025} / 11 / 19} +
                                                   std::chrono::hours{9}};

    // The session's today, moved by `days`, as "YYYY-MM-DD".
    static std::string day(int days = 0) {
        const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(kNow) + std::chrono::days{days}};
        return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    }

    // The executable's options for this session's directories, for what is about processes.
    const Child::Options& options() const { return options_; }

private:
    // The user's time zone while the calls run, the test's own afterwards. Sessions running at
    // once on threads (two servers racing on one file) share it: the environment is changed only
    // by the first to enter and the last to leave, since setenv while another thread reads TZ
    // (getenv, localtime_r) reads freed memory.
    class InZone {
    public:
        InZone() {
            const std::lock_guard lock(mutex());
            if (inside()++ > 0) return;
            previous().reset();
            if (const char* previous_zone = std::getenv("TZ")) previous() = previous_zone;
            ::setenv("TZ", std::string(kZone).c_str(), 1);
            ::tzset();
        }
        ~InZone() {
            const std::lock_guard lock(mutex());
            if (--inside() > 0) return;
            if (previous()) ::setenv("TZ", previous()->c_str(), 1);
            else ::unsetenv("TZ");
            ::tzset();
        }
        InZone(const InZone&) = delete;
        InZone& operator=(const InZone&) = delete;

    private:
        static std::mutex& mutex() {
            static std::mutex shared;
            return shared;
        }
        static int& inside() {
            static int count = 0;
            return count;
        }
        static std::optional<std::string>& previous() {
            static std::optional<std::string> zone;
            return zone;
        }
    };

    ScratchDir dir_;
    Child::Options options_;
};

inline std::string stored(const Session& session) {
    auto file = json::parse(read(session.shared() / "proposals.json"));
    if (!file || file->find("list") == nullptr) return "unreadable";
    json::Value list = *file->find("list");
    for (json::Value& entry : list.as_array()) entry.erase("createdAt");
    return json::dump(list);
}

inline std::string ids(const Session& session) {
    auto file = json::parse(read(session.shared() / "proposals.json"));
    if (!file || file->find("list") == nullptr) return "unreadable";
    std::string out;
    for (const json::Value& entry : file->find("list")->as_array()) out += json::dump(*entry.find("id")) + " ";
    return out;
}

}  // namespace testing_session
