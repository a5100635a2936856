// One-way placeholders: what each one a text shows stands for, and a revised text given back the
// values its placeholders stand for, or refused by a sentence that names the kind only.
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
    EXPECT_EQ(held.stands_for, (std::vector<OneWay>{{Kind::Phone, "600 700 800"},
                                                    {Kind::Phone, std::nullopt},
                                                    {Kind::Pesel, "44051401359"},
                                                    {Kind::Phone, std::nullopt},
                                                    {Kind::Phone, "600 700 800"}}));
}

TEST(Filled, EachKindNamedAsOftenAsShownTakesItsValuesInOrder) {
    const std::vector<OneWay> shown = {{Kind::Phone, "601"}, {Kind::Pesel, "440"}, {Kind::Phone, "602"}};
    const std::string no_number = " stands for a number typed earlier; write the number again, or leave it out.";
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
    };
    for (const Case& c : cases) {
        const auto filled = secrets::filled(c.text, shown);
        EXPECT_EQ(filled ? *filled : filled.error().message, c.expected) << c.text;
    }
}

TEST(Filled, APlaceholderThatStandsForNoValueIsRefused) {
    const std::string no_number = "[phone] stands for a number typed earlier; write the number again, or leave it out.";
    // Shown as written by an earlier build: the text held "[phone]" itself.
    const auto written = secrets::filled("[phone] [phone]", {{Kind::Phone, "601"}, {Kind::Phone, std::nullopt}});
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, no_number);
    // Nothing to stand for: a new text.
    const auto fresh = secrets::filled("call [phone]", {});
    ASSERT_FALSE(fresh);
    EXPECT_EQ(fresh.error().message, no_number);
    EXPECT_EQ(*secrets::filled("call [phone 1]", {}), "call [phone 1]");
}

}  // namespace team_secrets_one_way_test
