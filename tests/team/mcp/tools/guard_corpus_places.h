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

inline constexpr PositiveRow places_positives_rows[] = {
        // Logins made of the name of somebody whose login Velmora lacks.
        {"unknown login", "konto mpietrzyk zablokowane po 3 próbach", {"mpietrzyk"}, "konto Person-8 zablokowane", true},
        {"unknown login", "@mpietrzyk zerknij na logi", {"mpietrzyk"}, "@Person-8 zerknij", true},
        {"unknown login", "<pre>ssh mpietrzyk@srv01 'tail -f /var/log/app.log'</pre>", {"mpietrzyk"}, "ssh Person-8@srv01", true},
        {"unknown login", "<pre>ls -la /home/mpietrzyk/.ssh/</pre>", {"mpietrzyk"}, "/home/Person-8/.ssh/", true},
        {"unknown login", "Logowanie jako FIRMA\\mpietrzyk nie działa", {"mpietrzyk"}, "FIRMA\\Person-8 nie", true},
        {"unknown login", "m.pietrzyk ma dostęp do repo", {"m.pietrzyk", "pietrzyk"}, "Person-8 ma dostęp", true},
        {"unknown login", "pietrzykm w grupie admins", {"pietrzykm"}, "Person-8 w grupie", true},
        {"unknown login", "właściciel: pietrzyk_m", {"pietrzyk_m"}, "właściciel: Person-8", true},
        {"unknown login", "Użytkownik MPIETRZYK zablokowany", {"MPIETRZYK"}, "Użytkownik Person-8 zablokowany", true},
        {"unknown login", "<pre>chown mpietrzyk:users raport.csv</pre>", {"mpietrzyk"}, "chown Person-8:users", true},
        {"unknown login", "grant select to MPIETRZYK_RO;", {"MPIETRZYK"}, "to Person-8_RO;", true},
        {"unknown login", "Author: mpietrzyk (m.pietrzyk@firma.pl)", {"mpietrzyk", "pietrzyk@"}, "Author: Person-8 ([email])", true},
        {"team login", "zielinskip zalogowany z VPN", {"zielinskip"}, "Person-4 zalogowany", true},
        {"team login", "sudo -u wisniewskak psql", {"wisniewskak"}, "sudo -u Person-2 psql", true},
        // Names inside MIME encoded words.
        {"encoded word", "Od: =?utf-8?q?Katarzyna_Wi=C5=9Bniewska?= (kontakt@firma.pl)", {"Katarzyna", "Wi=C5=9Bniewska"},
            "Od: Person-2 ([email])", true},
        {"encoded word", "From: =?UTF-8?B?UGF3ZcWCIFppZWxpxYRza2k=?=", {"UGF3ZcWCIFppZWxpxYRza2k="}, "From: Person-4", true},
        {"encoded word", "From: =?iso-8859-2?Q?Pawe=B3_Zieli=F1ski?= &lt;p@x.pl&gt;", {"Pawe=B3", "Zieli=F1ski"}, "From: Person-4 &lt;", true},
        {"encoded word", "<pre>To: =?utf-8?q?Tomasz?= =?utf-8?q?_Lewandowski?=</pre>", {"Tomasz", "Lewandowski"}, "To: Person-5", true},
        {"encoded word", "Cc: =?UTF-8?B?RW1pbHkgQnJvd24=?=, =?UTF-8?Q?James_Smith?=", {"RW1pbHkgQnJvd24=", "James_Smith"},
            "Cc: Person-3, Person-1", true},
        {"encoded word", "<pre>Reply-To: =?utf-8?b?S2F0YXJ6eW5hIFdpxZtuaWV3c2th?=</pre>",
            {"S2F0YXJ6eW5hIFdpxZtuaWV3c2th"}, "Reply-To: Person-2</pre>", true},
        {"encoded word", "Subject: Re: =?utf-8?q?Pytanie_od_Marcin_Pietrzyk?=", {"Pietrzyk"}, "Subject: Re: Person-8", true},
        {"encoded word", "nadawca =?windows-1250?Q?Zofia_Mazur?= (dział HR)", {"Zofia", "Mazur"}, "nadawca Person-7 (dział HR)", true},
        // Where a person stands, a surname that is a word or a nickname in capitals stays the person's.
        {"surname as word", "Brown approved the merge request", {"Brown"}, "Person-3 approved", true},
        {"surname as word", "Smith wrote the chart code", {"Smith"}, "Person-1 wrote", true},
        {"surname as word", "Brown will review it tomorrow", {"Brown"}, "Person-3 will review", true},
        {"surname as word", "Smith review pending", {"Smith"}, "Person-1 review pending", true},
        {"surname as word", "Ask Smith tomorrow about the text", {"Smith"}, "Ask Person-1 tomorrow", true},
        {"surname as word", "Brown, please check the chart", {"Brown"}, "Person-3, please", true},
        {"surname as word", "Thanks to Smith team the bag arrived", {"Smith"}, "to Person-1 team", true},
        {"capitals", "PRZEKAZANO DO KAŚKI", {"KAŚKI"}, "DO Person-2", true},
        {"capitals", "KASKI WIŚNIEWSKIEJ NIE MA", {"KASKI", "WIŚNIEWSKIEJ"}, "Person-2 NIE MA", true},
        {"patron", "ul. Pawła Zielińskiego 4", {"Pawła", "Zielińskiego"}, "ul. Person-4 4", true},
        {"patron", "Dzwoniłem do Pawła w sprawie II etapu", {"Pawła"}, "do Person-4 w sprawie", true},
        {"repository", "Pisz na biuro@firma.pl: odpowiadamy w 24h", {"biuro@firma.pl"}, "[email]: odpowiadamy", true},
        {"surname first", "<pre>Lewandowski Tomasz;Kierownik;Kraków</pre>", {"Tomasz", "Lewandowski"}, "Person-5;Kierownik", true},
        {"surname first", "Mazur Zofia, Wójcik Marek", {"Zofia", "Marek"}, "Person-7, Person-6", true},
};
inline std::vector<Positive> places_positives() { return owned(places_positives_rows); }

