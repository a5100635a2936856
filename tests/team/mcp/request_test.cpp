// One line in, at most one answer out: the JSON-RPC frame, the `Call` record, the update check
// and the re-run after a pseudonym conflict, with a stand-in tool in place of the dispatcher.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/calendar.h"
#include "core/instance.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "scratch_dir.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"

namespace team_mcp_request_test {

using json::Value;

// A server on scratch directories whose tools answer from a script and record what they got.
struct Fixture {
    // Declared before `server`, so it is destroyed after it: members go in reverse order, and the
    // server's paths point into this directory.
    ScratchDir dir;
    mcp::Process server;
    // Outcomes handed out from the front, one for each run. Entries left over after a reply show
    // that the server stopped calling the tool.
    std::deque<mcp::ToolOutcome> script;
    // The tool name and arguments of each run, in order. A test reads its size to learn how often
    // the tool ran, and zero means the request was answered without reaching a tool.
    std::vector<std::pair<std::string, Value>> runs;

    // The runner captures `this`, so a fixture must stay where it was built: a copied or moved one
    // would carry a runner that still writes to the old object's `runs` and `script`.
    Fixture() {
        server.data_dir = dir / "data";
        server.shared_dir = dir / "shared";
        server.runner = [this](std::string_view name, Value arguments) -> mcp::ToolOutcome {
            // Recorded before the argument is changed on the next line, so `runs` shows what the
            // server passed in and not the tool's own edit.
            runs.emplace_back(std::string(name), arguments);
            arguments.set("touched", true);  // a tool may change its copy; a re-run must not see it
            // An empty script is no failure: tests that don't care about the outcome can leave it
            // unset and get a plain value.
            if (script.empty()) return Value("done");
            mcp::ToolOutcome next = script.front();
            script.pop_front();
            return next;
        };
    }

