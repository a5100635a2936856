// The server as a client meets it: a real process with pipes. Start-up (command line, directories,
// exit codes), the input loop, and the self-update with a real copy of the executable replaced
// between two requests.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <thread>

#include "child.h"
#include "scratch_dir.h"
#include "team/mcp/line_reader.h"

namespace server_main_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kUsage = "usage: vx-mcp [--data <dir>] [--shared <dir>]\n";

std::string ping(std::string_view id) { return R"({"jsonrpc":"2.0","id":)" + std::string(id) + R"(,"method":"ping"})"; }
std::string pong(std::string_view id) { return R"({"jsonrpc":"2.0","id":)" + std::string(id) + R"(,"result":{}})"; }

// Scratch directories and an environment that points the server at them only.
struct Fixture {
    ScratchDir dir;
    Child::Options options;

    Fixture() {
        options.arguments = {"--data", (dir / "data").string(), "--shared", (dir / "shared").string()};
        options.environment = {{"HOME", (dir / "home").string()},
                               {"XDG_DATA_HOME", std::nullopt},
                               {"VX_MCP_CLIENT", std::nullopt},
                               {"VX_MCP_PENDING", std::nullopt}};
    }
    Child start(const fs::path& program = VX_MCP_EXE) { return Child(program, options); }
};

TEST(Start, CommandLineErrorsEndWithTheUsageLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"--data"}, {"--data=x"}, {"--data", "x", "y"}, {"-h"}, {""}, {"--shared", "s", "--data"},
    };
    for (const auto& arguments : cases) {
        Fixture fixture;
        fixture.options.arguments = arguments;
        Child child = fixture.start();
        EXPECT_EQ(child.wait(), 2);
        EXPECT_EQ(child.errors(), kUsage);
        EXPECT_EQ(child.rest_of_output(), "");
    }
}

TEST(Start, UnknownApplicationDataDirectory) {
    struct Case {
        std::vector<std::string> arguments;
        int code;
        std::string errors;
    };
    const std::string unknown =
        "vx-mcp: the user data dir is unknown; pass both --data <dir> and --shared <dir>\n";
    const std::vector<Case> cases = {
        {{}, 2, unknown},
        {{"--data", "d"}, 2, unknown},
        {{"--shared", "--data"}, 2, unknown},
        {{"--data", "nowhere/d", "--shared", ""}, 0, ""},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        fixture.options.arguments = c.arguments;
        fixture.options.environment["HOME"] = std::nullopt;
        Child child = fixture.start();
        child.close_input();
        EXPECT_EQ(child.wait(), c.code);
        EXPECT_EQ(child.errors(), c.errors);
        EXPECT_EQ(child.rest_of_output(), "");
    }
}

TEST(Start, DerivedDirectoriesAreMigratedAndReported) {
    Fixture fixture;
    const fs::path base = fixture.dir / "xdg";
    write_text(base / "vx-mcp-data-v1" / "team.json", "{}");
    write_text(base / "vx-mcp-shared-v1" / "calendar.json", "{}");
    write_text(base / "vx-mcp-data", "in the way");  // the data directory's migration fails
    fixture.options.arguments = {};
    fixture.options.environment["XDG_DATA_HOME"] = base.string();
    Child child = fixture.start();
    child.write(ping("1") + "\n");
    EXPECT_EQ(child.read_line(), pong("1"));
    child.close_input();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.errors(), "vx-mcp: copying the data of the previous version failed: Not a directory\n");
    EXPECT_EQ(read_text(base / "vx-mcp-shared" / "calendar.json"), "{}");
    EXPECT_TRUE(fs::exists(base / "vx-mcp-shared" / ".migrated"));
}

TEST(Loop, AnswersCarriedInputThenStandardInput) {
    Fixture fixture;
    // A carried half line goes on with the first bytes of standard input.
    fixture.options.environment["VX_MCP_PENDING"] = ping("1") + "\n\n" + ping("2") + "\r\n" + R"({"id":3,)";
    Child child = fixture.start();
    child.write(R"("method":"ping"})"
                "\n   \n{\"method\":\"ping\"}\n\xFF\xFE\n" +
                ping("4"));  // the last line has no line feed
    child.close_input();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.rest_of_output(),
              pong("1") + "\n" + pong("2") + "\n" + pong("3") + "\n" +
                  R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error: expected value at line 1 column 1"}})"
                  "\n" +
                  pong("4") + "\n");
    EXPECT_EQ(child.errors(), "");
}

