// The words around a number: the label a few words before it, and the currency that makes it an
// amount. Each case marks the number with "|" on both sides.
#include "team/secrets/number_context.h"

#include <gtest/gtest.h>

#include <string>

#include "team/secrets/found.h"
#include "team/secrets/phone_plan.h"

namespace team_secrets_number_context_test {

using secrets::Cue;

// A test text with its bars removed, and the number's place in it as byte offsets: start is its
// first byte, end is one past its last.
struct Marked {
    std::string text;
    std::size_t start = 0;
    std::size_t end = 0;
};

// Needs two bars in the text: with one missing, find gives npos and erase throws
// std::out_of_range. "tel. |601|" becomes "tel. 601" with start 5 and end 8.
Marked marked(std::string text) {
    Marked out;
    out.start = text.find('|');
    // The first bar has to go before the second is looked up. Otherwise find would stop at the
    // first again, and end would count a character the final text lacks.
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
    // Where two labels compete, the nearer usually wins, so "PESEL i karta" gives Card, but a
    // security code's words outrank the card word after them, as in "CVC karty". A line break cuts
    // a label off, and "telewizor" is no "tel".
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
    };
    for (const Case& c : cases) {
        const Marked m = marked(c.text);
        // Only the start is passed, so the cue has to come from what stands before the number.
        EXPECT_EQ(secrets::cue_before(m.text, m.start), c.cue) << c.text;
    }
}

TEST(NumberContext, AmountsBesideTheNumber) {
    struct Case {
        std::string text;
        bool amount;
    };
    // A currency counts on either side, with or without a space, but only as a whole word:
    // "złoto", "plne" and "superpln" fail. After a comma, "00" makes an amount while " 602" does
    // not.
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

// A stored proposal's bare numbers: an amount or a document number is no phone there either.
TEST(NumberContext, BareNumbersOfStoredTextsSkipAmountsAndDocuments) {
    const secrets::Vault vault;
    // FV 601234567 stays, yet the same digits are masked in the next check, so the words around
    // them decide and not the digits.
    EXPECT_EQ(secrets::mask_bare_numbers("Budżet 250000000 zł, FV 601234567, zamówienie nr 512345678", vault),
              "Budżet 250000000 zł, FV 601234567, zamówienie nr 512345678");
    EXPECT_EQ(secrets::mask_bare_numbers("oddzwonić na 601234567", vault), "oddzwonić na [phone 1]");
}

TEST(NumberContext, TelephonePlan) {
    for (const char* nine : {"601234567", "451234567", "881234567", "221234567", "951234567", "121234567"})
        EXPECT_TRUE(secrets::phone_plan(nine)) << nine;
    // The first seven differ from accepted numbers only in their two leading digits. The last
    // three begin with the accepted 60 but fail on eight digits, ten digits and a letter.
    for (const char* nine : {"101234567", "191234567", "201234567", "301234567", "471234567", "801234567",
                             "001234567", "60123456", "6012345678", "60123456x"})
        EXPECT_FALSE(secrets::phone_plan(nine)) << nine;
    // The two kinds exclude each other here: 60 opens a mobile number and 22 a landline, though
    // phone_plan accepts both.
    EXPECT_TRUE(secrets::mobile_range("601234567"));
    EXPECT_FALSE(secrets::mobile_range("221234567"));
    EXPECT_TRUE(secrets::area_code("221234567"));
    EXPECT_FALSE(secrets::area_code("601234567"));
}

}  // namespace team_secrets_number_context_test
