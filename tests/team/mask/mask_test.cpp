// The tables of one call's Mask over a small cache and team, and its person operations.
#include "team/mask/mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/cache.h"
#include "helpers/file_text.h"
#include "scratch_dir.h"
#include "team/mask/forms.h"
#include "team/mask/tables.h"
#include "team/store.h"
#include "team/team.h"

namespace team_mask_mask_test {

using mask::Level;
using mask::Mask;

// The order matters as much as the content: masks number teammates by their place here, so 19 gets
// 3 although 13, who is off the team, has a lower id. Teammate 19 has an empty login, and 11
// shares the surname Nowak with 20 and 22 from the cache.
constexpr std::string_view kTeam = R"({"people": [
  {"id": 10, "name": "Jan Kowalczek", "login": "jan.k"},
  {"id": 11, "name": "Katarzyna Nowak", "login": "kasia"},
  {"id": 19, "name": "Marek Tomczak", "login": ""}
]})";

// Gives one member of the "issues" object, key included, by plain concatenation. The author must
// be a complete JSON object, and rest is pasted before the closing brace, so it is either empty or
// starts with a comma.
std::string ticket(int id, int project, const std::string& author, const std::string& rest) {
    return "\"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) + ", \"project\": {\"id\": " +
           std::to_string(project) +
           "}, \"tracker\": {\"id\": 1}, \"status\": {\"id\": 1}, \"priority\": {\"id\": 1}, \"author\": " + author +
           ", \"subject\": \"s\", \"created_on\": \"2024-01-01T00:00:00Z\", \"updated_on\": \"2024-01-01T00:00:00Z\"" +
           rest + "}";
}

// Gives one element of a ticket's "journals" array without a trailing comma; the caller puts the
// separators in. The user is pasted as raw JSON.
std::string journal(int id, const std::string& user) {
    return "{\"id\": " + std::to_string(id) + ", \"user\": " + user + ", \"created_on\": \"2024-01-01T00:00:00Z\"}";
}

