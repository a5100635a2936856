// A teammate's name word that also names a month, a time zone, a region, a font, a patron or a
// thing stays as written where the words beside it say so, and is still masked wherever a person
// stands; the logins systems make of the names of people whose login Velmora lacks; names inside
// MIME encoded words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "people_fixture.h"
#include "team/mask/mask.h"
#include "team/mask/reading.h"
#include "team/secrets/plain_words.h"

namespace team_mask_places_test {

using mask::Level;
using people_fixture::People;

// The fixture's team with namesakes of months, regions and fonts, people whose surnames are
// English words, and somebody off the team whose login Velmora lacks.
struct Namesakes {
    People people;
    Namesakes() {
        people.team.people.push_back(team::Teammate{.id = 31, .name = "Joanna Wrona", .login = "jwrona", .roles = {}});
        people.team.people.push_back(team::Teammate{.id = 32, .name = "Roman Dąbrowski", .login = "rdab", .roles = {}});
        people.team.people.push_back(
            team::Teammate{.id = 33, .name = "Katarzyna Wiśniewska", .login = "kwisniewska", .roles = {}});
        people.team.people.push_back(team::Teammate{.id = 34, .name = "Emily Brown", .login = "ebrown", .roles = {}});
        people.team.people.push_back(team::Teammate{.id = 35, .name = "James Smith", .login = "jsmith", .roles = {}});
        people.team.people.push_back(team::Teammate{.id = 36, .name = "Paweł Zieliński", .login = "pz", .roles = {}});
        people.cache.lookups.users[40] = "Marcin Pietrzyk";
    }
};

struct Case {
    std::string text;
    std::string masked;  // empty: shown as written
};

// Each case masked as given where people are masked, and every text as written at level full.
void check(const People& people, const std::vector<Case>& cases) {
    const mask::Mask masked = people.make();
    const mask::Mask full = people.make(Level::Full);
    for (const Case& c : cases) {
        EXPECT_EQ(masked.text(c.text), c.masked.empty() ? c.text : c.masked) << c.text;
        EXPECT_EQ(full.text(c.text), c.text) << c.text;
    }
}

std::string person(const mask::Mask& mask, mask::Id id) { return "Person-" + std::to_string(mask.number(id)); }

TEST(MaskPlaces, MonthsBesideADayAYearOrATime) {
    const Namesakes fixture;
    const mask::Mask mask = fixture.people.make();
    const std::string jan = person(mask, 10);
    check(fixture.people, {
        {"Jan  7 10:42:01 srv01 sshd[811]: session opened for user root", ""},
        {"Date: Mon, 7 Jan 2026 10:15:00 +0100", ""},
        {"expires: 31-Jan-2027", ""},
        {"Jan–Mar 2027: migracja", ""},
        {"plan Q1 (Jan-Mar)", ""},
        {"Jan 15, 2026", ""},
        {"JAN 2026", ""},
        {"on Jan 1st", ""},
        {"logi od 3 Jan", ""},
        {"Jan 7 09:00", ""},
        // A person wherever a day, a year or a time does not stand beside the word.
        {"Jan zgłosił błąd", jan + " zgłosił błąd"},
        {"Jan Kowalski 7 dni urlopu", jan + " 7 dni urlopu"},
        {"7 Jan Kowalski", "7 " + jan},
        {"Jan, zerknij", jan + ", zerknij"},
        {"Jan 2 000 zł", jan + " 2 000 zł"},
        {"z Janem 7 maja", "z " + jan + " 7 maja"},
    });
}

TEST(MaskPlaces, ZonesRegionsFontsAndPatrons) {
    const Namesakes fixture;
    const mask::Mask mask = fixture.people.make();
    const std::string jan = person(mask, 10);
    const std::string joanna = person(mask, 31);
    const std::string roman = person(mask, 32);
    const std::string kasia = person(mask, 33);
    const std::string pawel = person(mask, 36);
    check(fixture.people, {
        {"TZ=Asia/Tokyo", ""},
        {"timezone: Asia/Kolkata", ""},
        {"Region: Asia Pacific", ""},
        {"region=Asia", ""},
        {"South-East Asia", ""},
        {"ASIA PACIFIC", ""},
        {"font-family: 'Times New Roman', serif", ""},
        {"Times New Roman 12 pt", ""},
        {"ul. Jana Pawła II 12", ""},
        {"Szpital im. Jana Pawła II", ""},
        {"Aleja Jana Pawła II", ""},
        {"Jan Paweł II", ""},
        {"osiedle Jana III Sobieskiego", ""},
        {"kościół św. Katarzyny", ""},
        // People all the same.
        {"Asia dziś na urlopie", joanna + " dziś na urlopie"},
        {"Asia/Joanna z działu", joanna + "/" + joanna + " z działu"},
        {"Roman zatwierdził", roman + " zatwierdził"},
        {"Pozdrawiam, Roman", "Pozdrawiam, " + roman},
        {"ul. Jana Kowalskiego 5", "ul. " + jan + " 5"},
        {"u Pawła w pokoju", "u " + pawel + " w pokoju"},
        {"ul. Wiśniewskiej 3", "ul. " + kasia + " 3"},
        {"Region: Europa, Asia zgłasza", "Region: Europa, " + joanna + " zgłasza"},
    });
}

// "KASKI" in capitals is helmets as "Kaski" at a sentence's start is; a form with its Polish
// letters, or one before the person's surname, is the person's.
TEST(MaskPlaces, PlainWordsInCapitals) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary";
    const Namesakes fixture;
    const mask::Mask mask = fixture.people.make();
    const std::string kasia = person(mask, 33);
    check(fixture.people, {
        {"KASKI BHP – 10 szt.", ""},
        {"ZAMÓWIENIE: KASKI I KAMIZELKI", ""},
        {"PRZEKAZANO DO KAŚKI", "PRZEKAZANO DO " + kasia},
        {"OD KASKI WIŚNIEWSKIEJ", "OD " + kasia},
        {"KASIA WIE", kasia + " WIE"},
    });
}

