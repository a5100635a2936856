// Personal numbers however they are grouped, glued to their labels or a few words after them, and
// the numbers that only look like them: what the scanner finds, shown as the text with each find
// replaced by "<kind>" or its label.
#include "team/secrets/numbers/number_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/secrets/placeholder_prefix.h"
#include "team/secrets/scan.h"
#include "team/secrets/scan_shown.h"

namespace team_secrets_number_runs_test {

using scan_shown::shown;

struct Case {
    std::string text;
    std::string shown;
};

void expect_shown(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.shown) << c.text;
}

// A number that passes its checksum is the number whatever groups it and whatever touches it.
TEST(NumberRuns, ChecksumNumbersInAnyGrouping) {
    expect_shown({
        {"PESEL44051401359", "PESEL<pesel>"},
        {"PESEL: 440514 01359", "PESEL: <pesel>"},
        {"pesel 440514-01359.", "pesel <pesel>."},
        {"nr PESEL-u: 90 12 03 45677", "nr PESEL-u: <pesel>"},
        {"peselu 9012.0345.677", "peselu <pesel>"},
        {"urodzony, 440514 01359", "urodzony, <pesel>"},  // a valid birth date and checksum, no label
        {"NIP: 526 104 08 28", "NIP: <nip>"},
        {"NIP-5261040828", "NIP-<nip>"},
        {"NIP UE: PL5261040828", "NIP UE: PL<nip>"},
        {"VAT ID PL 526-104-08-28", "VAT ID PL <nip>"},
        {"nip 526.104.08.28", "nip <nip>"},
        {"dostawca 526-10-40-828", "dostawca <nip>"},
        {"61-1090-1014-0000-0712-1981-2874", "<iban>"},
        {"konto 61.1090.1014.0000.0712.1981.2874", "konto <iban>"},
        {"PL61-1090-1014-0000-0712-1981-2874", "<iban>"},
        {"20/1090/1014/9378/6579/7543/2319", "<iban>"},
        {"IBAN DE89-3704-0044-0532-0130-00.", "IBAN <iban>."},
        {"4111.1111.1111.1111", "<card>"},
        {"karta 5555/5555/5555/4444 do", "karta <card> do"},
        {"amex 3782 822463 10005", "amex <card>"},
        {"4111\u00A01111\u00A01111\u00A01111", "<card>"},
        {"4111&nbsp;1111&nbsp;1111&nbsp;1111", "<card>"},
        {"PESEL 44051401359 / karta 4111111111111111", "PESEL <pesel> / karta <card>"},
    });
}

TEST(NumberRuns, CardSecurityCodeAndExpiry) {
    expect_shown({
        {"karta [card 1] exp 12/27 CVV 123", "karta [card] exp [secret: card expiry] CVV [secret: CVV]"},
        {"4111 1111 1111 1111 exp. 03/2028, CVC: 987", "<card> exp. [secret: card expiry], CVC: [secret: CVV]"},
        {"karta 4111-1111-1111-1111, ważna do 1/29, kod CVV2 4321",
         "karta <card>, ważna do [secret: card expiry], kod CVV2 [secret: CVV]"},
        {"4111111111111111 12/27 valid thru", "<card> [secret: card expiry] valid thru"},
        {"card 5555555555554444 valid thru 11-26", "card <card> valid thru [secret: card expiry]"},
        {"cvv=077", "cvv=[secret: CVV]"},
        // The expiry date may come first; two words may name the code.
        {"exp. 12/27 karta 4111111111111111", "exp. [secret: card expiry] karta <card>"},
        {"data ważności 12/27 do karty [card 2]", "data ważności [secret: card expiry] do karty [card]"},
        {"security code 123, kod bezpieczeństwa: 4567", "security code [secret: CVV], kod bezpieczeństwa: [secret: CVV]"},
    });
}

TEST(NumberRuns, IdentityDocumentsAfterTheirLabel) {
    expect_shown({
        {"dowód osobisty: ABC123456", "dowód osobisty: [secret: ID card]"},
        {"nr dowodu ABC 523456.", "nr dowodu [secret: ID card]."},
        {"Seria i numer: AXY-101234", "Seria i numer: [secret: ID card]"},
        {"paszport EA1234567", "paszport [secret: passport]"},
        {"passport no. AB 8765432", "passport no. [secret: passport]"},
        {"numer paszportu: zs0000111", "numer paszportu: [secret: passport]"},
        {"Dowód osobisty seria ABC numer 123456", "Dowód osobisty seria [secret: ID card]"},
    });
}