    std::optional<std::string> reply(std::string_view line) { return server.reply(line); }
};

// Builds a request nested exactly `levels` deep: the object is one level and levels - 1 arrays
// supply the rest. `levels` must be at least 1, since the unsigned subtraction would wrap at 0.
// The text before the first bracket is 33 characters long, so for 128 levels the 127th bracket
// stands at column 160, where the parser reports the recursion limit; 127 levels still pass.
std::string nested(std::size_t levels) {
    // {"id":1,"method":"ping","params":[[...]]}: the request object is the first level.
    std::string text = R"({"id":1,"method":"ping","params":)";
    text.append(levels - 1, '[');
    text.append(levels - 1, ']');
    text.push_back('}');
    return text;
}

// Whether a message is answered hangs on the presence of "id", not on its value: an explicit null
// id gets a reply, a missing one gets silence, even for a tools/call, which then doesn't run the
// tool either. Text that fails to parse, or parses to something other than an object, is answered
// with a null id because there is none to echo.
TEST(Reply, FramesEveryKindOfMessage) {
    struct Case {
        std::string line;
        std::optional<std::string> expected;
    };
    // The white-space rules differ by place. A line made up wholly of U+00A0 and U+3000 is blank
    // and ignored, but U+00A0 after a complete 40-character request is a parse error at column 41,
    // since JSON doesn't count it as space. With a repeated "id" the last one wins, and the
    // "jsonrpc" version sent in is not checked.
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {" \t\r\n", std::nullopt},
        {"\xC2\xA0\xE3\x80\x80\n", std::nullopt},  // U+00A0 and U+3000 are white space too
        {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}\r\n", R"({"jsonrpc":"2.0","id":1,"result":{}})"},
        {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}\xC2\xA0",
         R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error: trailing characters at line 1 column 41"}})"},
        {"nope", R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error: expected ident at line 1 column 2"}})"},
        {"{\"id\":1", R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error: EOF while parsing an object at line 1 column 7"}})"},
        {"\xFF\n", R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error: expected value at line 1 column 1"}})"},
        {"{\"id\":1,\"method\":\"p\xFFng\"}",
         R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error: invalid unicode code point at line 1 column 20"}})"},
        {R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])", R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"Invalid Request"}})"},
        {"5", R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"Invalid Request"}})"},
        {"null", R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"Invalid Request"}})"},
        {R"({"jsonrpc":"2.0","method":"ping"})", std::nullopt},
        {R"({"method":"tools/call","params":{"name":"x"}})", std::nullopt},
        {R"({"id":null,"method":"ping"})", R"({"jsonrpc":"2.0","id":null,"result":{}})"},
        {R"({"id":0,"method":"ping"})", R"({"jsonrpc":"2.0","id":0,"result":{}})"},
        {R"({"id":-7,"method":"ping"})", R"({"jsonrpc":"2.0","id":-7,"result":{}})"},
        {R"({"id":2.5,"method":"ping"})", R"({"jsonrpc":"2.0","id":2.5,"result":{}})"},
        {R"({"id":"a\"b","method":"ping"})", R"({"jsonrpc":"2.0","id":"a\"b","result":{}})"},
        {R"({"id":{"b":[1,{}]},"method":"ping"})", R"({"jsonrpc":"2.0","id":{"b":[1,{}]},"result":{}})"},
        {R"({"id":[true],"method":"ping"})", R"({"jsonrpc":"2.0","id":[true],"result":{}})"},
        {R"({"id":false,"method":"ping"})", R"({"jsonrpc":"2.0","id":false,"result":{}})"},
        {R"({"id":1,"id":2,"method":"ping"})", R"({"jsonrpc":"2.0","id":2,"result":{}})"},
        {R"({"method":"ping","jsonrpc":"1.0","id":3})", R"({"jsonrpc":"2.0","id":3,"result":{}})"},
        {R"({"id":4,"method":"ping","params":7})", R"({"jsonrpc":"2.0","id":4,"result":{}})"},
        {R"({"id":5})", R"({"jsonrpc":"2.0","id":5,"error":{"code":-32600,"message":"Invalid Request: method must be a string"}})"},
        {R"({"id":"m","method":5})", R"({"jsonrpc":"2.0","id":"m","error":{"code":-32600,"message":"Invalid Request: method must be a string"}})"},
        {R"({"id":6,"method":"Ping"})", R"({"jsonrpc":"2.0","id":6,"error":{"code":-32601,"message":"Method not found: Ping"}})"},
        {nested(127), R"({"jsonrpc":"2.0","id":1,"result":{}})"},
        {nested(128), R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error: recursion limit exceeded at line 1 column 160"}})"},
    };
    // A new server for each line, so no case can lean on state left by the one before. The failure
    // label is cut to 80 characters to keep the long nested lines readable.
    for (const Case& c : cases) {
        Fixture fixture;
        EXPECT_EQ(fixture.reply(c.line), c.expected) << c.line.substr(0, 80);
        EXPECT_TRUE(fixture.runs.empty());
    }
    // The catalogue itself has golden tests of its own; here only the framing of its answer.
    Fixture fixture;
    // The params are a string here, where an object would be usual. They are passed over, not
    // refused; the next test shows which params do matter.
    const auto listed = fixture.reply(R"({"id":7,"method":"tools/list","params":"ignored"})");
    ASSERT_TRUE(listed);
    // rfind with position 0 can match just at the start, so this is a prefix check. Together with
    // the suffix check below it pins the first and last tool and the framing, and leaves the tools
    // between them open.
    EXPECT_EQ(listed->rfind(R"({"jsonrpc":"2.0","id":7,"result":{"tools":[{"name":"team_stuck",)", 0), 0u) << *listed;
    EXPECT_TRUE(listed->ends_with(R"("name":"withdraw_proposal","description":"Withdraw a pending proposal by its id.","inputSchema":{"type":"object","properties":{"id":{"type":"integer","minimum":1}},"required":["id"],"additionalProperties":false}}]}})"));
    EXPECT_TRUE(fixture.runs.empty());
}

// The catalogue is one page, so any cursor is one the server never gave: invalid params.
TEST(Reply, ToolsListRefusesACursorItNeverGave) {
    // Each cursor is spliced in as raw JSON, so the cases cover a string, an empty string, a
    // number and an object. The type makes no difference to the refusal.
    for (const std::string cursor : {R"("next")", R"("")", "1", "{}"}) {
        Fixture fixture;
        EXPECT_EQ(fixture.reply(R"({"jsonrpc":"2.0","id":3,"method":"tools/list","params":{"cursor":)" + cursor + "}}"),
                  R"({"jsonrpc":"2.0","id":3,"error":{"code":-32602,"message":"Invalid params: invalid cursor"}})")
            << cursor;
    }
    Fixture fixture;
    // A null cursor counts as no cursor at all, so the whole page is returned.
    const auto listed = fixture.reply(R"({"jsonrpc":"2.0","id":4,"method":"tools/list","params":{"cursor":null}})");
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->starts_with(R"({"jsonrpc":"2.0","id":4,"result":{"tools":[)"));
}

