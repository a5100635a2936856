// Checks the test harness itself: the executables that tests spawn are built and found.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace frame_test {

// A pipe that cannot be opened yields an empty string, the same as a command that prints nothing.
std::string run_and_read(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    // Holds 255 characters and a terminator per read; a longer line arrives in pieces that the
    // appends rejoin.
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    pclose(pipe);
    return out;
}

TEST(Frame, ServerExecutableIsBuilt) {
    EXPECT_TRUE(std::filesystem::is_regular_file(VX_MCP_EXE)) << VX_MCP_EXE;
}

TEST(Frame, HelperExecutableRuns) {
    ASSERT_TRUE(std::filesystem::is_regular_file(VX_HELPER_ECHO)) << VX_HELPER_ECHO;
    // The quotes keep a path with spaces one shell word, leaving `one` and `two` as the helper's
    // two arguments.
    EXPECT_EQ(run_and_read("'" + std::string(VX_HELPER_ECHO) + "' one two"), "one\ntwo\n");
}

TEST(Frame, SourceDirIsTheRepository) {
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(VX_SOURCE_DIR) / "CMakeLists.txt"));
}

}  // namespace
