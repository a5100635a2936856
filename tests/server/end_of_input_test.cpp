// The end of input while a call waits for Velmora: the client has gone, so the calls it left queued
// behind the wait are run only when they need no wait. A queued call that would wait is not
// started and asks Velmora for nothing, since nobody would read its answer.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "child.h"
#include "scratch_dir.h"

namespace server_end_of_input_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ticket_call(int id, std::uint64_t ticket) {
    return R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":"tools/call","params":{"name":"ticket","arguments":{"id":)" +
           std::to_string(ticket) + "}}}\n";
}

// The wall clock as RFC 3339 in UTC, for an answer Velmora gave just now.
std::string just_now() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

TEST(Loop, AfterTheEndOfInputAQueuedCallThatWouldWaitAsksVelmoraNothing) {
    ScratchDir dir;
    write_text(dir / "shared" / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
    write_text(dir / "data" / "cache.json",
               R"({"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z", "openStatusIds": [1],)"
               R"( "lookups": {"users": {"5": "Anna Nowak"}}, "issues": {}})");
    // Velmora refused one ticket a moment ago: a call for it is answered at once, with no wait.
    write_text(dir / "shared" / "fetch-results.json",
               R"({"answers": [{"id": 666691, "at": ")" + just_now() + R"(", "answer": "refused"}]})");
    const fs::path requests = dir / "shared" / "fetch-requests.json";

    Child::Options options;
    options.arguments = {"--data", (dir / "data").string(), "--shared", (dir / "shared").string()};
    options.environment = {{"HOME", (dir / "home").string()}, {"XDG_DATA_HOME", std::nullopt}, {"VX_MCP_CLIENT", std::nullopt},
                           {"VX_MCP_PENDING", std::nullopt}};
    Child child(VX_MCP_EXE, options);
    child.write(ticket_call(1, 888891));
    for (int waited = 0; waited < 200 && !fs::exists(requests); ++waited) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(fs::exists(requests)) << "the first call waits for Velmora";

    child.write(ticket_call(2, 777791) + R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"name":"my_notes","arguments":{}}})" "\n" +
                ticket_call(4, 666691));
    child.close_input();

    const auto notes = child.read_line(30);
    ASSERT_TRUE(notes);
    EXPECT_TRUE(notes->starts_with(R"({"jsonrpc":"2.0","id":3,"result":)")) << *notes;
    const auto refused = child.read_line(30);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->starts_with(R"({"jsonrpc":"2.0","id":4,"result":)")) << *refused;
    EXPECT_NE(refused->find("#666691 doesn't exist"), std::string::npos) << *refused;
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.rest_of_output(), "") << "neither waiting call is answered";
    EXPECT_EQ(child.errors(), "");

    const std::string asked = read_text(requests);
    EXPECT_NE(asked.find("888891"), std::string::npos) << "the call that was waiting keeps its request";
    EXPECT_EQ(asked.find("777791"), std::string::npos) << asked;
    EXPECT_EQ(asked.find("666691"), std::string::npos) << asked;
}

}  // namespace server_end_of_input_test
