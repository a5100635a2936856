// The words around a number: the label a few words before it, and the currency that makes it an
// amount. Each case marks the number with "|" on both sides.
#include "team/secrets/numbers/number_context.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "team/secrets/found.h"
#include "team/secrets/numbers/phone_plan.h"
#include "team/secrets/plain_words.h"
#include "team/mask/bare_numbers.h"
#include "team/mask/reading.h"

namespace team_secrets_number_context_test {

using secrets::Cue;

struct Marked {
    std::string text;
    std::size_t start = 0;
    std::size_t end = 0;
};

Marked marked(std::string text) {
    Marked out;
    out.start = text.find('|');
    text.erase(out.start, 1);
    out.end = text.find('|');
    text.erase(out.end, 1);
    out.text = std::move(text);
    return out;
}

TEST(NumberContext, LabelBeforeTheNumber) {
    struct Case {
        std::string text;
        Cue cue;
    };
    const Case cases[] = {
        {"Telefon kontaktowy: |601234569|", Cue::Phone},
        {"numer telefonu klienta: |601234570|", Cue::Phone},
        {"<strong>Tel.:</strong> |601|", Cue::Phone},
        {"TELEFONEM |601|", Cue::Phone},
        {"kom. 601234567 lub |698765432|", Cue::Phone},  // a list shares its label
        {"kom. 601234567, potem nr |698765432|", Cue::None},
        {"faktury 512 345 678 i |512|", Cue::Document},
        {"nr zamówienia: |512|", Cue::Document},
        {"Budżet: |250|", Cue::Amount},
        {"Zamówienie złożył dziś klient |601|", Cue::None},  // too far for a document
        {"PESEL-u: |4405|", Cue::Pesel},
        {"NIP UE: |PL|", Cue::Nip},
        {"dowód osobisty: |ABC|", Cue::Identity},
        {"kod CVV2: |123|", Cue::Cvv},
        {"kod bezpieczeństwa karty: |123|", Cue::Cvv},
        {"CVC karty |123|", Cue::Cvv},
        {"karta |4111|", Cue::Card},
        {"PESEL i karta |4111|", Cue::Card},
        {"ważna do |12|", Cue::Expiry},
        {"tel. jest w notatce, a tu: jeden dwa trzy cztery |601|", Cue::None},
        {"tel.\n|601|", Cue::None},
        {"telewizor |601|", Cue::None},
        {"|601|", Cue::None},
        {"Nr seryjny urządzenia: |601|", Cue::Document},
        {"numer seryjny tego urządzenia: |601|", Cue::Document},  // a serial's label reaches further
        {"S/N: |601|", Cue::Document},
        {"kontakt w godz. 9-17 pod nr |601|", Cue::Phone},
        {"ID card number: |ABC|", Cue::Identity},
        {"identity card |ABC|", Cue::Identity},
    };
    for (const Case& c : cases) {
        const Marked m = marked(c.text);
        EXPECT_EQ(secrets::cue_before(m.text, m.start), c.cue) << c.text;
    }
}

TEST(NumberContext, AmountsBesideTheNumber) {
    struct Case {
        std::string text;
        bool amount;
    };
    const Case cases[] = {
        {"|250 000 000| zł", true},        {"|250 000 000|zł", true},      {"|123 456 789| PLN.", true},
        {"|12 500 000| złotych", true},    {"|601 234 567|,00", true},     {"$|601 234 567|", true},
        {"€ |601 234 567|", true},         {"EUR |601 234 567|", true},    {"zł |601 234 567|", true},    {"|601 234 567| r/r", true},
        {"|601 234 567| %", true},         {"|601 234 567| złoto", false}, {"|601 234 567|, 602", false},
        {"|601 234 567| plne", false},     {"superpln |601|", false},      {"|601 234 567|", false},
    };
    for (const Case& c : cases) {
        const Marked m = marked(c.text);
        EXPECT_EQ(secrets::amount_beside(m.text, m.start, m.end), c.amount) << c.text;
    }
}

// A unit or a counted noun after the number, in either language; words that merely follow a phone
// are none.
TEST(NumberContext, CountsAfterTheNumber) {
    struct Case {
        std::string text;
        bool count;
    };
    const Case cases[] = {
        {"|512 345 678| rekordów", true},  {"|601 234 567| bajtów", true},     {"|601234567| B", true},
        {"|601234567| KB", true},           {"|601234567|ms", true},            {"|601234567| ms", true},
        {"|512345678| sztuk", true},        {"|512345678| zamówień", true},     {"|512345678| transakcji", true},
        {"|601 234 562| rekordy", true},    {"|601 234 563| wiersze", true},    {"|601 234 512| rekordy", false},
        {"|601234567| records", true},      {"|601234567| rows", true},         {"|601234567| people", true},
        {"|601234567| this", false},        {"|601234567| thanks", false},      {"|601234567| status", false},
        {"|601234567| Jan", false},         {"|601234567| jutro", false},       {"|601 234 562| pilnie", false},
        {"|601234567| w godzinach", false}, {"|601234567|", false},             {"|601234567| s. 12", false},
        {"|601234567| x", true},            {"|601234567| Kowalskis", false},
        {"|601 234 562| czynny", false},    {"|601 234 563| prywatne", false},  {"|601 234 564| służbowy", false},
    };
    for (const Case& c : cases) {
        const Marked m = marked(c.text);
        EXPECT_EQ(secrets::count_after(m.text, m.end), c.count) << c.text;
    }
}

// A person or a role beside a number: a name before or after it, in brackets, in a table cell or a
// signature; a role a few words back or in the phrase before its colon. A label of something else
// nearer than the person, plain words in capitals and a name far away say nothing.
TEST(NumberContext, PersonBesideTheNumber) {
    struct Case {
        std::string text;
        bool person;
    };
    const Case cases[] = {
        {"Osoba na miejscu: Jan Kowalski |601234567|", true},
        {"Jan Kowalski (|601234567|)", true},
        {"Łukasz Dąbrowski-Kowal – |601234567|", true},
        {"kierownik sklepu: |601234567|", true},
        {"Dyżur w weekend: |512345678|", true},
        {"Numer telefonu do Pana Jana z magazynu: |601234567|", true},
        {"Handlowiec: p. Nowak, |661234567|", true},
        {"J. Kowalski |661234567|", true},
        {"<td>Marek Zieliński</td><td>|698765432|</td>", true},
        {"<td>|698765432|</td><td>Marek Zieliński</td>", true},
        {"|698765432| (Marek Zieliński)", true},
        {"Pozdrawiam\nTomasz Wójcik\n|723456789|", true},
        {"Tomasz Wójcik\nKierownik projektu\n|723456789|", true},
        {"On-call engineer: |512345679|", true},
        {"Jan Kowalski zamknął zgłoszenie |601234567|", false},
        {"Kierownik zatwierdził fakturę |601234567|", false},
        {"File Size |601234567|", false},
        {"Jan Kowalski\nlinia 2\nlinia 3\n|601234567|", false},
        {"Jan: Kowalski |601234567|", false},
        {"Przetworzono |601234567|", false},
        {"Pani Anna zamówiła |601234567|", false},
        {"|601234567|", false},
    };
    for (const Case& c : cases) {
        const Marked m = marked(c.text);
        EXPECT_EQ(secrets::beside_person(m.text, m.start, m.end), c.person) << c.text << "\n";
    }
}

TEST(NumberContext, TaxLabelBeforeTheNumber) {
    struct Case {
        std::string text;
        bool tax;
    };
    const Case cases[] = {
        {"VAT ID: |5261040828|", true},     {"Kontrahent PL |5261040828|", true}, {"tax id |5261040828|", true},
        {"NIP/VAT: |5261040828|", true},    {"Nabywca: |5261040828|", true},      {"TIN |5261040828|", true},
        {"numer identyfikacji podatkowej |5261040828|", true},
        {"zamówienie |5261040828|", false}, {"vatowski |5261040828|", false},      {"|5261040828|", false},
        {"PLN |5261040828|", false},
    };
    for (const Case& c : cases) {
        const Marked m = marked(c.text);
        EXPECT_EQ(secrets::tax_label_before(m.text, m.start), c.tax) << c.text;
    }
}

// A stored proposal's bare numbers: an amount or a document number is no phone there either.
TEST(NumberContext, BareNumbersOfStoredTextsSkipAmountsAndDocuments) {
    const secrets::Vault vault;
    EXPECT_EQ(mask::with_bare_numbers_held("Budżet 250000000 zł, FV 601234567, zamówienie nr 512345678", vault),
              "Budżet 250000000 zł, FV 601234567, zamówienie nr 512345678");
    EXPECT_EQ(mask::with_bare_numbers_held("oddzwonić na 601234567", vault), "oddzwonić na [phone 1]");
}

// A stored text in markup is read as the scan reads it: its inline tags drop out, its blocks are
// lines, so a listing, a command's output and a noun in bold govern the number as in plain text.
TEST(NumberContext, BareNumbersOfStoredTextsReadTheirMarkup) {
    for (const std::string text : {"<pre>-rw-r--r--+ 1 root root 601234567 Dec  7 10:00 backup.tar.gz</pre>",
                                   "<pre>$ stat -c %s backup.tar.gz\n601234567</pre>",
                                   "<p><b>Raport</b> 601234567 nie generuje się</p>"})
        EXPECT_EQ(mask::with_bare_numbers_held(text, secrets::Vault{}), text);
    EXPECT_EQ(mask::with_bare_numbers_held("<p>oddzwonić na <b>601234567</b></p>", secrets::Vault{}),
              "<p>oddzwonić na <b>[phone 1]</b></p>");
}

TEST(NumberContext, TelephonePlan) {
    for (const char* nine : {"601234567", "451234567", "881234567", "221234567", "951234567", "121234567"})
        EXPECT_TRUE(secrets::phone_plan(nine)) << nine;
    for (const char* nine : {"101234567", "191234567", "201234567", "301234567", "471234567", "801234567",
                             "001234567", "60123456", "6012345678", "60123456x"})
        EXPECT_FALSE(secrets::phone_plan(nine)) << nine;
    EXPECT_TRUE(secrets::mobile_range("601234567"));
    EXPECT_FALSE(secrets::mobile_range("221234567"));
    EXPECT_TRUE(secrets::area_code("221234567"));
    EXPECT_FALSE(secrets::area_code("601234567"));
}

// What makes a number that would be a phone something else: a label of an identifier, a count or a
// total before it (also past a person's name in between), "#", a word it is joined to, and a key,
// a column or an SQL column named for an identifier; and what leaves it a phone.
// The word before "nr", "numer", "no." or "#" judged by its stems: every form of a verb of giving,
// leaving, changing or receiving makes a phone, a noun the thing it numbers (also a verbal noun,
// whose own stem stands beside its verb's), any other verb nothing.
TEST(NumberContext, TheWordBeforeNrGovernsTheNumber) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary on this system";
    using secrets::Numbered;
    const std::vector<std::pair<std::string, Numbered>> cases = {
        {"klientka podała nr |601234578|", Numbered::Contact},
        {"klient podał nr |601234579|", Numbered::Contact},
        {"Klient zostawił nr |601234580| do kontaktu", Numbered::Contact},
        {"dostałem nr |601234584| od recepcji", Numbered::Contact},
        {"przekazała nr |601234590| do kuriera", Numbered::Contact},
        {"Podaliśmy numer |601234591|", Numbered::Contact},
        {"podyktowała nr: |601234592|", Numbered::Contact},
        {"Proszę podać nr |601234593|", Numbered::Contact},
        {"klient podala nr |601234594|", Numbered::Contact},
        {"Customer gave no. |601234595|", Numbered::Contact},
        {"klient wpisał #|601234596|", Numbered::Contact},
        {"kurier nr |601234597|", Numbered::Contact},
        {"Telefon nr |601234598|", Numbered::Contact},
        {"Jan Kowalski nr |601234599|", Numbered::Contact},
        {"Zwrot nr |601234567|", Numbered::Thing},
        {"Faktura nr |601234567|", Numbered::Thing},
        {"Raport numer |601234567|", Numbered::Thing},
        {"Podanie nr |601234567|", Numbered::Thing},
        {"Zamówienia nr |601234567|", Numbered::Thing},
        {"Część nr |601234567|", Numbered::Thing},
        {"Invoice #|601234567|", Numbered::Thing},
        {"Receipt no. |601234567|", Numbered::Thing},
        {"Sprawdziłem nr |601234567|", Numbered::Nothing},
        {"mój nr |601234567|", Numbered::Nothing},
        {"Klient nr |601234567|", Numbered::Nothing},
        {"na nr |601234567|", Numbered::Nothing},
        {"nr |601234567|", Numbered::Nothing},
        {"Zwrot |601234567|", Numbered::Nothing},
    };
    for (const auto& [written, governs] : cases) {
        const Marked m = marked(written);
        EXPECT_EQ(secrets::numbered_by(m.text, m.start), governs) << written;
    }
}

