// What the tests of the proposal tools share: a cache.json with the lookups and tickets each test
// names, the proposals the server stored (each without its createdAt, which the clock sets), and
// two servers run at once against the same directories.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "team/mcp/tools/session.h"

namespace testing_proposing {

using testing_session::Session;

// A synced ticket of project 1 "Web", status 1 "New", priority 2 "Normal", with `extra` members
// (", "-joined JSON members such as R"("parent": {"id": 5})") after the required ones.
inline std::string ticket(std::uint64_t id, std::string_view subject, std::string_view extra = "") {
    return fmt::format(
        R"("{0}": {{"id": {0}, "project": {{"id": 1, "name": "Web"}}, "tracker": {{"id": 1, "name": "Bug"}},)"
        R"( "status": {{"id": 1, "name": "New"}}, "priority": {{"id": 2, "name": "Normal"}},)"
        R"( "author": {{"id": 5, "name": "Anna Nowak"}}, "subject": "{1}",)"
        R"( "created_on": "2025-01-02T10:00:00Z", "updated_on": "2025-01-03T10:00:00Z"{2}{3}}})",
        id, subject, extra.empty() ? "" : ", ", extra);
}

// cache.json with these tickets, the user 5 Anna Nowak and 6 Piotr Zieliński, statuses 1 New,
// 2 In progress, 3 Closed, priorities 1 Low, 2 Normal, 3 High, and `extra` top-level members.
inline void cache(Session& session, std::string_view tickets, std::string_view extra = "") {
    testing_session::write(
        session.data() / "cache.json",
        fmt::format(R"({{"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z",)"
                    R"( "openStatusIds": [1, 2], "me": {{"id": 9, "login": "me", "name": "Ewa Kowal"}},)"
                    R"( "lookups": {{"users": {{"5": "Anna Nowak", "6": "Piotr Zieliński", "9": "Ewa Kowal"}},)"
                    R"( "statuses": {{"1": "New", "2": "In progress", "3": "Closed"}},)"
                    R"( "priorities": {{"1": "Low", "2": "Normal", "3": "High"}}}},)"
                    R"( "issues": {{{}}}{}{}}})",
                    tickets, extra.empty() ? "" : ", ", extra));
}

// The privacy level of agents.json.
inline void level(Session& session, std::string_view level) {
    testing_session::write(session.data() / "agents.json", fmt::format(R"({{"level": "{}"}})", level));
}

// The stored proposals in file order, each written out without "createdAt".
inline std::vector<std::string> entries(const Session& session) {
    std::vector<std::string> out;
    const auto list = json::parse(testing_session::stored(session));
    if (!list || !list->is_array()) return out;
    for (const json::Value& entry : list->as_array()) out.push_back(json::dump(entry));
    return out;
}

// The tools/call line of one request.
inline std::string request(int id, std::string_view tool, std::string_view arguments) {
    return fmt::format(R"({{"jsonrpc":"2.0","id":{},"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})", id,
                       tool, arguments) +
           "\n";
}

// Two servers on the session's directories, each sent its requests all at once so that their
// writes of proposals.json overlap; every answer line of both, in order.
inline std::vector<std::string> at_once(const Session& session, const std::vector<std::string>& first,
                                        const std::vector<std::string>& second) {
    Child::Options options;
    options.arguments = {"--data", session.data().string(), "--shared", session.shared().string()};
    options.environment = {{"TZ", std::string(testing_session::kZone)},
                           {"XDG_DATA_HOME", std::nullopt},
                           {"VX_MCP_CLIENT", std::nullopt},
                           {"VX_MCP_PENDING", std::nullopt}};
    Child one(VX_MCP_EXE, options);
    Child two(VX_MCP_EXE, options);
    std::string lines_one, lines_two;
    for (const std::string& line : first) lines_one += line;
    for (const std::string& line : second) lines_two += line;
    one.write(lines_one);
    two.write(lines_two);
    std::vector<std::string> answers;
    for (std::size_t i = 0; i < first.size(); ++i) answers.push_back(one.read_line(60).value_or("no answer"));
    for (std::size_t i = 0; i < second.size(); ++i) answers.push_back(two.read_line(60).value_or("no answer"));
    one.close_input();
    two.close_input();
    one.wait();
    two.wait();
    return answers;
}

// The answer of a proposal stored on the fixtures' sync.
inline std::string answer(int id, bool replaced) {
    return fmt::format(R"(value {{"fetchedAt":"2025-06-11T08:00:00Z","id":{},"replaced":{},)"
                       R"("message":"Waiting for the user in Velmora."}})",
                       id, replaced);
}

}  // namespace testing_proposing
