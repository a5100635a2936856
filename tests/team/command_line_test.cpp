/*
 * Checks that the reader walks the arguments as pairs of an exact option name and a value, the
 * last value winning, and gives no options at all once one argument doesn't fit.
 */
#include "team/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace team_command_line_test {

TEST(CommandLine, TakesOptionsInPairs) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<command_line::Options> expected;
    };
    using command_line::Options;
    // A value is taken whatever it looks like: in "--shared", "--data" the second is the shared
    // folder's value. An empty value is kept as a value, while a leftover "b" discards the pair
    // before it.
    const std::vector<Case> cases = {
        {{}, Options{}},
        {{"--data", "a"}, Options{"a", std::nullopt}},
        {{"--data", "a", "--data", "b"}, Options{"b", std::nullopt}},
        {{"--shared", "s", "--data", "d"}, Options{"d", "s"}},
        {{"--shared", "--data"}, Options{std::nullopt, "--data"}},
        {{"--data", "--shared", "--shared", "x"}, Options{"--shared", "x"}},
        {{"--data", ""}, Options{"", std::nullopt}},
        {{"--data"}, std::nullopt},
        {{"--data=a"}, std::nullopt},
        {{"--data", "a", "b"}, std::nullopt},
        {{"-d", "a"}, std::nullopt},
        {{"--DATA", "a"}, std::nullopt},
        {{"", "a"}, std::nullopt},
        {{"--help"}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(command_line::read(c.arguments), c.expected) << testing::PrintToString(c.arguments);
    }
}

}  // namespace
