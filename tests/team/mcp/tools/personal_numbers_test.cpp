// Personal numbers, cards, identity documents and phones in the writings people use, through the
// executable at every privacy level: the ticket tool's description (levels full and noPeople) and
// its subject (level metadata). The real value never reaches the agent, its placeholder stands in
// its place and the text around it is unchanged; amounts and document numbers pass as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <re2/re2.h>

#include "core/json/writer.h"
#include "team/mcp/tools/shape_tickets.h"
#include "team/mcp/velmora.h"

namespace team_mcp_tools_personal_numbers_test {

using testing_velmora::Velmora;

struct Row {
    std::string family;
    std::string text;                 // the description's HTML, and the subject
    std::vector<std::string> absent;  // never shown
    std::string shown;                // the whole text as shown, numbered placeholders without their number
};

const std::vector<Row>& rows() {
    static const std::vector<Row> kRows = {
        // PESEL glued to its label or split.
        {"pesel", "PESEL44051401359 w aktach", {"44051401359"}, "PESEL[pesel] w aktach"},
        {"pesel", "PESEL: 440514 01359 (klient)", {"440514", "01359"}, "PESEL: [pesel] (klient)"},
        {"pesel", "nr PESEL 90120345677.", {"90120345677"}, "nr PESEL [pesel]."},
        {"pesel", "pesel:85-07-21-98769", {"98769"}, "pesel:[pesel]"},
        {"pesel", "PESEL-u 0122 2803 217 brak", {"0122", "2803"}, "PESEL-u [pesel] brak"},
        {"pesel", "zgłaszający 720109 24681", {"720109", "24681"}, "zgłaszający [pesel]"},
        {"pesel", "dane: 63.03.17.70700", {"70700"}, "dane: [pesel]"},
        // NIP with spaces, behind "NIP-" or "NIP UE: PL".
        {"nip", "NIP: 526 104 08 28", {"526 104", "08 28"}, "NIP: [nip]"},
        {"nip", "NIP-5265260188, Warszawa", {"5265260188"}, "NIP-[nip], Warszawa"},
        {"nip", "NIP UE: PL5261040828", {"5261040828"}, "NIP UE: PL[nip]"},
        {"nip", "nip ue PL 123-159-08-35", {"123-159", "08-35"}, "nip ue PL [nip]"},
        {"nip", "NIP/VAT 778 016 61 38", {"778 016"}, "NIP/VAT [nip]"},
        {"nip", "kontrahent 951-39-09-967", {"951-39", "09-967"}, "kontrahent [nip]"},
        {"nip", "NIPem 676.030.82.44 się posłużył", {"676.030"}, "NIPem [nip] się posłużył"},
        // Account numbers however grouped.
        {"account", "przelew na 61-1090-1014-0000-0712-1981-2874", {"1090", "2874"}, "przelew na [iban]"},
        {"account", "konto 50.1050.1012.4875.7491.1862.5276", {"1050", "5276"}, "konto [iban]"},
        {"account", "rachunek: 36/1140/2004/0189/5559/7971/1471", {"1140", "1471"}, "rachunek: [iban]"},
        {"account", "IBAN PL12-2490-1044-0497-4650-7529-1703", {"2490", "1703"}, "IBAN [iban]"},
        {"account", "nr 78 1910 1048 4236 6712 7684 2684.", {"1910", "2684"}, "nr [iban]."},
        // Cards in dots and other groupings.
        {"card", "karta 4111.1111.1111.1111", {"4111", "1111"}, "karta [card]"},
        {"card", "Visa 4012-8888-8888-1881 klienta", {"4012", "1881"}, "Visa [card] klienta"},
        {"card", "MC 5555/5555/5555/4444", {"5555", "4444"}, "MC [card]"},
        {"card", "nr karty 2221.0000.0000.0009", {"2221", "0009"}, "nr karty [card]"},
        {"card", "płatność 3782 822463 10005 odrzucona", {"3782", "10005"}, "płatność [card] odrzucona"},
        {"card", "karta 4532 0151 1283 0366 ok", {"4532", "0366"}, "karta [card] ok"},
        // A card's security code and expiry beside it.
        {"card extras", "karta 4111 1111 1111 1111 exp 12/27 CVV 123", {"1111", "12/27", "123"},
         "karta [card] exp [secret: card expiry] CVV [secret: CVV]"},
        {"card extras", "karta [card 1] exp 12/27 CVV 123", {"12/27", "123"},
         "karta [card] exp [secret: card expiry] CVV [secret: CVV]"},
        {"card extras", "5555555555554444, ważna do 03/2029, kod CVC: 456", {"5555", "03/2029", "456"},
         "[card], ważna do [secret: card expiry], kod CVC: [secret: CVV]"},
        {"card extras", "card 4012888888881881 valid thru 11-28, cvv2=9876", {"4012", "11-28", "9876"},
         "card [card] valid thru [secret: card expiry], cvv2=[secret: CVV]"},
        {"card extras", "CVC 321 z odwrotu", {"321"}, "CVC [secret: CVV] z odwrotu"},
        {"card extras", "exp. 09/28 karta 4532.0151.1283.0366", {"09/28", "4532"},
         "exp. [secret: card expiry] karta [card]"},
        // Identity documents after their label.
        {"identity", "dowód osobisty: ABC123456", {"ABC123456", "123456"}, "dowód osobisty: [secret: ID card]"},
        {"identity", "nr dowodu AXY 101234, wydany", {"AXY", "101234"}, "nr dowodu [secret: ID card], wydany"},
        {"identity", "seria i numer DEF-998765", {"DEF", "998765"}, "seria i numer [secret: ID card]"},
        {"identity", "paszport EA1234567", {"EA1234567", "1234567"}, "paszport [secret: passport]"},
        {"identity", "Passport: AB 8765432.", {"8765432"}, "Passport: [secret: passport]."},
        {"identity", "numer paszportu ZS0000111 ważny", {"ZS0000111"}, "numer paszportu [secret: passport] ważny"},
        {"identity", "Dowód osobisty seria CBA numer 255555", {"CBA", "255555"}, "Dowód osobisty seria [secret: ID card]"},
        // Phones: the numbering plan and a label a few words before.
        {"phone", "Telefon kontaktowy: 601234569", {"601234569"}, "Telefon kontaktowy: [phone]"},
        {"phone", "numer telefonu klienta: 601234570", {"601234570"}, "numer telefonu klienta: [phone]"},
        {"phone", "tel./fax 601234571", {"601234571"}, "tel./fax [phone]"},
        {"phone", "tel. komórkowy: 601234567", {"601234567"}, "tel. komórkowy: [phone]"},
        {"phone", "tel. 601 23 45 67", {"601 23"}, "tel. [phone]"},
        {"phone", "Biuro: 22 123 45 67", {"123 45"}, "Biuro: [phone]"},
        {"phone", "tel. 022 123 45 68", {"123 45"}, "tel. [phone]"},
        {"phone", "tel. 48 601 234 567", {"601 234"}, "tel. [phone]"},
        {"phone", "Kontakt z klientem: 512.345.678 po 16", {"512.345"}, "Kontakt z klientem: [phone] po 16"},
        {"phone", "dzwonić na 788-12-34-56", {"788-12"}, "dzwonić na [phone]"},
        {"phone", "sekretariat 58 345-67-89", {"345-67"}, "sekretariat [phone]"},
        {"phone", "faks: (071) 345 67 89", {"345 67", "(071)"}, "faks: [phone]"},
        {"phone", "Tel. 0048 660 123 456, fax 0-22-345-67-89", {"660 123", "345-67"}, "Tel. [phone], fax [phone]"},
        {"phone", "kom. 691234567/723456789", {"691234567", "723456789"}, "kom. [phone]/[phone]"},
        {"phone", "Sekretariat: 81 234 56 78", {"234 56"}, "Sekretariat: [phone]"},
        {"phone", "telefon do Anna Kowalska: 601234572", {"601234572"}, ": [phone]"},
        {"pesel", "PESEL <b>Anna Kowalska</b> 44051401359", {"44051401359"}, " [pesel]"},
        // A mobile number beside a person or a role, with no phone word.
        {"phone beside", "Osoba na miejscu: Jan Kowalski 601234567", {"601234567"},
         "Osoba na miejscu: Jan Kowalski [phone]"},
        {"phone beside", "Jan Kowalski (601234567)", {"601234567"}, "Jan Kowalski ([phone])"},
        {"phone beside", "kierownik sklepu: 601234567", {"601234567"}, "kierownik sklepu: [phone]"},
        {"phone beside", "Dyżur w weekend: 512345678", {"512345678"}, "Dyżur w weekend: [phone]"},
        {"phone beside", "kontakt telefoniczny w godz. 9-17 pod nr 601234567", {"601234567"},
         "kontakt telefoniczny w godz. 9-17 pod nr [phone]"},
        {"phone beside", "Numer telefonu do Pana Jana z magazynu: 601234567", {"601234567"},
         "Numer telefonu do Pana Jana z magazynu: [phone]"},
        {"phone beside", "| Marek Zieliński | 698765432 |", {"698765432"}, "| Marek Zieliński | [phone] |"},
        {"phone beside", "| 698765433 | Marek Zieliński |", {"698765433"}, "| [phone] | Marek Zieliński |"},
        {"phone beside", "Pozdrawiam\nTomasz Wójcik\nKierownik projektu\n723456789", {"723456789"},
         "Kierownik projektu\n[phone]"},
        {"phone beside", "Serwisant przyjedzie jutro, numer 788123456", {"788123456"},
         "Serwisant przyjedzie jutro, numer [phone]"},
        {"phone beside", "Handlowiec: p. Nowak, 661234567", {"661234567"}, "Handlowiec: p. Nowak, [phone]"},
        {"phone beside", "On-call engineer: 512345679.", {"512345679"}, "On-call engineer: [phone]."},
        {"phone beside", "Łukasz Dąbrowski-Kowal - 693214365", {"693214365"}, "Łukasz Dąbrowski-Kowal - [phone]"},
        // The country's code and a mobile number as one run.
        {"phone 48", "sent to 48601234567 status=OK", {"48601234567", "601234567"}, "sent to [phone] status=OK"},
        {"phone 48", "{\"msisdn\": \"48512345678\"}", {"512345678"}, "{\"msisdn\": \"[phone]\"}"},
        {"phone 48", "https://wa.me/48723456789", {"723456789"}, "https://wa.me/[phone]"},
        {"phone 48", "SMS 48788123456: delivered", {"788123456"}, "SMS [phone]: delivered"},
        // Foreign numbers after a call or contact word.
        {"phone foreign", "Contact John on 07700 900123 after 5pm", {"07700", "900123"},
         "Contact John on [phone] after 5pm"},
        {"phone foreign", "call Mike (415) 555-0132", {"415", "555-0132"}, "call Mike [phone]"},
        {"phone foreign", "phone Sarah at 020 7946 0958 today", {"7946", "0958"}, "phone Sarah at [phone] today"},
        {"phone foreign", "call 1-800-555-0199 for support", {"800-555", "0199"}, "call [phone] for support"},
        // NIP after other labels, when its checksum is right.
        {"nip label", "VAT ID: 5261040828", {"5261040828"}, "VAT ID: [nip]"},
        {"nip label", "Kontrahent PL 5261040828", {"5261040828"}, "Kontrahent PL [nip]"},
        {"nip label", "tax id 6493532592 (supplier)", {"6493532592"}, "tax id [nip] (supplier)"},
        {"nip label", "NIP/VAT: 3252888742", {"3252888742"}, "NIP/VAT: [nip]"},
        {"nip label", "Nabywca: 1226355416", {"1226355416"}, "Nabywca: [nip]"},
        // Cards of every scheme, and the code after an expiry date.
        {"card scheme", "Maestro 6759 6498 2643 8453", {"6759", "8453"}, "Maestro [card]"},
        {"card scheme", "JCB 3589 8720 6436 3893 odrzucona", {"3589", "3893"}, "JCB [card] odrzucona"},
        {"card scheme", "Diners 3673 915802 4324", {"915802"}, "Diners [card]"},
        {"card scheme", "UnionPay 6271426835134152", {"6271426835134152"}, "UnionPay [card]"},
        {"card scheme", "Mir 2200-1022-4807-8782", {"2200", "8782"}, "Mir [card]"},
        {"card scheme", "Discover 6530 5140 9045 1523", {"6530", "1523"}, "Discover [card]"},
        {"card scheme", "4111111111111111 12/27 123", {"4111111111111111", "12/27", "123"},
         "[card] [secret: card expiry] [secret: CVV]"},
        {"card scheme", "karta 5555 5555 5555 4444, 03/29, 456 - proszę obciążyć",
         {"5555", "03/29", "456"}, "karta [card], [secret: card expiry], [secret: CVV] - proszę obciążyć"},
        // An IBAN in lower case.
        {"iban lower", "konto: pl61 1090 1014 0000 0712 1981 2874", {"1090", "2874"}, "konto: [iban]"},
        {"iban lower", "przelew na de89 3704 0044 0532 0130 00.", {"3704", "0130"}, "przelew na [iban]."},
        // English identity-document labels.
        {"identity en", "ID card number: ABC123456", {"ABC123456"}, "ID card number: [secret: ID card]"},
        {"identity en", "identity card AXY 101234, issued 2019", {"101234"}, "identity card [secret: ID card], issued 2019"},
        {"identity en", "ID number: ABC123456", {"ABC123456"}, "ID number: [secret: ID card]"},
        {"identity en", "national ID DEF 998765", {"998765"}, "national ID [secret: ID card]"},
        {"phone 48", "numer 48 601 234 567 nie odpowiada", {"601 234 567"}, "numer [phone] nie odpowiada"},
        {"phone foreign", "ring me at 07911 123 456", {"07911", "123 456"}, "ring me at [phone]"},
    };
    return kRows;
}

// Amounts, document numbers and other numbers that are no phone: shown as written.
const std::vector<std::string>& lookalikes() {
    static const std::vector<std::string> kLookalikes = {
        "Budżet: 250 000 000 zł",
        "+12 500 000 zł r/r",
        "przychód 123 456 789 PLN",
        "Koszt: 601 234 567 złotych netto",
        "budżet 512 345 678 EUR",
        "wartość $ 601 234 567",
        "obrót 601.234.567,50",
        "FV 123-456-789",
        "zamówienie 601-234-567/2026",
        "Faktura nr 601 234 567 opłacona",
        "nr zamówienia: 512-345-678",
        "order 691 234 567 shipped",
        "invoice 601234567",
        "PESEL 44051401358",
        "NIP: 526 104 08 29",
        "konto 61-1090-1014-0000-0712-1981-2875",
        "karta 4111.1111.1111.1112",
        "dowód osobisty wydany 2019-05-14",
        "2024-01-15 12:30, 15.01.2024, wersja 10.2.3.4",
        // Addresses, dates and versions read as what they are before any checksum.
        "serwer 172.30.65.224 nie odpowiada",
        "10.20.30.40 i 172.30.65.224:8080, sieć 172.30.65.224/27",
        "data 2026.12.13 i 13-12-2026, wersja 172.30.65.224",
        // Counts and serial numbers.
        "Przetworzono 512 345 678 rekordów",
        "Plik ma 601 234 567 bajtów",
        "Nr seryjny urządzenia: 601-234-567",
        "S/N: 601234567",
        "Numer seryjny tego urządzenia to 698 765 432",
        "Import: 698765432 rows in 12 s",
        "Rozmiar: 723456789 B",
        "zamówiono 512 345 678 sztuk",
        "Kopia zajęła 601234567 ms",
        "Liczba wierszy: 512345678",
        "Jan Kowalski zamknął zgłoszenie 601234567",
        "Kierownik zatwierdził fakturę 601234567",
        "Faktura VAT 601 234 567",
        "Dziennik: 48601234567 zdarzeń",
        "order 48601234567",
        "wersja 5261040828",
        "Order ID: ABC123456",
        "ID transakcji ABC123456",
        "Numer klienta: 601 234 567",
        "licznik odwiedzin 601 234 567",
        "Wyświetlenia: 601 234 567",
        "Numer zlecenia Jana Kowalskiego: 601234567",
        "Zamówienie Jana Kowalskiego 601234567",
        "numer zamówienia 48 601 234 567",
        "Baza ma 512 345 672 rekordy",
    };
    return kLookalikes;
}

using shape_tickets::kFirstLookalike;
using shape_tickets::shown;

std::string cache() {
    std::vector<std::string> texts;
    for (const auto& row : rows()) texts.push_back(row.text);
    return shape_tickets::cache(texts, lookalikes());
}

void run(std::string_view level) {
    Velmora velmora;
    testing_files::write_text(velmora.data() / "agents.json", fmt::format(R"({{"level":"{}"}})", level));
    velmora.cache(cache());
    for (std::size_t n = 0; n < rows().size(); ++n) {
        const Row& row = rows()[n];
        std::string text = shown(velmora, 100 + n, level);
        for (const std::string& value : row.absent)
            EXPECT_EQ(text.find(value), std::string::npos) << level << ", " << row.family << ": " << text;
        RE2::GlobalReplace(&text, R"(\[(phone|pesel|nip|iban|card)(?: |%20)[0-9]+\])", R"([\1])");
        EXPECT_NE(text.find(row.shown), std::string::npos) << level << ", " << row.family << ": " << text;
    }
    for (std::size_t n = 0; n < lookalikes().size(); ++n) {
        const std::string text = shown(velmora, kFirstLookalike + n, level);
        EXPECT_NE(text.find(lookalikes()[n]), std::string::npos) << level << ", lookalike: " << text;
    }
}

TEST(PersonalNumbers, AtLevelFull) { run("full"); }
TEST(PersonalNumbers, AtLevelNoPeople) { run("noPeople"); }
TEST(PersonalNumbers, AtLevelMetadata) { run("metadata"); }

}  // namespace team_mcp_tools_personal_numbers_test
