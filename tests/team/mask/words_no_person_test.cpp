// Words that are no person although a teammate's first name stands in them or beside them: the
// head of a product's name ("MariaDB", "AliExpress"), and a stranger who shares the first name
// but not the surname ("Tomasz Regdos" beside teammate Tomasz Zieliński). The teammate stays
// found by the full name, the first name alone and a surname inside a CamelCase token.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/model/cache.h"
#include "helpers/file_text.h"
#include "scratch_dir.h"
#include "team/mask/mask.h"
#include "team/store.h"
#include "team/team.h"

namespace team_mask_words_no_person_test {

constexpr std::string_view kTeam = R"({"people": [
  {"id": 10, "name": "Maria Kowal", "login": "mkowal"},
  {"id": 11, "name": "Alicja Mazur", "login": "amazur"},
  {"id": 13, "name": "Tomasz Zieliński", "login": "tzielinski"},
  {"id": 14, "name": "Maja Lis", "login": "mlis"}
]})";

constexpr std::string_view kCache = R"({"me": {"id": 12, "login": "ewa.z", "name": "Ewa Zając"},
  "lookups": {
    "users": {"10": "Maria Kowal", "11": "Alicja Mazur", "12": "Ewa Zając", "13": "Tomasz Zieliński", "14": "Maja Lis"},
    "members": {"1": [10, 11, 12, 13, 14]},
    "issue_people": [10, 11, 12, 13, 14]
  },
  "issues": {}})";

struct Team {
    ScratchDir dir;
    model::Cache cache;
    team::TeamSettings team;

    Team() {
        std::filesystem::create_directories(dir / "data");
        testing_files::write_text(dir / "data" / "cache.json", std::string(kCache));
        testing_files::write_text(dir / "data" / "team.json", std::string(kTeam));
        cache = model::Cache::load(dir / "data" / "cache.json");
        team = store::load<team::TeamSettings>(dir / "data" / "team.json");
    }
    mask::Mask make(mask::Level level = mask::Level::NoPeople) const {
        auto made = mask::Mask::make(level, dir / "data", team, cache);
        EXPECT_TRUE(made) << (made ? "" : made.error().message);
        return std::move(*made);
    }
};

struct Case {
    std::string text;
    std::string masked;
};

TEST(WordsNoPerson, ProductsAndStrangers) {
    const Team people;
    const mask::Mask mask = people.make();
    const std::vector<Case> cases = {
        // A first name at the head of a CamelCase token starts a product's name.
        {"Baza to MariaDB 10.11.", "Baza to MariaDB 10.11."},
        {"Zamówione na AliExpress.", "Zamówione na AliExpress."},
        // A stranger who shares the first name.
        {"Tomasz Regdos zgłosił błąd.", "Tomasz Regdos zgłosił błąd."},
        // The teammates themselves.
        {"Maria dodała indeks.", "Person-1 dodała indeks."},
        {"Tomasz Zieliński zgłosił błąd.", "Person-3 zgłosił błąd."},
        {"Tomasz poprawił błąd.", "Person-3 poprawił błąd."},
        {"Pytałem Tomasza. Tomasz Dzięki za info", "Pytałem Person-3. Person-3 Dzięki za info"},
        {"raportKowal.pdf", "raportPerson-1.pdf"},
        {"MariaKowal", "Person-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(mask.text(c.text), c.masked) << c.text;
}

// "Mają" is a form of the name Maja and the verb "they have"; "3 Maja" is a holiday's date. With
// a teammate Maja, the verb and the date stay and the teammate is still found, at either level
// that masks people.
TEST(WordsNoPerson, AFirstNameThatIsAWordOrADate) {
    const Team people;
    for (const mask::Level level : {mask::Level::NoPeople, mask::Level::Metadata}) {
        const mask::Mask mask = people.make(level);
        const std::vector<Case> cases = {
            {"Mają Państwo rację, faktura była wystawiona błędnie.", "Mają Państwo rację, faktura była wystawiona błędnie."},
            {"Święto 3 Maja – biuro zamknięte.", "Święto 3 Maja – biuro zamknięte."},
            {"Biuro nieczynne 3 maja.", "Biuro nieczynne 3 maja."},
            {"Maja poprawiła raport.", "Person-4 poprawiła raport."},
            {"Rozmawiałem z Mają o raporcie.", "Rozmawiałem z Person-4 o raporcie."},
            {"Maja Lis zgłosiła błąd.", "Person-4 zgłosiła błąd."},
        };
        for (const Case& c : cases) EXPECT_EQ(mask.text(c.text), c.masked) << c.text;
    }
}

}  // namespace team_mask_words_no_person_test