// What stands right after a number may say it is called: a call's outcome, a messenger.
TEST(NumberContext, CalledAfterTheNumber) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Status: |601234567| nie odbiera", true},
        {"|601234567| - poza zasięgiem", true},
        {"|601234567| niedostępny", true},
        {"|380671234567| (Viber)", true},
        {"|601234567|, no answer", true},
        {"|601234567| nie jest numerem zamówienia", false},
        {"|601234567| (zamówienie)", false},
        {"|601234567|", false},
    };
    for (const auto& [written, called] : cases) {
        const Marked m = marked(written);
        EXPECT_EQ(secrets::called_after(m.text, m.end), called) << written;
    }
}

TEST(NumberContext, SaidOtherwise) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Zamówienie |601234567| wysłane", true},
        {"nr zamówienia: |601234567|", true},
        {"Numer zlecenia Jana Kowalskiego: |601234567|", true},
        {"invoice #|601234567|", true},
        {"ticket # |601234567|", true},
        {"REGON |601234567|", true},
        {"Zwrot nr |601234567| przyjęty", true},
        {"Numer zamówienia\n|601234567|", true},
        {"-rw-r--r-- 1 root root |601234567| Dec  7 backup.tar", true},
        {R"({"number": "|601234567|", "status": "paid"})", true},
        {"heap_alloc=|512345678|", true},
        {"Razem: |601234567|", true},
        {"Łącznie |601234567|", true},
        {"Stan konta: |601234567|", true},
        {"INV-|601234567|", true},
        {"/users/|601234567|/profile", true},
        {"skan_|601234567|.pdf", true},
        {R"({"orderId": |601234567|})", true},
        {"customer_id=|601234567|", true},
        {"id;nazwa\n|601234567|;Kabel", true},
        {"nazwa;numer;kategoria\nKabel;|601234567|;AV", true},
        {"INSERT INTO t (id, name) VALUES (|601234567|, 'x');", true},
        {"INSERT INTO t (name, id) VALUES ('a, b', |601234567|);", true},
        {"INSERT INTO t (id, s) VALUES (1, 'a'), (|601234567|, 'b');", true},
        // A key's unit or sequence, a metrics sample, a transfer's or a note's own number.
        {R"({"elapsed_ns": |601234567|, "rows": 12})", true},
        {R"({"bytesSent": |512345678|})", true},
        {"latency_us=|601234567|", true},
        {"seq=601234567 ack=|512345678|", true},
        {"msg=\"done\" duration=|601234567|", true},
        {R"(http_requests_total{method="GET"} |601234567|)", true},
        {"node_memory_MemFree_bytes |601234567| 1733565600", true},
        {"Nota kredytowa |601234567|", true},
        {"ID transakcji Przelewy24: |601234567|", true},
        {"Przelew |601234567| zaksięgowany", true},
        {"$ stat -c %s backup.tar.gz\n|601234567|", true},
        {"<pre>-rw-r--r--+ 1 root root |601234567| Dec  7 10:00 backup.tar.gz</pre>", true},
        {"Po rotacji: -rw-r----- 1 syslog adm |720334981| Mar 12 06:25 syslog.1", true},
        {R"(Z metryk: jvm_gc_pause_seconds_count{gc="G1 Old"} |733015217|)", true},
        // Nothing says otherwise.
        {"SMS nie dochodzi na numer |601234567|", false},
        {"Kasia |601234567|", false},
        {"klient z numeru |601234567| pyta o zwrot", false},
        {"Kurier, paczka w drodze, kierowca |601234567|", false},
        {"INSERT INTO t (id, phone) VALUES (1, '|601234567|');", false},
        {"INSERT INTO `t` VALUES (10045,'Jan Nowicki','|601234567|');", false},
        {"10046,Anna,|512345671|,Kraków", false},
        {"imie;nazwisko;numer\nDariusz;Sikora;|791663048|", false},
        {"Numer: |601234567|", false},
        {"SMS-y na |601234567|", false},
        {R"({"sms_sent_to": |601234567|})", false},
        {"jan_kowalski |601234567|", false},
        {"delivery to |601234567| status=DELIVERED", false},
        {"$ echo $PHONE\n|601234567|", false},
        {"Zadzwoń: -rw to skrót, numer |601234567|", false},
        // A person's account holds a phone; a preposition that points to a person breaks a
        // label's hold; a header or a generic key's siblings that name a contact.
        {"user |601234567| logged in", false},
        {"Konto |601234567| zablokowane", false},
        {"Zgłoszenie od |601234567|", false},
        {"Case from |601234567|", false},
        {"Numer do zgłoszenia: |601234567|", false},
        {"Telefon klienta\n|601234567|", false},
        {R"({"value": "|601234567|", "type": "mobile"})", false},
    };
    for (const auto& [written, otherwise] : cases) {
        // Read as the scanner reads a stored text, its block markup laid out as lines.
        const Marked m = marked(std::string(mask::Reading(written, mask::Reader::Secrets).text()));
        EXPECT_EQ(secrets::said_otherwise(m.text, m.start, m.end), otherwise) << written;
    }
}

}  // namespace team_secrets_number_context_test
