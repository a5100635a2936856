// People written the way systems and file names write them, through the request handler at every
// privacy level: names folded to ASCII and joined ("katarzyna.wisniewska", "k_wisniewska"), logins
// with a suffix ("kwisniewska_adm", "ebrown2"), names run together ("KatarzynaWisniewska",
// "umowaNowak.pdf"), a family in the plural ("o Wiśniewskich"), a wife's or daughter's name
// ("Nowakowa"), names inside JSON, percent and HTML escapes, the logins of people off the team,
// and a teammate whose login only logins.json knows. Each row is a ticket's description (levels
// full and noPeople) and subject (level metadata): where people are masked the real value never
// shows, the pseudonym stands in its place and the text around it stays; at level full the text
// stays as written. Lookalikes (short acronyms in capitals, words that hold a name's letters,
// ordinary words a nickname folds into) stay at every level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "helpers/file_text.h"
#include "team/mcp/tools/cache_forms.h"
#include "scratch_dir.h"
#include "team/mcp/harness.h"

namespace team_mcp_tools_system_names_test {

namespace fs = std::filesystem;

struct Row {
    std::string text;                 // the description's HTML, and the subject
    std::vector<std::string> absent;  // never shown where people are masked
    std::string shown;                // shown in their place, with the text around it
};

// The team of the demo; pseudonyms.json numbers each teammate by user id, the user is Person-0.
constexpr std::string_view kTeam = R"({"people":[{"id":3,"name":"Agnieszka Nowak","login":"anowak"},)"
                                   R"({"id":5,"name":"James Smith","login":"jsmith"},)"
                                   R"({"id":8,"name":"Katarzyna Wiśniewska","login":"kwisniewska"},)"
                                   R"({"id":12,"name":"Emily Brown","login":"ebrown"},)"
                                   R"({"id":21,"name":"Paweł Zieliński","login":"pzielinski"}]})";
// People off the team have logins too: Tomasz Lewandowski (30), Marek Wójcik (31), Zofia Mazur (32).
constexpr std::string_view kLogins = R"({"3":"anowak","5":"jsmith","8":"kwisniewska","12":"ebrown","21":"pzielinski",)"
                                     R"("30":"tlewandowski","31":"mwojcik","32":"zmazur"})";

class Velmora {
public:
    Velmora(std::string_view team, const std::vector<std::string>& texts) {
        fs::create_directories(data());
        fs::create_directories(shared());
        testing_files::write_text(shared() / "instance.json", R"({"url":"https://tickets.example.com","kind":"redmine"})");
        testing_files::write_text(shared() / "logins.json", kLogins);
        testing_files::write_text(data() / "team.json", team);
        testing_files::write_text(data() / "pseudonyms.json", R"({"next":30,"ids":{"5":5,"8":8,"12":12,"21":21}})");
        std::string issues;
        for (std::size_t n = 0; n < texts.size(); ++n) {
            const std::string quoted = json::dump(json::Value(texts[n]));
            issues += fmt::format(
                R"({0}"{1}":{{"id":{1},"project":{{"id":1,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},)"
                R"("status":{{"id":1,"name":"New"}},"priority":{{"id":2,"name":"Normal"}},)"
                R"("author":{{"id":12,"name":"Emily Brown"}},"subject":{2},"description":{2},)"
                R"("created_on":"2024-02-05T09:00:00Z","updated_on":"2024-02-06T09:00:00Z"}})",
                n == 0 ? "" : ",", 100 + n, quoted);
        }
        testing_files::write_text(
            data() / "cache.json",
            fmt::format(R"({{"baseUrl":"https://tickets.example.com","fetchedAt":"2024-02-07T08:00:00Z",)"
                        R"("me":{{"id":3,"login":"anowak","name":"Agnieszka Nowak"}},)"
                        R"("lookups":{{"users":{{"3":"Agnieszka Nowak","5":"James Smith","8":"Katarzyna Wiśniewska",)"
                        R"("12":"Emily Brown","21":"Paweł Zieliński","30":"Tomasz Lewandowski","31":"Marek Wójcik",)"
                        R"("32":"Zofia Mazur"}},"members":{{"1":[3,5,8,12,21,30,31,32]}},)"
                        R"("issue_people":[3,5,8,12,21,30,31,32]}},"issues":{{{}}}}})",
                        issues));
    }

    fs::path data() const { return dir_ / "data"; }
    fs::path shared() const { return dir_ / "shared"; }

    // What the agent is shown of the n-th text at the level: the description, or at level
    // metadata, which withholds it, the subject.
    std::vector<std::string> shown(std::string_view level, std::size_t count) {
        testing_files::write_text(data() / "agents.json", fmt::format(R"({{"level":"{}"}})", level));
        testing_harness::Harness harness(data(), shared());
        std::vector<std::string> out;
        for (std::size_t n = 0; n < count; ++n) {
            const std::string answer = harness.call("ticket", fmt::format(R"({{"id":{}}})", 100 + n));
            if (!answer.starts_with("value ")) {
                out.push_back(answer);
                continue;
            }
            const json::Value value = *json::parse(answer.substr(6));
            out.push_back(level == "metadata" ? value.find("ticket")->find("subject")->as_string()
                                              : value.find("descriptionHtml")->as_string());
        }
        return out;
    }

private:
    ScratchDir dir_;
};

constexpr std::string_view kLevels[] = {"full", "noPeople", "metadata"};

// Every row masked where people are masked, and shown as written at level full.
void expect_masked(std::string_view team, const std::vector<Row>& rows) {
    std::vector<std::string> texts;
    for (const Row& row : rows) texts.push_back(row.text);
    Velmora velmora(team, texts);
    for (const std::string_view level : kLevels) {
        const std::vector<std::string> shown = velmora.shown(level, rows.size());
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const Row& row = rows[n];
            if (level == "full") {
                EXPECT_NE(shown[n].find(row.text), std::string::npos) << level << ": " << row.text << "\n  shown: " << shown[n];
                continue;
            }
            for (const std::string& value : row.absent) {
                EXPECT_EQ(shown[n].find(value), std::string::npos) << level << ": " << row.text << "\n  shown: " << shown[n];
            }
            EXPECT_NE(shown[n].find(row.shown), std::string::npos) << level << ": " << row.text << "\n  shown: " << shown[n];
        }
    }
}

TEST(SystemNames, NamesFoldedToAsciiAndJoined) {
    expect_masked(kTeam, {
        {"konto katarzyna.wisniewska w LDAP", {"katarzyna", "wisniewska"}, "konto Person-8 w LDAP"},
        {"login pawel.zielinski wygasa", {"pawel", "zielinski"}, "login Person-21 wygasa"},
        {"user pawel_zielinski, group dev", {"pawel", "zielinski"}, "user Person-21, group dev"},
        {"repo pawel-zielinski/notes", {"pawel", "zielinski"}, "repo Person-21/notes"},
        {"see Pawel.Zielinski now", {"Pawel", "Zielinski"}, "see Person-21 now"},
        {"AD: PAWEL_ZIELINSKI (locked)", {"PAWEL", "ZIELINSKI"}, "AD: Person-21 (locked)"},
        {"emily.brown and james-smith", {"emily", "brown", "james", "smith"}, "Person-12 and Person-5"},
        {"owner: agnieszka_nowak", {"agnieszka", "nowak"}, "owner: Person-0"},
        // An initial and the surname, either order.
        {"owner k.wisniewska, reviewer p_zielinski", {"wisniewska", "zielinski"}, "owner Person-8, reviewer Person-21"},
        {"cc: K.Wisniewska; E-Brown", {"Wisniewska", "Brown"}, "cc: Person-8; Person-12"},
        {"j_smith and a.nowak", {"smith", "nowak"}, "Person-5 and Person-0"},
        {"konto wisniewska.k i zielinski-p", {"wisniewska", "zielinski"}, "konto Person-8 i Person-21"},
        {"pawel.z, james_s i KatarzynaW", {"pawel", "james", "Katarzyna"}, "Person-21, Person-5 i Person-8"},
        // The surname first.
        {"wisniewska.katarzyna (old)", {"wisniewska", "katarzyna"}, "Person-8 (old)"},
        {"zielinski_pawel; nowak-agnieszka", {"zielinski", "pawel", "nowak", "agnieszka"}, "Person-21; Person-0"},
        {"Smith.James, brown_emily", {"Smith", "James", "brown", "emily"}, "Person-5, Person-12"},
        // A diminutive, a declined form, Polish letters kept.
        {"kasia.wisniewska i wisniewska_kasia", {"kasia", "wisniewska"}, "Person-8 i Person-8"},
        {"od pawla.zielinskiego", {"pawla", "zielinskiego"}, "od Person-21"},
        {"konto paweł.zieliński", {"paweł", "zieliński"}, "konto Person-21"},
        // Paths and links.
        {"scp id_rsa /home/pawel.zielinski/.ssh/", {"pawel", "zielinski"}, "/home/Person-21/.ssh/"},
        {"C:\\Users\\k.wisniewska\\Desktop", {"wisniewska"}, "C:\\Users\\Person-8\\Desktop"},
        {"https://github.com/katarzyna-wisniewska", {"katarzyna", "wisniewska"}, "https://github.com/Person-8"},
        {"https://git.example.com/emily.brown/api/tree/main", {"emily", "brown"}, "https://git.example.com/Person-12/api/tree/main"},
    });
}

TEST(SystemNames, LoginsWithASuffix) {
    expect_masked(kTeam, {
        {"konto kwisniewska_adm zablokowane", {"kwisniewska"}, "konto Person-8_adm zablokowane"},
        {"pzielinski-test ma uprawnienia", {"pzielinski"}, "Person-21-test ma uprawnienia"},
        {"stare konto jsmith.old", {"jsmith"}, "stare konto Person-5.old"},
        {"ebrown2 loguje się", {"ebrown"}, "Person-12 loguje się"},
        {"anowak01, anowak_admin", {"anowak"}, "Person-0, Person-0_admin"},
        {"KWISNIEWSKA_ADM i JSmith-SVC", {"KWISNIEWSKA", "JSmith"}, "Person-8_ADM i Person-5-SVC"},
        {"ebrown_test2 i pzielinski.backup", {"ebrown", "pzielinski"}, "Person-12_test2 i Person-21.backup"},
        {"ping @jsmith.old and @ebrown2", {"jsmith", "ebrown"}, "ping @Person-5.old and @Person-12"},
        {"adm_kwisniewska i svc-jsmith", {"kwisniewska", "jsmith"}, "adm_Person-8 i svc-Person-5"},
        {"ssh pzielinski_adm@bastion", {"pzielinski"}, "ssh Person-21_adm@bastion"},
        {"/home/ebrown2/.bashrc", {"ebrown"}, "/home/Person-12/.bashrc"},
    });
}

// A login glued to a command line's one-letter option, as IT tickets write it, in every form the
// cache holds a text in and inside inline code.
TEST(SystemNames, LoginsGluedToAnOption) {
    const std::vector<Row> lines = {
        {"mysql -ujsmith -h db01", {"jsmith"}, "mysql -uPerson-5 -h db01"},
        {"ssh -ljsmith host", {"jsmith"}, "ssh -lPerson-5 host"},
        {"psql -Ujsmith", {"jsmith"}, "psql -UPerson-5"},
        {"psql -Ujsmith:pw", {"jsmith"}, "psql -U"},
        {"java -Djsmith", {"jsmith"}, "java -DPerson-5"},
        {"mysql -ukwisniewska -p", {"kwisniewska"}, "mysql -uPerson-8 -p"},
        {"psql -Upzielinski", {"pzielinski"}, "psql -UPerson-21"},
        {"mysql -uebrown2 -p", {"ebrown"}, "mysql -uPerson-12 -p"},
        {"mysql -ukwisniewska_adm", {"kwisniewska"}, "mysql -uPerson-8_adm"},
        {"(-utlewandowski)", {"tlewandowski"}, "(-uPerson-"},
        // Not an option: a word's hyphen, a long option's value run together.
        {"e-mjsmith", {}, "e-mjsmith"},
        {"--ujsmith", {}, "--ujsmith"},
    };
    std::vector<Row> rows;
    for (const cache_forms::Form form : cache_forms::kForms) {
        for (const Row& line : lines) {
            if (const auto laid = cache_forms::laid(line.text, form)) rows.push_back(Row{*laid, line.absent, line.shown});
        }
    }
    rows.push_back(Row{"<p>Połącz się: <code>mysql -ujsmith -p</code></p>", {"jsmith"}, "<code>mysql -uPerson-5 -p</code>"});
    expect_masked(kTeam, rows);
}

TEST(SystemNames, NamesRunTogether) {
    expect_masked(kTeam, {
        {"plik KatarzynaWisniewska.pdf", {"Katarzyna", "Wisniewska"}, "plik Person-8.pdf"},
        {"AgnieszkaNowak i WisniewskaKatarzyna", {"Agnieszka", "Nowak", "Wisniewska", "Katarzyna"}, "Person-0 i Person-8"},
        {"JamesSmith, SmithJames, EmilyBrown", {"James", "Smith", "Emily", "Brown"}, "Person-5, Person-5, Person-12"},
        {"PawełZieliński, ZielinskiPawel", {"Paweł", "Zieliński", "Zielinski", "Pawel"}, "Person-21, Person-21"},
        {"katarzynaWisniewska", {"katarzyna", "Wisniewska"}, "Person-8"},
        {"umowaNowak.pdf", {"Nowak"}, "umowaPerson-0.pdf"},
        {"CV_KatarzynaWisniewska.pdf", {"Katarzyna", "Wisniewska"}, "CV_Person-8.pdf"},
        {"raportZielinski2024.xlsx", {"Zielinski"}, "raportPerson-21.xlsx"},
        {"notatkiOdKasi.txt", {"Kasi"}, "notatkiOdPerson-8.txt"},
        {"Wiśniewska2 wysłała", {"Wiśniewska"}, "Person-8 wysłała"},
        {"skan Zieliński3, Smith2, NOWAK2", {"Zieliński", "Smith", "NOWAK"}, "skan Person-21, Person-5, Person-0"},
        {"katarzyna.wisniewska2@ldap", {"katarzyna", "wisniewska"}, "Person-8@ldap"},
        {"https://example.com/cv/JamesSmith", {"James", "Smith"}, "https://example.com/cv/Person-5"},
        // Run together in small letters, as logins and addresses are made.
        {"konto pawelzielinski i zielinskipawel", {"pawel", "zielinski"}, "konto Person-21 i Person-21"},
        {"https://linkedin.com/in/katarzynawisniewska", {"katarzyna", "wisniewska"}, "https://linkedin.com/in/Person-8"},
        {"kasiawisniewska_old, PAWELZIELINSKI2", {"kasia", "PAWEL"}, "Person-8_old, Person-21"},
        // Names and nicknames before digits.
        {"Kasia92, pawel1985, Aga2, emily_brown77", {"Kasia", "pawel", "Aga", "emily"}, "Person-8, Person-21, Person-0, Person-12"},
    });
}

TEST(SystemNames, FamiliesInThePlural) {
    expect_masked(kTeam, {
        {"byłam o Wiśniewskich", {"Wiśniewsk"}, "byłam o Person-8"},
        {"u Wiśniewskich, z Wiśniewskimi", {"Wiśniewsk"}, "u Person-8, z Person-8"},
        {"Wiśniewscy przyjadą", {"Wiśniewsc"}, "Person-8 przyjadą"},
        {"o Wisniewskich", {"Wisniewsk"}, "o Person-8"},
        {"u Zielińskich i z Zielińskimi", {"Zielińsk"}, "u Person-21 i z Person-21"},
        {"o Nowakach, u Nowaków", {"Nowak"}, "o Person-0, u Person-0"},
        {"Smithowie i Brownowie", {"Smith", "Brown"}, "Person-5 i Person-12"},
    });
}

// A teammate saved without a login: the login logins.json holds is that teammate's all the same.
TEST(SystemNames, LoginKnownOnlyFromLoginsJson) {
    constexpr std::string_view kWithoutLogins = R"({"people":[{"id":3,"name":"Agnieszka Nowak","login":"anowak"},)"
                                                R"({"id":5,"name":"James Smith","login":"jsmith"},)"
                                                R"({"id":8,"name":"Katarzyna Wiśniewska","login":""},)"
                                                R"({"id":12,"name":"Emily Brown","login":" "},)"
                                                R"({"id":21,"name":"Paweł Zieliński","login":"pzielinski"}]})";
    expect_masked(kWithoutLogins, {
        {"@kwisniewska kwisniewska", {"kwisniewska"}, "@Person-8 Person-8"},
        {"KWisniewska zalogowana", {"KWisniewska"}, "Person-8 zalogowana"},
        {"ping @ebrown: ebrown, ebrown_adm", {"ebrown"}, "ping @Person-12: Person-12, Person-12_adm"},
    });
}

// Names as systems escape them: JSON "\\u" escapes (PHP and Python write Polish letters so),
// percent-encoding in paths and query strings, HTML character references. The whole escaped span
// becomes the pseudonym.
TEST(SystemNames, NamesInsideEscapes) {
    expect_masked(kTeam, {
        {R"({"lastname": "Wi\u015bniewska", "id": 8})", {"Wi\\u015bniewska"}, R"("lastname": "Person-8", "id": 8)"},
        {R"({"name": "Pawe\u0142 Zieli\u0144ski"})", {"Pawe\\u0142", "Zieli\\u0144ski"}, R"("name": "Person-21")"},
        {R"(author=Wi\u015Bniewska; Micha\u0142 i Zieli\u0144skiego)", {"Wi\\u015B", "Zieli"}, "author=Person-8; Micha"},
        {R"({"who": "Marek W\u00f3jcik", "cc": "Mazur\u00f3wna"})", {"W\\u00f3jcik", "Mazur"}, R"("who": "Person-31", "cc": "Person-32")"},
        {"GET /api/users?lastname=Wi%C5%9Bniewska HTTP/1.1", {"Wi%C5%9Bniewska"}, "GET /api/users?lastname=Person-8 HTTP/1.1"},
        {"smb://serwer/Dokumenty/Pawe%C5%82%20Zieli%C5%84ski/umowa.pdf", {"Pawe%C5%82", "Zieli%C5%84ski"},
         "smb://serwer/Dokumenty/Person-21/umowa.pdf"},
        {"plik Pawe%c5%82%20Zieli%c5%84ski.pdf, kopia dla Tomasz%20Lewandowski", {"Zieli", "Lewandowski"},
         "plik Person-21.pdf, kopia dla Person-30"},
        {"/search?q=Tomasz+Lewandowski, sort=asc", {"Tomasz", "Lewandowski"}, "/search?q=Person-30, sort=asc"},
        {"https://crm.example.com/find?who=Marek+W%C3%B3jcik", {"Marek", "W%C3%B3jcik"},
         "https://crm.example.com/find?who=Person-31"},
    });
}

// Logins of people off the team, known from logins.json, in every form a teammate's login takes.
TEST(SystemNames, LoginsOfPeopleOffTheTeam) {
    expect_masked(kTeam, {
        {"@tlewandowski możesz zerknąć?", {"tlewandowski"}, "@Person-30 możesz zerknąć?"},
        {"Przypisz do user:tlewandowski", {"tlewandowski"}, "Przypisz do user:Person-30"},
        {"konto t.lewandowski i m_wojcik", {"lewandowski", "wojcik"}, "konto Person-30 i Person-31"},
        {"lewandowski.t, wojcik-m, zofia.m", {"lewandowski", "wojcik", "zofia"}, "Person-30, Person-31, Person-32"},
        {"tlewandowski.old, tlewandowski-test, tlewandowski01", {"tlewandowski"}, "Person-30.old, Person-30-test, Person-30"},
        {"mwojcik i ZMazur zalogowani", {"mwojcik", "ZMazur"}, "Person-31 i Person-32 zalogowani"},
        {"/home/zmazur/.ssh/id_rsa, svc-mwojcik", {"zmazur", "mwojcik"}, "/home/Person-32/.ssh/id_rsa, svc-Person-31"},
        {"Owner: zmazur_adm (disabled)", {"zmazur"}, "Owner: Person-32_adm (disabled)"},
    });
}

// The names a man's surname gives his wife and his daughter, declined, of the team and off it.
TEST(SystemNames, WifeAndDaughterNames) {
    expect_masked(kTeam, {
        {"Pani Nowakowa z księgowości", {"Nowakowa"}, "Pani Person-0 z księgowości"},
        {"Smithowa nie odpisuje", {"Smith"}, "Person-5 nie odpisuje"},
        {"u Nowakowej, z Nowakową", {"Nowakow"}, "u Person-0, z Person-0"},
        {"Brownówna i BROWNOWA", {"Brown", "BROWN"}, "Person-12 i Person-12"},
        {"pani Mazurowa dzwoniła, Wójcikówny nie ma", {"Mazur", "Wójcik"}, "pani Person-32 dzwoniła, Person-31 nie ma"},
        {"Tomasz Lewandowski i Wojcikowa", {"Lewandowski", "Wojcik"}, "Person-30 i Person-31"},
    });
}

void expect_unchanged(std::string_view team, const std::vector<std::string>& texts) {
    Velmora velmora(team, texts);
    for (const std::string_view level : kLevels) {
        const std::vector<std::string> shown = velmora.shown(level, texts.size());
        for (std::size_t n = 0; n < texts.size(); ++n) {
            EXPECT_NE(shown[n].find(texts[n]), std::string::npos) << level << ": " << texts[n] << "\n  shown: " << shown[n];
        }
    }
}

// What only looks like a name passes unchanged at every level.
TEST(SystemNames, LookalikesStay) {
    expect_unchanged(kTeam, {
        "Moduł AGI", "3 days AGO", "AGU", "firma AGA", "AGI, AGO i AGU", "API, AGD, SLA, ETA",
        "Nowakowski", "Nowakowska przyszła", "Browning", "Smithsonian", "blacksmith", "Pawełczyk",
        "Agata", "nowak", "brown bag", "e.g. i.e. p.s.", "a.m. k.o.", "smith.txt", "JavaScript i GitHub",
        "iPhone, PowerShell", "Nowak2go", "v2.brown", "x.nowak", "b.smith",
        // Ordinary words of the letters of people off the team, and escapes that spell no name.
        "mazurek wielkanocny", "lewandowski", "t.lew", "C++ i a+b", "100%20 osób", "x\\u0041y",
    });
}

// A nickname's small-letter forms without their Polish letters, and its short forms in capitals,
// are often ordinary words and acronyms: those stay, while the nickname itself is still masked.
TEST(SystemNames, WordsANicknameFoldsInto) {
    constexpr std::string_view kWithAnna = R"({"people":[{"id":3,"name":"Agnieszka Nowak","login":"anowak"},)"
                                           R"({"id":8,"name":"Katarzyna Wiśniewska","login":"kwisniewska"},)"
                                           R"({"id":40,"name":"Anna Zając","login":"azajac"}]})";
    expect_unchanged(kWithAnna, {
        "Błąd przy płatności w kasie nr 3, przy kasie stoi kolejka.",
        "Zamówić kaski BHP", "kaska na koncie", "w tej kasce", "Moduł ANI", "ANI i API",
    });
    expect_masked(kWithAnna, {
        {"pozdrów kasię i kaśkę, dla kasi", {"kasię", "kaśkę", "kasi"}, "pozdrów Person-8 i Person-8, dla Person-8"},
        {"Kasię i Anię, dla ANIA", {"Kasię", "Anię", "ANIA"}, "Person-8 i Person-30, dla Person-30"},
    });
}

}  // namespace team_mcp_tools_system_names_test
