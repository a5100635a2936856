// The dispatcher's order of checks (connection, exact name, argument record, handler) and the
// exact -32602 texts of the shared argument records, through a registry of the test's own.
#include "team/mcp/dispatch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/instance.h"
#include "core/json/reader.h"
#include "helpers/temp_dir.h"
#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/outcome_text.h"
#include "team/mcp/process.h"

namespace team_mcp_dispatch_test {

using testing_mcp::outcome_text;

// Tools that read their records the way the real ones do and say what they were given.
const std::vector<mcp::Tool>& test_tools() {
    // Built on the first call and returned by reference, so each run() dispatches over the same
    // registry. The handlers only echo what they read, which lets a test tell from the outcome
    // text which step answered.
    static const std::vector<mcp::Tool> tools = {
        {"my_tickets", nullptr,
         [](mcp::Call&, const json::Value& arguments) -> mcp::ToolOutcome {
             // A record that fails to parse returns its error unchanged, so "ran my_tickets" shows
             // up only when both the name and the record were accepted.
             auto read = mcp::parse<mcp::NoArgs>(arguments);
             if (!read) return read.error();
             return json::Value("ran my_tickets");
         }},
        {"ticket", nullptr,
         [](mcp::Call&, const json::Value& arguments) -> mcp::ToolOutcome {
             // The id goes back out as a JSON number, so the largest unsigned 64-bit value must
             // come through parse and output with every digit intact.
             auto read = mcp::parse<mcp::IdArgs>(arguments);
             if (!read) return read.error();
             return json::object({{"ticket", read->id}});
         }},
        {"refusing", nullptr,
         [](mcp::Call&, const json::Value&) -> mcp::ToolOutcome { return mcp::ToolError{"Invalid params: its own"}; }},
    };
    return tools;
}

// Gives each test its own two empty directories and a server over them. The server counts as not
// connected until connect() writes instance.json.
class Dispatch : public ::testing::Test {
protected:
    // The instance kind is state of the whole process, not of server_. It is set here because the
    // not-connected text names it.
    void SetUp() override {
        server_.data_dir = data_.path();
        server_.shared_dir = shared_.path();
        instance::set_current(instance::Kind::Easy8);
    }
    // Puts the kind back even after a failed assertion, since a test may leave Redmine set and
    // later tests in the process would see it.
    void TearDown() override { instance::set_current(instance::Kind::Easy8); }

