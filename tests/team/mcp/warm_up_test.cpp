// The warm-up as a client meets it, through the executable: a call that comes while the process is
// still building what it builds at its start answers exactly as a call after, and a process whose
// client leaves before any call ends at once, with its answers written and nothing on standard
// error.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "team/mcp/tools/shape_tickets.h"
#include "team/mcp/velmora.h"

namespace team_mcp_warm_up_test {

using namespace std::chrono_literals;

// A text that takes a call through the guard's rule sets, its dictionaries and its name tables: a
// teammate's name declined, a login, a labelled password, a plain word after a label written
// without its Polish marks, a phone number, a cloud key and a link with a password.
const std::string kText =
    "Katarzynie Wiśniewskiej (kwisniewska) nie działają faktury. Hasło: Zx9!qwerty1, pin: dziala, "
    "tel. +48 601 234 567, klucz AKIAIOSFODNN7EXAMPLE, https://jan:tajne@example.com/x?token=abc123";

// Velmora's files for a team of two, at level noPeople, with two tickets holding the text, settled
// so that the server reads the cache ahead of its first call.
void lay(testing_velmora::Velmora& velmora) {
    testing_files::write_text(velmora.data() / "agents.json", R"({"level":"noPeople"})");
    testing_files::write_text(velmora.data() / "lang.json", R"({"lang":"pl"})");
    testing_files::write_text(velmora.data() / "team.json",
                              R"({"people":[{"id":5,"name":"Anna Kowalska","login":"akowalska"},)"
                              R"({"id":8,"name":"Katarzyna Wiśniewska","login":"kwisniewska"}]})");
    velmora.cache(testing_velmora::cache_json(
        "{" + shape_tickets::issues({kText, "Faktura za " + kText}, 100) + "}",
        R"("me":{"id":5,"login":"akowalska","name":"Anna Kowalska"},"openStatusIds":[1],)"
        R"("lookups":{"users":{"5":"Anna Kowalska","8":"Katarzyna Wiśniewska"},"members":{"1":[5,8]},"issue_people":[5,8]})"));
    std::this_thread::sleep_for(2200ms);
}

Child start(const testing_velmora::Velmora& velmora) {
    Child::Options options;
    options.arguments = {"--data", velmora.data().string(), "--shared", velmora.shared().string()};
    options.environment = {{"HOME", (velmora.data().parent_path() / "home").string()},
                           {"XDG_DATA_HOME", std::nullopt},
                           {"VX_MCP_CLIENT", std::nullopt},
                           {"VX_MCP_PENDING", std::nullopt}};
    return Child(VX_MCP_EXE, options);
}

const std::vector<std::pair<std::string, std::string>> kCalls = {
    {"ticket", R"({"id":100})"},
    {"search_tickets", R"({"query":"faktury"})"},
    {"my_tickets", "{}"},
};

// Each of kCalls once, in order: the result of each, as JSON text.
std::vector<std::string> results(Child& child) {
    std::vector<std::string> out;
    for (const auto& [tool, arguments] : kCalls) {
        child.write(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":")" + tool + R"(","arguments":)" + arguments +
                    "}}\n");
        const std::optional<std::string> line = child.read_line(60);
        std::string shown = "no result: " + line.value_or("none");
        if (line) {
            if (const auto parsed = json::parse(*line); parsed && parsed->find("result")) shown = json::dump(*parsed->find("result"));
        }
        out.push_back(std::move(shown));
    }
    return out;
}

TEST(WarmUp, ACallDuringTheWarmUpAnswersAsOneAfterIt) {
    testing_velmora::Velmora velmora;
    lay(velmora);
    Child at_once = start(velmora);
    const std::vector<std::string> first = results(at_once);
    ASSERT_EQ(first.size(), kCalls.size());
    for (const std::string& result : first) {
        EXPECT_EQ(result.find("no result"), std::string::npos) << result;
        EXPECT_EQ(result.find("Wiśniewsk"), std::string::npos) << result;
        EXPECT_EQ(result.find("Zx9!qwerty1"), std::string::npos) << result;
        EXPECT_EQ(result.find("601 234 567"), std::string::npos) << result;
        EXPECT_EQ(result.find("AKIAIOSFODNN7EXAMPLE"), std::string::npos) << result;
    }
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(results(at_once), first) << "the same process, once warm";
    at_once.close_input();
    EXPECT_EQ(at_once.wait(), 0);

    Child later = start(velmora);
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(results(later), first) << "another process, warm before its first call";
    later.close_input();
    EXPECT_EQ(later.wait(), 0);
    EXPECT_EQ(later.errors(), "");
}

// However early the client leaves, the process ends by itself, well before the test would kill it,
// having written every answer it owed.
TEST(WarmUp, AProcessWhoseClientLeavesAtOnceEndsAtOnceAndCleanly) {
    testing_velmora::Velmora velmora;
    lay(velmora);
    const std::string initialize =
        R"({"jsonrpc":"2.0","id":7,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},)"
        R"("clientInfo":{"name":"test","version":"0"}}})"
        "\n";
    struct Case {
        std::string label;
        std::string input;
        std::size_t answers;
    };
    const std::vector<Case> cases = {
        {"nothing", "", 0},
        {"the handshake", initialize + R"({"jsonrpc":"2.0","method":"notifications/initialized"})" "\n", 1},
        {"a ping", R"({"jsonrpc":"2.0","id":3,"method":"ping"})" "\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto begun = std::chrono::steady_clock::now();
        Child child = start(velmora);
        child.write(c.input);
        child.close_input();
        EXPECT_EQ(child.wait(), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - begun, 10s);
        const std::string output = child.rest_of_output();
        EXPECT_EQ(static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n')), c.answers) << output;
        EXPECT_EQ(child.errors(), "");
    }
}

}  // namespace team_mcp_warm_up_test