// Looks no further than the presence of a result and the order of the first two members. The
// content of the result is not checked here, so a change to it won't fail this test.
TEST(Reply, InitializeReachesItsHandler) {
    Fixture fixture;
    const auto answer = fixture.reply(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})");
    ASSERT_TRUE(answer);
    auto parsed = json::parse(*answer);
    ASSERT_TRUE(parsed);
    ASSERT_NE(parsed->find("result"), nullptr);
    EXPECT_EQ(parsed->as_object()[0].key, "jsonrpc");
    EXPECT_EQ(parsed->as_object()[1].key, "id");
}

// One fixture takes all three lines in turn, which also shows that the server goes on answering
// after a refused one. The first line carries a 5 MiB string in params that ping ignores.
TEST(Reply, HugeAndDeepLinesAreAnsweredNotFatal) {
    Fixture fixture;
    std::string big = R"({"id":1,"method":"ping","params":{"pad":")" + std::string(5 * 1024 * 1024, 'x') + "\"}}\n";
    EXPECT_EQ(fixture.reply(big), R"({"jsonrpc":"2.0","id":1,"result":{}})");

    // The brackets are never closed, yet the expected error is the recursion limit and not an
    // early end of input: the parser has to give up while descending, long before the 100000th
    // level could exhaust the stack.
    const std::string deep_arrays(100000, '[');
    const auto arrays = fixture.reply(deep_arrays);
    ASSERT_TRUE(arrays);
    EXPECT_NE(arrays->find("recursion limit exceeded"), std::string::npos) << *arrays;

    std::string deep_objects;
    for (int i = 0; i < 100000; ++i) deep_objects += R"({"a":)";
    const auto objects = fixture.reply(deep_objects);
    ASSERT_TRUE(objects);
    EXPECT_NE(objects->find("recursion limit exceeded"), std::string::npos) << *objects;
}

// Params may be an object with named members or an array holding the name and then the arguments.
// Absent or null arguments become an empty object, while other values, such as a list or a string,
// reach the tool unchanged. An empty name is accepted at this stage, and unknown members are
// ignored.
TEST(Call, ReadsTheCallRecord) {
    struct Case {
        std::string params;  // empty: no "params" member
        // Compared inside the encoded reply, so quotes in it are written already escaped. When it
        // is set, `name` and `arguments` are not looked at and keep their empty defaults.
        std::optional<std::string> error;
        std::string name = {};
        std::string arguments = {};
    };
    const std::vector<Case> cases = {
        {"", "missing field `name`"},
        {"{}", "missing field `name`"},
        {R"({"arguments":{}})", "missing field `name`"},
        {R"({"name":5})", "invalid type: integer `5`, expected a string"},
        {R"({"name":null})", "invalid type: null, expected a string"},
        {"null", "invalid type: null, expected struct Call"},
        {"true", "invalid type: boolean `true`, expected struct Call"},
        {"-3", "invalid type: integer `-3`, expected struct Call"},
        {"1.5", "invalid type: floating point `1.5`, expected struct Call"},
        {R"("my_tickets")", R"(invalid type: string \"my_tickets\", expected struct Call)"},
        {"[]", "invalid length 0, expected struct Call with 2 elements"},
        {"[5]", "invalid type: integer `5`, expected a string"},
        {R"(["a",{},1])", "invalid length 3, expected fewer elements in array"},
        {R"(["my_tickets"])", std::nullopt, "my_tickets", "{}"},
        {R"(["t",null])", std::nullopt, "t", "{}"},
        {R"(["t",[1]])", std::nullopt, "t", "[1]"},
        {R"({"name":"t"})", std::nullopt, "t", "{}"},
        {R"({"name":"t","arguments":null})", std::nullopt, "t", "{}"},
        {R"({"name":"t","arguments":"text"})", std::nullopt, "t", R"("text")"},
        {R"({"name":"t","arguments":{"b":1,"a":[2]}})", std::nullopt, "t", R"({"b":1,"a":[2]})"},
        {R"({"name":"","other":1})", std::nullopt, "", "{}"},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        // An empty `params` leaves the member out altogether, which gives "missing field"; the
        // text "null" sends the member and gives a type error instead. The two must stay separate
        // cases.
        const std::string line = R"({"jsonrpc":"2.0","id":1,"method":"tools/call")" +
                                 (c.params.empty() ? std::string() : ",\"params\":" + c.params) + "}";
        const auto answer = fixture.reply(line);
        ASSERT_TRUE(answer) << line;
        if (c.error) {
            EXPECT_EQ(*answer, R"({"jsonrpc":"2.0","id":1,"error":{"code":-32602,"message":"Invalid params: )" +
                                   *c.error + "\"}}")
                << line;
            EXPECT_TRUE(fixture.runs.empty());
        } else {
            // Has to be an ASSERT: the next lines index the first run, which would be out of
            // bounds if the tool had not been called.
            ASSERT_EQ(fixture.runs.size(), 1u) << line;
            EXPECT_EQ(fixture.runs[0].first, c.name);
            EXPECT_EQ(json::dump(fixture.runs[0].second), c.arguments);
        }
    }
}