// A call that waits for Velmora to fetch a ticket does not hold up the connection: a ping is
// answered during the wait, other requests keep their order for after it, and a cancel of the
// waiting call ends the wait with no answer, its request left in the file for Velmora.
TEST(Loop, PingAndCancelAreHandledWhileACallWaitsForVelmora) {
    Fixture fixture;
    write_text(fixture.dir / "shared" / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
    write_text(fixture.dir / "data" / "cache.json",
               R"({"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z", "openStatusIds": [1],)"
               R"( "lookups": {"users": {"5": "Anna Nowak"}}, "issues": {}})");
    const fs::path requests = fixture.dir / "shared" / "fetch-requests.json";
    Child child = fixture.start();
    child.write(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"ticket","arguments":{"id":999}}})" "\n");
    for (int waited = 0; waited < 200 && !fs::exists(requests); ++waited) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(fs::exists(requests)) << "the call asked Velmora for the ticket";

    child.write(R"({"jsonrpc":"2.0","id":2,"method":"tools/list"})" "\n" + ping("3") + "\n");
    EXPECT_EQ(child.read_line(), pong("3"));
    child.write(R"({"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":1}})" "\n" + ping("4") +
                "\n");
    const auto listed = child.read_line();
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->starts_with(R"({"jsonrpc":"2.0","id":2,"result":{"tools":)")) << listed->substr(0, 200);
    EXPECT_EQ(child.read_line(), pong("4"));
    child.close_input();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.rest_of_output(), "") << "no answer for the cancelled call";
    EXPECT_NE(read_text(requests).find("999"), std::string::npos);
    EXPECT_EQ(child.errors(), "");
}

// A fixture where every ticket call waits for Velmora: connected, synced, no ticket cached.
struct Waiting : Fixture {
    const fs::path requests = dir / "shared" / "fetch-requests.json";
    Waiting() {
        write_text(dir / "shared" / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
        write_text(dir / "data" / "cache.json",
                   R"({"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z", "openStatusIds": [1],)"
                   R"( "lookups": {"users": {"5": "Anna Nowak"}}, "issues": {}})");
    }
    static std::string ticket_call(std::string_view id, std::uint64_t ticket) {
        return R"({"jsonrpc":"2.0","id":)" + std::string(id) +
               R"(,"method":"tools/call","params":{"name":"ticket","arguments":{"id":)" + std::to_string(ticket) + "}}}\n";
    }
    static std::string cancel(std::string_view id) {
        return R"({"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":)" + std::string(id) + "}}\n";
    }
    // Starts the server on one waiting call and returns once it asked Velmora for the ticket.
    bool waiting_on(Child& child, std::string_view id, std::uint64_t ticket) {
        child.write(ticket_call(id, ticket));
        for (int waited = 0; waited < 200 && !fs::exists(requests); ++waited) std::this_thread::sleep_for(50ms);
        return fs::exists(requests);
    }
};

// A cancel of a request read during the wait, not yet started, drops it: it never runs (its ticket
// is never asked of Velmora) and is never answered, and the requests around it keep their order.
TEST(Loop, ACancelledRequestHeldDuringTheWaitNeverRuns) {
    Waiting fixture;
    Child child = fixture.start();
    ASSERT_TRUE(fixture.waiting_on(child, "1", 999));
    child.write(Waiting::ticket_call("2", 998) + ping("3") + "\n" + R"({"jsonrpc":"2.0","id":"4","method":"tools/list"})" "\n" +
                Waiting::cancel("2") + Waiting::cancel("1") + ping("5") + "\n");
    EXPECT_EQ(child.read_line(), pong("3"));
    const auto listed = child.read_line();
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->starts_with(R"({"jsonrpc":"2.0","id":"4","result":{"tools":)")) << listed->substr(0, 200);
    EXPECT_EQ(child.read_line(), pong("5"));
    child.close_input();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.rest_of_output(), "") << "no answer for either cancelled call";
    const std::string asked = read_text(fixture.requests);
    EXPECT_NE(asked.find("999"), std::string::npos);
    EXPECT_EQ(asked.find("998"), std::string::npos) << asked;
    EXPECT_EQ(child.errors(), "");
}