inline constexpr LookalikeRow places_lookalikes_rows[] = {
        {"surname as word", "Brown bag session on Friday"},
        {"surname as word", "Brown text (#8B5A2B) on the banner"},
        {"surname as word", "Smith chart library"},
        {"surname as word", "Use the Smith chart widget for impedance"},
        {"surname as word", "- Brown color for the footer"},
        {"surname as word", "Tło: Brown rice paper texture"},
        {"surname as word", "Our Smith chart plot looks off"},
        {"repository", "git@gitlab.example.pl:portal/web.git"},
        {"repository", "<pre>git clone git@github.com:acme/infra.git</pre>"},
        {"repository", "<pre>[remote \"origin\"]\n\turl = deploy@bitbucket.org:team/app</pre>"},
        {"repository", "origin  git@gitlab.firma.pl:backend/api (fetch)"},
        {"repository", "ssh://git@gitlab.example.pl:2222/portal/web.git"},
        {"capitals", "KASKI BHP – 10 szt."},
        {"capitals", "ZAMÓWIENIE: KASKI I KAMIZELKI ODBLASKOWE"},
        {"capitals", "KASIE FISKALNE W SKLEPIE NR 4"},
        {"capitals", "<pre>POZ. 3  KASKI OCHRONNE  12 SZT</pre>"},
        {"patron", "Szpital im. Jana Pawła II"},
        {"patron", "ul. Jana Pawła II 12, Kraków"},
        {"patron", "encyklika Pawła VI"},
        {"patron", "Lotnisko im. Jana Pawła II w Balicach"},
        {"patron", "kościół św. Katarzyny"},
        {"patron", "ul. Katarzyny 5 m. 3"},
        {"patron", "Plac Jana Pawła II"},
        {"encoded word", "Subject: =?utf-8?q?Faktura_nr_12?="},
        {"encoded word", "Subject: =?UTF-8?B?RmFrdHVyYQ==?="},
        {"encoded word", "=?utf-8?q?Zam=C3=B3wienie_gotowe?= =?utf-8?q?_do_odbioru?="},
        {"encoded word", "if (a=?b?c:d) return;"},
        {"unknown login", "apietrzyk"},
        {"unknown login", "ul. Pietrzykowska 5"},
        {"unknown login", "nowakj@x"},
        {"unknown login", "<pre>ssh -l jkowalczyk bastion.firma.pl</pre>"},
};
inline std::vector<Lookalike> places_lookalikes() { return owned(places_lookalikes_rows); }

