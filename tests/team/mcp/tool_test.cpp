// The shape of a tool body: `typed` reads the argument record first (a refusal is the dispatcher's
// -32602 and the body never runs), then the body's value or tool error is the outcome, and a
// failure below the tool passes through `TRY` as a tool error with its own message.
#include "team/mcp/tool.h"

#include <gtest/gtest.h>

#include "core/json/reader.h"
#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/outcome_text.h"
#include "team/mcp/process.h"

namespace team_mcp_tool_test {

int g_bodies = 0;

core::Result<std::uint64_t> below(std::uint64_t id) {
    if (id == 0) return core::fail("The ticket number must be at least 1.");
    return id * 2;
}

mcp::ToolResult body(mcp::Call&, const mcp::IdArgs& args) {
    ++g_bodies;
    if (args.id == 7) return core::fail(mcp::ToolError{"Seven is refused."});
    const std::uint64_t doubled = TRY(below(args.id));
    return json::object({{"doubled", doubled}});
}

TEST(Typed, ReadsTheRecordThenRunsTheBody) {
    struct Case {
        std::string arguments;
        std::string outcome;
        int bodies;
    };
    const Case cases[] = {
        {R"({"id": 4})", R"(value {"doubled":8})", 1},
        {"[4]", R"(value {"doubled":8})", 1},
        {R"({"id": 7})", "tool error: Seven is refused.", 1},
        {R"({"id": 0})", "tool error: The ticket number must be at least 1.", 1},
        {R"({"id": "4"})", R"(rpc -32602: Invalid params: invalid type: string "4", expected u64)", 0},
        {"{}", "rpc -32602: Invalid params: missing field `id`", 0},
    };
    constexpr mcp::ToolRun run = mcp::typed<mcp::IdArgs, body>;
    static_assert(run.arguments.size() == 1 && run.arguments[0] == "id");
    mcp::Process server;
    mcp::Call call(server);
    for (const Case& c : cases) {
        g_bodies = 0;
        EXPECT_EQ(testing_mcp::outcome_text(run(call, *json::parse(c.arguments))), c.outcome) << c.arguments;
        EXPECT_EQ(g_bodies, c.bodies) << c.arguments;
    }
}

TEST(Result, MapErrorTurnsOnlyTheError) {
    const auto turn = [](const core::Error& error) { return mcp::ToolError{"turned: " + error.message}; };
    core::Result<int> value = 5;
    core::Result<int> failure = core::fail("no");
    EXPECT_EQ(*value.map_error(turn), 5);
    EXPECT_EQ(failure.map_error(turn).error().text, "turned: no");
    EXPECT_EQ(std::move(failure).map_error([](core::Error error) { return error.message.size(); }).error(), 2u);
}

}  // namespace