// The end of input during a wait ends it: the waiting call is left unanswered with its request in
// the file for Velmora, the lines read before the end are answered, in order, and the exit is 0.
// A call held for after the wait that would wait too is left the same way.
TEST(Loop, TheEndOfInputEndsTheWait) {
    Waiting fixture;
    Child child = fixture.start();
    ASSERT_TRUE(fixture.waiting_on(child, "1", 999));
    child.write(R"({"jsonrpc":"2.0","id":2,"method":"tools/list"})" "\n" + Waiting::ticket_call("3", 998) + ping("4") + "\n");
    child.close_input();
    EXPECT_EQ(child.read_line(), pong("4"));  // read during the wait: answered at once
    const auto listed = child.read_line();
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->starts_with(R"({"jsonrpc":"2.0","id":2,"result":{"tools":)")) << listed->substr(0, 200);
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.rest_of_output(), "");
    EXPECT_NE(read_text(fixture.requests).find("999"), std::string::npos);
    EXPECT_EQ(child.errors(), "");
}

// The most memory the process has held so far, in kB (VmHWM), or 0 where /proc does not tell.
std::size_t peak_kb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6));
    }
    return 0;
}

// A request line holding a large array costs what reading the line costs, whatever the tool: the
// arguments are read where they lie, never copied on the way to the tool or inside it. Each line
// goes to a fresh process, measured against a ping carrying the same array.
TEST(Loop, ALargeArgumentCostsWhatReadingItCosts) {
    if (!fs::exists("/proc/self/status")) GTEST_SKIP() << "needs /proc";
    std::string numbers = "[";
    for (int i = 0; i < 1000000; ++i) numbers += i ? ",1" : "1";
    numbers += "]";
    const auto call = [&](std::string_view name, const std::string& arguments) {
        return R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":")" + std::string(name) +
               R"(","arguments":)" + arguments + "}}";
    };
    struct Case {
        std::string what;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"on_screen, the array as the view", call("on_screen", R"({"view":)" + numbers + "}")},
        {"on_screen, the array inside the view", call("on_screen", R"({"view":{"kind":"stash","query":)" + numbers + "}}")},
        {"person", call("person", R"({"personId":)" + numbers + "}")},
        {"team_load", call("team_load", R"({"personId":)" + numbers + "}")},
        {"an unknown tool", call("no_such_tool", R"({"x":)" + numbers + "}")},
        {"an unknown argument", call("my_tickets", R"({"x":)" + numbers + "}")},
    };
    const auto peak_of = [](const std::string& line) -> std::pair<std::size_t, std::size_t> {
        Waiting fixture;
        Child child = fixture.start();
        child.write(ping("0") + "\n");
        if (child.read_line() != pong("0")) return {0, 0};
        const std::size_t idle = peak_kb(child.pid());
        child.write(line + "\n");
        if (!child.read_line(60)) return {0, 0};
        return {idle, peak_kb(child.pid())};
    };
    const auto [idle, pinged] = peak_of(R"({"jsonrpc":"2.0","id":1,"method":"ping","params":{"x":)" + numbers + "}}");
    ASSERT_GT(pinged, idle);
    const std::size_t reading = pinged - idle;
    for (const Case& c : cases) {
        const auto [before, after] = peak_of(c.line);
        ASSERT_GT(after, 0u) << c.what;
        // The line read once, with room for what the tool itself builds; a second copy would double it.
        EXPECT_LT(after - before, reading * 3 / 2) << c.what << ": " << after - before << " kB against " << reading << " kB for a ping";
    }
}

TEST(Loop, LongLinesAndDeepNestingAreAnswered) {
    Fixture fixture;
    Child child = fixture.start();
    std::thread writer([&] {
        child.write(R"({"id":1,"method":"ping","params":")" + std::string(5 * 1024 * 1024, 'x') + "\"}\n");
        child.write(std::string(100000, '[') + "\n");
        child.write(R"([{"id":2,"method":"ping"}])" "\n");
        child.close_input();
    });
    EXPECT_EQ(child.read_line(), pong("1"));
    const auto deep = child.read_line();
    ASSERT_TRUE(deep);
    EXPECT_NE(deep->find("recursion limit exceeded"), std::string::npos);
    EXPECT_EQ(child.read_line(), R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"Invalid Request"}})");
    writer.join();
    EXPECT_EQ(child.wait(), 0);
}

TEST(Loop, ClosedStandardOutputEndsWithCodeOne) {
    Fixture fixture;
    Child child = fixture.start();
    child.close_output();
    child.write(ping("1") + "\n");
    EXPECT_EQ(child.wait(), 1);  // an exit, not a death by SIGPIPE (that would be 141)
    EXPECT_EQ(child.errors(), "vx-mcp: writing stdout failed: Broken pipe\n");
}