    void connect() { write(shared_ / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})"); }
    static void write(const std::filesystem::path& path, std::string_view text) {
        // The temporary stream closes at the end of the statement, so the text is flushed before
        // the next call reads the file.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Malformed JSON in a case fails the expectation but still dispatches a null value, so the
    // remaining cases run instead of an empty result being dereferenced.
    std::string run(std::string_view name, std::string_view arguments) {
        auto value = json::parse(arguments);
        EXPECT_TRUE(value) << arguments;
        return outcome_text(mcp::dispatch(server_, test_tools(), name, value ? *value : json::Value()));
    }

    // Declared before server_, so both directories are destroyed after the server that points into
    // them.
    testing_files::TempDir data_;
    testing_files::TempDir shared_;
    mcp::Process server_;
};

struct Case {
    std::string name;
    std::string arguments;
    std::string expected;
};

TEST_F(Dispatch, NotConnectedAnswersEveryCallAlike) {
    // Apart from the first, each case would get a -32602 error if a later check ran first: an
    // unknown name, an unreadable id, an empty name with a bare number. One shared answer
    // therefore proves the connection is checked before name and record. `expected` stays empty
    // because the text is common to all.
    const Case cases[] = {
        {"my_tickets", "{}", ""},
        {"no_such_tool", "{}", ""},
        {"ticket", R"({"id": "x", "y": 1})", ""},
        {"", "7", ""},
    };
    const std::string english = "tool error: Velmora is not connected to an Easy8 server. Open Velmora and connect it.";
    for (const Case& c : cases) EXPECT_EQ(run(c.name, c.arguments), english) << c.name;

    // The language file and the kind change between calls to the same server, so the refusal must
    // follow both without a new Process.
    write(data_ / "lang.json", R"({"lang": "pl"})");
    instance::set_current(instance::Kind::Redmine);
    const std::string polish =
        "tool error: Velmora nie ma połączenia z serwerem Redmine. Otwórz Velmora i połącz się z serwerem.";
    for (const Case& c : cases) EXPECT_EQ(run(c.name, c.arguments), polish) << c.name;

    // Connected to another server than the one whose data the cache holds.
    connect();
    // instance.json alone is enough to connect, as the later tests show; here the cache's
    // differing baseUrl is what keeps the refusal in place.
    write(data_ / "cache.json", R"({"baseUrl": "https://elsewhere.example.com"})");
    for (const Case& c : cases) EXPECT_EQ(run(c.name, c.arguments), polish) << c.name;
}

TEST_F(Dispatch, FindsToolsByTheirExactNameOnly) {
    connect();
    // Case and surrounding spaces count, and the refused name is echoed untrimmed. The unknown
    // tool called with 7 gets the name error, not a type error, so the name is looked up before
    // the record is read. "refusing" shows that a handler's own error stays a tool error even when
    // its text starts like an rpc one.
    const Case cases[] = {
        {"my_tickets", "{}", R"(value "ran my_tickets")"},
        {"My_tickets", "{}", "rpc -32602: Unknown tool: My_tickets"},
        {"my_tickets ", "{}", "rpc -32602: Unknown tool: my_tickets "},
        {" my_tickets", "{}", "rpc -32602: Unknown tool:  my_tickets"},
        {"", "{}", "rpc -32602: Unknown tool: "},
        {"no_such_tool", R"({"any": [1, 2]})", "rpc -32602: Unknown tool: no_such_tool"},
        {"no_such_tool", "7", "rpc -32602: Unknown tool: no_such_tool"},
        {"refusing", "{}", "tool error: Invalid params: its own"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.name, c.arguments), c.expected) << "[" << c.name << "]";
}

TEST_F(Dispatch, ReadsTheArgumentRecordsWithExactMessages) {
    connect();
    // Arrays are read by position, so [42] equals {"id": 42}. Object fields are checked in written
    // order and the first bad one ends the read: x before a string id reports x, the reverse order
    // reports the type. 5.0 is refused though whole, and 18446744073709551616, one past the u64
    // maximum, is read as floating point and so printed rounded.
    const Case cases[] = {
        {"my_tickets", "[]", R"(value "ran my_tickets")"},
        {"my_tickets", R"({"x": 1, "y": 2})", "rpc -32602: Invalid params: unknown field `x`, there are no fields"},
        {"my_tickets", "[1]", "rpc -32602: Invalid params: invalid length 1, expected fewer elements in array"},
        {"my_tickets", "7", "rpc -32602: Invalid params: invalid type: integer `7`, expected struct NoArgs"},
        {"my_tickets", R"("x")", R"(rpc -32602: Invalid params: invalid type: string "x", expected struct NoArgs)"},
        {"my_tickets", "true", "rpc -32602: Invalid params: invalid type: boolean `true`, expected struct NoArgs"},
        {"ticket", R"({"id": 42})", R"(value {"ticket":42})"},
        {"ticket", "[42]", R"(value {"ticket":42})"},
        {"ticket", R"({"id": 18446744073709551615})", R"(value {"ticket":18446744073709551615})"},
        {"ticket", "{}", "rpc -32602: Invalid params: missing field `id`"},
        {"ticket", "[]", "rpc -32602: Invalid params: invalid length 0, expected struct IdArgs with 1 element"},
        {"ticket", "[42, 43]", "rpc -32602: Invalid params: invalid length 2, expected fewer elements in array"},
        {"ticket", R"({"id": 42, "x": 1})", "rpc -32602: Invalid params: unknown field `x`, expected `id`"},
        {"ticket", R"({"x": 1, "id": 42})", "rpc -32602: Invalid params: unknown field `x`, expected `id`"},
        {"ticket", R"({"x": 1, "id": "42"})", "rpc -32602: Invalid params: unknown field `x`, expected `id`"},
        {"ticket", R"({"id": "42", "x": 1})", R"(rpc -32602: Invalid params: invalid type: string "42", expected u64)"},
        {"ticket", R"({"id": -1})", "rpc -32602: Invalid params: invalid value: integer `-1`, expected u64"},
        {"ticket", R"({"id": 1.5})", "rpc -32602: Invalid params: invalid type: floating point `1.5`, expected u64"},
        {"ticket", R"({"id": 5.0})", "rpc -32602: Invalid params: invalid type: floating point `5.0`, expected u64"},
        {"ticket", R"({"id": null})", "rpc -32602: Invalid params: invalid type: null, expected u64"},
        {"ticket", R"({"id": 18446744073709551616})",
         "rpc -32602: Invalid params: invalid type: floating point `18446744073709552000.0`, expected u64"},
        {"ticket", "42", "rpc -32602: Invalid params: invalid type: integer `42`, expected struct IdArgs"},
        {"ticket", R"(["x", 43])", R"(rpc -32602: Invalid params: invalid type: string "x", expected u64)"},
        {"ticket", R"({"id": "a\"b\\c\nd\te\u0000\u0001"})",
         R"(rpc -32602: Invalid params: invalid type: string "a\"b\\c\nd\te\0\u{1}", expected u64)"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.name, c.arguments), c.expected) << c.name << " " << c.arguments;
}

// Repeats the order of checks on the real registry, through Process::run, to hold each registered
// tool to it.
TEST(ProcessRun, ChecksTheConnectionBeforeEveryToolOfTheRegistryThenReadsItsRecord) {
    testing_files::TempDir data;
    testing_files::TempDir shared;
    mcp::Process server;
    server.data_dir = data.path();
    server.shared_dir = shared.path();
    instance::set_current(instance::Kind::Easy8);
    // Adding or removing a registered tool means changing this count.
    ASSERT_EQ(mcp::registry().size(), 27u);
    const std::string not_connected = "tool error: Velmora is not connected to an Easy8 server. Open Velmora and connect it.";
    for (const mcp::Tool& tool : mcp::registry()) {
        // Tools marked First::Record read their arguments before the connection check, so 7 would
        // get them a record error here; on_screen stands for that order below.
        if (tool.first == mcp::First::Record) continue;
        EXPECT_EQ(outcome_text(server.run(tool.name, json::Value(7))), not_connected) << tool.name;
        EXPECT_EQ(outcome_text(server.run(tool.name, json::Value::object())), not_connected) << tool.name;
    }
    // An unknown name is not revealed as unknown while there is no connection.
    EXPECT_EQ(outcome_text(server.run("no_such_tool", json::Value(7))), not_connected);
    // The screens refuse a record they cannot read before any file, and only then are not connected.
    EXPECT_EQ(outcome_text(server.run("on_screen", *json::parse(R"({"view":null,"x":1})"))),
              "rpc -32602: Invalid params: unknown field `x`, expected `view`");
    // With the unknown field gone the record is readable, so the same tool now gets as far as the
    // connection check.
    EXPECT_EQ(outcome_text(server.run("on_screen", *json::parse(R"({"view":null})"))), not_connected);

    // The same server object sees the new file on its next call; no restart is needed.
    std::ofstream(shared / "instance.json") << R"({"url": "https://tickets.example.com"})";
    // Every record refuses a bare number, so each tool shows that it read its own record.
    for (const mcp::Tool& tool : mcp::registry()) {
        const std::string outcome = outcome_text(server.run(tool.name, json::Value(7)));
        // rfind from position 0 is a starts-with test; the struct name that follows differs
        // between tools and is left open.
        EXPECT_EQ(outcome.rfind("rpc -32602: Invalid params: invalid type: integer `7`, expected struct ", 0), 0u)
            << tool.name << ": " << outcome;
    }
    EXPECT_EQ(outcome_text(server.run("Ticket", json::Value::object())), "rpc -32602: Unknown tool: Ticket");
    // An empty object passes the type check that 7 fails, so the read goes on to the missing
    // field.
    EXPECT_EQ(outcome_text(server.run("ticket", json::Value::object())), "rpc -32602: Invalid params: missing field `id`");
}

}  // namespace
