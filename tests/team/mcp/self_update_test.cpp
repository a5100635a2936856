// The executable stamp and the environment handed to a replacing image. The replacement itself is
// exercised end to end with a real copy of the server (tests/server/main_test.cpp).
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <thread>

#include <string>
#include <vector>

#include "scratch_dir.h"
#include "team/mcp/line_reader.h"
#include "team/mcp/process.h"

namespace team_mcp_self_update_test {

namespace fs = std::filesystem;

// A stand-in executable: a script that prints `printed` and exits with `code`.
void script(const fs::path& path, std::string_view printed, int code = 0) {
    write_text(path, "#!/bin/sh\nprintf '" + std::string(printed) + "'\nexit " + std::to_string(code) + "\n");
    fs::permissions(path, fs::perms::owner_all);
}

// A change counts by the modification time alone; the changed file is taken only once it has
// settled and a run of it prints a version line and exits with 0.
TEST(SelfUpdate, StaleOnceTheChangedExecutableSettledAndPassedItsSelfCheck) {
    ScratchDir dir;
    const fs::path executable = dir / "vx-mcp";
    script(executable, "vx-mcp 1\\n");
    fs::create_symlink(executable, dir / "link");
    mcp::Process server;
    EXPECT_FALSE(server.stale());  // no stamp: never stale

    server.exe = mcp::stamp(dir / "link");
    ASSERT_TRUE(server.exe);
    EXPECT_EQ(server.exe->path, fs::canonical(executable));
    EXPECT_FALSE(server.stale());

    const fs::file_time_type stamped = server.exe->modified;
    script(executable, "vx-mcp 2, longer\\n");  // contents and size do not count...
    fs::last_write_time(executable, stamped);
    EXPECT_FALSE(server.stale());
    fs::last_write_time(executable, stamped - std::chrono::seconds(5));  // ...any other time does,
    EXPECT_FALSE(server.stale());  // once the file has settled

    // Beside it, executables that fail the self-check, each with a server of its own.
    struct Failing {
        std::string name;
        std::string printed;
        int code;
    };
    const std::vector<Failing> failing = {
        {"silent", "", 0}, {"failing", "vx-mcp 2\\n", 3}, {"other", "something else\\n", 0}, {"two lines", "vx-mcp 2\\nmore\\n", 0}};
    std::vector<mcp::Process> servers(failing.size());
    for (std::size_t i = 0; i < failing.size(); ++i) {
        const fs::path path = dir / failing[i].name;
        script(path, "vx-mcp 1\\n");
        servers[i].exe = mcp::stamp(path);
        script(path, failing[i].printed, failing[i].code);
        fs::last_write_time(path, servers[i].exe->modified - std::chrono::seconds(5));
    }
    const auto settled = std::chrono::system_clock::now() + mcp::kExecutableSettled + std::chrono::milliseconds(200);
    server.clock = [settled] { return settled; };
    for (mcp::Process& other : servers) other.clock = server.clock;
    EXPECT_TRUE(server.stale());
    for (std::size_t i = 0; i < failing.size(); ++i) EXPECT_FALSE(servers[i].stale()) << failing[i].name;

    fs::remove(executable);
    EXPECT_FALSE(server.stale()) << "nothing to take: the running image answers";
    EXPECT_FALSE(mcp::passes_self_check(dir / "missing"));
}

// What the checked executable starts ends with the check: a script's own child is not left running.
TEST(SelfUpdate, TheSelfCheckEndsWhatTheCheckedExecutableStarted) {
    ScratchDir dir;
    const fs::path executable = dir / "vx-mcp";
    const fs::path started = dir / "started";
    write_text(executable, "#!/bin/sh\nsleep 300 >/dev/null 2>&1 &\necho $! > '" + started.string() +
                               "'\nprintf 'vx-mcp 2\\n'\n");
    fs::permissions(executable, fs::perms::owner_all);
    EXPECT_TRUE(mcp::passes_self_check(executable));
    const pid_t sleeping = static_cast<pid_t>(std::stol(read_text(started)));
    ASSERT_GT(sleeping, 0);
    // Killed, it is gone, or a zombie until whoever inherited it reaps it: waited for, not timed.
    const auto ended = [&] {
        if (::kill(sleeping, 0) != 0 && errno == ESRCH) return true;
        const std::string stat = read_text("/proc/" + std::to_string(sleeping) + "/stat");
        const std::size_t state = stat.rfind(')');
        return state != std::string::npos && state + 2 < stat.size() && stat[state + 2] == 'Z';
    };
    bool gone = false;
    for (int tries = 0; tries < 1000 && !gone; ++tries) {
        gone = ended();
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!gone) ::kill(sleeping, SIGKILL);
    EXPECT_TRUE(gone);
}

// A copy of the server cut short is refused whatever it still holds: cut after all it loads (the
// debug data of a sanitizer build is larger than its code), it would start and say its version.
TEST(SelfUpdate, ACopyCutShortFailsTheSelfCheck) {
    ScratchDir dir;
    const std::string whole = read_text(VX_MCP_EXE);
    ASSERT_GT(whole.size(), 64u);
    const auto copy = [&dir](const std::string& name, std::string_view bytes) {
        const fs::path path = dir / name;
        write_text(path, std::string(bytes));
        fs::permissions(path, fs::perms::owner_all);
        return path;
    };
    EXPECT_TRUE(mcp::passes_self_check(copy("whole", whole)));
    for (const std::size_t cut : {whole.size() - 1, whole.size() / 2, std::size_t{40}, std::size_t{4}}) {
        EXPECT_FALSE(mcp::passes_self_check(copy("cut", std::string_view(whole).substr(0, cut)))) << cut << " bytes";
    }
}

TEST(SelfUpdate, NoStampForAMissingExecutable) {
    ScratchDir dir;
    EXPECT_FALSE(mcp::stamp(dir / "missing"));
    fs::create_symlink(dir / "missing", dir / "dangling");
    EXPECT_FALSE(mcp::stamp(dir / "dangling"));
    EXPECT_TRUE(mcp::running_executable());
}

TEST(SelfUpdate, HandoverEnvironmentReplacesBothVariables) {
    const char* environment[] = {"PATH=/bin", "VX_MCP_CLIENT=old", "VX_MCP_PENDINGX=kept", "VX_MCP_PENDING=old",
                                 "EMPTY=", nullptr};
    EXPECT_EQ(mcp::handover_environment(environment, "Da Deru", "{\"id\":1}\n"),
              (std::vector<std::string>{"PATH=/bin", "VX_MCP_PENDINGX=kept", "EMPTY=", "VX_MCP_CLIENT=Da Deru",
                                        "VX_MCP_PENDING={\"id\":1}\n"}));
}

TEST(SelfUpdate, SwapRefusesWhatTheEnvironmentCannotCarry) {
    ScratchDir dir;
    write_text(dir / "vx-mcp", "not run");
    mcp::Process server;
    server.exe = mcp::stamp(dir / "vx-mcp");
    ASSERT_TRUE(server.exe);
    mcp::LineReader reader("", -1);
    const std::vector<std::string> arguments;
    EXPECT_EQ(server.swap(std::string("a\0b\n", 4), reader, arguments).message, "the unread input holds a NUL byte");
    server.client = std::string("x\0y", 3);
    EXPECT_EQ(server.swap("{}\n", reader, arguments).message, "the client name holds a NUL byte");
    server.client = "agent";
    // Not an executable: the system refuses and the process goes on.
    EXPECT_EQ(server.swap("{}\n", reader, arguments).message, "Permission denied");
    server.exe->path = dir / "gone";
    EXPECT_EQ(server.swap("{}\n", reader, arguments).message, "No such file or directory");
}

}  // namespace