TEST(Loop, UnreadableStandardInputEndsWithCodeOne) {
    Fixture fixture;
    fixture.options.stdin_file = fixture.dir.path();  // a directory: read(2) fails
    fixture.options.environment["VX_MCP_PENDING"] = ping("1") + "\n";
    Child child = fixture.start();
    EXPECT_EQ(child.wait(), 1);
    EXPECT_EQ(child.rest_of_output(), pong("1") + "\n");
    EXPECT_EQ(child.errors(), "vx-mcp: reading stdin failed: Is a directory\n");
}

// The environment a process started with (for a replaced process: the one it was given).
std::map<std::string, std::string> environment_of(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::string, std::string> out;
    std::size_t at = 0;
    while (at < all.size()) {
        const std::size_t end = all.find('\0', at);
        const std::string entry = all.substr(at, end - at);
        out[entry.substr(0, entry.find('='))] = entry.substr(entry.find('=') + 1);
        at = end == std::string::npos ? all.size() : end + 1;
    }
    return out;
}

// Installs a new copy of the executable the way an update does: written aside, then renamed over.
void replace_executable(const fs::path& target, fs::file_time_type modified) {
    const fs::path fresh = target.string() + ".new";
    fs::copy_file(VX_MCP_EXE, fresh, fs::copy_options::overwrite_existing);
    fs::last_write_time(fresh, modified);
    fs::rename(fresh, target);
}

// A changed executable is taken once its file has stood unchanged this long (and passes its
// self-check), so a test that changes it waits this long before the request that should switch.
// The wait is real: "unchanged" counts from the file's status-change time too, which no call can
// set back, and the process under test reads the system's clock.
void let_it_settle() { std::this_thread::sleep_for(2200ms); }

// A new executable is moved back in time, so that its modification time has settled too.
fs::file_time_type earlier(const fs::path& executable) { return fs::last_write_time(executable) - 5s; }

TEST(SelfUpdate, ReplacedExecutableAnswersFromTheCurrentLineOn) {
    if (!fs::exists("/proc/self/environ")) GTEST_SKIP() << "needs /proc";
    Fixture fixture;
    const fs::path executable = fixture.dir / "bin" / "vx-mcp";
    fs::create_directories(executable.parent_path());
    fs::copy_file(VX_MCP_EXE, executable);
    fixture.options.environment["VX_MCP_CLIENT"] = "tester";
    Child child = fixture.start(executable);

    child.write(ping("1") + "\n");
    ASSERT_EQ(child.read_line(), pong("1"));
    EXPECT_EQ(environment_of(child.pid()).count("VX_MCP_PENDING"), 0u);

    // A new executable, then three requests in one write; the second is longer than the input
    // buffer, so part of it is still on standard input when the process replaces itself.
    replace_executable(executable, earlier(executable));
    let_it_settle();
    const std::string two = ping("2") + "\n";
    const std::string three = R"({"id":3,"method":"ping","params":")" + std::string(10000, 'p') + "\"}\n";
    const std::string four = ping("4") + "\n";
    child.write(two + three + four);
    EXPECT_EQ(child.read_line(), pong("2"));
    EXPECT_EQ(child.read_line(), pong("3"));
    EXPECT_EQ(child.read_line(), pong("4"));
    auto environment = environment_of(child.pid());
    EXPECT_EQ(environment["VX_MCP_CLIENT"], "tester");
    const std::string& handed = environment["VX_MCP_PENDING"];
    EXPECT_GT(handed.size(), two.size());
    EXPECT_EQ(handed, (two + three + four).substr(0, handed.size()));  // line 2 first, then the unread rest
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(child.pid()) + "/exe"), executable);

    // Touched without a change of contents: the replaced process replaces itself again.
    fs::last_write_time(executable, earlier(executable));
    let_it_settle();
    child.write(ping("5") + "\n");
    EXPECT_EQ(child.read_line(), pong("5"));
    environment = environment_of(child.pid());
    EXPECT_EQ(environment["VX_MCP_PENDING"], ping("5") + "\n");
    EXPECT_EQ(environment["VX_MCP_CLIENT"], "tester");
    EXPECT_EQ(child.errors_so_far(), "");

    // Input the environment cannot carry: a NUL byte, then a line too long for it. The running
    // process answers both itself and tries again before the next line.
    fs::last_write_time(executable, earlier(executable));
    let_it_settle();
    child.write(std::string("\0\n", 2));
    EXPECT_EQ(child.read_line(),
              R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error: expected value at line 1 column 1"}})");
    const std::string big = R"({"id":6,"method":"ping","params":")" + std::string(300000, 'b') + "\"}\n";
    std::thread writer([&] { child.write(big); });
    EXPECT_EQ(child.read_line(), pong("6"));
    writer.join();
    EXPECT_EQ(child.errors_so_far(),
              "vx-mcp: switching to the updated executable failed: the unread input holds a NUL byte\n"
              "vx-mcp: switching to the updated executable failed: Argument list too long\n");
    child.write(ping("7") + "\n");
    EXPECT_EQ(child.read_line(), pong("7"));
    EXPECT_EQ(environment_of(child.pid())["VX_MCP_PENDING"], ping("7") + "\n");

    // The executable removed (an update that deletes before it copies): there is nothing to take,
    // so the running image goes on answering, tool calls included.
    fs::remove(executable);
    child.write(R"({"jsonrpc":"2.0","id":8,"method":"tools/call","params":{"name":"my_tickets"}})" "\n");
    const auto answered = child.read_line();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->find("Velmora was updated"), std::string::npos) << *answered;
    child.write(ping("9") + "\n");
    EXPECT_EQ(child.read_line(), pong("9"));
    child.close_input();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.errors(),
              "vx-mcp: switching to the updated executable failed: the unread input holds a NUL byte\n"
              "vx-mcp: switching to the updated executable failed: Argument list too long\n");
}

