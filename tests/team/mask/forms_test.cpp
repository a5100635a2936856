/*
 * Checks how Polish names are declined and listed in their forms, and how person tokens, case
 * markers and prepositions are read from text. The cases are tables of UTF-8 literals: each is
 * decoded to characters, passed to the mask functions, and encoded again where the result is text.
 * The early tests go from the class and stem of one word to its six cases, its wider list of forms
 * and the married forms, and then to full names. The tests share only stateless conversion
 * helpers, so they can run in any order.
 */
#include "team/mask/forms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/mask/nicknames.h"
#include "team/mask/tokens.h"

namespace team_mask_forms_test {

using mask::Case;
using Class = mask::Shape::Class;

// Results are compared as UTF-8, so that a failed check prints a readable name instead of a row of
// code points.
std::string text(std::u32string_view characters) { return utf8::encode(characters); }
utf8::Chars of(std::string_view utf8) { return utf8::decode(utf8); }

// Keeps the order in which mask::forms lists the forms, because some checks below compare the
// whole list or pick a form by its index.
std::vector<std::string> forms_of(std::string_view word) {
    std::vector<std::string> out;
    for (const utf8::Chars& form : mask::forms(of(word))) out.push_back(text(form));
    return out;
}

// The six cases, nominative first.
std::vector<std::string> declined(std::string_view word) {
    std::vector<std::string> out;
    // The expected rows are written as nom, gen, dat, acc, ins, loc, so a change in the order of
    // mask::kCases breaks the rows whose forms differ.
    for (const Case each : mask::kCases) out.push_back(text(mask::decline_word(of(word), each)));
    return out;
}

TEST(NameForms, ShapeByEnding) {
    struct Row {
        std::string word;
        Class kind;
        std::string stem;
    };
    const std::vector<Row> cases = {
        {"", Class::None, ""},
        {"Kowalski", Class::Ski, "Kowalski"},
        {"Nowicki", Class::Ski, "Nowicki"},
        {"Zawadzki", Class::Ski, "Zawadzki"},
        {"Biały", Class::Y, "Biał"},
        {"Jerzy", Class::Y, "Jerz"},
        {"xy", Class::None, ""},  // fewer than 3 letters, ends in a vowel
        {"Antoni", Class::I, "Antoni"},
        {"Kowalska", Class::Ska, "Kowalsk"},
        {"Nowicka", Class::Ska, "Nowick"},
        {"Anna", Class::A, "Ann"},
        {"Tomek", Class::Ek, "Tomk"},
        {"Krzysiek", Class::Ek, "Krzyśk"},
        {"Franek", Class::Ek, "Frank"},
        {"Paweł", Class::Consonant, "Pawł"},
        {"Aleksander", Class::Consonant, "Aleksandr"},
        {"Kacper", Class::Consonant, "Kacpr"},
        {"Piotr", Class::Consonant, "Piotr"},
        {"Niemiec", Class::Consonant, "Niemic"},
        {"Jaś", Class::Consonant, "Jaś"},
        {"KOWALSKI", Class::None, ""},
        {"Bruno", Class::None, ""},
        {"R2D2", Class::None, ""},
    };
    for (const Row& c : cases) {
        const mask::Shape found = mask::shape(of(c.word));
        EXPECT_EQ(found.kind, c.kind) << c.word;
        EXPECT_EQ(text(found.stem), c.stem) << c.word;
    }
}

// In the masculine rows that change, the accusative repeats the genitive; in the rows ending in a,
// the dative and locative agree instead. The locative depends on the last consonant: Jan gives
// Janie, Piotr gives Piotrze, but Tomasz gives Tomaszu. Words of class None come back unchanged in
// all six cases, and so does Jaś, although its class is Consonant.
TEST(NameForms, DeclineWordInTheSixCases) {
    struct Row {
        std::string word;
        std::vector<std::string> cases;  // nom, gen, dat, acc, ins, loc
    };
    const std::vector<Row> cases = {
        {"Kowalski", {"Kowalski", "Kowalskiego", "Kowalskiemu", "Kowalskiego", "Kowalskim", "Kowalskim"}},
        {"Biały", {"Biały", "Białego", "Białemu", "Białego", "Białym", "Białym"}},
        {"Kowalska", {"Kowalska", "Kowalskiej", "Kowalskiej", "Kowalską", "Kowalską", "Kowalskiej"}},
        {"Tomek", {"Tomek", "Tomka", "Tomkowi", "Tomka", "Tomkiem", "Tomku"}},
        {"Krzysiek", {"Krzysiek", "Krzyśka", "Krzyśkowi", "Krzyśka", "Krzyśkiem", "Krzyśku"}},
        {"Marek", {"Marek", "Marka", "Markowi", "Marka", "Markiem", "Marku"}},
        {"Paweł", {"Paweł", "Pawła", "Pawłowi", "Pawła", "Pawłem", "Pawle"}},
        {"Jan", {"Jan", "Jana", "Janowi", "Jana", "Janem", "Janie"}},
        {"Piotr", {"Piotr", "Piotra", "Piotrowi", "Piotra", "Piotrem", "Piotrze"}},
        {"Adam", {"Adam", "Adama", "Adamowi", "Adama", "Adamem", "Adamie"}},
        {"Tomasz", {"Tomasz", "Tomasza", "Tomaszowi", "Tomasza", "Tomaszem", "Tomaszu"}},
        {"Wojciech", {"Wojciech", "Wojciecha", "Wojciechowi", "Wojciecha", "Wojciechem", "Wojciechu"}},
        {"Karol", {"Karol", "Karola", "Karolowi", "Karola", "Karolem", "Karolu"}},
        {"Maciej", {"Maciej", "Macieja", "Maciejowi", "Macieja", "Maciejem", "Macieju"}},
        {"Nowak", {"Nowak", "Nowaka", "Nowakowi", "Nowaka", "Nowakiem", "Nowaku"}},
        {"Anna", {"Anna", "Anny", "Annie", "Annę", "Anną", "Annie"}},
        {"Ola", {"Ola", "Oli", "Oli", "Olę", "Olą", "Oli"}},
        {"Maja", {"Maja", "Mai", "Mai", "Maję", "Mają", "Mai"}},
        {"Kasia", {"Kasia", "Kasi", "Kasi", "Kasię", "Kasią", "Kasi"}},
        {"Ania", {"Ania", "Ani", "Ani", "Anię", "Anią", "Ani"}},
        {"Maria", {"Maria", "Marii", "Marii", "Marię", "Marią", "Marii"}},
        {"Kinga", {"Kinga", "Kingi", "Kindze", "Kingę", "Kingą", "Kindze"}},
        {"Anka", {"Anka", "Anki", "Ance", "Ankę", "Anką", "Ance"}},
        {"Kuba", {"Kuba", "Kuby", "Kubie", "Kubę", "Kubą", "Kubie"}},
        {"Marta", {"Marta", "Marty", "Marcie", "Martę", "Martą", "Marcie"}},
        {"Magda", {"Magda", "Magdy", "Magdzie", "Magdę", "Magdą", "Magdzie"}},
        {"Ewa", {"Ewa", "Ewy", "Ewie", "Ewę", "Ewą", "Ewie"}},
        {"Kasza", {"Kasza", "Kaszy", "Kaszy", "Kaszę", "Kaszą", "Kaszy"}},
        {"Jaś", {"Jaś", "Jaś", "Jaś", "Jaś", "Jaś", "Jaś"}},
        {"Staś", {"Staś", "Staś", "Staś", "Staś", "Staś", "Staś"}},
        {"Bruno", {"Bruno", "Bruno", "Bruno", "Bruno", "Bruno", "Bruno"}},
        {"KOWALSKI", {"KOWALSKI", "KOWALSKI", "KOWALSKI", "KOWALSKI", "KOWALSKI", "KOWALSKI"}},
    };
    for (const Row& c : cases) EXPECT_EQ(declined(c.word), c.cases) << c.word;
}

// The singular cases come first and the plural after them, each spelling once. Tomek's accusative
// Tomka repeats the genitive, so six cases leave five forms, and five plural forms make ten.
TEST(NameForms, FormsListEveryCaseWithoutRepeats) {
    EXPECT_EQ(forms_of("Tomek"), (std::vector<std::string>{"Tomek", "Tomka", "Tomkowi", "Tomkiem", "Tomku",
                                                           "Tomkowie", "Tomków", "Tomkom", "Tomkami", "Tomkach"}));
    EXPECT_EQ(forms_of("Kowalski"),
              (std::vector<std::string>{"Kowalski", "Kowalskiego", "Kowalskiemu", "Kowalskim", "Kowalscy",
                                        "Kowalskich", "Kowalskimi"}));
    // Four distinct singular forms fill indexes 0 to 3, because the accusative repeats the
    // genitive and the locative the instrumental. Index 4 is therefore the nominative plural,
    // where k becomes c.
    EXPECT_EQ(forms_of("Nowicki")[4], "Nowiccy");
    EXPECT_EQ(forms_of("Kowalska"),
              (std::vector<std::string>{"Kowalska", "Kowalskiej", "Kowalską"}));
    // A word that cannot be declined still lists itself, and the empty word gives one empty form,
    // so the list is not empty in either case.
    EXPECT_EQ(forms_of("Bruno"), (std::vector<std::string>{"Bruno"}));
    EXPECT_EQ(forms_of(""), (std::vector<std::string>{""}));
}

// The list of forms is wider than decline_word: Staś stays unchanged there but must give Stasia
// here. The rows also cover stems whose vowel drops out or changes, as in Kozioł to Kozła, Gołąb
// to Gołębia and Mróz to Mroza.
TEST(NameForms, FormsReachDeclinedSurnamesTheClassRulesMiss) {
    struct Row {
        std::string word;
        std::vector<std::string> includes;
    };
    const std::vector<Row> cases = {
        {"Staś", {"Stasia", "Stasiowi", "Stasiem", "Stasiu"}},
        {"Anna", {"Anno", "Annu", "Annie"}},
        {"Stępień", {"Stępnia", "Stępniowi", "Stępniem", "Stępniu", "Stępniowie", "Stępniów"}},
        {"Kwiecień", {"Kwietnia"}},
        {"Wrzesień", {"Września"}},
        {"Grudzień", {"Grudnia"}},
        {"Wróbel", {"Wróbla", "Wróblowi", "Wróblem", "Wróblu", "Wróblowie"}},
        {"Niemiec", {"Niemca", "Niemcowi", "Niemcem", "Niemcu", "Niemców"}},
        {"Wawrzyniec", {"Wawrzyńca"}},
        {"Kozioł", {"Kozła", "Kozłowi", "Kozłem", "Koźle", "Kozłów"}},
        {"Gołąb", {"Gołębia", "Gołębiowi", "Gołębiem", "Gołębiu", "Gołębie"}},
        {"Mróz", {"Mroza", "Mrozowi", "Mrozem", "Mrozie", "Mrozów"}},
        {"Nowak", {"Nowaków", "Nowakowie", "Nowakom", "Nowakami", "Nowakach"}},
        {"Kowalski", {"Kowalskich", "Kowalskimi"}},
        {"Biały", {"Białych", "Białymi"}},
        {"Konieczna", {"Koniecznej"}},
        {"Szczęsna", {"Szczęsnej"}},
    };
    // A superset check ignores order and further forms, so each row names just the forms that must
    // not go missing.
    for (const Row& c : cases) EXPECT_THAT(forms_of(c.word), testing::IsSupersetOf(c.includes)) << c.word;
}

// The wife's and the daughter's names made of a man's surname, on the stem its family's forms use;
// surnames of the adjective and feminine classes make none.
TEST(NameForms, MarriedFormsOfASurname) {
    const auto married = [](std::string_view word) {
        std::vector<std::string> out;
        for (const utf8::Chars& form : mask::married_forms(of(word))) out.push_back(text(form));
        return out;
    };
    // Four forms in -owa and six in -ówna, the wife's before the daughter's. Nowakowej serves
    // several cases but is listed once.
    EXPECT_EQ(married("Nowak"), (std::vector<std::string>{"Nowakowa", "Nowakowej", "Nowakową", "Nowakowo", "Nowakówna",
                                                          "Nowakówny", "Nowakównie", "Nowakównę", "Nowakówną", "Nowakówno"}));
    struct Row {
        std::string word;
        std::vector<std::string> includes;
    };
    const std::vector<Row> cases = {
        {"Smith", {"Smithowa", "Smithowej", "Smithówna"}},
        {"Wróbel", {"Wróblowa", "Wróblową"}},
        {"Stępień", {"Stępniowa", "Stępniówna"}},
        {"Kowalczek", {"Kowalczkowa", "Kowalczekowa"}},
        {"Mazur", {"Mazurowa", "Mazurówną"}},
        {"Wójcik", {"Wójcikowa"}},
    };
    // Kowalczek must give both Kowalczkowa and Kowalczekowa, so the stem without the e is added to
    // the full one and does not replace it.
    for (const Row& c : cases) EXPECT_THAT(married(c.word), testing::IsSupersetOf(c.includes)) << c.word;
    // Bruno, which has no class, and the empty word give nothing at all here, whereas mask::forms
    // gives back the word itself.
    for (const std::string_view none : {"Kowalski", "Wiśniewska", "Zaręba", "Biały", "Bruno", "Li", ""}) {
        EXPECT_TRUE(married(none).empty()) << none;
    }
}

// Words are declined one by one, and so are the parts around a hyphen, but a surname also depends
// on the first name: Nowak becomes Nowaka after Tomasz and stays Nowak after Anna. An initial such
// as J. is left alone. Spaces and tabs at the ends are dropped, and a run of them between words
// becomes one space.
TEST(NameForms, DeclineFullNames) {
    struct Row {
        std::string name;
        mask::Case grammatical_case;
        std::string expected;
    };
    const std::vector<Row> cases = {
        {"Jan Kowalski", Case::Gen, "Jana Kowalskiego"},
        {"Anna Kowalska", Case::Gen, "Anny Kowalskiej"},
        {"Tomasz Nowak-Wiśniewski", Case::Gen, "Tomasza Nowaka-Wiśniewskiego"},
        {"Jerzy Biały", Case::Gen, "Jerzy Białego"},
        {"Anna Nowak", Case::Gen, "Anny Nowak"},
        {"Anna Maria Nowak", Case::Gen, "Anny Marii Nowak"},
        {"J. Kowalski", Case::Ins, "J. Kowalskim"},
        {"Jan Kowalski", Case::Nom, "Jan Kowalski"},
        {"  Jan \t Kowalski ", Case::Dat, "Janowi Kowalskiemu"},
        {"Kowalski Jan", Case::Loc, "Kowalskim Janie"},
        {"", Case::Gen, ""},
    };
    for (const Row& c : cases) EXPECT_EQ(text(mask::decline(of(c.name), c.grammatical_case)), c.expected) << c.name;
}

// The index counts words split at spaces, and a comma stays with its word. Bożydar is not
// recognised, so that row falls back to word 0 and gives "Nowak,", while Marcin is recognised and
// gives 1.
TEST(NameForms, FirstNameIsTheFirstKnownFullFirstName) {
    struct Row {
        std::string name;
        std::size_t index;
        std::string given;
    };
    const std::vector<Row> cases = {
        {"Kowalski Jan", 1, "Jan"},   {"Xyz Abc", 0, "Xyz"},          {"Jan Kowalski", 0, "Jan"},
        {"Nowak, Bożydar", 0, "Nowak,"}, {"Nowak-Anna Maria", 0, "Nowak-Anna"}, {"Marta Nowak", 0, "Marta"},
        // Common first names without a diminutive count too.
        {"Nowak, Marcin", 1, "Marcin"}, {"Wójcik Marek", 1, "Marek"}, {"Smith John", 1, "John"},
        {"", 0, ""},
    };
    for (const Row& c : cases) {
        // Index 0 can mean a match, no match or an empty name, so it does not prove that a word
        // exists there.
        EXPECT_EQ(mask::first_name(of(c.name)), c.index) << c.name;
        EXPECT_EQ(text(mask::given_name(of(c.name))), c.given) << c.name;
    }
    // This tells the fallback to word 0 apart from a real match, which the index alone cannot do.
    EXPECT_FALSE(mask::known_first_name(of("Xyz Abc")));
    // This is not about how frequent a first name is: Anna gives false, while Róża, also the
    // ordinary Polish word for a rose, gives true.
    EXPECT_TRUE(mask::common(of("Róża")));
    EXPECT_FALSE(mask::common(of("Anna")));
}

TEST(NameForms, CharacterMappings) {
    // Polish letters lose their marks one for one and keep their case; Ü is not Polish and stays.
    EXPECT_EQ(text(mask::plain(of("ÓóĄąĆćĘęŁłŃńŚśŹŻźż Ü"))), "OoAaCcEeLlNnSsZZzz Ü");
    // The key folds case but keeps the marks, so Ł becomes ł and not l.
    EXPECT_EQ(text(mask::key(of("ŁUKASZ Ǆ"))), "łukasz ǆ");
    EXPECT_EQ(text(*mask::alternate(of("Piotr"))), "Piotrze");
    // Karol has no alternate form, so callers must test the result before using it.
    EXPECT_FALSE(mask::alternate(of("Karol")));
    EXPECT_EQ(text(mask::drop_e(of("Paweł"))), "Pawł");
}

// The second number is the position just after the token, not its length: from position 3, the
// eight characters of Person-0 end at 11. A letter straight after the digits rejects the token, ą
// included. The largest 64-bit number is read, and one more gives nothing instead of wrapping to
// 0.
TEST(UnmaskReaders, TokenAt) {
    struct Row {
        std::string text;
        std::size_t at;
        std::optional<std::pair<std::uint64_t, std::size_t>> expected;
    };
    const std::vector<Row> cases = {
        {"Person-12", 0, std::pair<std::uint64_t, std::size_t>{12, 9}},
        {"Person-12,", 0, std::pair<std::uint64_t, std::size_t>{12, 9}},
        {"to Person-0:gen", 3, std::pair<std::uint64_t, std::size_t>{0, 11}},
        {"Person-12a", 0, std::nullopt},
        {"Person-", 0, std::nullopt},
        {"Person-x", 0, std::nullopt},
        {"person-1", 0, std::nullopt},
        {"Person-18446744073709551615", 0, std::pair<std::uint64_t, std::size_t>{18446744073709551615u, 27}},
        {"Person-18446744073709551616", 0, std::nullopt},
        {"Person-1ą", 0, std::nullopt},
    };
    for (const Row& c : cases) EXPECT_EQ(mask::token_at(of(c.text), c.at), c.expected) << c.text;
}

// A marker needs its colon, lower case and an end: a full stop or space may follow it, a letter or
// digit may not.
TEST(UnmaskReaders, MarkerAndCaseBefore) {
    struct Marker {
        std::string text;
        std::optional<Case> expected;
    };
    const std::vector<Marker> markers = {
        {":nom", Case::Nom}, {":gen", Case::Gen}, {":dat.", Case::Dat}, {":acc ", Case::Acc}, {":ins", Case::Ins},
        {":loc", Case::Loc}, {":Gen", std::nullopt}, {":genx", std::nullopt}, {":ge", std::nullopt},
        {":abc", std::nullopt}, {"gen", std::nullopt}, {":gen1", std::nullopt},
    };
    for (const Marker& m : markers) EXPECT_EQ(mask::marker(of(m.text), 0), m.expected) << m.text;

    // The reader steps back over spaces, tabs, no-break spaces, * and _, and needs at least one of
    // them, so "dla" alone gives nothing. The word before them must match as a whole, in either
    // case, which is why "xdla " fails.
    struct Before {
        std::string text;  // the position is the text's end
        std::optional<Case> expected;
    };
    const std::vector<Before> before = {
        {"dla ", Case::Gen}, {"Dla ", Case::Gen}, {"dla", std::nullopt}, {"dla *", Case::Gen},
        {"z\t", Case::Ins}, {"dzięki  ", Case::Dat}, {"przez_", Case::Acc}, {"o ", Case::Loc},
        {"xdla ", std::nullopt}, {"stół ", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt},
        {"Między\u00a0", Case::Ins},
    };
    for (const Before& b : before) {
        const utf8::Chars characters = of(b.text);
        // Positions count characters, not bytes: "dzięki" with its two spaces is 8 characters but
        // 9 bytes, so the size must come from the decoded text.
        EXPECT_EQ(mask::case_before(characters, characters.size()), b.expected) << b.text;
    }
    // Spaces, tabs, * and _ are removed wherever they stand, while the comma is kept.
    EXPECT_EQ(text(mask::listed(of(" *a_ b\t,* "))), "ab,");
}

}  // namespace