// The user (12) is off the team; 14 and 15 share a name; 17 and 18 look like bots on project 1;
// 11 is seen on a ticket under another spelling.
std::string cache_text() {
    // Only project 1 has a member list. Ids 12, 17, 18 and 19 all act on its ticket without being
    // in that list, which lets the bot test tell the user and a teammate from real candidates. Id
    // 18 appears only as an attachment's author, and 11 has no entry under "users", so both depend
    // on tickets being read for names.
    return std::string(R"({"me": {"id": 12, "login": "anna.z", "name": "Anna Zając"},
      "lookups": {
        "users": {"10": "Jan Kowalczek", "12": "Anna Zając", "13": "Piotr Wiśniewski", "14": "Anna Kowalska",
                  "15": "Anna Kowalska", "16": "Marek Mróz", "17": "CI Bot", "20": "Tomasz Nowak",
                  "21": "Anna Kamień", "22": "Nowak Marcin", "23": "Wróbel, Jan"},
        "members": {"1": [10, 11, 13]},
        "issue_people": [10, 11, 13, 14]
      },
      "issues": {)") +
           ticket(100, 1, R"({"id": 13, "name": "Piotr Wiśniewski"})",
                  R"(, "assigned_to": {"id": 10, "name": "Jan Kowalczek"}, "journals": [)" +
                      journal(1, R"({"id": 17, "name": "CI Bot"})") + ", " +
                      journal(2, R"({"id": 11, "name": "Kasia Nowak"})") + ", " +
                      journal(3, R"({"id": 12, "name": "Anna Zając"})") + ", " +
                      journal(4, R"({"id": 19, "name": "Marek Tomczak"})") +
                      R"(], "attachments": [{"id": 1, "filename": "a.png", "author": {"id": 18, "name": "Zenon Gość"}}])") +
           ", " + ticket(101, 2, R"({"id": 17, "name": "CI Bot"})", "") + "}}";
}

// The files on disk and the settings loaded from them, which a test may still change in memory
// before it calls make().
struct Fixture {
    ScratchDir dir;
    model::Cache cache;
    team::TeamSettings team;

    Fixture() {
        std::filesystem::create_directories(dir / "data");
        testing_files::write_text(dir / "data" / "cache.json", cache_text());
        testing_files::write_text(dir / "data" / "team.json", kTeam);
        cache = model::Cache::load(dir / "data" / "cache.json");
        // Set in memory after the load, since the cache text has no logins under "lookups". The
        // login of 21, "anna", is also a first name, so it must count only after "@", while
        // "tomek-n2" is no ordinary word and counts bare too.
        cache.lookups.logins = {{12, "anna.z"}, {20, "tomek-n2"}, {21, "anna"}};
        team = store::load<team::TeamSettings>(dir / "data" / "team.json");
    }
    std::filesystem::path data() const { return dir / "data"; }
    // Const for the fixture's members, yet at level NoPeople it leaves pseudonyms.json in the
    // directory. A second call on the same fixture therefore starts from the numbers the first one
    // stored.
    Mask make(Level level = Level::NoPeople) const {
        auto made = Mask::make(level, data(), team, cache);
        EXPECT_TRUE(made) << (made ? "" : made.error().message);
        return std::move(*made);
    }
};

// Looks for a pattern with exactly these characters and both flags; case counts, so "Jana" and
// "jana" are different questions. The text needs at least two characters, because the bucket is
// chosen by the first two. The pointer leads into the mask's tables and must not outlive the mask.
const mask::Pattern* find(const Mask& mask, std::string_view text, bool lower = false, bool mention = false) {
    const utf8::Chars characters = utf8::decode(text);
    const auto bucket = mask.tables().patterns.find(mask::PairKey(mask::key(characters[0]), mask::key(characters[1])));
    if (bucket == mask.tables().patterns.end()) return nullptr;
    for (const mask::Pattern& pattern : bucket->second) {
        if (pattern.chars == characters && pattern.lower == lower && pattern.mention == mention) return &pattern;
    }
    return nullptr;
}

// A missing pattern gives an empty list, so a table row can state "no such pattern" as {}. The
// order of ids is compared too.
std::vector<mask::Id> ids_of(const Mask& mask, std::string_view text, bool lower = false, bool mention = false) {
    const mask::Pattern* pattern = find(mask, text, lower, mention);
    return pattern == nullptr ? std::vector<mask::Id>{} : pattern->ids;
}

TEST(Mask, KnowsTheTeamThenTheUserOffIt) {
    const Fixture fixture;
    const Mask mask = fixture.make();
    // An assertion that stops the test, because the lines below index into the list. Three
    // teammates come first in file order, then the user at index 3, as 12 is not among them.
    ASSERT_EQ(mask.tables().known.size(), 4u);
    EXPECT_EQ(mask.tables().known[0], (mask::Known{"Jan Kowalczek", "jan.k", 10}));
    EXPECT_EQ(mask.tables().known[3], (mask::Known{"Anna Zając", "anna.z", 12}));
    EXPECT_EQ(mask.me, 12u);
    EXPECT_EQ(mask.someone, "someone");
    // The spelling in the ticket's journal is kept here, not "Katarzyna Nowak" from the team file.
    EXPECT_EQ(mask.tables().people.at(11), "Kasia Nowak");
    EXPECT_EQ(mask.tables().people.at(18), "Zenon Gość");
    EXPECT_EQ(mask.tables().by_name.at("Anna Kowalska"), (std::vector<mask::Id>{14, 15}));
}

TEST(Mask, NumbersTheTeamInOrderThenEverybodyByIdButNeverTheUser) {
    const Fixture fixture;
    const Mask mask = fixture.make();
    // The team takes 1 to 3 in file order, then the others follow by rising id from 13 with 4 up
    // to 23 with 13. Id 12 is skipped without using up a number.
    const std::map<mask::Id, std::uint64_t> expected = {{10, 1}, {11, 2}, {19, 3}, {13, 4},  {14, 5},  {15, 6},  {16, 7},
                                                        {17, 8}, {18, 9}, {20, 10}, {21, 11}, {22, 12}, {23, 13}};
    EXPECT_EQ(mask.numbering.ids, expected);
    EXPECT_EQ(mask.numbering.next, 14u);
    EXPECT_TRUE(mask.fresh.empty());

    // Zero is kept for the user. As a name the user reads as words, but as an id still as a token,
    // so the two calls differ for 12 alone among those checked here.
    EXPECT_EQ(mask.number(12), 0u);
    EXPECT_EQ(mask.person_name(12, "Anna Zając"), "the user");
    EXPECT_EQ(mask.person_id(12), json::Value("Person-0"));
    EXPECT_EQ(mask.person_name(11, "Katarzyna Nowak"), "Person-2");
    EXPECT_TRUE(mask.fresh.empty());
    // An id nobody has seen takes the next free number, 14, even through a const mask, and is
    // noted in fresh. Asking again below must give 14 once more, not 15.
    EXPECT_EQ(mask.person_id(99), json::Value("Person-14"));
    EXPECT_EQ(mask.fresh, (std::map<mask::Id, std::uint64_t>{{99, 14}}));
    EXPECT_EQ(mask.number(99), 14u);

    // The same file again: nobody new, so nothing is written.
    const auto before = std::filesystem::last_write_time(fixture.data() / "pseudonyms.json");
    // The expected map has no 99: that number lived only in the first mask, and handing it out did
    // not put it in the file.
    EXPECT_EQ(fixture.make().numbering.ids, expected);
    EXPECT_EQ(std::filesystem::last_write_time(fixture.data() / "pseudonyms.json"), before);
}

TEST(Mask, AtLevelFullShowsRealPeopleAndWritesNothing) {
    const Fixture fixture;
    // Not valid JSON, so that reading it could not go unnoticed: making the mask must still
    // succeed, with neither a .bad copy nor a lock file left behind.
    testing_files::write_text(fixture.data() / "pseudonyms.json", "{broken");
    const Mask mask = fixture.make(Level::Full);
    EXPECT_EQ(mask.person_name(11, "Katarzyna Nowak"), "Katarzyna Nowak");
    // The id stays a JSON number here, whereas a masked id is a string such as "Person-2".
    EXPECT_EQ(mask.person_id(11), json::Value(std::uint64_t{11}));
    EXPECT_TRUE(mask.numbering.ids.empty());
    EXPECT_FALSE(std::filesystem::exists(fixture.data() / "pseudonyms.json.bad"));
    EXPECT_FALSE(std::filesystem::exists(fixture.data() / "pseudonyms.lock"));
    // The checks above show that an existing file is left alone; with the file gone, a second mask
    // shows that none is created either.
    std::filesystem::remove(fixture.data() / "pseudonyms.json");
    (void)fixture.make(Level::Full);
    EXPECT_FALSE(std::filesystem::exists(fixture.data() / "pseudonyms.json"));
}

TEST(Mask, PatternsOfTheTeam) {
    const Fixture fixture;
    const Mask mask = fixture.make();
    struct Row {
        std::string text;
        bool lower;
        bool mention;
        std::vector<mask::Id> ids;  // empty: no such pattern
    };
    // Rows with lower set are logins, and mention marks the pattern that counts after "@"; "jan.k"
    // has one of each. Name forms have both flags off, even when written in small letters.
    // "Nowakiem" lists a teammate first and then two people off the team, since a surname alone
    // cannot tell them apart.
    const std::vector<Row> rows = {
        {"Jan Kowalczek", false, false, {10}},
        {"Jana Kowalczka", false, false, {10}},
        {"JAN KOWALCZEK", false, false, {10}},
        {"Kowalczka", false, false, {10}},
        {"Kowalczeka", false, false, {10}},
        {"Kowalczekowi", false, false, {10}},
        {"Kowalczekiem", false, false, {10}},
        {"Kowalczeku", false, false, {10}},
        {"Jana", false, false, {10}},
        {"jana", false, false, {}},  // a first name of three letters gets no lowercase forms
        {"Mareka", false, false, {}},  // "-ek" extras are for surnames: "Marek" is a first name
        {"Marka", false, false, {19}},  // so "Marek Mróz" off the team has no pattern of it alone
        {"marka", false, false, {}},  // an everyday word
        {"markowi", false, false, {19}},
        {"Kasia", false, false, {11}},
        {"Kasi", false, false, {11}},
        {"Kaśce", false, false, {11}},
        {"KASIA", false, false, {11}},
        {"kasię", false, false, {11}},
        {"kaśki", false, false, {11}},
        {"katarzyny", false, false, {11}},
        {"Kasia Nowak", false, false, {11}},  // the spelling seen on a ticket
        {"Nowakiem", false, false, {11, 20, 22}},
        {"Zająca", false, false, {12}},
        {"Zajaca", false, false, {12}},  // without diacritics
        {"zająca", false, false, {}},
        {"anny", false, false, {12}},
        {"jan.k", true, false, {10}},
        {"jan.k", true, true, {10}},
        {"anna.z", true, true, {12}},
        {"kasia", true, false, {11}},
    };
    for (const Row& row : rows) EXPECT_EQ(ids_of(mask, row.text, row.lower, row.mention), row.ids) << row.text;
    // Surname forms are stored in small letters under the person's id, both with the "e" kept and
    // with it dropped. Forms of the first name must stay out, as the next two checks show for
    // "jana" and "mareka".
    EXPECT_TRUE(mask.tables().surnames.at(10).contains(U"kowalczekowi"));
    EXPECT_TRUE(mask.tables().surnames.at(10).contains(U"kowalczka"));
    EXPECT_FALSE(mask.tables().surnames.at(10).contains(U"jana"));
    EXPECT_FALSE(mask.tables().surnames.at(19).contains(U"mareka"));
}

TEST(Mask, PatternsOfEverybodyElse) {
    const Fixture fixture;
    const Mask mask = fixture.make();
    struct Row {
        std::string text;
        bool lower;
        bool mention;
        std::vector<mask::Id> ids;
    };
    const std::vector<Row> rows = {
        {"Anna Kowalska", false, false, {14, 15}},
        {"Anny Kowalskiej", false, false, {14, 15}},
        {"Kowalskiej", false, false, {14, 15}},
        {"Piotra Wiśniewskiego", false, false, {13}},
        {"Piotra", false, false, {}},  // first names off the team are no patterns by themselves
        {"Mroza", false, false, {16}},
        {"Mróz", false, false, {16}},
        {"mróz", false, false, {}},
        {"Kamieniem", false, false, {21}},
        {"kamieniem", false, false, {}},
        {"Marcina", false, false, {}},        // "Nowak Marcin": Marcin is the first name
        {"Nowakowi", false, false, {11, 20, 22}},  // and Nowak the surname
        {"Wróbla", false, false, {23}},   // "Wróbel, Jan"
        {"Zenona", false, false, {}},
        {"Gościa", false, false, {18}},
        {"tomek-n2", true, false, {20}},
        {"tomek-n2", true, true, {20}},
        {"anna", true, true, {21}},
        {"anna", true, false, {}},  // a plain-word login only as a mention
    };
    for (const Row& row : rows) EXPECT_EQ(ids_of(mask, row.text, row.lower, row.mention), row.ids) << row.text;

    // Within a bucket longer patterns come first, so "Jana Kowalczka" stands before "Jana" and a
    // full name is met before its own beginning. Equal lengths may come in either order.
    for (const auto& [bucket, patterns] : mask.tables().patterns) {
        for (std::size_t i = 1; i < patterns.size(); ++i) {
            EXPECT_GE(patterns[i - 1].chars.size(), patterns[i].chars.size());
        }
    }
}

TEST(Mask, TyposNoTyposAndBots) {
    const Fixture fixture;
    const Mask mask = fixture.make();
    // Typo entries are grouped by capital first letter and length, while the words themselves are
    // in small letters. "kowalczek" and "katarzyna" both have nine letters, so they share this
    // group, in team order.
    const auto& entries = mask.tables().typos.at(mask::PairKey(U'K', 9));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (mask::Typo{U"kowalczek", {10}}));
    EXPECT_EQ(entries[1], (mask::Typo{U"katarzyna", {11}}));
    // "Zenon" also has five letters, but 18 is off the team and adds no entry; the two here come
    // from the user's surname.
    EXPECT_EQ(mask.tables().typos.at(mask::PairKey(U'Z', 5)).size(), 2u);  // "zając" and "zajac"
    EXPECT_FALSE(mask.tables().typos.contains(mask::PairKey(U'J', 3)));

    // First names and their forms, also of people off the team, are listed as written so that a
    // correct name is not taken for a misspelling of another. Surnames are not listed.
    for (const std::u32string word : {U"Kasia", U"KASIA", U"Kasi", U"Piotr", U"PIOTRA", U"Zenona", U"Jan"}) {
        EXPECT_TRUE(mask.tables().no_typo.contains(word)) << utf8::encode(word);
    }
    EXPECT_FALSE(mask.tables().no_typo.contains(U"Kowalczek"));

    // Id 17 wrote in a journal on project 1 without being one of its members 10, 11 and 13. Ids 12
    // and 19 did the same, but the user and teammates are exempt, and 13 is a member.
    EXPECT_TRUE(mask.bot(17, 1));
    EXPECT_FALSE(mask.bot(17, 2));  // no membership data for project 2
    EXPECT_TRUE(mask.bot(18, 1));
    EXPECT_FALSE(mask.bot(12, 1));  // the user
    EXPECT_FALSE(mask.bot(19, 1));  // a teammate
    EXPECT_FALSE(mask.bot(13, 1));
    // One project is enough: 17 counts here although project 2 gave no verdict.
    EXPECT_TRUE(mask.bot_anywhere(17));
    EXPECT_FALSE(mask.bot_anywhere(13));
}

