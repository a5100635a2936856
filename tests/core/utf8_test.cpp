#include "core/utf8.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <optional>
#include <string>
#include <vector>

namespace core_utf8_test {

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

TEST(Utf8, WellFormedRefusesEveryIllFormedSequence) {
    struct Case {
        std::string bytes;
        bool well_formed;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"a plain sentence of ASCII", true},
        {"Zażółć gęślą jaźń \xF0\x9F\x98\x80 \xEF\xBF\xBF", true},  // a noncharacter is well-formed
        {std::string("a\0b", 3), true},
        {"sixteen ascii by\xFF", false},                 // past the eight-byte stride
        {"\xC3", false},                                 // cut short at the end
        {"\xE2\x82x", false},
        {"\xC0\xAF", false},                             // overlong
        {"\xE0\x80\xAF", false},
        {"\xF0\x80\x80\xAF", false},
        {"\xED\xA0\x80", false},                         // a surrogate
        {"\xF4\x90\x80\x80", false},                     // past U+10FFFF
        {"\x80", false},                                 // a trail byte alone
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::well_formed(c.bytes), c.well_formed) << testing::PrintToString(c.bytes);
}

TEST(Utf8, DecodeReadsCharactersAndReplacesIllFormedBytes) {
    EXPECT_EQ(utf8::decode("Łódź"), U"Łódź");
    EXPECT_EQ(utf8::decode("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(utf8::encode(U"Łódź \U0001F600"), "Łódź \xF0\x9F\x98\x80");
}

TEST(Utf8, CaseMappingsOfCharacters) {
    EXPECT_EQ(utf8::upper(U"straße żółw"), U"STRASSE ŻÓŁW");  // full mapping: one character may become two
    EXPECT_EQ(utf8::upper(U"ǆ ŉ"), U"Ǆ ʼN");
    EXPECT_EQ(utf8::lower(U'Ż'), U'ż');
    EXPECT_EQ(utf8::lower(U'İ'), U'i');  // the first character of a longer lowercase mapping
    EXPECT_EQ(utf8::lower(std::u32string_view(U"ŁUKASZ")), U"łukasz");
}

TEST(Utf8, PropertiesOfCharacters) {
    EXPECT_TRUE(utf8::alphabetic(U'ł'));
    EXPECT_TRUE(utf8::alphabetic(U'Ж'));
    EXPECT_FALSE(utf8::alphabetic(U'7'));
    EXPECT_TRUE(utf8::numeric(U'٣'));  // Arabic-Indic three
    EXPECT_TRUE(utf8::numeric(U'½'));
    EXPECT_FALSE(utf8::numeric(U'x'));
    EXPECT_TRUE(utf8::white_space(U'\u00A0'));
    EXPECT_TRUE(utf8::white_space(U'\t'));
    EXPECT_FALSE(utf8::white_space(U'_'));
    EXPECT_TRUE(utf8::uppercase(U'Ś'));
    EXPECT_TRUE(utf8::lowercase(U'ś'));
    EXPECT_EQ(utf8::count_alphabetic(U"J. Nowak-2"), 6u);
}

}  // namespace

TEST(Utf8, TrimsCountsAndCutsByCharacter) {
    struct Case {
        std::string text;
        std::string trimmed;
        std::string trimmed_start;
        std::size_t characters;
        std::string first_two;
    };
    const std::vector<Case> cases = {
        {"", "", "", 0, ""},
        {" \t\r\n", "", "", 4, " \t"},
        {"  ab c  ", "ab c", "ab c  ", 8, "  "},
        // No-break, ideographic, line separator and next line are White_Space.
        {"\xC2\xA0\xE3\x80\x80x\xE2\x80\xA8\xC2\x85", "x", "x\xE2\x80\xA8\xC2\x85", 5, "\xC2\xA0\xE3\x80\x80"},
        // Zero-width space and the byte order mark are not.
        {"\xE2\x80\x8B" "a\xEF\xBB\xBF", "\xE2\x80\x8B" "a\xEF\xBB\xBF", "\xE2\x80\x8B" "a\xEF\xBB\xBF", 3,
         "\xE2\x80\x8B" "a"},
        {"żółw 🐢", "żółw 🐢", "żółw 🐢", 6, "żó"},
        // An ill-formed sequence is one character, not white space, and stops the trimming.
        {" \xFF ", "\xFF", "\xFF ", 3, " \xFF"},
        {"\xE2\x82 ", "\xE2\x82", "\xE2\x82 ", 2, "\xE2\x82 "},
        {"a \xE2\x80", "a \xE2\x80", "a \xE2\x80", 3, "a "},
        // A lone trail byte before white space is not taken for part of it.
        {"\x80\xC2\xA0", "\x80", "\x80\xC2\xA0", 2, "\x80\xC2\xA0"},
        {"\xF0\x9F\x98\x80\xC2\xA0", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xC2\xA0", 2, "\xF0\x9F\x98\x80\xC2\xA0"},
    };
    for (const Case& c : cases) {
        const std::string shown = testing::PrintToString(c.text);
        EXPECT_EQ(utf8::trimmed(c.text), c.trimmed) << shown;
        EXPECT_EQ(utf8::trimmed_start(c.text), c.trimmed_start) << shown;
        EXPECT_EQ(utf8::blank(c.text), c.trimmed.empty()) << shown;
        EXPECT_EQ(utf8::characters(c.text), c.characters) << shown;
        EXPECT_EQ(utf8::first_characters(c.text, 2), c.first_two) << shown;
    }
}

TEST(Utf8, FoldsToRootLowerCase) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Roadmap Q3", "roadmap q3"},
        {"ZAŻÓŁĆ", "zażółć"},
        {"\xC4\xB0", "i\xCC\x87"},  // İ: the root locale keeps the dot, unlike Turkish
        {"A\xFF", "a\xEF\xBF\xBD"},
        {std::string("Tab\tNUL\0 @[`{~Z", 15), std::string("tab\tnul\0 @[`{~z", 15)},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::folded(c.text), c.expected) << c.text;
}

