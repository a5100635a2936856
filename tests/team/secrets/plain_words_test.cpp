// The dictionary's work: a word that lost its Polish marks is still found, a new word costs a
// bounded number of lookups, and a text of new words after labels costs no more than one budget,
// past which its words stay masked.
#include "team/secrets/plain_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "team/secrets/scan.h"

namespace team_secrets_plain_words_test {

// A made-up ASCII word with many letters Polish may mark, different for each number.
std::string made_up(std::size_t n) {
    static constexpr std::string_view kSyllables[] = {"za", "lo", "ne", "sa", "co", "zo", "na", "le"};
    std::string out;
    for (std::size_t k = 0; k < 5; ++k, n /= 8) out += kSyllables[n % 8];
    return out + "zacolenas";
}

TEST(PlainWords, WordsWithoutTheirMarksAreStillWords) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary on this system";
    for (const char* word : {"działa", "dziala", "wygasl", "zolty", "ciezki", "Wczoraj"}) EXPECT_TRUE(secrets::plain_word(word)) << word;
    for (const char* word : {"Qwerty123", "xkcdqz", "zalonesazacolenas"}) EXPECT_FALSE(secrets::plain_word(word)) << word;
}

TEST(PlainWords, ANewWordCostsABoundedNumberOfLookups) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary on this system";
    const std::size_t before = secrets::lookups_made();
    EXPECT_FALSE(secrets::plain_word(made_up(4242)));
    const std::size_t first = secrets::lookups_made() - before;
    EXPECT_GT(first, 4u);
    EXPECT_LE(first, 60u);
    EXPECT_FALSE(secrets::plain_word(made_up(4242)));  // remembered
    EXPECT_EQ(secrets::lookups_made() - before, first);
}

// Each line a password label and a new word: the words of one text share one budget, and those
// asked once it is spent are masked as the strict reading has it.
TEST(PlainWords, OneTextOfNewWordsCostsOneBudgetAndStaysMasked) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary on this system";
    std::string text;
    constexpr std::size_t kLines = 300;
    for (std::size_t n = 0; n < kLines; ++n) text += fmt::format("pw: {}\n", made_up(n + 10000));
    const std::size_t before = secrets::lookups_made();
    const std::vector<secrets::Hit> hits = secrets::scan(text, secrets::Source::Text, {});
    EXPECT_LE(secrets::lookups_made() - before, secrets::WordBudget::kLookups);
    EXPECT_EQ(hits.size(), kLines);
    // The budget is the text's: the next text finds its words again.
    {
        const secrets::WordBudget spent;
        for (std::size_t n = 0; n < 200; ++n) secrets::plain_word(made_up(n + 20000));
        EXPECT_FALSE(secrets::plain_word("parasolka"));
    }
    EXPECT_TRUE(secrets::plain_word("parasolka"));
}

}  // namespace team_secrets_plain_words_test
