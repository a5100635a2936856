// The guard's corpus for people written the way systems write them: names folded to ASCII and
// joined, initials with surnames, logins with a suffix, names run together in CamelCase, in small
// letters or before digits, the family in the plural, a wife's and a daughter's name, names inside
// JSON, percent and HTML escapes, and the logins of people off the team; and lookalikes that only
// hold a name's letters, a short acronym in capitals, an ordinary word a nickname folds into, or an
// escape that spells no name. The runner's team is numbered in team order: the user Agnieszka
// Nowak is Person-0, James Smith Person-1, Katarzyna Wiśniewska Person-2, Emily Brown Person-3,
// Paweł Zieliński Person-4; off the team Tomasz Lewandowski (login tlewandowski) is Person-5, Marek
// Wójcik (mwojcik) Person-6, Zofia Mazur (zmazur) Person-7.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow names_positives_rows[] = {
        // Folded to ASCII and joined, either order, an initial either side.
        {"names", "konto katarzyna.wisniewska wygasa", {"katarzyna", "wisniewska"}, "konto Person-2 wygasa", true},
        {"names", "login: pawel.zielinski", {"pawel", "zielinski"}, "login: Person-4", true},
        {"names", "user pawel_zielinski dodany", {"pawel", "zielinski"}, "user Person-4 dodany", true},
        {"names", "repo pawel-zielinski/infra", {"pawel", "zielinski"}, "repo Person-4/infra", true},
        {"names", "Pawel.Zielinski ma dostep", {"Pawel", "Zielinski"}, "Person-4 ma dostep", true},
        {"names", "KATARZYNA_WISNIEWSKA w AD", {"KATARZYNA", "WISNIEWSKA"}, "Person-2 w AD", true},
        {"names", "emily.brown approved", {"emily", "brown"}, "Person-3 approved", true},
        {"names", "james-smith on call", {"james", "smith"}, "Person-1 on call", true},
        {"names", "owner agnieszka_nowak", {"agnieszka", "nowak"}, "owner Person-0", true},
        {"names", "k.wisniewska zglasza", {"wisniewska"}, "Person-2 zglasza", true},
        {"names", "reviewer p_zielinski", {"zielinski"}, "reviewer Person-4", true},
        {"names", "cc E-Brown i J.Smith", {"Brown", "Smith"}, "cc Person-3 i Person-1", true},
        {"names", "a.nowak zatwierdza", {"nowak"}, "Person-0 zatwierdza", true},
        {"names", "wisniewska.katarzyna zalogowana", {"wisniewska", "katarzyna"}, "Person-2 zalogowana", true},
        {"names", "zielinski_pawel i nowak-agnieszka", {"zielinski", "pawel", "nowak", "agnieszka"}, "Person-4 i Person-0", true},
        {"names", "Smith.James, brown_emily", {"Smith", "James", "brown", "emily"}, "Person-1, Person-3", true},
        {"names", "wisniewska.k w LDAP", {"wisniewska"}, "Person-2 w LDAP", true},
        {"names", "zielinski-p ma konto", {"zielinski"}, "Person-4 ma konto", true},
        {"names", "pawel.z poprosil o dostep", {"pawel"}, "Person-4 poprosil o dostep", true},
        {"names", "konto brown.e i emily_b", {"brown", "emily"}, "konto Person-3 i Person-3", true},
        {"names", "kasia.wisniewska i wisniewska_kasia", {"kasia", "wisniewska"}, "Person-2 i Person-2", true},
        {"names", "od pawla.zielinskiego", {"pawla", "zielinskiego"}, "od Person-4", true},
        {"names", "konto katarzyna.wisniewska.old wylaczone", {"katarzyna", "wisniewska"}, "konto Person-2.old wylaczone", true},
        {"names", "scp plik /home/pawel.zielinski/.ssh/", {"pawel", "zielinski"}, "scp plik /home/Person-4/.ssh/", true},
        {"names", "C:\\Users\\k.wisniewska\\Desktop", {"wisniewska"}, "C:\\Users\\Person-2\\Desktop", true},
        {"names", "https://github.com/katarzyna-wisniewska", {"katarzyna", "wisniewska"}, "https://github.com/Person-2", true},
        {"names", "https://git.example.com/emily.brown/api", {"emily", "brown"}, "https://git.example.com/Person-3/api", true},
        // A login with a suffix, or after a prefix.
        {"names", "konto kwisniewska_adm zablokowane", {"kwisniewska"}, "konto Person-2_adm zablokowane", true},
        {"names", "pzielinski-test ma uprawnienia", {"pzielinski"}, "Person-4-test ma uprawnienia", true},
        {"names", "stare konto jsmith.old", {"jsmith"}, "stare konto Person-1.old", true},
        {"names", "ebrown2 loguje sie", {"ebrown"}, "Person-3 loguje sie", true},
        {"names", "grupa: anowak_admin", {"anowak"}, "grupa: Person-0_admin", true},
        {"names", "anowak01 w VPN", {"anowak"}, "Person-0 w VPN", true},
        {"names", "konto KWISNIEWSKA_ADM", {"KWISNIEWSKA"}, "konto Person-2_ADM", true},
        {"names", "JSmith-SVC restart", {"JSmith"}, "Person-1-SVC restart", true},
        {"names", "ebrown_test2 usuniete", {"ebrown"}, "Person-3_test2 usuniete", true},
        {"names", "pzielinski.backup", {"pzielinski"}, "Person-4.backup", true},
        {"names", "ping @jsmith.old", {"jsmith"}, "ping @Person-1.old", true},
        {"names", "@ebrown2 prosze o review", {"ebrown"}, "@Person-3 prosze o review", true},
        {"names", "adm_kwisniewska i svc-jsmith", {"kwisniewska", "jsmith"}, "adm_Person-2 i svc-Person-1", true},
        {"names", "ssh pzielinski_adm@bastion", {"pzielinski"}, "ssh Person-4_adm@bastion", true},
        {"names", "/home/ebrown2/.bashrc", {"ebrown"}, "/home/Person-3/.bashrc", true},
        {"names", "jsmith99 i jsmith_dev", {"jsmith"}, "Person-1 i Person-1_dev", true},
        // Run together: CamelCase, small letters, file names, digits.
        {"names", "plik KatarzynaWisniewska.pdf", {"Katarzyna", "Wisniewska"}, "plik Person-2.pdf", true},
        {"names", "AgnieszkaNowak wyslala", {"Agnieszka", "Nowak"}, "Person-0 wyslala", true},
        {"names", "od WisniewskaKatarzyna", {"Wisniewska", "Katarzyna"}, "od Person-2", true},
        {"names", "JamesSmith i SmithJames", {"James", "Smith"}, "Person-1 i Person-1", true},
        {"names", "EmilyBrown.docx", {"Emily", "Brown"}, "Person-3.docx", true},
        {"names", "PawełZieliński i ZielinskiPawel", {"Paweł", "Zieliński", "Zielinski", "Pawel"}, "Person-4 i Person-4", true},
        {"names", "autor katarzynaWisniewska", {"katarzyna", "Wisniewska"}, "autor Person-2", true},
        {"names", "umowaNowak.pdf", {"Nowak"}, "umowaPerson-0.pdf", true},
        {"names", "CV_KatarzynaWisniewska.pdf", {"Katarzyna", "Wisniewska"}, "CV_Person-2.pdf", true},
        {"names", "raportZielinski2024.xlsx", {"Zielinski"}, "raportPerson-4.xlsx", true},
        {"names", "notatkiOdKasi.txt", {"Kasi"}, "notatkiOdPerson-2.txt", true},
        {"names", "fakturaBrown.pdf", {"Brown"}, "fakturaPerson-3.pdf", true},
        {"names", "podpis KatarzynaW", {"Katarzyna"}, "podpis Person-2", true},
        {"names", "Wiśniewska2 wyslala", {"Wiśniewska"}, "Person-2 wyslala", true},
        {"names", "skan Zieliński3", {"Zieliński"}, "skan Person-4", true},
        {"names", "Smith2 i Brown7", {"Smith", "Brown"}, "Person-1 i Person-3", true},
        {"names", "NOWAK2 zatwierdza", {"NOWAK"}, "Person-0 zatwierdza", true},
        {"names", "pawelzielinski i zielinskipawel", {"pawel", "zielinski"}, "Person-4 i Person-4", true},
        {"names", "https://linkedin.com/in/katarzynawisniewska", {"katarzyna", "wisniewska"}, "https://linkedin.com/in/Person-2", true},
        {"names", "Kasia92 napisala", {"Kasia"}, "Person-2 napisala", true},
        {"names", "pawel1985 w logach", {"pawel"}, "Person-4 w logach", true},
        {"names", "Aga2 potwierdza", {"Aga"}, "Person-0 potwierdza", true},
        {"names", "emily_brown77 i kasiawisniewska", {"emily", "brown", "kasia", "wisniewska"}, "Person-3 i Person-2", true},
        // The family in the plural.
        {"names", "byłam o Wiśniewskich", {"Wiśniewsk"}, "byłam o Person-2", true},
        {"names", "u Wiśniewskich w domu", {"Wiśniewsk"}, "u Person-2 w domu", true},
        {"names", "z Wiśniewskimi", {"Wiśniewsk"}, "z Person-2", true},
        {"names", "Wiśniewscy przyjada", {"Wiśniewsc"}, "Person-2 przyjada", true},
        {"names", "o Wisniewskich", {"Wisniewsk"}, "o Person-2", true},
        {"names", "u Zielińskich", {"Zielińsk"}, "u Person-4", true},
        {"names", "z Zielińskimi", {"Zielińsk"}, "z Person-4", true},
        {"names", "Zielińscy dzwonili", {"Zielińsc"}, "Person-4 dzwonili", true},
        {"names", "o Nowakach, u Nowaków", {"Nowak"}, "o Person-0, u Person-0", true},
        {"names", "Smithowie i Brownowie", {"Smith", "Brown"}, "Person-1 i Person-3", true},
        {"names", "WIŚNIEWSKICH nie ma", {"WIŚNIEWSK"}, "Person-2 nie ma", true},
        // Names inside the escapes of JSON, URLs and HTML: the whole escaped span is replaced.
        {"names", R"({"lastname": "Wi\u015bniewska"})", {"Wi\\u015bniewska"}, R"({"lastname": "Person-2"})", true},
        {"names", R"({"name": "Pawe\u0142 Zieli\u0144ski"})", {"Pawe\\u0142", "Zieli\\u0144ski"}, R"({"name": "Person-4"})", true},
        {"names", R"({"first_name":"Katarzyna","last_name":"Wi\u015Bniewska"})", {"Katarzyna", "Wi\\u015B"},
            R"({"first_name":"Person-2","last_name":"Person-2"})", true},
        {"names", R"(log: user=Zieli\u0144ski action=login)", {"Zieli\\u0144ski"}, "log: user=Person-4 action=login", true},
        {"names", R"({"assignee": "Marek W\u00f3jcik", "reporter": "Zofia Mazur"})", {"W\\u00f3jcik", "Mazur"},
            R"({"assignee": "Person-6", "reporter": "Person-7"})", true},
        {"names", R"('author': 'Tomasz Lewandowski', 'cc': 'Wi\u015bniewskiej')", {"Lewandowski", "Wi\\u015b"},
            "'author': 'Person-5', 'cc': 'Person-2'", true},
        {"names", "GET /api/users?lastname=Wi%C5%9Bniewska", {"Wi%C5%9Bniewska"}, "GET /api/users?lastname=Person-2", true},
        {"names", "smb://serwer/Dokumenty/Pawe%C5%82%20Zieli%C5%84ski/umowa.pdf", {"Pawe%C5%82", "Zieli%C5%84ski"},
            "smb://serwer/Dokumenty/Person-4/umowa.pdf", true},
        {"names", "POST /search?q=Tomasz+Lewandowski", {"Tomasz", "Lewandowski"}, "POST /search?q=Person-5", true},
        {"names", "\\\\nas\\skany\\Marek%20W%C3%B3jcik.pdf", {"Marek", "W%C3%B3jcik"}, "\\\\nas\\skany\\Person-6.pdf", true},
        {"names", "file:///home/Zofia%20Mazur/raport.xlsx", {"Zofia", "Mazur"}, "file:///home/Person-7/raport.xlsx", true},
        {"names", "?owner=Wi%c5%9bniewska, ?owner=Wi%C5%9Bniewskiej", {"niewsk"}, "?owner=Person-2, ?owner=Person-2", true},
        {"names", "https://crm.example.com/contacts?name=Zofia+Mazur", {"Zofia", "Mazur"},
            "https://crm.example.com/contacts?name=Person-7", true},
        {"names", "Wi&sacute;niewska i Zieli&#324;ski", {"niewska", "Zieli"}, "Person-2 i Person-4", true},
        {"names", "W&oacute;jcik, Pawe&#x142; i Mazur&oacute;wna", {"jcik", "Pawe", "Mazur"}, "Person-6, Person-4 i Person-7", true},
        // Letters escaped twice, by a text encoded once more: JSON inside a JSON string, a
        // percent-escape escaped again, a reference whose "&" is a reference.
        {"names", R"({"event": "comment", "body": "{\"reviewer\": \"Pawe\\u0142 Zieli\\u0144ski\"}"})",
            {"Pawe\\\\u0142", "Zieli\\\\u0144ski"}, R"(\"reviewer\": \"Person-4\")", true},
        {"names", R"(DEBUG payload="{\"lastname\":\"Wi\\u015bniewskiej\"}")", {"Wi\\\\u015b"},
            R"(\"lastname\":\"Person-2\")", true},
        {"names", R"(log: {\"author\": \"Marek W\\u00f3jcik\"})", {"Marek", "W\\\\u00f3jcik"}, R"(\"author\": \"Person-6\")", true},
        {"names", "GET /api/users?q=Wi%25C5%259Bniewska", {"Wi%25C5%259Bniewska"}, "GET /api/users?q=Person-2", true},
        {"names", "https://crm.example.com/find?filter=%7B%22owner%22%3A%22Zieli%5Cu0144ski%22%7D", {"Zieli%5Cu0144ski"},
            "%22owner%22%3A%22Person-4%22", true},
        {"names", "https://sso.example.com/login?next=%2Fusers%3Fname%3DPawe%25C5%2582%2520Zieli%25C5%2584ski",
            {"Pawe%25C5%2582", "Zieli%25C5%2584ski"}, "name%3DPerson-4", true},
        {"names", "<pre>&lt;b&gt;Pawe&amp;#x142; Zieli&amp;#324;ski&lt;/b&gt;</pre>", {"Pawe", "Zieli"}, "Person-4", true},
        {"names", "<pre>&lt;td&gt;W&amp;oacute;jcik&lt;/td&gt;&lt;td&gt;Wi&amp;sacute;niewska&lt;/td&gt;</pre>",
            {"jcik", "niewska"}, "Person-6", true},
        // A nickname's folded form that is also a plain word, where it is the person: mid-sentence,
        // before the surname, calling the person.
        {"names", "Przekaż Kasie, że raport gotowy.", {"Kasie"}, "Przekaż Person-2, że raport gotowy.", true},
        {"names", "Kaska Wiśniewska jutro na urlopie.", {"Kaska", "Wiśniewska"}, "Person-2 jutro na urlopie.", true},
        {"names", "Kasko, zerknij proszę na fakturę.", {"Kasko"}, "Person-2, zerknij proszę", true},
        {"names", "Raport gotowy. Kaski Wiśniewskiej nie ma.", {"Kaski", "Wiśniewsk"}, "Raport gotowy. Person-2 nie ma.", true},
        // Logins of people off the team, in every form a teammate's login takes.
        {"names", "@tlewandowski możesz zerknąć?", {"tlewandowski"}, "@Person-5 możesz zerknąć?", true},
        {"names", "Przypisz do user:tlewandowski", {"tlewandowski"}, "Przypisz do user:Person-5", true},
        {"names", "konto t.lewandowski", {"lewandowski"}, "konto Person-5", true},
        {"names", "stare konta: tlewandowski.old i tlewandowski-test", {"tlewandowski"}, "stare konta: Person-5.old i Person-5-test", true},
        {"names", "tlewandowski01 zalogowany", {"tlewandowski"}, "Person-5 zalogowany", true},
        {"names", "assignee: mwojcik", {"mwojcik"}, "assignee: Person-6", true},
        {"names", "cc @mwojcik i @zmazur", {"mwojcik", "zmazur"}, "cc @Person-6 i @Person-7", true},
        {"names", "ssh zmazur@bastion", {"zmazur"}, "ssh Person-7@bastion", true},
        {"names", "m.wojcik i z_mazur w AD", {"wojcik", "mazur"}, "Person-6 i Person-7 w AD", true},
        {"names", "konto lewandowski.t wygasło", {"lewandowski"}, "konto Person-5 wygasło", true},
        {"names", "/home/mwojcik/.bashrc", {"mwojcik"}, "/home/Person-6/.bashrc", true},
        {"names", "grupa: ZMAZUR_ADM", {"ZMAZUR"}, "grupa: Person-7_ADM", true},
        {"names", "mwojcik2 i zmazur_test", {"mwojcik", "zmazur"}, "Person-6 i Person-7_test", true},
        // A wife's or a daughter's name made of a surname, declined.
        {"names", "Pani Nowakowa z księgowości", {"Nowakowa"}, "Pani Person-0 z księgowości", true},
        {"names", "Smithowa nie odpisuje", {"Smith"}, "Person-1 nie odpisuje", true},
        {"names", "zapytaj u Nowakowej", {"Nowakow"}, "zapytaj u Person-0", true},
        {"names", "rozmawiałam z Nowakową", {"Nowakow"}, "rozmawiałam z Person-0", true},
        {"names", "Brownowa przyjdzie", {"Brown"}, "Person-3 przyjdzie", true},
        {"names", "pani Wójcikowa dzwoniła", {"Wójcik"}, "pani Person-6 dzwoniła", true},
        {"names", "Mazurówna jest na urlopie", {"Mazur"}, "Person-7 jest na urlopie", true},
        {"names", "dla Mazurowej", {"Mazur"}, "dla Person-7", true},
        {"names", "Nowakówna i Smithówna", {"Nowak", "Smith"}, "Person-0 i Person-1", true},
};
inline std::vector<Positive> names_positives() { return owned(names_positives_rows); }