TEST(NumberRuns, PhonesByThePlanAndTheirLabel) {
    expect_shown({
        {"Telefon kontaktowy: 601234569", "Telefon kontaktowy: <phone>"},
        {"numer telefonu klienta: 601234570", "numer telefonu klienta: <phone>"},
        {"tel./fax 601234571", "tel./fax <phone>"},
        {"tel. komórkowy: 601234567", "tel. komórkowy: <phone>"},
        {"tel. 601 23 45 67", "tel. <phone>"},
        {"Biuro: 22 123 45 67", "Biuro: <phone>"},
        {"tel. 022 123 45 68", "tel. <phone>"},
        {"tel. 48 601 234 567", "tel. <phone>"},
        {"zadzwoń pod 0048601234567", "zadzwoń pod <phone>"},
        {"<strong>Tel.:</strong> 512-345-678", "<strong>Tel.:</strong> <phone>"},
        {"kom. 601234567/698765432", "kom. <phone>/<phone>"},
        {"infolinia 58 345 67 89 w godz. 8-16", "infolinia <phone> w godz. 8-16"},
        {"(12) 345 67 89", "<phone>"},
        {"Mobile +48 601 23 45 67", "Mobile <phone>"},
    });
}

// A mobile number with no phone word is a phone beside a person or a role; 48 and a mobile number
// in one run is one anywhere, in a link too; after a call word also another country's number.
TEST(NumberRuns, PhonesBesidePeopleAndInOtherPlans) {
    expect_shown({
        {"Osoba na miejscu: Jan Kowalski 601234567", "Osoba na miejscu: Jan Kowalski <phone>"},
        {"Jan Kowalski (601.234.567)", "Jan Kowalski (<phone>)"},
        {"Dyżur w weekend: 512345678", "Dyżur w weekend: <phone>"},
        {"w godz. 9-17 pod nr 601234567", "w godz. 9-17 pod nr <phone>"},
        {"| 698765432 | Marek Zieliński |", "| <phone> | Marek Zieliński |"},
        {"sent to 48601234567 status=OK", "sent to <phone> status=OK"},
        {"{\"msisdn\": \"48601234567\"}", "{\"msisdn\": \"<phone>\"}"},
        {"Contact John on 07700 900123", "Contact John on <phone>"},
        {"call Mike (415) 555-0132", "call Mike <phone>"},
        {"call 1-800-555-0199", "call <phone>"},
    });
}

// A mobile number, or a landline with its area code set apart, is a phone wherever it stands and
// however little is said around it: after a plain word or a first name, in a row with no header,
// at the end of an address, with the trunk "0" or the country's code before it.
TEST(NumberRuns, PhonesWhereverTheyStand) {
    expect_shown({
        {"SMS nie dochodzi na numer 601234567", "SMS nie dochodzi na numer <phone>"},
        {"kod nie przychodzi na nr 601234567 od wczoraj", "kod nie przychodzi na nr <phone> od wczoraj"},
        {"Proszę o zmianę numeru z 601234567 na 602345678", "Proszę o zmianę numeru z <phone> na <phone>"},
        {"Kasia 601234567", "Kasia <phone>"},
        {"nowy numer Piotra to 601234567", "nowy numer Piotra to <phone>"},
        {"klient z numeru 601234567 pyta o zwrot", "klient z numeru <phone> pyta o zwrot"},
        {"Odbiorca: 601234567", "Odbiorca: <phone>"},
        {"Odbiorca paczki: 698552702", "Odbiorca paczki: <phone>"},
        {"nadawca przesyłki 601 234 567", "nadawca przesyłki <phone>"},
        {"Kurier zlecenia: 601234567", "Kurier zlecenia: <phone>"},
        {"601234567;Gniezno", "<phone>;Gniezno"},
        {"10046,Anna,Zawadzka,512345671,Kraków", "10046,Anna,Zawadzka,<phone>,Kraków"},
        {"| 10047 | 698765430 | Gdańsk |", "| 10047 | <phone> | Gdańsk |"},
        {"INSERT INTO `k` VALUES (10045,'Jan Nowicki','601234567');", "INSERT INTO `k` VALUES (10045,'Jan Nowicki','<phone>');"},
        {"INSERT INTO k (id, tel) VALUES (1,'601234567'),(2,'602345678');",
         "INSERT INTO k (id, tel) VALUES (1,'<phone>'),(2,'<phone>');"},
        {"Jan Nowicki\nul. Długa 5\n00-001 Warszawa\n601234567", "Jan Nowicki\nul. Długa 5\n00-001 Warszawa\n<phone>"},
        {"Ola 601.234.567 po 16", "Ola <phone> po 16"},
        {"Numer Kasi: 0-601-234-567", "Numer Kasi: <phone>"},
        {"Jurek 0 601 234 567, po 17", "Jurek <phone>, po 17"},
        {"zapis 0601234567", "zapis <phone>"},
        {"Marta 48 601234567", "Marta <phone>"},
        {"Warszawa, (0-22) 123-45-67", "Warszawa, <phone>"},
        {"biuro (0 22) 765 43 21", "biuro <phone>"},
        {"Stacjonarny 0-58-345-67-89", "Stacjonarny <phone>"},
        {"Kraków (012) 4567890", "Kraków <phone>"},
        {"601234567/698765432", "<phone>/<phone>"},
        {"data 15.01.2026 601234567", "data 15.01.2026 <phone>"},
        {"2024 601234567", "2024 <phone>"},
    });
}