// A surname that is an English word, alone before the noun it qualifies at the start of a phrase
// or after a determiner; the person wherever it is a subject or an owner.
TEST(MaskPlaces, SurnamesThatAreWords) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary";
    const Namesakes fixture;
    const mask::Mask mask = fixture.people.make();
    const std::string brown = person(mask, 34);
    const std::string smith = person(mask, 35);
    check(fixture.people, {
        {"Brown bag session on Friday", ""},
        {"Brown text (#8B5A2B) on the banner", ""},
        {"Smith chart library", ""},
        {"Use the Smith chart widget", ""},
        {"Brown approved the merge", brown + " approved the merge"},
        {"Brown will review it", brown + " will review it"},
        {"Smith wrote the chart code", smith + " wrote the chart code"},
        {"Smith review pending", smith + " review pending"},
        {"Ask Smith tomorrow", "Ask " + smith + " tomorrow"},
        {"Brown, please check", brown + ", please check"},
        {"Emily Brown text", brown + " text"},
        {"Mr Brown bag", "Mr " + brown + " bag"},
    });
}

// An SSH remote names a repository: its user and host are no e-mail address.
TEST(MaskPlaces, RepositoriesAreNoAddresses) {
    const People people;
    check(people, {
        {"git@gitlab.example.pl:portal/web.git", ""},
        {"git clone git@github.com:acme/infra.git", ""},
        {"url = deploy@bitbucket.org:team/app", ""},
        {"ssh://git@gitlab.example.pl:2222/portal/web.git", ""},
        {"pisz na biuro@firma.pl: odpowiadamy", "pisz na [email]: odpowiadamy"},
        {"biuro@firma.pl:8080", "[email]:8080"},
        {"mail: jan@firma.pl:", "mail: [email]:"},
    });
}

