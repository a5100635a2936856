// The guard's corpus for name words that stand where no person stands, and for names in writings
// the matcher reads through. Positives: logins systems make of the name of somebody whose login
// Velmora lacks (Marcin Pietrzyk, Person-8, off the team), and of the team; names in MIME encoded
// words; a surname or a nickname that stays the person's where a person stands. Lookalikes: a
// surname that is an English word before the noun it qualifies, an SSH remote, a nickname's form
// that is a plain word in capitals, a patron's name, an encoded word without a name.
//
// The namesake rows need a team with people called Jan, Joanna (Asia) and Roman: the runner lays
// them with Jan Kowalczyk (Person-9), Joanna Krawczyk (Person-10) and Roman Dąbrowski (Person-11)
// added to the team, apart from every other row, whose texts name other Jans as nobody.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline std::vector<Positive> places_positives() {
    const auto row = [](std::string family, std::string text, std::vector<std::string> absent, std::string shown) {
        return Positive{std::move(family), std::move(text), std::move(absent), std::move(shown), true};
    };
    return {
        // Logins made of the name of somebody whose login Velmora lacks.
        row("unknown login", "konto mpietrzyk zablokowane po 3 próbach", {"mpietrzyk"}, "konto Person-8 zablokowane"),
        row("unknown login", "@mpietrzyk zerknij na logi", {"mpietrzyk"}, "@Person-8 zerknij"),
        row("unknown login", "<pre>ssh mpietrzyk@srv01 'tail -f /var/log/app.log'</pre>", {"mpietrzyk"}, "ssh Person-8@srv01"),
        row("unknown login", "<pre>ls -la /home/mpietrzyk/.ssh/</pre>", {"mpietrzyk"}, "/home/Person-8/.ssh/"),
        row("unknown login", "Logowanie jako FIRMA\\mpietrzyk nie działa", {"mpietrzyk"}, "FIRMA\\Person-8 nie"),
        row("unknown login", "m.pietrzyk ma dostęp do repo", {"m.pietrzyk", "pietrzyk"}, "Person-8 ma dostęp"),
        row("unknown login", "pietrzykm w grupie admins", {"pietrzykm"}, "Person-8 w grupie"),
        row("unknown login", "właściciel: pietrzyk_m", {"pietrzyk_m"}, "właściciel: Person-8"),
        row("unknown login", "Użytkownik MPIETRZYK zablokowany", {"MPIETRZYK"}, "Użytkownik Person-8 zablokowany"),
        row("unknown login", "<pre>chown mpietrzyk:users raport.csv</pre>", {"mpietrzyk"}, "chown Person-8:users"),
        row("unknown login", "grant select to MPIETRZYK_RO;", {"MPIETRZYK"}, "to Person-8_RO;"),
        row("unknown login", "Author: mpietrzyk (m.pietrzyk@firma.pl)", {"mpietrzyk", "pietrzyk@"}, "Author: Person-8 ([email])"),
        row("team login", "zielinskip zalogowany z VPN", {"zielinskip"}, "Person-4 zalogowany"),
        row("team login", "sudo -u wisniewskak psql", {"wisniewskak"}, "sudo -u Person-2 psql"),
        // Names inside MIME encoded words.
        row("encoded word", "Od: =?utf-8?q?Katarzyna_Wi=C5=9Bniewska?= (kontakt@firma.pl)", {"Katarzyna", "Wi=C5=9Bniewska"},
            "Od: Person-2 ([email])"),
        row("encoded word", "From: =?UTF-8?B?UGF3ZcWCIFppZWxpxYRza2k=?=", {"UGF3ZcWCIFppZWxpxYRza2k="}, "From: Person-4"),
        row("encoded word", "From: =?iso-8859-2?Q?Pawe=B3_Zieli=F1ski?= &lt;p@x.pl&gt;", {"Pawe=B3", "Zieli=F1ski"}, "From: Person-4 &lt;"),
        row("encoded word", "<pre>To: =?utf-8?q?Tomasz?= =?utf-8?q?_Lewandowski?=</pre>", {"Tomasz", "Lewandowski"}, "To: Person-5"),
        row("encoded word", "Cc: =?UTF-8?B?RW1pbHkgQnJvd24=?=, =?UTF-8?Q?James_Smith?=", {"RW1pbHkgQnJvd24=", "James_Smith"},
            "Cc: Person-3, Person-1"),
        row("encoded word", "<pre>Reply-To: =?utf-8?b?S2F0YXJ6eW5hIFdpxZtuaWV3c2th?=</pre>",
            {"S2F0YXJ6eW5hIFdpxZtuaWV3c2th"}, "Reply-To: Person-2</pre>"),
        row("encoded word", "Subject: Re: =?utf-8?q?Pytanie_od_Marcin_Pietrzyk?=", {"Pietrzyk"}, "Subject: Re: Person-8"),
        row("encoded word", "nadawca =?windows-1250?Q?Zofia_Mazur?= (dział HR)", {"Zofia", "Mazur"}, "nadawca Person-7 (dział HR)"),
        // Where a person stands, a surname that is a word or a nickname in capitals stays the person's.
        row("surname as word", "Brown approved the merge request", {"Brown"}, "Person-3 approved"),
        row("surname as word", "Smith wrote the chart code", {"Smith"}, "Person-1 wrote"),
        row("surname as word", "Brown will review it tomorrow", {"Brown"}, "Person-3 will review"),
        row("surname as word", "Smith review pending", {"Smith"}, "Person-1 review pending"),
        row("surname as word", "Ask Smith tomorrow about the text", {"Smith"}, "Ask Person-1 tomorrow"),
        row("surname as word", "Brown, please check the chart", {"Brown"}, "Person-3, please"),
        row("surname as word", "Thanks to Smith team the bag arrived", {"Smith"}, "to Person-1 team"),
        row("capitals", "PRZEKAZANO DO KAŚKI", {"KAŚKI"}, "DO Person-2"),
        row("capitals", "KASKI WIŚNIEWSKIEJ NIE MA", {"KASKI", "WIŚNIEWSKIEJ"}, "Person-2 NIE MA"),
        row("patron", "ul. Pawła Zielińskiego 4", {"Pawła", "Zielińskiego"}, "ul. Person-4 4"),
        row("patron", "Dzwoniłem do Pawła w sprawie II etapu", {"Pawła"}, "do Person-4 w sprawie"),
        row("repository", "Pisz na biuro@firma.pl: odpowiadamy w 24h", {"biuro@firma.pl"}, "[email]: odpowiadamy"),
        row("surname first", "<pre>Lewandowski Tomasz;Kierownik;Kraków</pre>", {"Tomasz", "Lewandowski"}, "Person-5;Kierownik"),
        row("surname first", "Mazur Zofia, Wójcik Marek", {"Zofia", "Marek"}, "Person-7, Person-6"),
    };
}