// Rows for a team with people called Jan, Joanna and Roman.
inline constexpr PositiveRow namesake_positives_rows[] = {
        {"month", "Jan zgłosił błąd w logach z 7 stycznia", {"Jan "}, "Person-9 zgłosił", true},
        {"month", "Jan Kowalczyk 7 dni urlopu", {"Jan", "Kowalczyk"}, "Person-9 7 dni", true},
        {"month", "Jan, zerknij na logi z Jan 7", {"Jan,"}, "Person-9, zerknij", true},
        {"month", "Rozmawiałem z Janem 7 maja", {"Janem"}, "z Person-9 7 maja", true},
        {"month", "7 Jan Kowalczyk przyszedł", {"Kowalczyk"}, "7 Person-9 przyszedł", true},
        {"month", "Przekaż Janowi, że Jan 2026 ruszył", {"Janowi"}, "Przekaż Person-9,", true},
        {"region", "Asia dziś na urlopie", {"Asia"}, "Person-10 dziś", true},
        {"region", "Asia/Joanna z działu HR", {"Asia", "Joanna"}, "Person-10/Person-10 z działu", true},
        {"region", "Region: Europa, Asia zgłasza", {"Asia"}, "Person-10 zgłasza", true},
        {"region", "Azja? Nie, Asi chodziło o Europe", {"Asi "}, "Nie, Person-10 chodziło", true},
        {"font", "Roman zatwierdził zmianę fontu", {"Roman"}, "Person-11 zatwierdził", true},
        {"font", "Pozdrawiam, Roman", {"Roman"}, "Pozdrawiam, Person-11", true},
        {"font", "Romanowi nie podoba się Arial", {"Romanowi"}, "Person-11 nie podoba", true},
        {"patron", "ul. Jana Kowalczyka 5", {"Jana", "Kowalczyka"}, "ul. Person-9 5", true},
        {"patron", "Jan i Joanna będą w poniedziałek", {"Jan ", "Joanna"}, "Person-9 i Person-10 będą", true},
};
inline std::vector<Positive> namesake_positives() { return owned(namesake_positives_rows); }

inline constexpr LookalikeRow namesake_lookalikes_rows[] = {
        {"month", "<pre>Jan  7 10:42:01 srv01 sshd[811]: session opened for user root</pre>"},
        {"month", "Date: Mon, 7 Jan 2026 10:15:00 +0100"},
        {"month", "expires: 31-Jan-2027"},
        {"month", "Jan–Mar 2027: migracja bazy"},
        {"month", "plan Q1 (Jan-Mar)"},
        {"month", "Released Jan 15, 2026"},
        {"month", "RAPORT JAN 2026"},
        {"month", "effective on Jan 1st"},
        {"month", "logi od 3 Jan do 5 Jan"},
        {"month", "<pre>Jan 12 03:00:01 backup CRON[2211]: (root) CMD (run-parts /etc/cron.daily)</pre>"},
        {"month", "Last login: Tue Jan 13 08:15:44 2026 from 10.0.0.5"},
        {"zone", "TZ=Asia/Tokyo"},
        {"zone", "timezone: Asia/Kolkata"},
        {"zone", "<pre>date.timezone = \"Asia/Shanghai\"</pre>"},
        {"region", "Region: Asia Pacific"},
        {"region", "region=Asia"},
        {"region", "sprzedaż w South-East Asia rośnie"},
        {"region", "ASIA PACIFIC SALES"},
        {"font", "font-family: 'Times New Roman', serif;"},
        {"font", "Times New Roman 12 pt, interlinia 1,5"},
        {"font", "<pre>body { font-family: Georgia, Roman, serif; }</pre>"},
        {"patron", "ul. Jana Pawła II 12"},
        {"patron", "Szpital im. Jana Pawła II"},
        {"patron", "Aleja Jana Pawła II 23"},
        {"patron", "pielgrzymka Jana Pawła II"},
        {"patron", "Jan Paweł II"},
        {"patron", "osiedle Jana III Sobieskiego"},
        {"patron", "Rondo Jana Pawła II"},
};
inline std::vector<Lookalike> namesake_lookalikes() { return owned(namesake_lookalikes_rows); }

}  // namespace guard_corpus