// An update still copying the executable must not cost the session: a copy cut to half its bytes
// fails its self-check, a copy still growing has not settled, and the running image answers until
// the whole file has stood still and starts.
TEST(SelfUpdate, AHalfWrittenOrGrowingExecutableIsNotTaken) {
    if (!fs::exists("/proc/self/environ")) GTEST_SKIP() << "needs /proc";
    Fixture fixture;
    const fs::path executable = fixture.dir / "bin" / "vx-mcp";
    fs::create_directories(executable.parent_path());
    fs::copy_file(VX_MCP_EXE, executable);
    Child child = fixture.start(executable);
    child.write(ping("1") + "\n");
    ASSERT_EQ(child.read_line(), pong("1"));

    const std::string whole = read_text(VX_MCP_EXE);
    const fs::path fresh = executable.string() + ".new";
    write_text(fresh, whole.substr(0, whole.size() / 2));
    fs::permissions(fresh, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    fs::last_write_time(fresh, earlier(executable));
    fs::rename(fresh, executable);
    let_it_settle();
    child.write(ping("2") + "\n");
    ASSERT_EQ(child.read_line(), pong("2")) << "the cut-short copy was taken";
    EXPECT_EQ(environment_of(child.pid()).count("VX_MCP_PENDING"), 0u);

    // The copy goes on: each write makes the file new again, so it is not taken while it grows.
    const auto append = [&](std::string_view bytes) {
        std::ofstream out(executable, std::ios::binary | std::ios::app);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    const std::size_t quarter = whole.size() / 4;
    append(std::string_view(whole).substr(whole.size() / 2, quarter));
    child.write(ping("3") + "\n");
    ASSERT_EQ(child.read_line(), pong("3"));
    append(std::string_view(whole).substr(whole.size() / 2 + quarter));
    child.write(ping("4") + "\n");
    ASSERT_EQ(child.read_line(), pong("4"));
    EXPECT_EQ(environment_of(child.pid()).count("VX_MCP_PENDING"), 0u);

    // Whole and still: taken at the next request.
    let_it_settle();
    child.write(ping("5") + "\n");
    EXPECT_EQ(child.read_line(), pong("5"));
    EXPECT_EQ(environment_of(child.pid())["VX_MCP_PENDING"], ping("5") + "\n");
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(child.pid()) + "/exe"), executable);
    child.close_input();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.errors(), "");
}

TEST(SelfUpdate, TheVersionArgumentPrintsTheVersionAndTouchesNothing) {
    Fixture fixture;
    fixture.options.arguments = {"--version"};
    Child child = fixture.start();
    child.close_input();
    EXPECT_EQ(child.wait(), 0);
    const std::string printed = child.rest_of_output();
    EXPECT_TRUE(printed.starts_with("vx-mcp 0.")) << printed;
    EXPECT_EQ(printed.find('\n'), printed.size() - 1);
    EXPECT_FALSE(fs::exists(fixture.dir / "home")) << "no directory derived or migrated";
}


