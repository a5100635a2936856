// What the benchmarks that time the guard through the server executable share: Velmora's files
// around a cache of tickets, a ticket's JSON (its text in the subject, the description or a
// journal's note), the calls over the pipe, and the server process's peak memory.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "bench_files.h"
#include "../tests/server/child.h"
#include "core/json/writer.h"
#include "team/mcp/kept_cache.h"

namespace ticket_server {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Who a ticket is assigned to: nobody, the user, or a teammate.
enum class Assigned : std::uint8_t { Nobody, User, Teammate };

// A ticket of the subject and description given (and one journal holding `note`, when there is
// one), each ticket changed at a minute of its own.
inline std::string ticket(std::size_t id, const std::string& subject, const std::string& description,
                          Assigned assigned = Assigned::Nobody, const std::string& note = "") {
    const std::string_view assignee = assigned == Assigned::User       ? R"("assigned_to":{"id":3,"name":"Agnieszka Nowak"},)"
                                      : assigned == Assigned::Teammate ? R"("assigned_to":{"id":5,"name":"James Smith"},)"
                                                                       : "";
    const std::string journals =
        note.empty() ? ""
                     : fmt::format(R"(,"journals":[{{"id":{},"user":{{"id":12,"name":"Emily Brown"}},"notes":{},)"
                                   R"("private_notes":false,"created_on":"2024-02-06T08:00:00Z","details":[]}}])",
                                   id * 10 + 1, json::dump(json::Value(note)));
    return fmt::format(
        R"({{"id":{0},"project":{{"id":1,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},"status":{{"id":1,"name":"New"}},)"
        R"("priority":{{"id":2,"name":"Normal"}},"author":{{"id":12,"name":"Emily Brown"}},{3}"subject":{1},"description":{2},)"
        R"("created_on":"2024-02-05T09:00:00Z","updated_on":"2024-02-06T{4:02}:{5:02}:00Z"{6}}})",
        id, json::dump(json::Value(subject)), json::dump(json::Value(description)), assignee, id / 60 % 24, id % 60,
        journals);
}

inline bool keep_files = false;

// Velmora's files around a cache's tickets (the members of "issues", each "id":{ticket}), at
// level noPeople; ticket `warm` is a short one a process reads first.
struct Files {
    fs::path dir;
    Files(std::string_view name, const std::string& issues, std::size_t warm = 1)
        : dir(fs::temp_directory_path() / fmt::format("vx-bench-guard-{}-{}", ::getpid(), name)) {
        using bench_files::write;
        write(dir / "data" / "agents.json", R"({"level":"noPeople"})");
        write(dir / "data" / "team.json",
              R"({"people":[{"id":3,"name":"Agnieszka Nowak","login":"anowak"},{"id":5,"name":"James Smith","login":"jsmith"},)"
              R"({"id":8,"name":"Katarzyna Wiśniewska","login":"kwisniewska"},{"id":12,"name":"Emily Brown","login":"ebrown"},)"
              R"({"id":21,"name":"Paweł Zieliński","login":"pzielinski"}]})");
        write(dir / "shared" / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
        write(dir / "data" / "cache.json",
              R"({"baseUrl":"https://tickets.example.com","fetchedAt":"2026-03-02T08:00:00Z","openStatusIds":[1],"issues":{)" +
                  fmt::format(R"("{}":{},)", warm, ticket(warm, "Short ticket by Agnieszka Nowak. pw: zorblatek", "Short ticket by Agnieszka Nowak. pw: zorblatek")) +
                  issues +
                  R"(},"me":{"id":3,"login":"anowak","name":"Agnieszka Nowak"},)"
                  R"("lookups":{"users":{"3":"Agnieszka Nowak","5":"James Smith","8":"Katarzyna Wiśniewska","12":"Emily Brown",)"
                  R"("21":"Paweł Zieliński"},"members":{"1":[3,5,8,12,21]},"issue_people":[3,5,8,12,21]}})");
        // A cache.json younger than this may still be being written: the server waits for it.
        std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    }
    ~Files() {
        if (!keep_files) fs::remove_all(dir);
    }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    Child::Options options() const {
        Child::Options options;
        options.arguments = {"--data", (dir / "data").string(), "--shared", (dir / "shared").string()};
        options.environment = {{"HOME", (dir / "home").string()}, {"XDG_DATA_HOME", std::nullopt}};
        return options;
    }
};

inline int call_id = 0;

// One tool call over the pipe, in seconds; negative when the answer is no result, or does not hold
// `holds`.
inline double call_tool(Child& child, std::string_view tool, std::string_view arguments, std::string_view holds = "") {
    const std::string line =
        fmt::format(R"({{"jsonrpc":"2.0","id":{},"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})", ++call_id,
                    tool, arguments) +
        "\n";
    const auto start = Clock::now();
    child.write(line);
    const std::optional<std::string> answer = child.read_line(600);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    if (!answer || answer->find(R"("result")") == std::string::npos || answer->find(R"("isError":true)") != std::string::npos ||
        answer->find(holds) == std::string::npos) {
        std::fprintf(stderr, "%.*s %.*s failed: %.300s\n", static_cast<int>(tool.size()), tool.data(),
                     static_cast<int>(arguments.size()), arguments.data(), answer ? answer->c_str() : "(no answer)");
        return -1;
    }
    return took;
}

inline double read_ticket(Child& child, std::size_t id) { return call_tool(child, "ticket", fmt::format(R"({{"id":{}}})", id)); }

inline void handshake(Child& child) {
    child.write(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},"clientInfo":{"name":"bench","version":"0"}}})"
                "\n");
    child.read_line(60);
    child.write(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"
                "\n");
}

// The most memory the process has held resident so far, in megabytes (0 when it cannot be read).
inline double peak_megabytes(const Child& child) {
    std::ifstream status(fmt::format("/proc/{}/status", child.pid()));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

}  // namespace ticket_server
