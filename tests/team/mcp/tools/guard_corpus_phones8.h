// The guard's corpus for phones that stand with no cue at all: a mobile number or a landline with
// its area code after a plain word, a first name, in a data row with no header, at the end of an
// address, with the trunk "0" or the country's code; and the numbers the text says are something
// else: identifiers after their labels, under keys, columns and SQL columns that name them, joined
// to a code, with a unit, a currency or a total's label, inside a longer run, a time stamp or an
// address.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow phones8_positives_rows[] = {
        {"phone bare", "SMS nie dochodzi na numer 601234567", {"601234567"}, "na numer [phone ⟨#⟩]"},
        {"phone bare", "Proszę o zmianę numeru z 601234567 na 602345678", {"601234567", "602345678"},
         "z [phone ⟨#⟩] na [phone ⟨#⟩]"},
        {"phone bare", "Gosia 601234567", {"601234567"}, "Gosia [phone ⟨#⟩]"},
        {"phone bare", "nowy numer Piotra to 601234567", {"601234567"}, "Piotra to [phone ⟨#⟩]"},
        {"phone bare", "klient z numeru 601234567 pyta o zwrot", {"601234567"}, "z numeru [phone ⟨#⟩] pyta o zwrot"},
        {"phone bare", "Odbiorca: 512345678", {"512345678"}, "Odbiorca: [phone ⟨#⟩]"},
        {"phone bare", "Przekierowanie z 698765432 na 22 123 45 67 od poniedziałku", {"698765432", "123 45 67"},
         "z [phone ⟨#⟩] na [phone ⟨#⟩] od"},
        {"phone bare", "numery: 601234567, 602345678, 603456789", {"601234567", "602345678", "603456789"},
         "numery: [phone ⟨#⟩], [phone ⟨#⟩], [phone ⟨#⟩]"},
        {"phone bare", "Gdyby coś, pisz na 789123456", {"789123456"}, "pisz na [phone ⟨#⟩]"},
        {"phone bare", "Wiadomość od 601234568: będę o 15", {"601234568"}, "od [phone ⟨#⟩]: będę"},
        {"phone bare", "601234569 nie odbiera od rana", {"601234569"}, "[phone ⟨#⟩] nie odbiera"},
        {"phone bare", "Służbowy nie działa, prywatny 723456789", {"723456789"}, "prywatny [phone ⟨#⟩]"},
        {"phone bare", "Anna's new number is 512345670", {"512345670"}, "is [phone ⟨#⟩]"},
        {"phone bare", "From 601234561 to 602345671, please reroute", {"601234561", "602345671"},
         "From [phone ⟨#⟩] to [phone ⟨#⟩],"},
        {"phone bare", "- Ela: 881234567<br>- Tomek: 731234567", {"881234567", "731234567"}, "Tomek: [phone ⟨#⟩]"},
        {"phone bare", "zastępstwo: Ola 661234567, potem Marek", {"661234567"}, "Ola [phone ⟨#⟩], potem"},
        {"phone bare", "odbiorca=601234562 wysłano 2026-12-13 10:14", {"601234562"}, "odbiorca=[phone ⟨#⟩] wysłano"},
        {"phone bare", "Bartek 601.234.563 po 16", {"601.234.563"}, "Bartek [phone ⟨#⟩] po 16"},
        {"phone bare", "Ola: 60 12 34 564", {"60 12 34 564"}, "Ola: [phone ⟨#⟩]"},
        {"phone trunk", "Numer Ireny: 0-601-234-567", {"601-234-567"}, "Ireny: [phone ⟨#⟩]"},
        {"phone trunk", "Jurek 0 601 234 565, po 17", {"601 234 565"}, "Jurek [phone ⟨#⟩], po 17"},
        {"phone trunk", "stary zapis: 0601234566", {"0601234566", "601234566"}, "zapis: [phone ⟨#⟩]"},
        {"phone trunk", "nowy nr: 0601 234 568", {"0601 234 568", "234 568"}, "nr: [phone ⟨#⟩]"},
        {"phone trunk", "SMS-y idą na 0 698 765 431", {"698 765 431"}, "na [phone ⟨#⟩]"},
        {"phone 48", "Marta 48 601234560", {"601234560"}, "Marta [phone ⟨#⟩]"},
        {"phone landline", "Warszawa, (0-22) 123-45-67", {"123-45-67"}, "Warszawa, [phone ⟨#⟩]"},
        {"phone landline", "sklep przy Lipowej (0 22) 765 43 21 czynny do 15", {"765 43 21"}, "Lipowej [phone ⟨#⟩] czynny"},
        {"phone landline", "Stacjonarny 0-58-345-67-89", {"345-67-89"}, "Stacjonarny [phone ⟨#⟩]"},
        {"phone landline", "Kraków (012) 4567890", {"4567890"}, "Kraków [phone ⟨#⟩]"},
        {"phone row", "INSERT INTO `klienci` VALUES (10045,'Jan Nowicki','jan.nowicki@gmail.com','601234557','Warszawa');",
         {"601234557"}, "'[phone ⟨#⟩]','Warszawa'"},
        {"phone row", "INSERT INTO klienci VALUES (1,'Ewa','601234558'),(2,'Adam','601234559');",
         {"601234558", "601234559"}, "'Adam','[phone ⟨#⟩]'"},
        {"phone row", "10046,Anna,Zawadzka,512345671,Kraków", {"512345671"}, "Zawadzka,[phone ⟨#⟩],Kraków"},
        {"phone row", "| 10047 | 698765430 | Gdańsk | aktywny |", {"698765430"}, "| [phone ⟨#⟩] | Gdańsk"},
        {"phone row", "10048;Poznań;723456780;2026-11-02", {"723456780"}, "Poznań;[phone ⟨#⟩];2026"},
        {"phone row", "\"Nowak\";\"512345672\";\"Łódź\"", {"512345672"}, "\"[phone ⟨#⟩]\";\"Łódź\""},
        {"phone row", "Kowalczyk\t512345673\tKatowice", {"512345673"}, "\t[phone ⟨#⟩]\tKatowice"},
        {"phone row", "{\"value\":\"601234570\",\"type\":\"primary\"}", {"601234570"}, "\"value\":\"[phone ⟨#⟩]\""},
        {"phone row", "numer_zapasowy: 601234571", {"601234571"}, "numer_zapasowy: [phone ⟨#⟩]"},
        {"phone address", "Jan Nowicki<br>ul. Długa 5<br>00-001 Warszawa<br>601234572", {"601234572"}, "[phone ⟨#⟩]"},
        {"phone address", "Dostawa: ul. Polna 12/4, 60-123 Poznań, 512345674", {"512345674"}, "Poznań, [phone ⟨#⟩]"},
        {"phone address", "Adres: Lipowa 3, 30-001 Kraków\n791234560", {"791234560"}, "Kraków\n[phone ⟨#⟩]"},
};
inline std::vector<Positive> phones8_positives() { return owned(phones8_positives_rows); }