// Only the text can say that such a number is something else: a label of an identifier, a count
// or a total, "#", a unit or a currency after it, a longer run it belongs to, a date, a version or
// an address, a key, a column or an SQL column that names an identifier, a code it is joined to.
// A landline's digits with no area code set apart and numbers outside the plan stay as well.
TEST(NumberRuns, NumbersTheTextNamesStay) {
    for (const std::string text : {
             "Zamówienie 601234567 wysłane", "Numer paczki: 698552702", "nr przesyłki odbiorcy 601234567", "nr zamówienia: 601234567", "Faktura 601234567", "invoice #601234567",
             "Ticket # 601234567", "REGON 601234567", "KRS 512345678", "serial 601234567", "asset 601234567",
             "Numer zlecenia Jana Kowalskiego: 601234567", "pipeline #601234567",
             "Razem: 601234567", "Łącznie 512345678", "Stan konta: 601234567", "Stan konta: 512 093 846", "saldo konta 601-234-567", "Total 601234567", "Suma 601234567",
             "601234567 zł", "601234567 szt.", "601234567 ms", "Przetworzono 601234567 rekordów",
             "vacuum: removed 660142375 dead row versions", "iPhone 601234567",
             "ts=1736941234567", "2026-12-13T10:14:02.601234567Z", "12:30:45.601234567", "1 601 234 567 890",
             "601234567/2026", "0.601234567", "601234567.89", "v601234567", "60.123.45.67",
             "WHERE id = 601234567", "user_id=512345678", R"({"orderId": 601234567})", "sku: 601234567",
             "INSERT INTO o (id, total) VALUES (601234567, 120), (601234568, 20);",
             "id;nazwa;ilosc\n601234567;Kabel;3", "order_id,amount\n601234567,120.00",
             "| id | status |\n|----|----|\n| 601234567 | nowy |", "INV-601234567", "FV/2026/601234567",
             "skan_601234567.pdf", "601234567.pdf", "/api/v1/users/601234567/profile",
             "221234567", "22 1234567", "Kod 123456789", "Kasia 123456789", "Kasia 0123456789"})
        EXPECT_EQ(shown(text), text) << text;
}

// Another country's number is read by the shape numbering plans share: a trunk "0", "00" and a
// country's code, the North American plan with or without "1" and the area code's brackets. A
// call word or a person before it says it is a phone; the mask covers the number, its brackets
// with it, and nothing around it.
TEST(NumberRuns, ForeignPhonesByTheirShape) {
    expect_shown({
        {"Rückruf an Herrn Becker unter 0151 23456789 erbeten.", "Rückruf an Herrn Becker unter <phone> erbeten."},
        {"Contact Julien (Lyon office): 06 45 23 81 90", "Contact Julien (Lyon office): <phone>"},
        {"contact: 0044 7700 900215 (UK warehouse)", "contact: <phone> (UK warehouse)"},
        {"Contact Dave at (212) 555-0187 re: the invoice.", "Contact Dave at <phone> re: the invoice."},
        {"Reach the US team at 1 (415) 555-0176 after 16:00", "Reach the US team at <phone> after 16:00"},
        {"Frau Schmidt: 0171 9876543", "Frau Schmidt: <phone>"},
        {"Mr Dubois 06 12 34 56 78 (Paris)", "Mr Dubois <phone> (Paris)"},
        {"(22) 123 45 67", "<phone>"},
    });
    for (const std::string text : {"Call ID 0044 7700 900215", "contact sync: 0151 23456789 records",
                                   "Call Mike, ticket 0151 23456789", "Jan Kowalski 0151 2345678 zł",
                                   "Dr Nowak, pokój 0213 456 789", "krok 1 (2024) 15 razy"})
        EXPECT_EQ(shown(text), text) << text;
}

