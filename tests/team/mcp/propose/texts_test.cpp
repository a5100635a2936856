// The free-text checks: what is trimmed, how characters are counted, and which refusal wins.
#include "team/mcp/propose/texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace team_mcp_propose_texts_test {

std::string repeat(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

struct Case {
    std::string label;
    std::optional<std::string> value;
    std::uint64_t limit;
    std::optional<std::string> kept;  // what optional yields when it accepts
    std::string refusal;              // optional's refusal, empty when it accepts
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"no value", std::nullopt, 10, std::nullopt, ""},
        {"empty", "", 10, std::nullopt, ""},
        {"white space only", " \t\r\n\v\f", 10, std::nullopt, ""},
        {"Unicode white space only", "\u00a0\u3000\u2028\u0085\u1680\u205f", 10, std::nullopt, ""},
        {"plain", "abc", 10, "abc", ""},
        {"inner space kept", "  a  b  ", 10, "a  b", ""},
        {"exactly the limit", "abcde", 5, "abcde", ""},
        {"one over the limit", "abcdef", 5, std::nullopt, "why must be at most 5 characters"},
        {"ends trimmed before counting", " \u00a0abcde\u00a0 ", 5, "abcde", ""},
        {"Polish letters count once", repeat("ł", 2000), 2000, repeat("ł", 2000), ""},
        {"Polish letters over", repeat("ł", 2001), 2000, std::nullopt, "why must be at most 2000 characters"},
        {"a flag is two scalar values", "\U0001F1F5\U0001F1F1", 1, std::nullopt, "why must be at most 1 characters"},
        {"an emoji is one", "\U0001F600", 1, "\U0001F600", ""},
        {"zero-width space stays", "\u200bx\u200b", 3, "\u200bx\u200b", ""},
        {"byte-order mark stays", "\ufeffx", 2, "\ufeffx", ""},
        {"zero-width space alone is a text", "\u200b", 1, "\u200b", ""},
        {"limit zero refuses any text", "a", 0, std::nullopt, "why must be at most 0 characters"},
    };
    return all;
}

TEST(Texts, OptionalTrimsAndCountsScalarValues) {
    for (const Case& c : cases()) {
        const auto result = mcp::text_optional("why", c.value, c.limit);
        if (c.refusal.empty()) {
            ASSERT_TRUE(result.ok()) << c.label << ": " << result.error().message;
            EXPECT_EQ(*result, c.kept) << c.label;
        } else {
            ASSERT_FALSE(result.ok()) << c.label;
            EXPECT_EQ(result.error().message, c.refusal) << c.label;
        }
    }
}

TEST(Texts, RequiredRefusesNothingAndPassesTheLengthRefusalOn) {
    for (const Case& c : cases()) {
        const auto result = mcp::text_required("why", c.value, c.limit);
        if (!c.refusal.empty()) {
            ASSERT_FALSE(result.ok()) << c.label;
            EXPECT_EQ(result.error().message, c.refusal) << c.label;
        } else if (!c.kept) {
            ASSERT_FALSE(result.ok()) << c.label;
            EXPECT_EQ(result.error().message, "why must not be empty") << c.label;
        } else {
            ASSERT_TRUE(result.ok()) << c.label << ": " << result.error().message;
            EXPECT_EQ(*result, *c.kept) << c.label;
        }
    }
}

TEST(Texts, RefusalsNameTheMember) {
    EXPECT_EQ(mcp::text_required("title", std::string(" "), 255).error().message, "title must not be empty");
    EXPECT_EQ(mcp::text_optional("comment", repeat("x", 256), 255).error().message,
              "comment must be at most 255 characters");
}

}  // namespace
