// Patterns written for Unicode white space and ASCII word boundaries, in the engine's own terms.
#include "team/secrets/syntax.h"

#include <gtest/gtest.h>

#include <re2/re2.h>

#include <string>

namespace team_secrets_syntax_test {

TEST(Syntax, SpellsOutWhiteSpaceAndAsciiBoundaries) {
    const std::string space = "[" + std::string(secrets::kWhiteSpaceClass) + "]";
    struct Case {
        std::string pattern, engine;
    };
    // A ] straight after the opening [ is a plain member, so in []\s] the class is still open at
    // \s and only the members go in. In \[\s\] the brackets are escaped and open no class, so \s
    // brings its own.
    const Case cases[] = {
        {R"(a\sb)", "a" + space + "b"},
        {R"([^\s"'])", "[^" + std::string(secrets::kWhiteSpaceClass) + R"("'])"},
        {R"(\S+)", "[^" + std::string(secrets::kWhiteSpaceClass) + "]+"},
        {R"((?-u:\b)x(?-u:\b))", R"(\bx\b)"},
        {R"(\\s)", R"(\\s)"},              // an escaped backslash, then a plain s
        {R"([]\s])", "[]" + std::string(secrets::kWhiteSpaceClass) + "]"},
        {R"(\[\s\])", R"(\[)" + space + R"(\])"},
    };
    for (const Case& c : cases) EXPECT_EQ(secrets::engine_syntax(c.pattern), c.engine) << c.pattern;
}

TEST(Syntax, WhiteSpaceIsUnicodes) {
    const RE2 space(secrets::engine_syntax(R"(^\s+$)"));
    // A pattern that failed to compile matches nothing, which would let the second loop pass for
    // the wrong reason, so the test stops here.
    ASSERT_TRUE(space.ok());
    for (const std::string text : {"\t\n\x0B\f\r ", "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80",
                                   "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
                                   "\xE3\x80\x80"})
        EXPECT_TRUE(RE2::FullMatch(text, space)) << text;
    // E2 80 8B is U+200B, one past the U+200A accepted above, so a range reaching one too far
    // fails here.
    for (const std::string text : {"\xE2\x80\x8B", "\xE2\x81\xA0", "x"})  // zero-width space and joiner are not
        EXPECT_FALSE(RE2::FullMatch(text, space)) << text;
}

}  // namespace
