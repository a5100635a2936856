#include "core/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Utf8, LossyReplacesEachIllFormedSubpart) {
    struct Case {
        std::string bytes;
        std::string expected;
    };
    const std::string replacement = "\xEF\xBF\xBD";
    const std::vector<Case> cases = {
        {"", ""},
        {"agent", "agent"},
        {"Zażółć", "Zażółć"},
        {"a\xFF" "b", "a" + replacement + "b"},
        {"\xC3", replacement},                                  // cut short at the end
        {"\xE2\x82" "x", replacement + "x"},                    // one subpart, one replacement
        {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate is three faults
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xC0\xAF", replacement + replacement},                // overlong
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::lossy(c.bytes), c.expected) << testing::PrintToString(c.bytes);
}

}  // namespace
