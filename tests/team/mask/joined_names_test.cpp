// Names joined into one token the way systems write people (dots, underscores, hyphens,
// CamelCase, run together, before digits), for the team and for people off it, and the word index
// finding exactly what the whole bucket finds inside such tokens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "people_fixture.h"
#include "team/mask/mask.h"

namespace team_mask_joined_names_test {

using people_fixture::People;

struct Case {
    std::string text;
    std::string masked;
};

TEST(JoinedNames, FirstNameAndSurnameOfOnePerson) {
    const People people;
    const mask::Mask mask = people.make();
    const std::vector<Case> cases = {
        // The team: Jan Kowalski 1, Anna Kowalska 2, Michał Wiśniewski 3, Anna Nowak 4.
        {"michal.wisniewski", "Person-3"},
        {"wisniewski_michal", "Person-3"},
        {"m-wisniewski", "Person-3"},
        {"MichalWisniewski.pdf", "Person-3.pdf"},
        {"michalwisniewski2", "Person-3"},
        {"anna.nowak i nowak.a", "Person-4 i Person-4"},
        {"o Kowalskich", "o Person-1/Person-2"},
        // Off the team: the first name and a surname of the same person, never either alone.
        {"grzegorz.bialy", "Person-5"},
        {"bialy_grzegorz", "Person-5"},
        {"grzegorzbialy", "Person-5"},
        {"grzegorz.smith", "grzegorz.smith"},
        {"anna.bialy", "anna.bialy"},
        {"jan.wisniewski", "jan.wisniewski"},
        // A CamelCase word starts after a word of two letters or more, not after a prefix.
        {"umowaKowalski", "umowaPerson-1"},
        {"xAnna", "xAnna"},
    };
    for (const Case& c : cases) EXPECT_EQ(mask.text(c.text), c.masked) << c.text;
}

// The word index finds exactly what trying every pattern of a two-character bucket finds, also
// inside CamelCase tokens, before digits and in joined names.
TEST(JoinedNames, WordIndexFindsWhatTheBucketsFind) {
    const People people;
    const mask::Mask mask = people.make();
    const std::u32string text =
        U"umowaKowalski.pdf JanKowalski2 jan.k_adm jan.k2 Kowalska2024 anna.kow3 michalwisniewski "
        U"KOWALSKI2 aKowalski xxKowalskaNowak grzegorz.bialy2 @jan.k.old Wiśniewskiego7 McKowalski";
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(mask.find_one(text, i), mask.find_one_unindexed(text, i)) << i;
    }
}

// Words run together without a blank for longer than any name (a pasted identifier list, a
// minified file): the names inside are found as in a short token, at every CamelCase word, and the
// word index still finds what the whole bucket finds, however long the run.
TEST(JoinedNames, NamesInsideLongRunsOfWords) {
    const People people;
    const mask::Mask mask = people.make();
    std::string words;
    for (int n = 0; n < 40; ++n) words += "ZamowienieFaktura";
    const std::string lower(100, 'x');
    const std::vector<Case> cases = {
        {"FakturaJanKowalskiZamowienie", "FakturaPerson-1Person-1Zamowienie"},
        {words + "JanKowalski" + words, words + "Person-1Person-1" + words},
        {words + "AnnaNowak", words + "Person-2/Person-4Person-4"},
        {lower + "Kowalski", lower + "Person-1"},
        {"Kowalski" + lower, "Kowalski" + lower},
    };
    for (const Case& c : cases) EXPECT_EQ(mask.text(c.text), c.masked) << c.text;

    std::u32string text;
    for (int n = 0; n < 30; ++n) text += U"ZamowienieKowalskiAnnaNowakWiśniewskiego";
    text += std::u32string(70, U'a') + U"Kowalska " + std::u32string(70, U'B') + U" jan.k" + std::u32string(80, U'z');
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(mask.find_one(text, i), mask.find_one_unindexed(text, i)) << i;
    }
}

}  // namespace team_mask_joined_names_test