inline constexpr LookalikeRow phones8_lookalikes_rows[] = {
        {"identifier label", "Zamówienie 601234567 wysłane"},
        {"identifier label", "nr zamówienia: 601234567"},
        {"identifier label", "Faktura 601234567 opłacona"},
        {"identifier label", "invoice #601234567"},
        {"identifier label", "Ticket #601234567 closed"},
        {"identifier label", "REGON 601234567"},
        {"identifier label", "KRS 512345678"},
        {"identifier label", "serial 601234567"},
        {"identifier label", "asset 601234567 returned"},
        {"identifier label", "Numer klienta 601234567"},
        {"identifier label", "pipeline #601234567 passed"},
        {"identifier label", "job 601234567 failed after 3 retries"},
        {"identifier label", "PID 601234567"},
        {"identifier label", "reklamacja 601234567 przyjęta"},
        {"total", "Razem: 601234567"},
        {"total", "Łącznie 512345678"},
        {"total", "Stan konta: 601234567"},
        {"total", "Total 601234567"},
        {"total", "Suma 601234567"},
        {"unit", "601234567 zł"},
        {"unit", "601234567 PLN"},
        {"unit", "601234567 szt."},
        {"unit", "czas 601234567 ms"},
        {"unit", "Przetworzono 601234567 rekordów"},
        {"longer run", "timestamp 1736941234567"},
        {"longer run", "ts=1736941234567 level=info"},
        {"longer run", "2026-12-13T10:14:02.601234567Z"},
        {"longer run", "12:30:45.601234567 start"},
        {"longer run", "1 601 234 567 890"},
        {"longer run", "601234567/2026"},
        {"longer run", "wartość 0.601234567"},
        {"address", "IP 60.123.45.67"},
        {"key", "SELECT * FROM orders WHERE id = 601234567"},
        {"key", "UPDATE users SET status = 2 WHERE user_id = 512345678;"},
        {"key", "INSERT INTO orders (id, total, status) VALUES (601234567, 120, 'paid');"},
        {"key", "INSERT INTO orders (id, status) VALUES (601234567, 'new'), (601234568, 'paid');"},
        {"key", "{\"orderId\": 601234567}"},
        {"key", "{\"id\":601234567,\"name\":\"kabel\"}"},
        {"key", "customer_id=512345678"},
        {"key", "sku: 601234567"},
        {"column", "id;nazwa;ilosc\n601234567;Kabel HDMI;3"},
        {"column", "order_id,amount\n601234567,120.00"},
        {"column", "| id | status |\n|----|----|\n| 601234567 | nowy |"},
        {"joined", "INV-601234567"},
        {"joined", "FV/2026/601234567"},
        {"joined", "plik skan_601234567.pdf"},
        {"joined", "601234567.pdf"},
        {"joined", "/api/v1/orders/601234567/items"},
        {"joined", "artifact-601234567.jar"},
};
inline std::vector<Lookalike> phones8_lookalikes() { return owned(phones8_lookalikes_rows); }

}  // namespace guard_corpus