// The id is spliced in as raw JSON, so a string id needs its own quotes. The name matches no
// special tool: the scripted runner takes whatever name it is given.
std::string call_line(std::string_view id = "9") {
    return std::string(R"({"jsonrpc":"2.0","id":)") + std::string(id) +
           R"(,"method":"tools/call","params":{"name":"stuck","arguments":{"a":1}}})";
}

// A value is sent twice, as indented text for reading and as compact structured content. A
// ToolError is still a JSON-RPC result, marked with isError, even when its text is empty; an
// RpcError becomes a JSON-RPC error and has no result.
TEST(Call, ShapesEachOutcome) {
    struct Case {
        mcp::ToolOutcome outcome;
        std::string expected;
    };
    Value polish = Value::object();
    // Pushed in this order because the output must keep it. The letters stay unescaped in both
    // forms, and 2.0 keeps its decimal part while 1 stays an integer.
    polish.push("imię", "Żółć");
    polish.push("n", Value::array({Value(1), Value(2.0)}));
    const std::vector<Case> cases = {
        {polish,
         R"({"jsonrpc":"2.0","id":9,"result":{"content":[{"type":"text","text":"{\n  \"imię\": \"Żółć\",\n  \"n\": [\n    1,\n    2.0\n  ]\n}"}],"structuredContent":{"imię":"Żółć","n":[1,2.0]}}})"},
        {Value::object(), R"({"jsonrpc":"2.0","id":9,"result":{"content":[{"type":"text","text":"{}"}],"structuredContent":{}}})"},
        {mcp::ToolError{"No such ticket."},
         R"({"jsonrpc":"2.0","id":9,"result":{"content":[{"type":"text","text":"No such ticket."}],"isError":true}})"},
        {mcp::ToolError{""}, R"({"jsonrpc":"2.0","id":9,"result":{"content":[{"type":"text","text":""}],"isError":true}})"},
        {mcp::RpcError{-32602, "Unknown tool: stuck"},
         R"({"jsonrpc":"2.0","id":9,"error":{"code":-32602,"message":"Unknown tool: stuck"}})"},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        fixture.script.push_back(c.outcome);
        EXPECT_EQ(fixture.reply(call_line()), c.expected);
        EXPECT_EQ(fixture.runs.size(), 1u);
    }
}