// A number in a table of people written as delimited rows: the header over its column, the nearest
// line above with no digit, names a phone, or a number in a table that names people.
TEST(NumberRuns, PhonesInRowsOfPeople) {
    expect_shown({
        {"imie;nazwisko;numer;miasto\nDariusz;Sikora;791663048;Gniezno", "imie;nazwisko;numer;miasto\nDariusz;Sikora;<phone>;Gniezno"},
        {"name,phone\nOla,512777888\nEwa,601111222", "name,phone\nOla,<phone>\nEwa,<phone>"},
        {"Nazwisko\tTel.\nNowak\t601998877", "Nazwisko\tTel.\nNowak\t<phone>"},
        {"| Imię | Nazwisko | Numer |\n|---|---|---|\n| Jan | Kruk | 601234567 |",
         "| Imię | Nazwisko | Numer |\n|---|---|---|\n| Jan | Kruk | <phone> |"},
    });
    for (const std::string text : {"id;produkt;ilosc\n1;Kabel;601234567", "nazwa;numer;kategoria\nKabel;601234567;AV",
                                   "imie;nazwisko;ilosc\nJan;Nowak;601234567", "name,number\nbuild-01,601234567"})
        EXPECT_EQ(shown(text), text) << text;
    EXPECT_EQ(shown("https://wa.me/48601234567", secrets::Source::Link), "https://wa.me/<phone>");
    // In a link nothing but a phone is left to this pass, and a bare id no phone.
    EXPECT_EQ(shown("https://x.pl/users/601234567/2024.01.15", secrets::Source::Link),
              "https://x.pl/users/601234567/2024.01.15");
}

TEST(NumberRuns, NipAfterTaxLabelsCardSchemesAndLowerCaseIban) {
    expect_shown({
        {"VAT ID: 5261040828", "VAT ID: <nip>"},
        {"Kontrahent PL 5261040828", "Kontrahent PL <nip>"},
        {"tax id 5261040828", "tax id <nip>"},
        {"Maestro 6759 6498 2643 8453", "Maestro <card>"},
        {"Diners 3673 915802 4324", "Diners <card>"},
        {"4111111111111111 12/27 123", "<card> [secret: card expiry] [secret: CVV]"},
        {"[card 1], 12/27, 123", "[card], [secret: card expiry], [secret: CVV]"},
        {"konto: pl61 1090 1014 0000 0712 1981 2874", "konto: <iban>"},
        {"de89-3704-0044-0532-0130-00", "<iban>"},
        {"ID card number: ABC123456", "ID card number: [secret: ID card]"},
        {"NIP 123.159.08.35", "NIP <nip>"},  // the label says what looks like an address is not one
    });
}

// A label written as a key in code is read as its words: camelCase, PascalCase, snake_case.
TEST(NumberRuns, LabelsWrittenAsKeys) {
    expect_shown({
        {R"({"vatId": "9078356663"})", R"({"vatId": "<nip>"})"},
        {"NrKontrahenta=5749265426", "NrKontrahenta=<nip>"},
        {"SellerTaxNumber: 5261040828", "SellerTaxNumber: <nip>"},
        {R"({"idCardNumber": "DEF659286"})", R"({"idCardNumber": "[secret: ID card]"})"},
        {"passportNumber=EA1234567", "passportNumber=[secret: passport]"},
        {"WhatsApp: 601234567", "WhatsApp: <phone>"},
        {"<VatNumber>5261040828</VatNumber>", "<VatNumber><nip></VatNumber>"},
        {"<idCardNo>ABC123456</idCardNo>", "<idCardNo>[secret: ID card]</idCardNo>"},
        {"<phone_number>601234567</phone_number>", "<phone_number><phone></phone_number>"},
        {"VAT: <b>5261040828</b>", "VAT: <b><nip></b>"},
    });
    for (const std::string text : {R"({"orderId": "5261040828"})", R"({"invoiceVatAmount": 5261040828})",
                                   R"({"cardId": "ABC123456"})", "buildNumber=5261040828", "iPhone 601234567",
                                   "<OrderId>5261040828</OrderId>", "<td>5261040828</td>", "callTimeout=123456789",
                                   "contactsImported: 221234567", R"({"vatRate": 5261040828})"})
        EXPECT_EQ(shown(text), text) << text;
}

// An account number's country letters in any case, and letters inside the account where the
// country has them; the length of the country's accounts and the mod-97 check decide.
TEST(NumberRuns, AccountNumbersInAnyCase) {
    expect_shown({
        {"Rachunek: Pl47 2490 0005 4995 8556 1181 3675 (Alior)", "Rachunek: <iban> (Alior)"},
        {"IBAN: De89 3704 0044 0532 0130 00", "IBAN: <iban>"},
        {"supplier;gb39nwbk60161347537334;GBP", "supplier;<iban>;GBP"},
        {"payee fr1420041010050500013m02606", "payee <iban>"},
    });
    for (const std::string text : {"gb39nwbk60161347537335", "nl91abna04171643", "de19 3704 0044 9434 4546 53"})
        EXPECT_EQ(shown(text), text) << text;
}

