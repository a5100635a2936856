// One-way placeholders: what each one a text shows stands for, and a revised text given back the
// values its placeholders stand for, or refused by a sentence that names the placeholder only.
#include "team/secrets/one_way.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace team_secrets_one_way_test {

using secrets::Kind;
using secrets::OneWay;

TEST(OneWayHeld, EachPlaceholderStandsForTheValueHeldUnderIt) {
    const secrets::Vault vault;
    vault.hold(Kind::Phone, "600 700 800");
    vault.hold(Kind::Pesel, "44051401359");
    const std::string text = "a [phone 1] b [phone] c [pesel 1], [phone 9] [phone 1] [phone 1 [Phone 1]";
    const secrets::OneWayText held = secrets::one_way_held(text, vault);
    EXPECT_EQ(held.text, "a [phone] b [phone] c [pesel], [phone] [phone] [phone 1 [Phone 1]");
    EXPECT_EQ(held.text, secrets::one_way(text));
    EXPECT_EQ(held.stands_for, (std::vector<OneWay>{{"[phone]", "600 700 800"},
                                                    {"[phone]", std::nullopt},
                                                    {"[pesel]", "44051401359"},
                                                    {"[phone]", std::nullopt},
                                                    {"[phone]", "600 700 800"}}));
}

// A label stands for the value the masking that wrote it gives at its first byte; one the text
// held as written stands for none.
TEST(OneWayHeld, ALabelStandsForTheValueWrittenOverAtItsPlace) {
    const secrets::Vault vault;
    vault.hold(Kind::Phone, "600 700 800");
    const std::string text = "[password] p: [password], [secret: GitHub token] [phone 1] [email] [secret]";
    const std::vector<secrets::Hidden> hidden = {{14, "Zima2024x"}, {26, "ghp_x"}, {59, "jan@firma.pl"}};
    const secrets::OneWayText held = secrets::one_way_held(text, vault, hidden);
    EXPECT_EQ(held.text, "[password] p: [password], [secret: GitHub token] [phone] [email] [secret]");
    EXPECT_EQ(held.stands_for, (std::vector<OneWay>{{"[password]", std::nullopt},
                                                    {"[password]", "Zima2024x"},
                                                    {"[secret: GitHub token]", "ghp_x"},
                                                    {"[phone]", "600 700 800"},
                                                    {"[email]", "jan@firma.pl"},
                                                    {"[secret]", std::nullopt}}));
}