// The first run may be followed by at most three more. Two conflicts and then a value make 3 runs;
// with four conflicts the fourth is returned as the tool's error, and the value behind it in the
// script is never reached.
TEST(Call, RunsAgainOnlyAfterThePseudonymConflict) {
    // Carries both the text and the kind of the conflict. The near miss below has neither: its
    // text is one space longer and it names no kind, so it is returned after a single run.
    const mcp::ToolOutcome conflict = mcp::ToolError{std::string(mcp::kPseudonymsChanged), mcp::ToolError::Kind::PseudonymsChanged};
    struct Case {
        std::string label;
        std::vector<mcp::ToolOutcome> script;
        std::size_t runs;
        std::string result_fragment;
    };
    const std::vector<Case> cases = {
        {"value after two conflicts", {conflict, conflict, Value(5)}, 3, R"("structuredContent":5)"},
        {"four conflicts", {conflict, conflict, conflict, conflict, Value(5)}, 4,
         R"("text":"Velmora's pseudonyms changed during this call; call the tool again."}],"isError":true)"},
        {"near miss", {mcp::ToolError{std::string(mcp::kPseudonymsChanged) + " "}, Value(5)}, 1, R"("isError":true)"},
        {"json-rpc error on the re-run", {conflict, mcp::RpcError{-32602, "Invalid params: x"}}, 2,
         R"("error":{"code":-32602,"message":"Invalid params: x"})"},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        fixture.script.assign(c.script.begin(), c.script.end());
        const auto answer = fixture.reply(call_line());
        ASSERT_TRUE(answer) << c.label;
        EXPECT_NE(answer->find(c.result_fragment), std::string::npos) << c.label << ": " << *answer;
        // Checked before the loop, because a loop over too few runs would pass without noticing
        // the missing ones.
        ASSERT_EQ(fixture.runs.size(), c.runs) << c.label;
        for (const auto& [name, arguments] : fixture.runs) {
            EXPECT_EQ(name, "stuck");
            EXPECT_EQ(json::dump(arguments), R"({"a":1})") << c.label;  // a fresh copy every time
        }
    }
}

// Turns the stamped executable into an update ready to take over: a new file that passes the
// self-check, unchanged for long enough.
void ready_update(const mcp::Process& server, const std::filesystem::path& executable) {
    // The new content is a real shell script, since the self-check needs something it can run. The
    // doubled backslash leaves the newline escape for the shell's printf to expand.
    write_text(executable, "#!/bin/sh\nprintf 'vx-mcp 2\\n'\n");
    std::filesystem::permissions(executable, std::filesystem::perms::owner_all);
    // Needs `server.exe` to be set already, as it is read without a check. The time is moved 5
    // seconds before the stamped one, so the file differs from the stamp even if both were written
    // within one tick of the file system's clock.
    std::filesystem::last_write_time(executable, server.exe->modified - std::chrono::seconds(5));
    // A real wait, with 200 ms to spare beyond the settling time. Each test that calls this helper
    // takes at least that long.
    std::this_thread::sleep_for(mcp::kExecutableSettled + std::chrono::milliseconds(200));
}

TEST(Call, ChangedExecutableRefusesEveryToolCall) {
    Fixture fixture;
    const std::filesystem::path executable = fixture.dir / "vx-mcp";
    write_text(executable, "old");
    // The stamp must be taken while the old file is in place, because it is what the later file is
    // compared with. The two asserts after it rule out a server that is stale from the start,
    // which would make the rest of the test pass for the wrong reason.
    fixture.server.exe = mcp::stamp(executable);
    ASSERT_TRUE(fixture.server.exe);
    ASSERT_FALSE(fixture.server.stale());
    ready_update(fixture.server, executable);
    ASSERT_TRUE(fixture.server.stale());

    const std::string updated =
        R"({"jsonrpc":"2.0","id":9,"result":{"content":[{"type":"text","text":"Velmora was updated. Reconnect the vx server (in Claude Code: /mcp, then reconnect vx) and call the tool again."}],"isError":true}})";
    EXPECT_EQ(fixture.reply(call_line()), updated);
    // Even params that are no Call get the update answer: they are never read.
    EXPECT_EQ(fixture.reply(R"({"jsonrpc":"2.0","id":9,"method":"tools/call","params":7})"), updated);
    // Covers both tool calls above: the update answer comes back without the runner being used.
    EXPECT_TRUE(fixture.runs.empty());
    // Other methods go on as usual.
    EXPECT_EQ(fixture.reply(R"({"id":1,"method":"ping"})"), R"({"jsonrpc":"2.0","id":1,"result":{}})");
}

// The server kind and the current calendar are process-wide: each case starts from the defaults
// and leaves them so.
struct ProcessState : Fixture {
    // Runs after the Fixture base is built and before the test body, so files a test writes to the
    // shared directory can't have been read yet.
    ProcessState() { reset(); }
    ~ProcessState() { reset(); }
    // Tests rely on these exact values: an Easy8 kind or unset hours after a request means that
    // the request loaded nothing.
    static void reset() {
        instance::set_current(instance::Kind::Easy8);
        calendar::set(calendar::Calendar{});
    }
};

// The kind is read before the method is looked up and before params are checked, so an unknown
// method and faulty tools/call params still set it. The cases that expect Easy8 have the same
// redmine file in place and show that it was not applied.
TEST(Reply, SetsTheServerKindForEveryRequestWithAnIdAndAMethod) {
    struct Case {
        std::string line;
        instance::Kind expected;
    };
    const std::vector<Case> cases = {
        {R"({"id":1,"method":"ping"})", instance::Kind::Redmine},
        {R"({"id":1,"method":"no/such"})", instance::Kind::Redmine},
        {R"({"id":1,"method":"tools/call","params":5})", instance::Kind::Redmine},
        {R"({"method":"ping"})", instance::Kind::Easy8},  // a notification reads nothing
        {R"({"id":1,"method":7})", instance::Kind::Easy8},
        {R"([{"id":1,"method":"ping"}])", instance::Kind::Easy8},
    };
    for (const Case& c : cases) {
        ProcessState fixture;
        write_text(fixture.server.shared_dir / "instance.json", R"({"url":"https://pm.example","kind":"redmine"})");
        (void)fixture.reply(c.line);
        EXPECT_EQ(instance::current(), c.expected) << c.line;
    }
    ProcessState fixture;  // and back: a later request of the other kind replaces it
    write_text(fixture.server.shared_dir / "instance.json", R"({"kind":"redmine"})");
    (void)fixture.reply(R"({"id":1,"method":"ping"})");
    // An unreadable file doesn't keep the previous kind. The first ping set Redmine, and after the
    // second the kind is Easy8 again, which also shows that the file is read anew for each of
    // these requests.
    write_text(fixture.server.shared_dir / "instance.json", "broken");
    (void)fixture.reply(R"({"id":1,"method":"ping"})");
    EXPECT_EQ(instance::current(), instance::Kind::Easy8);
}

// The calendar is followed through several requests on one server, so the steps depend on their
// order: each check builds on the value left by the one before.
TEST(Call, LoadsTheCalendarBeforeReadingTheCall) {
    ProcessState fixture;
    write_text(fixture.server.shared_dir / "calendar.json", R"({"workingTime":{"hours":6.0}})");
    (void)fixture.reply(R"({"id":1,"method":"ping"})");
    EXPECT_EQ(calendar::current()->hours, std::nullopt);  // only tool calls load it

    std::optional<double> seen_by_tool;
    // Replaces the recording runner, so `runs` stays empty here. Reading the hours inside the tool
    // proves that the calendar was loaded before the tool ran; a check after the reply could not
    // tell the two orders apart.
    fixture.server.runner = [&](std::string_view, json::Value) -> mcp::ToolOutcome {
        seen_by_tool = calendar::current()->hours;
        return Value(1);
    };
    (void)fixture.reply(R"({"id":1,"method":"tools/call","params":{"name":"t"}})");
    EXPECT_EQ(seen_by_tool, 6.0);

    // Faulty params still load it; without calendar.json the current one stays.
    calendar::set(calendar::Calendar{});
    (void)fixture.reply(R"({"id":1,"method":"tools/call"})");
    // The current calendar was reset just before, so these 6 hours can come from nowhere but the
    // call that failed for lack of a name.
    EXPECT_EQ(calendar::current()->hours, 6.0);
    std::filesystem::remove(fixture.server.shared_dir / "calendar.json");
    (void)fixture.reply(R"({"id":1,"method":"tools/call","params":{"name":"t"}})");
    // No reset comes before this call: the 6 hours are those of the previous load, kept because a
    // missing file replaces nothing.
    EXPECT_EQ(calendar::current()->hours, 6.0);
}

// The update answer is given before the calendar is loaded. With 6 hours waiting in calendar.json,
// unset hours after the call show that the file was left unread.
TEST(Call, ChangedExecutableLeavesTheCalendarAlone) {
    ProcessState fixture;
    write_text(fixture.server.shared_dir / "calendar.json", R"({"workingTime":{"hours":6.0}})");
    write_text(fixture.dir / "vx-mcp", "old");
    fixture.server.exe = mcp::stamp(fixture.dir / "vx-mcp");
    ASSERT_TRUE(fixture.server.exe);
    ready_update(fixture.server, fixture.dir / "vx-mcp");
    (void)fixture.reply(R"({"id":1,"method":"tools/call","params":{"name":"t"}})");
    EXPECT_EQ(calendar::current()->hours, std::nullopt);
}

// A default-made Value is null and is written out as such, not dropped. The second case checks
// escaping in both the id and the message: a newline and the control character 1 are escaped,
// while é is left as it is.
TEST(Error, WritesMembersInOrder) {
    EXPECT_EQ(mcp::error(Value(), -32700, "Parse error: x"),
              R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error: x"}})");
    EXPECT_EQ(mcp::error(Value("é\n"), -1, "\x01"),
              "{\"jsonrpc\":\"2.0\",\"id\":\"é\\n\",\"error\":{\"code\":-1,\"message\":\"\\u0001\"}}");
}

}  // namespace
