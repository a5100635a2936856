// The checks that confirm a rule's match: checksums with a valid value and one a digit off, dates
// that do not exist, and the looks at the characters around a number.
#include "team/secrets/numbers/checks.h"

#include <gtest/gtest.h>

#include <string>

namespace team_secrets_checks_test {

struct Case {
    std::string value;
    bool accepted;
};

// A value inside a longer text, for the checks that look at its neighbours.
struct Place {
    std::string text;
    std::size_t start, end;
    bool accepted;
};

void expect_places(secrets::Check check, const std::vector<Place>& places) {
    for (const Place& p : places) EXPECT_EQ(check(p.text, p.start, p.end), p.accepted) << p.text;
}

// The check over the whole text as the value.
void expect_check(secrets::Check check, const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(check(c.value, 0, c.value.size()), c.accepted) << c.value;
}

TEST(Checks, DigitsAndMod97) {
    EXPECT_EQ(secrets::DigitValues("a1-2 3").values(), std::string({1, 2, 3}));
    // More digits than any checked number has: none are given, the count still says how many.
    const secrets::DigitValues many(std::string(40, '7'));
    EXPECT_EQ(many.values(), "");
    EXPECT_EQ(many.count(), 40u);
    EXPECT_EQ(secrets::mod97("DE89", secrets::mod97("370400440532013000")), 1u);  // read on from a remainder
    EXPECT_EQ(secrets::mod97("370400440532013000DE89"), 1u);
    EXPECT_EQ(secrets::mod97("A"), 10u);  // a letter is two decimal places
    EXPECT_EQ(secrets::mod97("Z9"), (35u * 10 + 9) % 97);
}

TEST(Checks, Pesel) {
    expect_check(secrets::pesel, {
                                     {"44051401359", true},   // 1944-05-14
                                     {"44051401358", false},  // check digit one off
                                     {"04222901237", true},   // 2004-02-29, a leap day
                                     {"03222901230", false},  // 2003-02-29 does not exist
                                     {"00023001239", false},  // 30 February
                                     {"84810112342", true},   // month field 81: 1884
                                     {"00130101233", false},  // month field 13 means nothing
                                     {"4405140135", false},
                                 });
}

TEST(Checks, Nip) {
    expect_check(secrets::nip, {
                                   {"1234563218", true},
                                   {"123-456-32-18", true},
                                   {"1234563219", false},
                                   {"1000000160", false},  // weighted sum leaves 10: no check digit fits
                                   {"123456321", false},
                               });
}

TEST(Checks, AccountNumbers) {
    expect_check(secrets::nrb, {
                                   {"61 1090 1014 0000 0712 1981 2874", true},
                                   {"61109010140000071219812874", true},
                                   {"61 1090 1014 0000 0712 1981 2875", false},
                                   {"6 1 1090 1014 0000 0712 1981 2874", true},  // a space inside the check digits
                                   {"6", false},
                               });
    expect_check(secrets::iban, {
                                    {"DE89370400440532013000", true},
                                    {"DE89 3704 0044 0532 0130 00", true},
                                    {"GB82WEST12345698765432", true},
                                    {"DE89370400440532013001", false},
                                    {"PL61109010140000071219812874", true},
                                    {"NO9386011117947", true},   // 15 characters, the shortest
                                    {"NO938601111794", false},   // too short for any country
                                    {"gb82west12345698765432", true},  // typed in lower case
                                    {"Pl61109010140000071219812874", true},
                                    {"FR1420041010050500013M02606", true},
                                    {"DE5137040044053201300", false},   // the check passes, not at Germany's length
                                    {"QQ33370400440532013000", false},  // the check passes, no such country
                                    {"DE89 3704 0044 0532 0130 0000 0000 0000 0000", false},  // longer than any country's
                                });
}

TEST(Checks, Card) {
    expect_check(secrets::card, {
                                    {"4111111111111111", true},
                                    {"4111 1111 1111 1111", true},
                                    {"4111111111111112", false},  // Luhn
                                    {"5555555555554444", true},
                                    {"378282246310005", true},
                                    {"6011111111111117", true},
                                    {"2221000000000009", true},
                                    {"9111111111111110", false},  // passes Luhn, no such issuer
                                });
}

// Every scheme's issuer range, and the Luhn-valid numbers of other things that share a prefix.
TEST(Checks, CardSchemes) {
    expect_check(secrets::card, {
                                    {"6759898904493357", true},    // Maestro
                                    {"5018213742831074", true},    // Maestro
                                    {"3589872064363893", true},    // JCB
                                    {"36739158024324", true},      // Diners
                                    {"30950560545253", true},      // Diners
                                    {"6271426835134152", true},    // UnionPay
                                    {"8137716974813370", true},    // UnionPay
                                    {"2200102248078782", true},    // Mir
                                    {"6530514090451523", true},    // Discover
                                    {"356938035643809", false},    // a phone's IMEI: 15 digits from 35
                                    {"6901234567892", false},      // an EAN-13 from China
                                    {"5901234123457", false},      // an EAN-13 from Poland
                                    {"4222222222222", true},       // Visa's 13 digits
                                    {"7111111111111114", false},   // no scheme begins with 7
                                });
    const std::string glued = "x4111111111111111";
    EXPECT_FALSE(secrets::card(glued, 1, glued.size()));
    const std::string continued = "4111111111111111-5";
    EXPECT_FALSE(secrets::card(continued, 0, 16));
}

TEST(Checks, Isolated) {
    expect_places(secrets::isolated, {
        {"601 234 567", 0, 11, true},      {"call 601 234 567.", 5, 16, true}, {"1 601 234 567", 2, 13, false},
        {"1-601 234 567", 2, 13, false},   {"a601 234 567", 1, 12, false},     {"601 234 567 8", 0, 11, false},
        {"601 234 567-8", 0, 11, false},   {"601 234 567 x", 0, 11, true},     {"x-601 234 567", 2, 13, true},
        {"ą601 234 567", 2, 13, true},
    });
}

TEST(Checks, International) {
    expect_places(secrets::international, {
        {"+1 415 555 2671", 0, 15, true},
        {"+1 415 55", 0, 9, false},      // fewer than 8 digits
        {"a+1 415 555 2671", 1, 16, false},
        {"+1 415 555 2671b", 0, 15, false},
        {"1-+1 415 555 2671", 2, 17, true},  // hyphens and spaces around do not matter here
    });
}

TEST(Checks, Login) {
    expect_check(secrets::login, {
                                     {"alice:s3cret", true},
                                     {":s3cret", true},       // no user, still a password
                                     {"1000:1000", false},     // same both sides
                                     {"1000:1001", false},     // numeric user and group id
                                     {"alice", false},
                                     {"alice:", false},
                                     {"bob:bob", false},
                                     {"1000:abc", true},
                                 });
}

}  // namespace