// The security code printed after a card's expiry date, with only punctuation or a word naming a
// code between them.
TEST(NumberRuns, SecurityCodeAfterTheExpiry) {
    expect_shown({
        {"5105 7115 2909 0040 ważna do 02/28 kod 771, proszę", "<card> ważna do [secret: card expiry] kod [secret: CVV], proszę"},
        {"4111111111111111 12/27, code: 123", "<card> [secret: card expiry], code: [secret: CVV]"},
        {"karta 4111 1111 1111 1111 ważna do 12/27 kod zabezpieczający 123",
         "karta <card> ważna do [secret: card expiry] kod zabezpieczający [secret: CVV]"},
    });
    EXPECT_EQ(shown("4111111111111111 12/27 qty 123"), "<card> [secret: card expiry] qty 123");
    EXPECT_EQ(shown("4111111111111111 12/27 port 443"), "<card> [secret: card expiry] port 443");
}

// Amounts, document numbers, dates, versions and the like pass as written.
TEST(NumberRuns, LookalikesPassUnchanged) {
    const std::vector<std::string> texts = {
        "Budżet: 250 000 000 zł",
        "+12 500 000 zł r/r",
        "przychód 123 456 789 PLN",
        "koszt 601 234 567,00",
        "FV 123-456-789",
        "zamówienie 601-234-567/2026",
        "nr zamówienia 512 345 678",
        "Faktura nr 601234567",
        "wzrost o 1 250 000 000 zł",
        "2024-01-15 12:30, 15.01.2024, 15/01/2024",
        "wersja 1.2.3.4, 10.0.0.1, 192.168.100.110",
        "id 3f2504e0-4f89-11d3-9a0c-0305e82c3301",
        "sha a44051401359b",
        "ticket #601234567",
        "ISBN 978-83-01-12345-6",
        "DE89-3704-0044-0532-0130-01",
        "pesel 44051401358",                    // a wrong checksum
        "NIP: 526 104 08 29",
        "61-1090-1014-0000-0712-1981-2875",
        "4111.1111.1111.1112",
        "dowód osobisty został zgubiony 12 razy",
        "paszport wydany 2019",
        "Telefon 123 456",
        "kod 123 i exp 12/27",                  // no card beside
        "CVV jest na odwrocie karty",
        "exp 12/27, karta w sejfie",
        "security patch 123",
        "Seria ABC numer 12",
        "1 234 567 890 123 456",
        "Plan na 2025: 12 345 678 901",
        "172.30.65.224",
        "172.30.65.224/27 i 172.30.65.224:8080",
        "Przetworzono 512 345 678 rekordów",
        "Plik ma 601 234 567 bajtów",
        "Nr seryjny urządzenia: 601-234-567",
        "S/N: 601234567",
        "Kopia: 601234567 ms",
        "order 48601234567",
        "VAT 23%, ticket 5261040828",
        "karta 4111 1111 1111 1112 12/27 123",
        "pl61 1090 1014 0000 0712 1981 2875",
        "IMEI 356938035643809",
        "Jan Kowalski zamknął zgłoszenie 601234567",
        "Contact John on 12345",
    };
    for (const std::string& text : texts) EXPECT_EQ(shown(text), text) << text;
}

// A label governs only the number it stands beside: a preposition that points to a person or a
// source between a document's label and the number makes the number the person's. A person's
// account or login (user, konto, lead, member) holds a phone as well as any other value.
TEST(NumberRuns, WhatGovernsTheNumberBesideIt) {
    expect_shown({
        {"Zgłoszenie od 601234567, klient", "Zgłoszenie od <phone>, klient"},
        {"Zgłoszenie z numeru 601234567", "Zgłoszenie z numeru <phone>"},
        {"Reklamacja od 601234567 – towar", "Reklamacja od <phone> – towar"},
        {"Ticket od 601234567 w sprawie zwrotu", "Ticket od <phone> w sprawie zwrotu"},
        {"Case from 601234567 about a refund", "Case from <phone> about a refund"},
        {"Paczka dla 601234567 utknęła", "Paczka dla <phone> utknęła"},
        {"Numer do zgłoszenia: 601234567", "Numer do zgłoszenia: <phone>"},
        {"nr do reklamacji 698765432", "nr do reklamacji <phone>"},
        {"Zamówienie złożone przez 601234567", "Zamówienie złożone przez <phone>"},
        {"Konto 601234567 zablokowane", "Konto <phone> zablokowane"},
        {"User 601234567 cannot log in", "User <phone> cannot log in"},
        {"user 601234567 logged in", "user <phone> logged in"},
        {R"({"user": "601234567", "event": "login_failed"})", R"({"user": "<phone>", "event": "login_failed"})"},
        {"login attempt user=606789012 ip=10.0.0.5", "login attempt user=<phone> ip=10.0.0.5"},
        {"Klient (konto 605678901) dzwonił", "Klient (konto <phone>) dzwonił"},
        {"lead 603456789 ma status", "lead <phone> ma status"},
        {"login:601234567", "login:<phone>"},
        {R"({"number": "601234564", "type": "mobile"})", R"({"number": "<phone>", "type": "mobile"})"},
        {R"({"id": "698765433", "name": "Jan Nowicki"})", R"({"id": "<phone>", "name": "Jan Nowicki"})"},
        {"Kontakt do kuriera (zlecenie 88123): 601234567", "Kontakt do kuriera (zlecenie 88123): <phone>"},
        {"mój nr 601234567", "mój nr <phone>"},
        {"Jan Kowalski nr 601234567", "Jan Kowalski nr <phone>"},
    });
    for (const std::string text : {"Zwrot dla zamówienia 601234567", "Paczka z zamówienia 601234567",
                                   "numer klienta 601234567", "Stan konta: 601234567", "user_id=512345678",
                                   R"({"id":601234567,"name":"kabel"})", "Zwrot nr 601234567", "Wniosek nr 512345678",
                                   "PO 601234567", "Kontrahent 512345678 zablokowany", "Migration 601234567 failed",
                                   "Receipt 601234567", "Retrying 601234567 (attempt 2/5)", "Do zapłaty: 512 345 678",
                                   "Razem: 512 345 678", "Należność: 512345678", "Obroty w listopadzie wyniosły 512345678",
                                   "Impressions: 512345678", "Pageviews: 601234567",
                                   "Job started for 601234567", "[601234567] Processing order",
                                   "Zamówienie od firmy ACME nr 601234567", "Receipt no. 601234567"})
        EXPECT_EQ(shown(text), text) << text;
}

