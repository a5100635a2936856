// Search words: which pieces of a text become words, how they fold, and the stems the Polish
// dictionary gives (its ISO-8859-2 both ways, the shortest of several stems, a word it cannot
// hold as its own stem).
#include "team/meetings/words.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "team/meetings/stemmer.h"

namespace meetings {
void PrintTo(const Word& word, std::ostream* out) { *out << "{" << word.word << ", " << word.stem << "}"; }
}  // namespace meetings

namespace team_meetings_words_test {

using meetings::Word;
using meetings::Words;

TEST(Words, PiecesFoldsAndStopWords) {
    struct Case {
        std::string text;
        Words expected;
    };
    const Case cases[] = {
        {"Zespół, zespołu przez oraz Team with FROM", {}},
        {"API foo_bar 10.2 abc123", {}},  // no piece of four letters
        {"e-mail", {{"mail", "mail"}}},
        {"Łódź", {{"lodz", "lodz"}}},  // four letters: no stemming
        {"test2024", {{"test2024", "test2024"}}},
        {"ŻÓŁW żółw", {{"zolw", "zolw"}}},  // one pair for a word met twice
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(meetings::words(c.text), c.expected) << c.text;
}

TEST(Words, StemsFromThePolishDictionary) {
    if (!meetings::has_dictionary()) GTEST_SKIP() << "no pl_PL dictionary";
    struct Case {
        std::string text;
        Words expected;
    };
    const Case cases[] = {
        {"Eksport FAKTUR", {{"eksport", "eksport"}, {"faktur", "faktura"}}},
        {"faktury", {{"faktury", "faktura"}}},
        {"żółwie w ogrodzie", {{"ogrodzie", "ogrod"}, {"zolwie", "zolw"}}},  // the shortest of several stems
        {"kodowanie znaków", {{"kodowanie", "kodowac"}, {"znakow", "znak"}}},
        {"qwertyuiop", {{"qwertyuiop", "qwertyuiop"}}},  // unknown to the dictionary
        {"naïveté", {{"naïveté", "naïveté"}}},           // ï has no ISO-8859-2 byte
        {"привет", {{"привет", "привет"}}},
        {std::string("zam\xFF") + "knij", {{"knij", "knij"}}},  // an ill-formed byte separates, as U+FFFD
    };
    for (const Case& c : cases) EXPECT_EQ(meetings::words(c.text), c.expected) << c.text;
}

TEST(Words, StemsGiveBothTextsOfEachPairInOrder) {
    const Words words = {{"lodz", "lodz"}, {"abcd", "abcd"}, {"mail", "mail"}};
    EXPECT_EQ(meetings::stems(words), (std::vector<std::string>{"abcd", "abcd", "lodz", "lodz", "mail", "mail"}));
    EXPECT_EQ(meetings::stems({}), std::vector<std::string>{});
}

}  // namespace