TEST(SelfUpdate, HandsOverTheClientNameInForce) {
    if (!fs::exists("/proc/self/environ")) GTEST_SKIP() << "needs /proc";
    struct Case {
        std::optional<std::string> variable;
        std::optional<std::string> initialized_as;
        std::string handed;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "agent"},
        {"", std::nullopt, ""},
        {"a\xFF" "b", std::nullopt, "a\xEF\xBF\xBD" "b"},  // invalid UTF-8 becomes U+FFFD
        {"tester", "Da Deru", "Da Deru"},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        const fs::path executable = fixture.dir / "bin" / "vx-mcp";
        fs::create_directories(executable.parent_path());
        fs::copy_file(VX_MCP_EXE, executable);
        fixture.options.environment["VX_MCP_CLIENT"] = c.variable;
        Child child = fixture.start(executable);
        if (c.initialized_as) {
            child.write(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"clientInfo":{"name":")" +
                        *c.initialized_as + "\"}}}\n");
        } else {
            child.write(ping("1") + "\n");
        }
        ASSERT_TRUE(child.read_line());

        fs::last_write_time(executable, earlier(executable));
        let_it_settle();
        child.write(ping("2") + "\n");
        EXPECT_EQ(child.read_line(), pong("2"));
        const auto environment = environment_of(child.pid());
        ASSERT_EQ(environment.count("VX_MCP_CLIENT"), 1u);
        EXPECT_EQ(environment.at("VX_MCP_CLIENT"), c.handed);
        child.close_input();
        EXPECT_EQ(child.wait(), 0);
    }
}

TEST(SelfUpdate, CarriedInputStillUnhandledGoesOverInOrder) {
    if (!fs::exists("/proc/self/environ")) GTEST_SKIP() << "needs /proc";
    Fixture fixture;
    const fs::path executable = fixture.dir / "bin" / "vx-mcp";
    fs::create_directories(executable.parent_path());
    fs::copy_file(VX_MCP_EXE, executable);
    // Started as a replaced image is: with several lines carried in. Their answers (each tools/list
    // answer is some 25 KB) fill the output pipe while nobody reads it, so the process is held
    // inside the carried input, which is longer than the input buffer, and ends in half a line.
    std::string carried;
    for (int id = 1; id <= 12; ++id) {
        carried += R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":"tools/list"})" "\n";
    }
    carried += R"({"id":13,"method":"ping","params":")" + std::string(10000, 'p') + "\"}\n";
    carried += ping("14") + "\n" + R"({"id":15,)";
    fixture.options.environment["VX_MCP_PENDING"] = carried;
    Child child = fixture.start(executable);
    ASSERT_TRUE(child.read_line());  // the first answer: the stamp is taken

    replace_executable(executable, earlier(executable));
    let_it_settle();
    child.write(R"("method":"ping"})" "\n" + ping("16") + "\n");
    for (int id = 2; id <= 12; ++id) {
        const auto listed = child.read_line();
        ASSERT_TRUE(listed) << id;
        const std::string start = R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"result":{"tools":)";
        EXPECT_TRUE(listed->starts_with(start)) << id;
    }
    EXPECT_EQ(child.read_line(), pong("13"));
    EXPECT_EQ(child.read_line(), pong("14"));
    EXPECT_EQ(child.read_line(), pong("15"));
    EXPECT_EQ(child.read_line(), pong("16"));

    // The new image got the line it was replaced at and everything after it, the unread end of the
    // carried input included.
    const std::string handed = environment_of(child.pid())["VX_MCP_PENDING"];
    ASSERT_LT(handed.size(), carried.size());
    EXPECT_TRUE(carried.ends_with(handed));
    EXPECT_EQ(carried[carried.size() - handed.size() - 1], '\n');
    EXPECT_GT(handed.size(), carried.size() - mcp::LineReader::kBufferSize);
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(child.pid()) + "/exe"), executable);
    const fs::path descriptors = "/proc/" + std::to_string(child.pid()) + "/fd";
    const fs::path standard_input = fs::read_symlink(descriptors / "0");
    int on_standard_input = 0;
    for (const auto& entry : fs::directory_iterator(descriptors)) {
        std::error_code gone;
        on_standard_input += fs::read_symlink(entry.path(), gone) == standard_input;
    }
    EXPECT_EQ(on_standard_input, 2);  // 0 and the new image's own duplicate; the old one's was closed
    child.close_input();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.errors(), "");
}

}  // namespace