TEST(OneWayPlaceholder, IsOneWholeBarePlaceholder) {
    struct Case {
        std::string text;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"[phone]", true},           {"[password]", true},  {"[credentials]", true}, {"[secret]", true},
        {"[secret: API key]", true}, {"[email]", true},     {"[phone 2]", false},    {"[password] ", false},
        {"[secret: ]", false},       {"[secret:x]", false}, {"[secret: 1]", false},  {"[Password]", false},
        {"[secret: API key", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(secrets::one_way_placeholder(c.text), c.expected) << c.text;
}

// Numbers counted per form over all of a proposal's texts, an equal value keeping its number; one
// that stands for no value left bare.
TEST(Typed, NumbersEachValueOfAFormOnceAcrossTheProposalsTexts) {
    secrets::Typed typed;
    const secrets::OneWayText first = {"[phone], [pesel] and [phone 2], [phone]; [password]",
                                       {{"[phone]", "601"}, {"[pesel]", "440"}, {"[phone]", "602"}, {"[password]", "Zima"}}};
    EXPECT_EQ(typed.number(first), "[phone #1], [pesel #1] and [phone 2], [phone #2]; [password #1]");
    const secrets::OneWayText second = {"[phone] [secret: GitHub token] [phone] [password]",
                                        {{"[phone]", "602"}, {"[secret: GitHub token]", "ghp_1"}, {"[phone]", "603"},
                                         {"[password]", std::nullopt}}};
    EXPECT_EQ(typed.number(second), "[phone #2] [secret: GitHub token #1] [phone #3] [password]");
}

TEST(Filled, EachNumberedPlaceholderTakesItsOwnValueWhereverItStands) {
    secrets::Typed typed;
    typed.number({"[phone] [pesel] [phone] [password] [secret: GitHub token] [password] [email] [nip]",
                  {{"[phone]", "601"},
                   {"[pesel]", "440"},
                   {"[phone]", "602"},
                   {"[password]", "Zima2024x"},
                   {"[secret: GitHub token]", "ghp_1"},
                   {"[password]", "Lato2025y"},
                   {"[email]", "jan@firma.pl"},
                   {"[nip]", std::nullopt}}});
    const std::string no_number = " stands for a number typed earlier; write the number again, or leave it out.";
    struct Case {
        std::string text;
        std::string expected;  // the filled text, or the refusal
    };
    const std::vector<Case> cases = {
        {"no placeholder", "no placeholder"},
        {"[phone #1], [pesel #1], [phone #2]", "601, 440, 602"},
        // Reordered, dropped, duplicated: each number keeps its value.
        {"[phone #2] then [phone #1]", "602 then 601"},
        {"[phone #2] and again [phone #2]", "602 and again 602"},
        {"[password #2] [secret: GitHub token #1] [email #1]", "Lato2025y ghp_1 jan@firma.pl"},
        // A form the proposal shows one value of may stay bare.
        {"[pesel] [email]", "440 jan@firma.pl"},
        // Numbered ones are the vault's business; what is no placeholder stays as written.
        {"[phone 2] [phone #1]", "[phone 2] 601"},
        {"[[phone #1]] [phone #1 [phone #] [phone#1] [Phone #1] [ PHONE #2 ] \xEF\xBC\xBBphone #1\xEF\xBC\xBD",
         "[601] [phone #1 [phone #] 601 601 602 601"},
        // Mistyped, a number the proposal does not show is refused as written, however long.
        {"[phone #0]", "[phone #0] is not in this proposal, which shows [phone #1] and [phone #2]; write one of "
                       "those, type the number again, or leave it out."},
        {"[phone #1234567]", "[phone #1234567] is not in this proposal, which shows [phone #1] and [phone #2]; write "
                             "one of those, type the number again, or leave it out."},
        {"[Phone #99999999999999999999999]", "[Phone #99999999999999999999999] is not in this proposal, which shows "
                                             "[phone #1] and [phone #2]; write one of those, type the number again, "
                                             "or leave it out."},
        {"[phone]", "[phone] could be any of the 2 numbers this proposal shows as [phone #1] and [phone #2]; write "
                    "the one you mean, type the number again, or leave it out."},
        {"[password] [phone #1]", "[password] could be any of the 2 values this proposal shows as [password #1] and "
                                  "[password #2]; write the one you mean, type the value again, or leave it out."},
        {"[phone #3]", "[phone #3] is not in this proposal, which shows [phone #1] and [phone #2]; write one of "
                       "those, type the number again, or leave it out."},
        {"[email #2]", "[email #2] is not in this proposal, which shows only [email #1]; write one of those, type the "
                       "address again, or leave it out."},
        // Shown without a value: an earlier build stored it as written.
        {"[nip]", "[nip]" + no_number},
        {"[nip #1]", "[nip #1]" + no_number},
        {"[card]", "[card]" + no_number},
        {"[secret: GitLab token]", "[secret: GitLab token] stands for a value hidden from you; ask the user for it, "
                                   "or leave it out."},
        {"[secret: a1] [secret: ", "[secret: a1] [secret: "},
        {"[secret:b]", "[secret:b] stands for a value hidden from you; ask the user for it, or leave it out."},
    };
    for (const Case& c : cases) {
        const auto filled = secrets::filled(c.text, typed);
        EXPECT_EQ(filled ? *filled : filled.error().message, c.expected) << c.text;
    }
}

// A new text has nothing to stand for: a ticket's label is a value hidden from the agent, and a
// number's form only ever came from an echo.
TEST(Filled, InANewTextEveryOneWayPlaceholderIsRefused) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"call [phone]", "[phone] stands for a number typed earlier; write the number again, or leave it out."},
        {"call [phone #1]", "[phone #1] stands for a number typed earlier; write the number again, or leave it out."},
        {"call [phone 1]", "call [phone 1]"},
        {"log in with [password]",
         "[password] stands for a value hidden from you; ask the user for it, or leave it out."},
        {"token [secret: GitHub token]",
         "[secret: GitHub token] stands for a value hidden from you; ask the user for it, or leave it out."},
        {"write to [email]", "[email] stands for an address hidden from you; ask the user for it, or leave it out."},
        {"write to [email #1]", "[email #1] stands for an address typed earlier; write the address again, or leave it out."},
    };
    for (const Case& c : cases) {
        const auto filled = secrets::filled(c.text, secrets::Typed{});
        EXPECT_EQ(filled ? *filled : filled.error().message, c.expected) << c.text;
    }
}

}  // namespace team_secrets_one_way_test
