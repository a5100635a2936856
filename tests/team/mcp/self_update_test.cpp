// The executable stamp and the environment handed to a replacing image. The replacement itself is
// exercised end to end with a real copy of the server (tests/server/main_test.cpp).
#include <gtest/gtest.h>

#include <vector>

#include "scratch_dir.h"
#include "team/mcp/line_reader.h"
#include "team/mcp/process.h"

namespace {

namespace fs = std::filesystem;

TEST(SelfUpdate, StaleFollowsTheModificationTimeOnly) {
    ScratchDir dir;
    const fs::path executable = dir / "vx-mcp";
    write_text(executable, "one");
    fs::create_symlink(executable, dir / "link");
    mcp::Process server;
    EXPECT_FALSE(server.stale());  // no stamp: never stale

    server.exe = mcp::stamp(dir / "link");
    ASSERT_TRUE(server.exe);
    EXPECT_EQ(server.exe->path, fs::canonical(executable));
    EXPECT_FALSE(server.stale());

    const fs::file_time_type stamped = server.exe->modified;
    write_text(executable, "two, longer");  // contents and size do not count...
    fs::last_write_time(executable, stamped);
    EXPECT_FALSE(server.stale());
    fs::last_write_time(executable, stamped - std::chrono::nanoseconds(1000));  // ...any other time does
    EXPECT_TRUE(server.stale());
    fs::last_write_time(executable, stamped);
    fs::remove(executable);
    EXPECT_TRUE(server.stale());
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