// Where no word beside it does, the structure governs the number: the label on the line above, a
// Markdown table's or aligned output's header, the key that holds it and its siblings, the shape
// of an `ls -l`, `du` or `wc` line. A header or key that names a contact makes it a phone.
TEST(NumberRuns, WhatTheStructureSays) {
    expect_shown({
        {"Telefon klienta\n601234565", "Telefon klienta\n<phone>"},
        {"NAME           PHONE\nJan Nowicki    601234566", "NAME           PHONE\nJan Nowicki    <phone>"},
        {"| Imię | Telefon |\n|---|---|\n| Ewa | 601234567 |", "| Imię | Telefon |\n|---|---|\n| Ewa | <phone> |"},
        {"Uwagi kuriera\n601234567", "Uwagi kuriera\n<phone>"},
    });
    for (const std::string text : {
             "-rw-r--r-- 1 root root 601234567 Dec  7 10:00 backup.tar.gz",
             "Filesystem     1K-blocks      Used Available Use% Mounted on\n/dev/sda1      976762584 601234567 375528017  62% /",
             "601234567\t/var/lib/mysql", "  601234567 access.log", " count \n-----------\n 601234567\n(1 row)",
             " datname  | pg_database_size \n----------+------------------\n postgres | 601234567",
             "  PID USER      VSZ    RSS COMMAND\n 1234 mysql  1234567 512345678 mysqld",
             "Numer zamówienia\n601234567", "Order ID:\n  601234567", "| Nr zamówienia | Kwota |\n|---|---|\n| 601234567 | 199,00 |",
             "heap_alloc=512345678", R"({"gid": 601234567})", R"({"number": "601234567", "status": "paid"})",
             R"({"value": 512345678, "unit": "bytes"})", "memory: 536870912", "<DocumentNo>512345678</DocumentNo>",
             "BGM+220+601234567+9'", "image: registry.local/app:601234567"})
        EXPECT_EQ(shown(text), text) << text;
}

// Numbers in their media: recordings and paths named by the caller, an account number wrapped
// over lines, a landline beside a name or closing an address, a PESEL keyed digit by digit, the
// mobile ID card.
TEST(NumberRuns, NumbersInTheirMedia) {
    expect_shown({
        {"20261207_104201_601234567.wav", "20261207_104201_<phone>.wav"},
        {"rec-601234567-20261207.mp3", "rec-<phone>-20261207.mp3"},
        {"monitor/out-609012345-6001-20261207-104201.wav", "monitor/out-<phone>-6001-20261207-104201.wav"},
        {"/contacts/by-phone/601234568", "/contacts/by-phone/<phone>"},
        {"Nr rachunku: PL61 1090 1014<br>0000 0712 1981 2874", "Nr rachunku: <iban>"},
        {"61 1090 1014 0000\n0712 1981 2874", "<iban>"},
        {"Pan Jan Nowicki, 221234567", "Pan Jan Nowicki, <phone>"},
        {"Jan Nowicki\nul. Długa 5\n00-001 Warszawa\n221234567", "Jan Nowicki\nul. Długa 5\n00-001 Warszawa\n<phone>"},
        {"PESEL: 4 4 0 5 1 4 0 1 3 5 9", "PESEL: <pesel>"},
        {"mDowód nr ZZC 108201", "mDowód nr [secret: ID card]"},
    });
    for (const std::string text : {"rec-601234567-20261207.txt", "/orders/by-date/601234567", "1090 1014<br>0000 0712",
                                   "2024 2025 2026 2027\n2028 2029", "Kasia 123456789", "Pokój 221234567"})
        EXPECT_EQ(shown(text), text) << text;
}