TEST(Mask, ANameKeepsItsWordsEachBoundedAndALoginLongerThanAnyPersonsStaysOut) {
    Fixture fixture;
    // A name with a word longer than any name's, on the team; one over a kilobyte whose own words
    // come first; one of more words than any name has; a megabyte on a ticket's author, off the
    // team; a megabyte login of somebody else.
    const std::string longest = "Zenobia " + std::string(mask::kLongestName - 8, 'x');
    // "Wiesława " has nine characters but ten bytes in UTF-8, which makes this name one byte
    // longer than kLongestName.
    const std::string too_long = "Wiesława " + std::string(mask::kLongestName - 9, 'y');
    std::string many_words = "Anna Kowalska";
    // Adds Słowoa, Słowob and so on, starting again after "z", until the name has at least 1000
    // bytes.
    for (int n = 0; many_words.size() < 1000; ++n) many_words += " Słowo" + std::string(1, static_cast<char>('a' + n % 26));
    const std::string megabyte(std::size_t{1} << 20, 'z');
    fixture.team.people.push_back(team::Teammate{30, longest, "zen", {}});
    fixture.team.people.push_back(team::Teammate{31, too_long, "wiesia." + megabyte, {}});
    fixture.team.people.push_back(team::Teammate{34, many_words, "akow", {}});
    fixture.cache.lookups.users[32] = "Bożydar Zięba " + megabyte;
    fixture.cache.lookups.logins[33] = "b." + megabyte;
    const Mask mask = fixture.make();

    EXPECT_EQ(ids_of(mask, "Zenobia"), (std::vector<mask::Id>{30}));
    EXPECT_EQ(ids_of(mask, "Wiesława"), (std::vector<mask::Id>{31}));
    EXPECT_EQ(ids_of(mask, "Wiesławy"), (std::vector<mask::Id>{31}));
    // The teammate comes first although 34 is the highest id; 14 and 15 follow by id.
    EXPECT_EQ(ids_of(mask, "Kowalska"), (std::vector<mask::Id>{34, 14, 15}));
    EXPECT_EQ(ids_of(mask, "Zięba"), (std::vector<mask::Id>{32}));
    // The words a name has, and no more.
    EXPECT_EQ(ids_of(mask, "Słowof"), (std::vector<mask::Id>{34}));
    // Counting Anna and Kowalska, Słowof is the eighth word and Słowog the ninth, the first one
    // left out.
    EXPECT_EQ(ids_of(mask, "Słowog"), std::vector<mask::Id>{});
    // The longest pattern possible: every word at its limit, plus one for the space beside it.
    const std::size_t longest_taken = mask::kMostNameWords * (mask::kLongestNameWord + 1);
    for (const auto& [bucket, patterns] : mask.tables().patterns) {
        for (const mask::Pattern& pattern : patterns) EXPECT_LE(pattern.chars.size(), longest_taken);
    }
    for (const auto& [bucket, typos] : mask.tables().typos) {
        for (const mask::Typo& typo : typos) EXPECT_LE(typo.chars.size(), mask::kLongestNameWord);
    }
    for (const auto& [given, ids] : mask.tables().given) EXPECT_LE(given.size(), mask::kLongestNameWord);
    for (const auto& [id, login] : mask.tables().logins) EXPECT_LE(login.size(), mask::kLongestName) << id;
    // Each is a person: known by id, numbered, named by a pseudonym, also by the name as written.
    EXPECT_EQ(mask.tables().known[3], (mask::Known{"Zenobia", "zen", 30}));
    // The name is cut to the word that fits, and the megabyte login becomes empty instead of being
    // shortened, since part of a login would be a different login.
    EXPECT_EQ(mask.tables().known[4], (mask::Known{"Wiesława", "", 31}));
    for (const mask::Id id : {30, 31, 32, 34}) EXPECT_TRUE(mask.numbering.ids.contains(id)) << id;
    EXPECT_EQ(mask.person_name(31, too_long), "Person-" + std::to_string(mask.number(31)));
    // Found by the whole name as written, although the tables keep only its first word.
    EXPECT_EQ(mask.named(too_long), "Person-" + std::to_string(mask.number(31)));
    // A text holding the names is masked where it can be and reads to its end.
    const std::string masked = mask.text(longest + " i " + too_long + ". " + many_words.substr(0, 13) + " sprawdziła; Kowalska");
    for (const std::string_view name : {"Zenobia", "Wiesława", "Anna", "Kowalska"}) {
        EXPECT_EQ(masked.find(name), std::string::npos) << name << ": " << masked.substr(0, 80);
    }
    // Only the known word is replaced; the run of x is no pattern and stays in the text.
    EXPECT_TRUE(masked.starts_with("Person-" + std::to_string(mask.number(30)) + " xxx")) << masked.substr(0, 80);
    // Just the start of the token is checked, because "Kowalska" alone fits 34, 14 and 15.
    EXPECT_NE(masked.find(" sprawdziła; Person-"), std::string::npos) << masked.substr(masked.size() - 80);
}

TEST(Mask, PolishUserGetsThePolishWordForSomeone) {
    const Fixture fixture;
    // Must be written before make(), which takes the language from the data directory; the other
    // tests have no such file and get the English "someone".
    testing_files::write_text(fixture.data() / "lang.json", R"({"lang": "pl"})");
    const Mask mask = fixture.make();
    EXPECT_TRUE(mask.polish);
    EXPECT_EQ(mask.someone, "ktoś");
}

}  // namespace
