/*
 * Checks the conversions between UTF-8 and UTF-32 text, the case mappings and the character
 * properties, mostly on characters outside ASCII.
 */
#include "core/chars.h"

#include <gtest/gtest.h>

namespace {

TEST(Chars, DecodeCountsCharactersAndReplacesIllFormedBytes) {
    EXPECT_EQ(chars::of("Łódź"), U"Łódź");
    // The byte FF can't occur in UTF-8, so it alone becomes U+FFFD; the literal is split because
    // "\xFFb" would be read as one longer hex escape.
    EXPECT_EQ(chars::of("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(chars::text(U"Łódź \U0001F600"), "Łódź \xF0\x9F\x98\x80");
}

TEST(Chars, CaseMappings) {
    EXPECT_EQ(chars::upper("straße żółw"), "STRASSE ŻÓŁW");  // full mapping: one character may become two
    EXPECT_EQ(chars::upper(std::u32string_view(U"ǆ")), U"Ǆ");
    EXPECT_EQ(chars::lower(U'Ż'), U'ż');
    EXPECT_EQ(chars::lower(U'İ'), U'i');  // the first character of a longer lowercase mapping
    EXPECT_EQ(chars::lower(std::u32string_view(U"ŁUKASZ")), U"łukasz");
}

TEST(Chars, Properties) {
    EXPECT_TRUE(chars::alphabetic(U'ł'));
    EXPECT_TRUE(chars::alphabetic(U'Ж'));
    EXPECT_FALSE(chars::alphabetic(U'7'));
    EXPECT_TRUE(chars::numeric(U'٣'));  // Arabic-Indic three
    EXPECT_TRUE(chars::numeric(U'½'));
    EXPECT_FALSE(chars::numeric(U'x'));
    EXPECT_TRUE(chars::white_space(U'\u00A0'));
    EXPECT_TRUE(chars::white_space(U'\t'));
    EXPECT_FALSE(chars::white_space(U'_'));
    EXPECT_TRUE(chars::uppercase(U'Ś'));
    EXPECT_TRUE(chars::lowercase(U'ś'));
    // J, N, o, w, a and k count; the dot, space, hyphen and digit do not.
    EXPECT_EQ(chars::count_alphabetic(U"J. Nowak-2"), 6u);
}

}  // namespace
