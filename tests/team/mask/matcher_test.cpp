// Finding people in running text: names with their surnames, spaces between them, joiners, typos,
// e-mail addresses, user ids in links and filters, people off the team and mentions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "people_fixture.h"
#include "team/mask/mask.h"
#include "team/team.h"

namespace team_mask_matcher_test {

using mask::Hit;
using mask::Level;
using people_fixture::People;

struct Case {
    std::string text;
    std::string masked;
};

void expect_masked(const mask::Mask& mask, const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(mask.text(c.text), c.masked) << c.text;
}

TEST(Matcher, NamesFullNamesAndWordStarts) {
    const People people;
    const mask::Mask mask = people.make();
    expect_masked(mask, {
                            {"xAnna Kowalska", "xAnna Person-2"},
                            {"(Anna Kowalska)", "(Person-2)"},
                            {"Anna", "Person-2/Person-4"},
                            {"Anna Nowak", "Person-4"},
                            {"Anna  Kowalska", "Person-2"},
                            {"Anna\u00a0Kowalska", "Person-2"},
                            {"Anna\tKowalska", "Person-2/Person-4\tPerson-2"},
                            {"Anna\nKowalska", "Person-2/Person-4\nPerson-2"},
                            {"Jan Kowalski and Jana Kowalskiego", "Person-1 and Person-1"},
                            {"anna.kowalska", "Person-2"},
                            {"anna.smith", "anna.smith"},
                            {"Ania and Ani", "Person-2/Person-4 and Person-2/Person-4"},
                            {"JAN KOWALSKI", "Person-1"},
                            {"Michal Wisniewski", "Person-3"},
                        });
}

// Positions at or past the end of a text find nothing, whatever the tables hold there.
TEST(Matcher, NothingAtOrPastTheEnd) {
    const People people;
    const mask::Mask mask = people.make();
    // "Jan " held exactly, so that a read past it is one past its memory: "Jan" is a first name off
    // the team too.
    const std::vector<char32_t> held = {U'J', U'a', U'n', U' '};
    const std::u32string_view part(held.data(), held.size());
    for (const std::size_t at : {part.size(), part.size() + 1}) {
        EXPECT_EQ(mask.find_at(part, at), std::nullopt) << at;
        EXPECT_EQ(mask.find_one(part, at), std::nullopt) << at;
        EXPECT_EQ(mask.typo(part, at), std::nullopt) << at;
        EXPECT_EQ(mask.surname_at(part, at, {21}), std::nullopt) << at;
    }
    EXPECT_EQ(mask.find_at(U"", 0), std::nullopt);
}

TEST(Matcher, OneTypoInATeamName) {
    const People people;
    const mask::Mask mask = people.make();
    expect_masked(mask, {
                            {"Kowalksi", "Person-1"},
                            {"Kpwalski", "Person-1"},
                            {"Kowalki", "Person-1"},
                            {"Kowallski", "Person-1"},
                            {"Kowalsik", "Kowalsik"},
                            {"Kowalskj", "Kowalskj"},
                            {"Kowalsky", "Kowalsky"},
                            {"Lowalski", "Lowalski"},
                            {"kowalksi", "kowalksi"},
                            {"Kowalksi2", "Kowalksi2"},
                        });
    EXPECT_EQ(mask.typo(U"Wisniewski", 0), (Hit{Hit::Kind::Name, {13}, 10, false, {}}));
    EXPECT_EQ(mask.typo(U"Michal", 0), std::nullopt);
    EXPECT_EQ(mask.typo(U"Nwoak", 0), (Hit{Hit::Kind::Name, {14}, 5, false, {}}));
    EXPECT_EQ(mask.typo(U"Nowka", 0), std::nullopt);  // the last two swapped
    EXPECT_EQ(mask.typo(U"Nwak", 0), std::nullopt);  // four letters

    mask::Tables never = mask.tables();
    never.no_typo.insert(U"Kowalksi");
    const auto declined = mask::Mask::make(mask::Level::NoPeople, people.dir / "data",
                                           std::make_shared<const mask::Tables>(std::move(never)), lang::Lang::En);
    ASSERT_TRUE(declined);
    EXPECT_EQ(declined->text("Kowalksi"), "Kowalksi");
}

TEST(Matcher, EmailAddresses) {
    const People people;
    const mask::Mask mask = people.make();
    expect_masked(mask, {
                            {"write to anna.k+x@mail.example.pl.", "write to [email]."},
                            {"anna@localhost", "Person-2/Person-4@localhost"},
                            {"anna@host.c", "Person-2/Person-4@host.c"},
                        });
}

TEST(Matcher, UserIdsInLinksAndFilters) {
    const People people;
    const mask::Mask mask = people.make();
    expect_masked(mask, {
                            {"user_id=10,11", "user_id=Person-1,Person-2"},
                            {"author_id=10|11", "author_id=Person-1|Person-2"},
                            {"user_id=10a", "user_id=10a"},
                            {"user_id=10,11x", "user_id=Person-1,11x"},
                            {"f[assigned_to_id][]=13", "f[assigned_to_id][]=Person-3"},
                            {"f[watcher_id]=13", "f[watcher_id]=Person-3"},
                            {"see user #14", "see user #Person-4"},
                            {"people/10", "people/Person-1"},
                            {"user_id=99999999999999999999", "user_id=99999999999999999999"},
                        });
    EXPECT_EQ(mask.text("users/7"), "users/Person-9");  // nobody known as 7 gets a number too
    EXPECT_EQ(mask.fresh.count(7), 1U);
}

TEST(Matcher, PeopleOffTheTeamAndMentions) {
    People people("pl");
    // The other Ewa Zając signs in as an ordinary word.
    people.cache.lookups.logins[23] = "zima";
    const mask::Mask mask = people.make();
    expect_masked(mask, {
                            {"od Grzegorza Białego", "od Person-5"},
                            {"Grzegorz Biały", "Person-5"},
                            {"Grzegorza", "Grzegorza"},
                            {"Panie Grzegorzu Biały", "Panie Person-5"},
                            {"Panie Janie Nowicki", "Panie Person-6"},
                            {"Białego", "Person-5"},
                            {"ping @gbialy now", "ping @Person-5 now"},
                            // A login off the team is the person's bare too, as a teammate's is,
                            // unless it is an ordinary word; then only after "@".
                            {"gbialy, gbialy.old, GBialy", "Person-5, Person-5.old, Person-5"},
                            {"ping @jan.k", "ping @Person-1"},
                            {"x@gbialy", "x@Person-5"},
                            {"zima, Zima i @zima", "zima, Zima i @Person-8"},
                            {"jan.nowicki", "Person-6"},
                            {"@ci", "@Person-7"},
                        });
}

// A nickname's small-letter forms without their Polish letters give way to the ordinary words they
// spell ("kasie" of Kasię, the till's "kasie"), unless only the nickname's own form is one ("jaska"
// of "jaśka"); its short forms are no capitals ("ANI" of Ania). Its other forms stay masked.
TEST(Matcher, NicknamesAndTheWordsTheyFoldInto) {
    People people;
    people.team.people.push_back(team::Teammate{.id = 15, .name = "Katarzyna Lis", .login = "klis", .roles = {}});
    const mask::Mask mask = people.make();
    const std::string kasia = "Person-" + std::to_string(mask.number(15));
    expect_masked(mask, {
                            {"Błąd w kasie nr 3, przy kasie kolejka", "Błąd w kasie nr 3, przy kasie kolejka"},
                            {"kaski BHP, kaska, w kasce", "kaski BHP, kaska, w kasce"},
                            {"Moduł ANI, ASI", "Moduł ANI, ASI"},
                            {"dla kasi, pozdrów kasię i kaśkę", "dla " + kasia + ", pozdrów " + kasia + " i " + kasia},
                            {"Kasię, Kasie, KASIĘ", kasia + ", " + kasia + ", " + kasia},
                            {"jaśka i jaska", "Person-1 i Person-1"},
                            {"Ania, ANIA", "Person-2/Person-4, Person-2/Person-4"},
                        });
}

// The same ordinary words capitalised only by their place (the start of a text, a line, a
// sentence, a list item or a cell, after a label's colon) are those words still; the nickname's
// folded form is the person mid-sentence, before the person's surname, and its other forms
// (no plain word) stay masked wherever they stand.
TEST(Matcher, NicknameFoldsCapitalisedByTheirPlace) {
    People people;
    people.team.people.push_back(team::Teammate{.id = 15, .name = "Katarzyna Lis", .login = "klis", .roles = {}});
    const mask::Mask mask = people.make();
    const std::string kasia = "Person-" + std::to_string(mask.number(15));
    for (const std::string text : {
             "Kasie fiskalne nie drukują.", "Kaski ochronne: 12 sztuk", "Zamówienie: Kaski ochronne",
             "Lista:\n- Kaski\n* Kasce brakuje paska\n1. Kaska się zgadza\n2) Kasie offline",
             "<li>Kaski BHP</li>", "Raport gotowy. Kasie 2 i 3 offline!", "\"Kaski\" w magazynie",
             "{\"note\": \"Kasie offline\"}", "| Kaski | 12 |", "Kasko samochodu wygasa.",
         })
        EXPECT_EQ(mask.text(text), text);
    expect_masked(mask, {
                            {"Kasie Lis poproś o akcept.", kasia + " poproś o akcept."},
                            {"Kaska Lis jutro na urlopie.", kasia + " jutro na urlopie."},
                            {"Daj znać Kasie, że gotowe", "Daj znać " + kasia + ", że gotowe"},
                            {"Pani Kaska z kadr", "Pani " + kasia + " z kadr"},
                            {"Kasko, zerknij. Kasko! Dzięki", kasia + ", zerknij. " + kasia + "! Dzięki"},
                            {"Kasiu, zerknij. Kasia zrobi. Kaśka też.", kasia + ", zerknij. " + kasia + " zrobi. " + kasia + " też."},
                        });
}

// The word index finds exactly what trying every pattern of a two-character bucket finds.
TEST(Matcher, WordIndexFindsWhatTheBucketsFind) {
    const People people;
    const mask::Mask mask = people.make();
    const std::u32string text =
        U"Jan Kowalski, anna.kow J. Kowalski JAN jan.k Anna-Kowalska @jan.k Wiśniewskiego M. Nowak "
        U"x Grzegorz Biały, Jan Nowicki jan.nowicki @ci ci Kowalskiemu A Anna_Nowak";
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(mask.find_one(text, i), mask.find_one_unindexed(text, i)) << i;
    }
}

TEST(Matcher, ReplacementsAndTokens) {
    const People people;
    const mask::Mask mask = people.make();
    EXPECT_EQ(mask.tokens_of({14, 12, 11}), "Person-0/Person-2/Person-4");
    const std::u32string text = U"user_id=10,11";
    const auto hit = mask.find_at(text, 8);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->kind, Hit::Kind::Links);
    EXPECT_EQ(mask.replacement(*hit), (std::vector<mask::Part>{{false, 0, 0, "Person-1"},
                                                               {true, 2, 3, ""},
                                                               {false, 0, 0, "Person-2"}}));
}

}  // namespace
