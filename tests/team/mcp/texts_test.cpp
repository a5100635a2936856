// Every text the server shows in both languages: neither side may be missing, and both must take
// the same fields, since one call fills either side with the same values and a field too many
// would fail only when that language is read.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/classify.h"
#include "core/lang.h"
#include "team/mcp/base.h"
#include "team/mcp/instructions.h"

namespace team_mcp_texts_test {

// The `{}` replacement fields of a format text; "{{" and "}}" are braces, not fields.
std::size_t fields(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with("{{") || text.substr(at).starts_with("}}")) {
            ++at;
        } else if (text.substr(at).starts_with("{}")) {
            ++count;
            ++at;
        }
    }
    return count;
}

TEST(Texts, EveryTextHasBothLanguagesWithTheSameFields) {
    struct Case {
        std::string_view name;
        const lang::Text& text;
        std::size_t fields;
    };
    const std::vector<Case> cases = {
        {"not connected", mcp::kNotConnected, 1},
        {"language rule", mcp::kLanguageRule, 0},
        {"reason assigned", classify::kReasonTexts[0], 1},
        {"reason mentioned", classify::kReasonTexts[1], 1},
        {"reason commented", classify::kReasonTexts[2], 1},
        {"reason resolved", classify::kReasonTexts[3], 1},
        {"reason needs reaction", classify::kReasonTexts[4], 0},
        {"reason entered status", classify::kReasonTexts[5], 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.text.en.empty()) << c.name;
        EXPECT_FALSE(c.text.pl.empty()) << c.name;
        EXPECT_EQ(fields(c.text.en), c.fields) << c.name;
        EXPECT_EQ(fields(c.text.pl), c.fields) << c.name;
    }
}

TEST(Texts, FieldsCountOnlyUnescapedBraces) {
    EXPECT_EQ(fields(""), 0u);
    EXPECT_EQ(fields("{} and {}"), 2u);
    EXPECT_EQ(fields("{{}} and {{{}}}"), 1u);
}

}  // namespace