inline std::vector<Lookalike> places_lookalikes() {
    const auto row = [](std::string family, std::string text) { return Lookalike{std::move(family), std::move(text)}; };
    return {
        row("surname as word", "Brown bag session on Friday"),
        row("surname as word", "Brown text (#8B5A2B) on the banner"),
        row("surname as word", "Smith chart library"),
        row("surname as word", "Use the Smith chart widget for impedance"),
        row("surname as word", "- Brown color for the footer"),
        row("surname as word", "Tło: Brown rice paper texture"),
        row("surname as word", "Our Smith chart plot looks off"),
        row("repository", "git@gitlab.example.pl:portal/web.git"),
        row("repository", "<pre>git clone git@github.com:acme/infra.git</pre>"),
        row("repository", "<pre>[remote \"origin\"]\n\turl = deploy@bitbucket.org:team/app</pre>"),
        row("repository", "origin  git@gitlab.firma.pl:backend/api (fetch)"),
        row("repository", "ssh://git@gitlab.example.pl:2222/portal/web.git"),
        row("capitals", "KASKI BHP – 10 szt."),
        row("capitals", "ZAMÓWIENIE: KASKI I KAMIZELKI ODBLASKOWE"),
        row("capitals", "KASIE FISKALNE W SKLEPIE NR 4"),
        row("capitals", "<pre>POZ. 3  KASKI OCHRONNE  12 SZT</pre>"),
        row("patron", "Szpital im. Jana Pawła II"),
        row("patron", "ul. Jana Pawła II 12, Kraków"),
        row("patron", "encyklika Pawła VI"),
        row("patron", "Lotnisko im. Jana Pawła II w Balicach"),
        row("patron", "kościół św. Katarzyny"),
        row("patron", "ul. Katarzyny 5 m. 3"),
        row("patron", "Plac Jana Pawła II"),
        row("encoded word", "Subject: =?utf-8?q?Faktura_nr_12?="),
        row("encoded word", "Subject: =?UTF-8?B?RmFrdHVyYQ==?="),
        row("encoded word", "=?utf-8?q?Zam=C3=B3wienie_gotowe?= =?utf-8?q?_do_odbioru?="),
        row("encoded word", "if (a=?b?c:d) return;"),
        row("unknown login", "apietrzyk"),
        row("unknown login", "ul. Pietrzykowska 5"),
        row("unknown login", "nowakj@x"),
        row("unknown login", "<pre>ssh -l jkowalczyk bastion.firma.pl</pre>"),
    };
}