// The word right before a number governs it where no label of the table does, read by its
// dictionary stems: a noun in its own form names the thing the number is the id of; a contact's
// word, a person, a party one calls, a name, a verb, a case another word governs or a word no
// dictionary knows leave it a phone. A call's direction names a call only after a call's noun.
TEST(NumberRuns, TheWordBeforeGovernsTheNumber) {
    expect_shown({
        {"Połączenie przychodzące 601235806 odrzucone", "Połączenie przychodzące <phone> odrzucone"},
        {"Rozmowa wychodząca: 601235807", "Rozmowa wychodząca: <phone>"},
        {"SMS przychodzący 601235808", "SMS przychodzący <phone>"},
        {"Serwis 601234561 czynny do 16", "Serwis <phone> czynny do 16"},
        {"Sąsiadka 601234563 odbierze paczkę", "Sąsiadka <phone> odbierze paczkę"},
        {"W razie pytań 601234564", "W razie pytań <phone>"},
        {"Marek 601234565 oddzwoni", "Marek <phone> oddzwoni"},
        {"Dzwonił 601234566 dwa razy", "Dzwonił <phone> dwa razy"},
        {"Proszę o kontakt 601234567", "Proszę o kontakt <phone>"},
        {"Zadzwoń do mnie 601234568", "Zadzwoń do mnie <phone>"},
        {"Landlord 601234569 wants the keys back", "Landlord <phone> wants the keys back"},
        {"Xyzzyq 601234570 prosi o fakturę", "Xyzzyq <phone> prosi o fakturę"},
        {"Numer z ticketu, mój strzał 698 552 702, a może 698 552 703?", "Numer z ticketu, mój strzał <phone>, a może <phone>?"},
        {"My guess 601234574, or maybe 601234575", "My guess <phone>, or maybe <phone>"},
        {"Przychodzące: 601234576", "Przychodzące: <phone>"},
        // A person's noun in "-er" or "-or" that Polish declines as a person, a party or a pronoun
        // after a preposition, and a case that no preposition of a place governs.
        {"Dealer 601234577 przyjedzie po 16", "Dealer <phone> przyjedzie po 16"},
        {"Operator 601234578 przyjedzie jutro", "Operator <phone> przyjedzie jutro"},
        {"Zadzwoń do serwisu 601234579", "Zadzwoń do serwisu <phone>"},
        {"W sklepie 601234580 są do 18", "W sklepie <phone> są do 18"},
        {"Umów się ze mną 601234581", "Umów się ze mną <phone>"},
        {"W nocy 601234583, w dzień biuro", "W nocy <phone>, w dzień biuro"},
        {"Z poważaniem 601234584", "Z poważaniem <phone>"},
    });
    for (const std::string text : {
             "Przelew przychodzący 601235800 od KRZAK SP. Z O.O.", "Faktura przychodząca 601235802 z KSeF",
             "Dokument przychodzący 601235803 zarejestrowany", "Płatność przychodząca 601235804 zaksięgowana",
             "Wypłata 601234617 odrzucona przez bank", "Obciążenie 601234621 z dnia 12.12", "Rata 601236003 opłacona",
             "Kaucja 601236007 zwrócona", "Raport 601234567 nie generuje się", "inode 601234567 has bad extent",
             "Refund 601234569 processed twice", "Wdrożenie 601234571 wycofane", "Nota kredytowa 601234573",
             "Wynik: 512345678", "Zaległość: 512 345 678", "UNB+UNOC:3+5900000000001:14+261214:1022+601234567'",
             // A noun in the case a preposition of a place or a source gives it, and a thing's noun
             // that only ends as an agent's does.
             "Na liście 601236011 brakuje dwóch pozycji", "Z raportu 601236012 zniknęły wiersze",
             "W umowie 601236013 jest zła stawka", "Skaner 601236014 nie łączy się z WMS",
             "Voucher 601236015 was redeemed twice"})
        EXPECT_EQ(shown(text), text) << text;
}

