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

TEST(Filled, EachKindNamedAsOftenAsShownTakesItsValuesInOrder) {
    const std::vector<OneWay> shown = {{"[phone]", "601"},
                                       {"[pesel]", "440"},
                                       {"[phone]", "602"},
                                       {"[password]", "Zima2024x"},
                                       {"[secret: GitHub token]", "ghp_1"},
                                       {"[password]", "Lato2025y"},
                                       {"[email]", "jan@firma.pl"}};
    const std::string no_number = " stands for a number typed earlier; write the number again, or leave it out.";
    const std::string no_value = " stands for a value typed earlier; write the value again, or leave it out.";
    struct Case {
        std::string text;
        std::string expected;  // the filled text, or the refusal
    };
    const std::vector<Case> cases = {
        {"no placeholder", "no placeholder"},
        {"[phone], [pesel], [phone]", "601, 440, 602"},
        {"[pesel] then [phone] and [phone]", "440 then 601 and 602"},
        {"[phone] and [phone], the PESEL left out", "601 and 602, the PESEL left out"},
        {"[pesel]", "440"},
        // Numbered ones are the vault's business; what is no placeholder stays as written.
        {"[phone 2] [phone] [phone]", "[phone 2] 601 602"},
        {"[[phone]] [phone]] [Phone] [phone ] [phone", "[601] 602] [Phone] [phone ] [phone"},
        {"[phone]", "[phone] is written once where the text revised shows it twice: each [phone] stands for the number "
                    "shown in its place, so write it twice, type the numbers again, or leave every [phone] out."},
        {"[pesel] [pesel] [phone] [phone]",
         "[pesel] is written twice where the text revised shows it once: each [pesel] stands for the number shown in "
         "its place, so write it once, type the numbers again, or leave every [pesel] out."},
        {"[phone] [phone] [nip]", "[nip]" + no_number},
        {"[card]", "[card]" + no_number},
        // Each label is a form of its own, counted apart from the others.
        {"new [password], old [password]; token [secret: GitHub token], mail [email]",
         "new Zima2024x, old Lato2025y; token ghp_1, mail jan@firma.pl"},
        {"[secret: GitHub token] [pesel]", "ghp_1 440"},
        {"[password]", "[password] is written once where the text revised shows it twice: each [password] stands for "
                       "the value shown in its place, so write it twice, type the values again, or leave every "
                       "[password] out."},
        {"[email] [email]", "[email] is written twice where the text revised shows it once: each [email] stands for the "
                            "address shown in its place, so write it once, type the addresses again, or leave every "
                            "[email] out."},
        {"[secret: GitLab token]", "[secret: GitLab token]" + no_value},
        {"[secret] [credentials]", "[secret]" + no_value},
        {"[secret: a1] [secret:b] [secret: ", "[secret: a1] [secret:b] [secret: "},
    };
    for (const Case& c : cases) {
        const auto filled = secrets::filled(c.text, shown);
        EXPECT_EQ(filled ? *filled : filled.error().message, c.expected) << c.text;
    }
}

TEST(Filled, APlaceholderThatStandsForNoValueIsRefused) {
    const std::string no_number = "[phone] stands for a number typed earlier; write the number again, or leave it out.";
    // Shown as written by an earlier build: the text held "[phone]" itself.
    const auto written = secrets::filled("[phone] [phone]", {{"[phone]", "601"}, {"[phone]", std::nullopt}});
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, no_number);
    // Nothing to stand for: a new text.
    const auto fresh = secrets::filled("call [phone]", {});
    ASSERT_FALSE(fresh);
    EXPECT_EQ(fresh.error().message, no_number);
    EXPECT_EQ(*secrets::filled("call [phone 1]", {}), "call [phone 1]");
    const auto label = secrets::filled("log in with [password]", {{"[password]", std::nullopt}});
    ASSERT_FALSE(label);
    EXPECT_EQ(label.error().message,
              "[password] stands for a value typed earlier; write the value again, or leave it out.");
    const auto address = secrets::filled("write to [email]", {});
    ASSERT_FALSE(address);
    EXPECT_EQ(address.error().message,
              "[email] stands for an address typed earlier; write the address again, or leave it out.");
}

}  // namespace team_secrets_one_way_test
