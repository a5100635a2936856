// The guard's corpus for numbers judged by what governs them: a document's label with a word
// between it and the number that makes the number a person's ("od", "z numeru", "dla", "from"), a
// phone used as a login or an account, a key or a header that names a contact, recordings and
// paths named by the caller, an account number wrapped over lines, a landline beside a name or
// closing an address, a PESEL keyed in boxes, the mobile ID card; and the numbers the structure
// says are something else: sizes and counts in command output and query results, a label on the
// line above, a Markdown table's header, keys that name a quantity, a generic key's siblings,
// labels of documents and totals the word list lacked.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow governors_positives_rows[] = {
        // A preposition that points to a person between a document's label and the number.
        {"label broken", "Zgłoszenie od 601234567, klient nie może się zalogować", {"601234567"}, "od [phone ⟨#⟩], klient"},
        {"label broken", "Zgłoszenie z numeru 601234567", {"601234567"}, "z numeru [phone ⟨#⟩]"},
        {"label broken", "Reklamacja od 601234567 – uszkodzony towar", {"601234567"}, "od [phone ⟨#⟩] – uszkodzony"},
        {"label broken", "Ticket od 601234567 w sprawie zwrotu", {"601234567"}, "od [phone ⟨#⟩] w sprawie"},
        {"label broken", "Case from 601234567 about a refund", {"601234567"}, "from [phone ⟨#⟩] about"},
        {"label broken", "Paczka dla 601234567 utknęła w paczkomacie", {"601234567"}, "dla [phone ⟨#⟩] utknęła"},
        {"label broken", "Numer do zgłoszenia: 601234567", {"601234567"}, "zgłoszenia: [phone ⟨#⟩]"},
        {"label broken", "Zamówienie złożone przez 698765432 wczoraj", {"698765432"}, "przez [phone ⟨#⟩] wczoraj"},
        {"label broken", "Faktura dla 512345679 do korekty", {"512345679"}, "dla [phone ⟨#⟩] do"},
        {"label broken", "Reklamacja z numeru 0 601 234 561 wpłynęła rano", {"601 234 561"}, "z numeru [phone ⟨#⟩] wpłynęła"},
        {"label broken", "Order from 789012345 was cancelled", {"789012345"}, "from [phone ⟨#⟩] was"},
        {"label broken", "Zlecenie od 881234569: klient czeka na kuriera", {"881234569"}, "od [phone ⟨#⟩]: klient"},
        {"label broken", "Kontakt do kuriera (zlecenie 88123): 601234567", {"601234567"}, "88123): [phone ⟨#⟩]"},
        {"label broken", "Telefon do magazynu (dok 4): 512345676", {"512345676"}, "4): [phone ⟨#⟩]"},
        // A phone used as a login, a customer's id or an account.
        {"login", "Konto 601234567 zablokowane po 3 próbach", {"601234567"}, "Konto [phone ⟨#⟩] zablokowane"},
        {"login", "User 601234567 cannot log in", {"601234567"}, "User [phone ⟨#⟩] cannot"},
        {"login", "user 601234567 logged in", {"601234567"}, "user [phone ⟨#⟩] logged in"},
        {"login", "{\"user\": \"601234567\", \"event\": \"login_failed\"}", {"601234567"}, "\"user\": \"[phone ⟨#⟩]\""},
        {"login", "login attempt user=606789012 ip=10.0.0.5", {"606789012"}, "user=[phone ⟨#⟩] ip="},
        {"login", "Klient (konto 605678901) dzwonił dwa razy", {"605678901"}, "konto [phone ⟨#⟩])"},
        {"login", "W CRM-ie lead 603456789 ma status 'nowy'", {"603456789"}, "lead [phone ⟨#⟩] ma"},
        {"login", "login: 512345674, hasło zresetowane", {"512345674"}, "login: [phone ⟨#⟩], hasło"},
        {"login", "member 723456781 redeemed 200 points", {"723456781"}, "member [phone ⟨#⟩] redeemed"},
        {"login", "Subscriber 791234568 opted out", {"791234568"}, "Subscriber [phone ⟨#⟩] opted"},
        {"login", "Użytkownik 661234562 nie dostaje kodu", {"661234562"}, "Użytkownik [phone ⟨#⟩] nie"},
        {"login", "customer 601234563 asked for an invoice", {"601234563"}, "customer [phone ⟨#⟩] asked"},
        // A generic key read from its siblings; a header that names a contact.
        {"siblings", "{\"number\": \"601234564\", \"type\": \"mobile\"}", {"601234564"}, "\"number\": \"[phone ⟨#⟩]\""},
        {"siblings", "{\"id\": \"698765433\", \"name\": \"Jan Nowicki\"}", {"698765433"}, "\"id\": \"[phone ⟨#⟩]\""},
        {"header", "Telefon klienta\n601234565", {"601234565"}, "klienta\n[phone ⟨#⟩]"},
        {"header", "NAME           PHONE\nJan Nowicki    601234566", {"601234566"}, "[phone ⟨#⟩]"},
        // Recordings and paths named by the caller's number.
        {"recording", "20261207_104201_601234567.wav", {"601234567"}, "104201_[phone ⟨#⟩].wav"},
        {"recording", "rec-601234567-20261207.mp3", {"601234567"}, "rec-[phone ⟨#⟩]-20261207.mp3"},
        {"recording", "/var/spool/asterisk/monitor/2026/12/07/out-609012345-6001-20261207-104201.wav", {"609012345"},
         "out-[phone ⟨#⟩]-6001-20261207-104201.wav"},
        {"recording", "GET /contacts/by-phone/601234568 404", {"601234568"}, "by-phone/[phone ⟨#⟩] 404"},
        {"recording", "nagranie in_48601234569_20261207.ogg", {"601234569"}, "in_[phone ⟨#⟩]_20261207.ogg"},
        {"recording", "voicemail/msisdn/698765434/greeting", {"698765434"}, "msisdn/[phone ⟨#⟩]/greeting"},
        // An account number wrapped over lines.
        {"account wrapped", "Nr rachunku: PL61 1090 1014<br>0000 0712 1981 2874", {"0712 1981 2874", "1090 1014"},
         "Nr rachunku: [iban ⟨#⟩]"},
        {"account wrapped", "<pre>Konto: 61 1090 1014 0000\n0712 1981 2874</pre>", {"0712 1981 2874", "1090 1014"},
         "Konto: [iban ⟨#⟩]"},
        {"account wrapped", "Dane do przelewu:\nBank Przykładowy S.A.\n61 1090 1014 0000 0712\n1981 2874\nTytuł: zwrot",
         {"1981 2874", "1090 1014"}, "[iban ⟨#⟩]\nTytuł"},
        // A landline beside a name, an address that ends in one.
        {"landline beside name", "Pan Jan Nowicki, 221234567", {"221234567"}, "Nowicki, [phone ⟨#⟩]"},
        {"landline beside name", "Kontakt w sprawie dostawy: Anna Zawadzka 583456789", {"583456789"}, "Zawadzka [phone ⟨#⟩]"},
        {"landline beside name", "Jan Nowicki\nul. Długa 5\n00-001 Warszawa\n221234568", {"221234568"}, "Warszawa\n[phone ⟨#⟩]"},
        {"landline beside name", "Adres wysyłki:<br>Ewa Kruk<br>ul. Polna 3<br>61-001 Poznań<br>618765432", {"618765432"},
         "Poznań<br>[phone ⟨#⟩]"},
        // A PESEL keyed in boxes, the mobile ID card.
        {"pesel boxes", "PESEL: 4 4 0 5 1 4 0 1 3 5 9", {"4 4 0 5 1 4 0 1 3 5 9"}, "PESEL: [pesel ⟨#⟩]"},
        {"pesel boxes", "pesel 4 4 0 5 1 4 0 1 3 5 9, data urodzenia 14.05.1944", {"4 4 0 5 1 4 0 1 3 5 9"}, "pesel [pesel ⟨#⟩],"},
        {"mdowod", "mDowód nr ZZC 108201", {"ZZC 108201"}, "mDowód nr [secret: ID card]"},
        {"mdowod", "Klient okazał mDowód ZZC108201 przy odbiorze", {"ZZC108201"}, "mDowód [secret: ID card] przy"},
};
inline std::vector<Positive> governors_positives() { return owned(governors_positives_rows); }