// A counter's name governs its number in tool output as a unit key does; a label governs the
// number under it past a blank line.
TEST(NumberRuns, CountersOfToolOutputAndALabelAbove) {
    for (const std::string text : {
             "2026-12-07 10:00:01 INFO GET /api time_taken=601234571 status=200",
             "        RX packets 512345697  bytes 601234597 (601.2 MB)",
             "docker inspect -f \"{{.Size}}\" shop:1.4.2\n601234605",
             "server accepts handled requests\n 601234567 601234568 512345678",
             "SET session:abc \"x\" EX 601234580",
             "/dev/mapper/vg-data  786432000 601234567 184997433  77% /data",
             "Nr zamówienia:\n\n601234609", "Nr zamówienia\n\n601234610",
             // A counter's key written as code opens its line, the value after it.
             "+---------------+-----------+\n| Variable_name | Value     |\n+---------------+-----------+\n"
             "| Innodb_rows_read | 601234612 |\n+---------------+-----------+",
             "$ varnishstat -1\nMAIN.cache_hit          601234613       51.20 Cache hits",
             "$ nstat -az\n#kernel\nTcpExtListenDrops               601234614          0.0",
             "$ cat /proc/vmstat\npgpgin 601234615\npgpgout 2210934"})
        EXPECT_EQ(shown(text), text) << text;
    // A key of small letters without its command, a name in every word, a login's word last, or a
    // phone's header over the row: the number stays a phone.
    expect_shown({
        {"pgfault 601234616", "pgfault <phone>"},
        {"$ cat kontakty.txt\nzenek 601234617\nkasia 601234618", "$ cat kontakty.txt\nzenek <phone>\nkasia <phone>"},
        {"jan.kowalski   601234619", "jan.kowalski   <phone>"},
        {"crm.customer   601234620   0", "crm.customer   <phone>   0"},
        {"numer_zapasowy: 601234622", "numer_zapasowy: <phone>"},
        {"kierowca_zmiany: 601234623", "kierowca_zmiany: <phone>"},
        {"| login | telefon |\n| jkowalski_pl | 601234621 |", "| login | telefon |\n| jkowalski_pl | <phone> |"},
    });
    // A phone's label above keeps its number a phone past a blank line too.
    EXPECT_EQ(shown("Telefon klienta:\n\n601234611"), "Telefon klienta:\n\n<phone>");
}

// A label that names a sum, a total or a count, ended by the colon before the number, makes it
// that figure; a role or a contact's word in it keeps the number a phone.
TEST(NumberRuns, TotalsAfterTheirLabel) {
    for (const std::string text : {"Unique visitors: 690 128 447", "Wartość zamówień w Q4: 781 640 293",
                                   "Razem netto:   518 702 339", "Łączna liczba odsłon: 512 345 678",
                                   "<p>Total revenue: 601 234 567</p>"})
        EXPECT_EQ(shown(text), text) << text;
    expect_shown({
        {"Dyżur łącznie z weekendem: 601 234 567", "Dyżur łącznie z weekendem: <phone>"},
        {"Country: 601 234 568", "Country: <phone>"},
        {"Razem z kierownikiem: 601 234 569", "Razem z kierownikiem: <phone>"},
    });
}

// Phones the words around them give away although no label stands before them.
TEST(NumberRuns, PhonesGivenAwayByWhatSurroundsThem) {
    expect_shown({
        {"2026-12-07 10:22:11 SmsGateway delivery 601234571 DELIVERED", "2026-12-07 10:22:11 SmsGateway delivery <phone> DELIVERED"},
        {"sms delivery 601234572 status=FAILED", "sms delivery <phone> status=FAILED"},
        {"https://crm.example.pl/klienci/601234573/zamowienia", "https://crm.example.pl/klienci/<phone>/zamowienia"},
        {"GET /customers/601234574/orders", "GET /customers/<phone>/orders"},
        {"Kierowca (Ukraina) 380671234575 – dzwonić po 16", "Kierowca (Ukraina) <phone> – dzwonić po 16"},
        {"calldate,src,dst,duration,disposition\n2026-12-14 10:22:11,603456730,200,45,ANSWERED",
         "calldate,src,dst,duration,disposition\n2026-12-14 10:22:11,<phone>,200,45,ANSWERED"},
    });
    // A link is read by a pass of its own, which keeps a bare number in a path for an id unless the
    // path's segment before it names people.
    EXPECT_EQ(shown("https://crm.sklep.pl/klienci/601234573/zamowienia", secrets::Source::Link),
              "https://crm.sklep.pl/klienci/<phone>/zamowienia");
    EXPECT_EQ(shown("https://shop.example.com/api/customers/601234574/orders?page=2", secrets::Source::Link),
              "https://shop.example.com/api/customers/<phone>/orders?page=2");
    EXPECT_EQ(shown("https://shop.example.com/orders/601234575/items", secrets::Source::Link),
              "https://shop.example.com/orders/601234575/items");
    for (const std::string text : {"delivery 601234567 z magazynu", "/orders/601234567/items", "(Ukraina) 380671234575 faktura",
                                   "id,src,count\n1,601234567,3", "Kwota 512345678,50"})
        EXPECT_EQ(shown(text), text) << text;
}

TEST(NumberRuns, NewLabelsArePlaceholders) {
    for (const std::string_view label : secrets::kNumberLabels) {
        EXPECT_EQ(shown(std::string(label)), std::string(label)) << label;
        EXPECT_TRUE(secrets::placeholder_prefix(label.substr(0, label.size() - 2))) << label;
    }
}

}  // namespace team_secrets_number_runs_test