inline std::vector<Lookalike> names_lookalikes() {
    std::vector<Lookalike> out;
    for (const char* text : {
             // Short acronyms in capitals, the nickname Aga's forms among them.
             "Modul AGI", "3 days AGO", "AGU", "firma AGA", "AGI, AGO i AGU", "API i AGD", "SLA na jutro", "ETA jutro",
             "PDF, CSV, XML", "VAT i ZUS", "AWS i GCP", "QA i UAT",
             // Words that hold a name's letters.
             "Nowakowski", "Nowakowska przyszla", "Browning", "Smithsonian", "blacksmith", "goldsmith", "Pawelczyk",
             "Pawłowski", "Agata", "Agenda spotkania", "agile", "nowak", "brown bag", "brown sugar", "Smithfield",
             "Brownsville", "Katar i kaszel", "Wiśniowa 5", "wiśniowy sad", "Zielona Gora", "zieleń", "Nowa Huta",
             "nowa wersja", "Emilia", "Smithy", "Kasiarz", "jamesonite",
             // Joined words that are no name.
             "e.g. i.e. p.s.", "a.m. k.o.", "smith.txt", "brown.css", "read.me", "config.yaml", "user_name",
             "first-name", "e-mail", "ad-hoc", "re-run", "x.y.z", "a.nowakowski", "j.smithson", "x.nowak", "b.smith",
             "v2.brown", "Nowak2go",
             // CamelCase and digits that are no name.
             "JavaScript i GitHub", "iPhone, PowerShell", "YouTube", "LinkedIn", "WordPress", "DevOps", "OpenAPI",
             "PayPal", "MP3", "H2O", "COVID19", "x86_64", "Win11", "k8s",
             // Ordinary words a nickname's forms fold into, in small letters or capitalised by
             // their place, and short capitals.
             "Błąd przy płatności w kasie nr 3, przy kasie stoi kolejka.", "Zamówić kaski BHP", "kaska się zgadza",
             "Kaska się zgadza, raport kasowy zamknięty.", "Kasce brakuje paska, do wymiany.",
             "Zamówienie:\n- Kaski ochronne\n- Rękawice", "1. Kasie fiskalne\n2. Terminale", "<ul><li>Kaski BHP</li></ul>",
             "Status: Kasie offline od rana.", "Przegląd sprzętu. Kaski mają pęknięcia.", "Kasko samochodu służbowego wygasa.",
             "podejdź do kasy przy kasce", "Moduł ANI", "ASI i ANI",
             // Ordinary words of the letters of people off the team.
             "mazurek na Wielkanoc", "Mazury latem", "lewandowski", "wójt gminy", "Mazurka Dąbrowskiego",
             // Escapes and pluses that spell no name.
             "C++ i C#", "a+b=c", "rabat 20%", "100%20", "%C5%9B", "\\u0105\\u0119", "&amp;&lt;&gt;",
             "&amp;lt;b&amp;gt;", "Pozna&amp;#324; i &amp;#322;&amp;#261;ka", "{\"note\": \"p\\\\u0142atno\\\\u015bci\"}",
             "rabat 25%25", "?q=%25C5%2582%25C4%2585ka", "C:\\\\Users\\\\ubuntu",
             "x=1+2", "?q=nowa+wersja",
         }) {
        out.push_back(Lookalike{"names", text});
    }
    return out;
}

}  // namespace guard_corpus
