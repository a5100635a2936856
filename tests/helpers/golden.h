// Golden files: exact expected outputs checked in under tests/golden/. A test compares its output
// byte for byte; setting VX_UPDATE_GOLDEN=1 rewrites the files instead, for a deliberate change
// whose diff is then reviewed like code.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace golden {

inline std::filesystem::path path_of(const std::string& name) {
    return std::filesystem::path(VX_SOURCE_DIR) / "tests" / "golden" / name;
}

inline std::string read(const std::string& name) {
    std::ifstream in(path_of(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first line where two texts part, to point at the difference in a long text.
inline std::string first_difference(const std::string& expected, const std::string& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    const std::size_t from = at < 60 ? 0 : at - 60;
    return "at byte " + std::to_string(at) + "\n  expected: ..." + expected.substr(from, 120) + "\n  actual:   ..." +
           actual.substr(from, 120);
}

inline void check(const std::string& name, const std::string& actual) {
    const char* update = std::getenv("VX_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(path_of(name).parent_path());
        std::ofstream(path_of(name), std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(std::filesystem::is_regular_file(path_of(name))) << "missing golden file " << path_of(name);
    const std::string expected = read(name);
    EXPECT_TRUE(expected == actual) << name << " differs " << first_difference(expected, actual);
}

}  // namespace golden