inline constexpr LookalikeRow governors_lookalikes_rows[] = {
        // Sizes and counts in command output and query results.
        {"command output", "-rw-r--r-- 1 root root 601234567 Dec  7 10:00 backup.tar.gz"},
        {"command output", "drwxr-xr-x 2 www-data www-data 512345678 Dec  7 10:00 uploads"},
        {"command output", "Filesystem     1K-blocks      Used Available Use% Mounted on\n"
                           "/dev/sda1      976762584 601234567 375528017  62% /"},
        {"command output", "Filesystem      Size  Used Avail Use% Mounted on\n/dev/nvme0n1p2  1000G  601234567  400G  60% /"},
        {"command output", "601234567\t/var/lib/mysql"},
        {"command output", "$ du -sb /srv/backups\n698765432\t/srv/backups"},
        {"command output", "$ wc -l access.log\n  601234567 access.log"},
        {"command output", " count \n-----------\n 601234567\n(1 row)"},
        {"command output", " datname  | pg_database_size \n----------+------------------\n postgres | 601234567"},
        {"command output", "               total        used        free      shared  buff/cache   available\n"
                           "Mem:       16301234   601234567     1234567      123456     8123456     9123456"},
        {"command output", "  PID USER      VSZ    RSS COMMAND\n 1234 mysql  1234567 512345678 mysqld"},
        // Labels the word list lacked; a label on the line above; a Markdown table's header.
        {"label", "Zwrot nr 601234567 przyjęty"},
        {"label", "Wniosek nr 512345678 czeka na akceptację"},
        {"label", "PO 601234567 released to the vendor"},
        {"label", "Kontrahent 512345678 zablokowany w SAP"},
        {"label", "Migration 601234567 failed"},
        {"label", "Receipt 601234567 printed twice"},
        {"label", "Retrying 601234567 (attempt 2/5)"},
        {"label", "Zwrotu nr 698765432 nie ma w systemie"},
        {"label", "Job started for 601234567"},
        {"label", "[601234567] Processing order"},
        {"label", "  [698765432] Retry scheduled"},
        {"line above", "Numer zamówienia\n601234567"},
        {"line above", "Order ID:\n  601234567"},
        {"line above", "Nr faktury:\n512345678\nTermin: 14 dni"},
        {"line above", "Numer przesyłki<br>601234567"},
        {"markdown", "| Nr zamówienia | Kwota |\n|---|---|\n| 601234567 | 199,00 |"},
        {"markdown", "| Order number | Status |\n|---|---|\n| 698765432 | shipped |"},
        // Numbers as data under keys that name a quantity or a record.
        {"data", "heap_alloc=512345678"},
        {"data", "{\"gid\": 601234567}"},
        {"data", "{\"number\": \"601234567\", \"status\": \"paid\"}"},
        {"data", "{\"value\": 512345678, \"unit\": \"bytes\"}"},
        {"data", "resources:\n  limits:\n    memory: 536870912"},
        {"data", "&lt;DocumentNo&gt;512345678&lt;/DocumentNo&gt;"},
        {"data", "UNH+1+INVOIC:D:96A:UN'BGM+380+601234567+9'"},
        {"data", "image: registry.local/shop/app:601234567"},
        {"data", "{\"id\": \"698765432\", \"amount\": 120.50, \"currency\": \"PLN\"}"},
        // Totals and counts with no currency.
        {"total", "Do zapłaty: 512 345 678"},
        {"total", "Razem: 512 345 678"},
        {"total", "Należność: 512345678"},
        {"total", "Obroty w listopadzie wyniosły 512345678"},
        {"total", "Impressions: 512345678"},
        {"total", "Pageviews: 601234567 this month"},
        // Ordinary operations and shop prose with a governor near the number.
        {"prose", "Paczka z zamówienia 601234567 wróciła do magazynu"},
        {"prose", "Zwrot dla zamówienia 601234567 zaksięgowany"},
        {"prose", "Zwrot z zamówienia 601234567 zaksięgowany"},
        {"prose", "Numer zamówienia od klienta: 601234567"},
        {"prose", "Zamówienie od firmy ACME nr 601234567"},
        {"prose", "Paczka z magazynu 601234567 czeka na odbiór"},
        {"prose", "Przelew od klienta na kwotę 512 345 678 zł"},
        {"prose", "Order 601234567 from the web shop"},
        {"prose", "Paczka (zlecenie 88123) 601234567"},
        {"prose", "numer klienta 601234567 w CRM"},
        {"prose", "Stan konta: 601234567"},
        {"prose", "PESEL: 4 4 0 5 1 4 0 1 3 5 8"},
        {"prose", "Nr rachunku: PL61 1090 1014<br>Termin: 14 dni"},
        {"prose", "rec-601234567-20261207.txt"},
        {"prose", "/orders/by-date/601234567"},
        {"prose", "Jan Nowicki, 123 zamówienia w tym roku"},
};
inline std::vector<Lookalike> governors_lookalikes() { return owned(governors_lookalikes_rows); }

}  // namespace guard_corpus