// The logins systems make of a name, for somebody whose login Velmora lacks as for the team.
TEST(MaskPlaces, LoginsMadeOfNames) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary";
    const Namesakes fixture;
    const mask::Mask mask = fixture.people.make();
    const std::string marcin = person(mask, 40);
    const std::string pawel = person(mask, 36);
    check(fixture.people, {
        {"konto mpietrzyk zablokowane", "konto " + marcin + " zablokowane"},
        {"@mpietrzyk zerknij", "@" + marcin + " zerknij"},
        {"ssh mpietrzyk@srv01", "ssh " + marcin + "@srv01"},
        {"/home/mpietrzyk/.bashrc", "/home/" + marcin + "/.bashrc"},
        {"FIRMA\\mpietrzyk", "FIRMA\\" + marcin},
        {"m.pietrzyk ma urlop", marcin + " ma urlop"},
        {"pietrzykm w grupie", marcin + " w grupie"},
        {"pietrzyk_m", marcin},
        {"MPIETRZYK", marcin},
        {"zielinskip", pawel},
        // Other initials, and plain words a surname and an initial make, stay.
        {"apietrzyk", ""},
        {"pietrzykowski", ""},
        {"nowakj", ""},
    });
}

TEST(MaskPlaces, MimeEncodedWords) {
    const Namesakes fixture;
    const mask::Mask mask = fixture.people.make();
    const std::string kasia = person(mask, 33);
    const std::string pawel = person(mask, 36);
    const std::string marcin = person(mask, 40);
    check(fixture.people, {
        {"Od: =?utf-8?q?Katarzyna_Wi=C5=9Bniewska?= <k@firma.pl>", "Od: " + kasia + " <[email]>"},
        {"From: =?UTF-8?B?UGF3ZcWCIFppZWxpxYRza2k=?=", "From: " + pawel},
        {"From: =?iso-8859-2?Q?Pawe=B3_Zieli=F1ski?=", "From: " + pawel},
        {"=?utf-8?q?Marcin?= =?utf-8?q?_Pietrzyk?= napisał", marcin + " napisał"},
        {"=?utf-8?q?Jan_i_Pawe=C5=82?=", person(mask, 10) + " " + pawel},
        // Encoded words without a name, and what only looks like one, stay as written.
        {"Subject: =?utf-8?q?Faktura_nr_12?=", ""},
        {"=?UTF-8?B?RmFrdHVyYQ==?=", ""},
        {"a=?b?c", ""},
        {"=?utf-8?x?abc?=", ""},
        {"=?nosuch-charset?q?abc?=", ""},
        // One that spells nothing is read as written, and a name in it as anywhere else.
        {"=?nosuch-charset?q?Jan?=", "=?nosuch-charset?q?" + person(mask, 10) + "?="},
        {"=?utf-8?b?!!!?=", ""},
    });
}

// An encoded word reads as what it spells; a broken one as written.
TEST(MaskPlaces, EncodedWordReading) {
    const auto word = mask::encoded_word_at("x =?UTF-8?B?UGlvdHIgV8OzamNpaw==?= y", 2, 100);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->text, "Piotr Wójcik");
    EXPECT_EQ(word->length, 32u);
    EXPECT_FALSE(mask::encoded_word_at("=?utf-8?q?=C5?=", 0, 100));         // no whole character
    EXPECT_FALSE(mask::encoded_word_at("=?utf-8?q?a=0Ab?=", 0, 100));       // a control character
    EXPECT_FALSE(mask::encoded_word_at("=?utf-8?q?Jan?=", 0, 10));          // past the limit
    EXPECT_FALSE(mask::encoded_word_at("=?utf-8?q?Jan Nowak?=", 0, 100));   // a space ends it
    const std::string longest = "=?utf-8?q?" + std::string(300, 'a') + "?=";
    EXPECT_FALSE(mask::encoded_word_at(longest, 0, longest.size()));
}

}  // namespace team_mask_places_test
