// The bounds of a tool's input schema, checked on the request's own arguments before the argument
// record is read: a table over the check itself, then the real server, where a ticket number no
// schema allows is refused without asking Velmora, and an overlong text is refused before it is
// copied, folded or looked up.
#include "team/mcp/argument_bounds.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/json/reader.h"
#include "team/mcp/outcome_text.h"
#include "team/mcp/tools/session.h"

namespace team_mcp_argument_bounds_test {

using testing_mcp::outcome_text;
using testing_session::Session;

TEST(ArgumentBounds, RefusesTheFirstArgumentOutsideItsBounds) {
    const auto schema = json::parse(R"({"type": "object", "properties": {
        "id": {"type": "integer", "minimum": 1, "description": "Easy8 ticket number"},
        "issueId": {"type": "integer", "minimum": 1},
        "limit": {"type": "integer", "minimum": 1},
        "personId": {"type": ["integer", "string"], "minimum": 1},
        "text": {"type": "string", "maxLength": 5},
        "free": {"type": "string"}}})");
    ASSERT_TRUE(schema);
    static constexpr std::string_view kNames[] = {"id", "text"};
    struct Case {
        std::string arguments;
        std::string refusal;  // empty: left to the argument record and the tool
    };
    const std::vector<Case> cases = {
        {R"({"id": 1, "text": "abcde"})", ""},
        {R"({"id": 0})", "rpc -32602: Invalid params: id must be at least 1"},
        {"[0]", "rpc -32602: Invalid params: id must be at least 1"},
        {R"({"issueId": 0})", "rpc -32602: Invalid params: issueId must be at least 1"},
        {R"({"personId": 0})", ""},  // no ticket: the tool's own answer
        {R"({"limit": 0})", ""},
        {R"({"id": -1})", ""},     // the record's own message names the type
        {R"({"id": "0"})", ""},
        {R"({"id": 0.5})", ""},
        {R"({"text": "  abcde \n"})", ""},  // counted as the tools count: trimmed
        {R"({"text": "ąęśćź"})", ""},        // characters, not bytes
        {R"({"text": "abcdef"})", "tool error: text must be at most 5 characters"},
        {R"([1, "abcdef"])", "tool error: text must be at most 5 characters"},
        {R"([1, "abcde", "extra"])", ""},
        {R"({"text": "abcdef", "id": 0})", "tool error: text must be at most 5 characters"},
        {R"({"free": "abcdefghij", "unknown": 0})", ""},
        {"null", ""},
    };
    for (const Case& c : cases) {
        const auto arguments = json::parse(c.arguments);
        ASSERT_TRUE(arguments) << c.arguments;
        const auto refused = mcp::out_of_bounds(*schema, kNames, *arguments);
        EXPECT_EQ(refused ? outcome_text(*refused) : "", c.refusal) << c.arguments;
    }
}

// Through the server: each refusal comes at once, before any file is read for the tool (no fetch
// request is written for a ticket that cannot exist, none for a text that is too long).
TEST(ArgumentBounds, TheServerRefusesAtOnceWithoutAskingVelmora) {
    Session session;
    const std::string long_text(2001, 'x');
    const auto outcomes = session.calls({
        {"ticket", R"({"id": 0})"},
        {"subtasks", "[0]"},
        {"propose_comment", R"({"issueId": 0, "text": "t", "why": "w"})"},
        {"withdraw_proposal", R"({"id": 0})"},
        {"propose_comment", R"({"issueId": 999, "text": ")" + long_text + R"(", "why": "w"})"},
        {"search_tickets", R"({"query": ")" + std::string(1001, 'q') + R"("})"},
        {"search_tickets", R"({"query": ")" + std::string(1000, 'q') + R"("})"},
    });
    EXPECT_EQ(outcomes[0], "rpc -32602: Invalid params: id must be at least 1");
    EXPECT_EQ(outcomes[1], "rpc -32602: Invalid params: id must be at least 1");
    EXPECT_EQ(outcomes[2], "rpc -32602: Invalid params: issueId must be at least 1");
    EXPECT_EQ(outcomes[3], "tool error: Proposal 0 is not pending.");
    EXPECT_EQ(outcomes[4], "tool error: text must be at most 2000 characters");
    EXPECT_EQ(outcomes[5], "tool error: query must be at most 1000 characters");
    EXPECT_TRUE(outcomes[6].starts_with("value ")) << outcomes[6];
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "fetch-requests.json"));
}

#if !defined(__SANITIZE_ADDRESS__)
// A 50 MB text costs no more than reading its line: the server, held to 1 GB of address space,
// refuses it (folding and stemming such a query once took 1.5 GB).
TEST(ArgumentBounds, AHugeTextIsRefusedWithinTheMemoryOfItsLine) {
    if (!std::filesystem::exists("/usr/bin/prlimit")) GTEST_SKIP() << "needs prlimit";
    Session session;
    Child::Options options;
    options.arguments = {"--as=1073741824", VX_MCP_EXE, "--data", session.data().string(), "--shared",
                         session.shared().string()};
    options.environment = {{"HOME", session.data().string()}, {"VX_MCP_PENDING", std::nullopt}};
    Child child("/usr/bin/prlimit", options);
    const std::string huge(50 * 1024 * 1024, 'q');
    std::thread writer([&] {
        child.write(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"search_tickets","arguments":{"query":")" +
                    huge + "\"}}}\n");
        child.close_input();
    });
    const auto answer = child.read_line(60);
    writer.join();
    ASSERT_TRUE(answer) << child.errors();
    EXPECT_NE(answer->find("query must be at most 1000 characters"), std::string::npos) << answer->substr(0, 300);
    EXPECT_EQ(child.wait(), 0);
}
#endif

}  // namespace
