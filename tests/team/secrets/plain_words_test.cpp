// The dictionary's work: a word that lost its Polish marks is still found, a new word costs a
// bounded number of lookups, and the texts of one call cost no more than its budget, past which
// their words stay masked.
#include "team/secrets/plain_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "team/secrets/found.h"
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

// Each line a password label, a linking word and a new word: the words of one text share one
// budget, and those asked once it is spent are masked as the strict reading has it.
TEST(PlainWords, OneTextOfNewWordsCostsOneBudgetAndStaysMasked) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary on this system";
    std::string text;
    constexpr std::size_t kLines = 300;
    for (std::size_t n = 0; n < kLines; ++n) text += fmt::format("hasło to {}\n", made_up(n + 10000));
    const std::size_t before = secrets::lookups_made();
    const std::vector<secrets::Hit> hits = secrets::scan(text, secrets::Source::Text, {});
    EXPECT_LE(secrets::lookups_made() - before, secrets::WordBudget::kLookups);
    EXPECT_EQ(hits.size(), kLines);
    // A spent budget answers no word it has not remembered, and does not remember that answer:
    // the next call, with a budget of its own, finds the word.
    {
        secrets::WordBudget call;
        const secrets::WordBudget::Spending spending(call);
        for (std::size_t n = 0; n < 400; ++n) secrets::plain_word(made_up(n + 20000));
        EXPECT_FALSE(secrets::plain_word("parasolka"));
    }
    EXPECT_TRUE(secrets::plain_word("parasolka"));
}

// Texts read one after the other, each of new words after password labels and then a plain word
// after one, linked by "to" (after a mark, a key takes any word without asking a dictionary):
// within one call they draw on one budget, so once the first has spent most of it the second's
// plain word stays masked; each call with a budget of its own finds it.
TEST(PlainWords, TheTextsOfOneCallShareItsBudget) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary on this system";
    constexpr std::size_t kWords = 10;  // new words a text, each costing up to 52 lookups
    struct Case {
        std::size_t budget;
        bool one_call;
        std::string_view first_plain, second_plain;  // each asked in no other test
        bool second_shown;
    };
    const Case cases[] = {
        {4 * kWords * 52, true, "truskawka", "latarnia", true},
        {kWords * 52 + 100, true, "kominek", "wiewiorka", false},
        {kWords * 52 + 100, false, "parapet", "hulajnoga", true},
    };
    std::size_t next_word = 30000;
    for (const Case& test : cases) {
        const auto text = [&](std::string_view plain) {
            std::string out;
            for (std::size_t n = 0; n < kWords; ++n) out += fmt::format("hasło to {}\n", made_up(next_word++));
            return out + fmt::format("hasło to {}\n", plain);
        };
        const auto shown = [](const std::string& read) { return secrets::mask_beside(read, secrets::Vault{}, {}); };
        secrets::WordBudget call(test.budget);
        std::string first_shown, second_shown;
        const std::string first = text(test.first_plain), second = text(test.second_plain);
        {
            const secrets::WordBudget::Spending spending(call);
            first_shown = shown(first);
        }
        secrets::WordBudget other(test.budget);
        {
            const secrets::WordBudget::Spending spending(test.one_call ? call : other);
            second_shown = shown(second);
        }
        const std::string_view case_name = test.second_plain;
        EXPECT_TRUE(first_shown.ends_with(fmt::format("hasło to {}\n", test.first_plain))) << case_name << ": " << first_shown;
        EXPECT_EQ(second_shown.ends_with(fmt::format("hasło to {}\n", test.second_plain)), test.second_shown)
            << case_name << ": " << second_shown;
        EXPECT_EQ(second_shown.find(made_up(next_word - 1)), std::string::npos) << case_name;
    }
}

}  // namespace team_secrets_plain_words_test