// Rows for a team with people called Jan, Joanna and Roman.
inline std::vector<Positive> namesake_positives() {
    const auto row = [](std::string family, std::string text, std::vector<std::string> absent, std::string shown) {
        return Positive{std::move(family), std::move(text), std::move(absent), std::move(shown), true};
    };
    return {
        row("month", "Jan zgłosił błąd w logach z 7 stycznia", {"Jan "}, "Person-9 zgłosił"),
        row("month", "Jan Kowalczyk 7 dni urlopu", {"Jan", "Kowalczyk"}, "Person-9 7 dni"),
        row("month", "Jan, zerknij na logi z Jan 7", {"Jan,"}, "Person-9, zerknij"),
        row("month", "Rozmawiałem z Janem 7 maja", {"Janem"}, "z Person-9 7 maja"),
        row("month", "7 Jan Kowalczyk przyszedł", {"Kowalczyk"}, "7 Person-9 przyszedł"),
        row("month", "Przekaż Janowi, że Jan 2026 ruszył", {"Janowi"}, "Przekaż Person-9,"),
        row("region", "Asia dziś na urlopie", {"Asia"}, "Person-10 dziś"),
        row("region", "Asia/Joanna z działu HR", {"Asia", "Joanna"}, "Person-10/Person-10 z działu"),
        row("region", "Region: Europa, Asia zgłasza", {"Asia"}, "Person-10 zgłasza"),
        row("region", "Azja? Nie, Asi chodziło o Europe", {"Asi "}, "Nie, Person-10 chodziło"),
        row("font", "Roman zatwierdził zmianę fontu", {"Roman"}, "Person-11 zatwierdził"),
        row("font", "Pozdrawiam, Roman", {"Roman"}, "Pozdrawiam, Person-11"),
        row("font", "Romanowi nie podoba się Arial", {"Romanowi"}, "Person-11 nie podoba"),
        row("patron", "ul. Jana Kowalczyka 5", {"Jana", "Kowalczyka"}, "ul. Person-9 5"),
        row("patron", "Jan i Joanna będą w poniedziałek", {"Jan ", "Joanna"}, "Person-9 i Person-10 będą"),
    };
}

inline std::vector<Lookalike> namesake_lookalikes() {
    const auto row = [](std::string family, std::string text) { return Lookalike{std::move(family), std::move(text)}; };
    return {
        row("month", "<pre>Jan  7 10:42:01 srv01 sshd[811]: session opened for user root</pre>"),
        row("month", "Date: Mon, 7 Jan 2026 10:15:00 +0100"),
        row("month", "expires: 31-Jan-2027"),
        row("month", "Jan–Mar 2027: migracja bazy"),
        row("month", "plan Q1 (Jan-Mar)"),
        row("month", "Released Jan 15, 2026"),
        row("month", "RAPORT JAN 2026"),
        row("month", "effective on Jan 1st"),
        row("month", "logi od 3 Jan do 5 Jan"),
        row("month", "<pre>Jan 12 03:00:01 backup CRON[2211]: (root) CMD (run-parts /etc/cron.daily)</pre>"),
        row("month", "Last login: Tue Jan 13 08:15:44 2026 from 10.0.0.5"),
        row("zone", "TZ=Asia/Tokyo"),
        row("zone", "timezone: Asia/Kolkata"),
        row("zone", "<pre>date.timezone = \"Asia/Shanghai\"</pre>"),
        row("region", "Region: Asia Pacific"),
        row("region", "region=Asia"),
        row("region", "sprzedaż w South-East Asia rośnie"),
        row("region", "ASIA PACIFIC SALES"),
        row("font", "font-family: 'Times New Roman', serif;"),
        row("font", "Times New Roman 12 pt, interlinia 1,5"),
        row("font", "<pre>body { font-family: Georgia, Roman, serif; }</pre>"),
        row("patron", "ul. Jana Pawła II 12"),
        row("patron", "Szpital im. Jana Pawła II"),
        row("patron", "Aleja Jana Pawła II 23"),
        row("patron", "pielgrzymka Jana Pawła II"),
        row("patron", "Jan Paweł II"),
        row("patron", "osiedle Jana III Sobieskiego"),
        row("patron", "Rondo Jana Pawła II"),
    };
}

}  // namespace guard_corpus