// The letters written in two bytes fold without the library; every one of them, alone, between
// ASCII and beside the characters that must still go to the library, folds as the library does.
TEST(Utf8, TwoByteLettersFoldAsTheLibraryDoes) {
    const auto library = [](const std::string& text) {
        icu::UnicodeString whole = icu::UnicodeString::fromUTF8(text);
        whole.toLower(icu::Locale::getRoot());
        std::string out;
        return whole.toUTF8String(out);
    };
    for (UChar32 c = 0x80; c < 0x800; ++c) {
        std::string one;
        icu::UnicodeString(c).toUTF8String(one);
        const std::string sigma = "\xCE\xA3", dotted_i = "\xC4\xB0", dash = "\xE2\x80\x94";
        const std::vector<std::vector<std::string>> texts = {
            {one}, {"A", one, "Z"}, {one, one, sigma}, {sigma, one}, {one, dotted_i, one}, {one, dash}, {one, "\xC4"}, {"\xC0\x80", one}};
        for (const std::vector<std::string>& parts : texts) {
            std::string text;
            for (const std::string& part : parts) text.append(part);
            EXPECT_EQ(utf8::folded(text), library(text)) << "U+" << std::hex << c << " in " << testing::PrintToString(text);
        }
    }
    // The final sigma depends on what follows, so a word of capitals folds whole.
    EXPECT_EQ(utf8::folded("ΟΔΟΣ ΣΑΣ"), "οδος σας");
}

TEST(Utf8, NfcComposesAndSaysWhenNothingChanged) {
    EXPECT_EQ(utf8::nfc("Zofia"), std::nullopt);
    EXPECT_EQ(utf8::nfc("Łódź"), std::nullopt);
    EXPECT_EQ(utf8::nfc("Lo\xCC\x81" "dz\xCC\x81"), "Lódź");            // o and z with a combining acute
    EXPECT_EQ(utf8::nfc("a\xCC\x81\xCC\x96"), "\xC3\xA1\xCC\x96");  // below before above, then composed
}

// A run of marks in alternating order would be sorted in time of the square of its length: it is
// normalised up to its 30th mark and copied as written after that, and the text after it is
// normalised again.
TEST(Utf8, NfcCutsACombiningSequenceAfterThirtyMarks) {
    const std::string acute = "\xCC\x81";  // U+0301, above
    const std::string below = "\xCC\x96";  // U+0316, below, sorted before the acute
    std::string run;
    for (int k = 0; k < 25000; ++k) run += below + acute;
    const auto normal = utf8::nfc("a" + run + " Lo" + acute + "dz");
    ASSERT_TRUE(normal.has_value());
    std::string first = "\xC3\xA1";  // a with the first acute
    for (int k = 0; k < 15; ++k) first += below;
    for (int k = 0; k < 14; ++k) first += acute;
    EXPECT_EQ(normal->substr(0, first.size()), first);
    EXPECT_EQ(normal->substr(first.size(), run.size() - 60), run.substr(60));
    EXPECT_EQ(normal->substr(first.size() + run.size() - 60), " Lódz");
    // Thirty marks are still one sequence.
    EXPECT_EQ(utf8::nfc("a" + run.substr(0, 60)), first);
}
