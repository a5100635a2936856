// Masking with the process's vault: personal numbers numbered per kind and shared across texts,
// credentials never held, placeholders from elsewhere never restorable.
#include "team/secrets/found.h"
#include "team/mask/bare_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace team_secrets_found_test {

using secrets::Keywords;
using secrets::Vault;

TEST(Found, PersonalNumbersAreNumberedByTheVault) {
    const Vault vault;
    EXPECT_EQ(secrets::mask_beside("Tel. 601 234 567, PESEL 44051401359, +48 601-234-567", vault, {}),
              "Tel. [phone 1], PESEL [pesel 1], [phone 1]");
    EXPECT_EQ(secrets::mask_beside("telefon: 501234567 lub 601234567", vault, {}),
              "telefon: [phone 2] lub [phone 1]");  // a list shares its label
    EXPECT_EQ(vault.restore("[phone 1] [phone 2] [pesel 1]"), "601 234 567 501234567 44051401359");
    // A bare mobile number is a phone too, under the placeholder its value already has; an
    // order's number stays.
    EXPECT_EQ(secrets::mask_beside("nr 501234567", vault, {}), "nr [phone 2]");
    EXPECT_EQ(secrets::mask_beside("nr zamówienia 501234567", vault, {}), "nr zamówienia 501234567");
}

TEST(Found, CredentialsAndForeignPlaceholdersStayOutOfTheVault) {
    const Vault vault;
    EXPECT_EQ(secrets::mask_beside("password: Zima2024, AKIAIOSFODNN7EXAMPLE, [phone 3]", vault, {}),
              "password: [password], [secret: AWS key], [phone]");
    EXPECT_EQ(secrets::mask_beside("nothing here", vault, {}), "nothing here");
    EXPECT_TRUE(vault.held().empty());
}

TEST(Found, FindsCarryOffsetsAndReplacements) {
    const Vault vault;
    // A link's bare number is an id, unless its key names a phone.
    const std::string text = "?token=abc123xyz&tel=601234567&id=601234568";
    EXPECT_EQ(secrets::find_beside(text, vault, secrets::Source::Link, {}),
              (std::vector<secrets::Found>{{"[secret]", 7, 16}, {"[phone 1]", 21, 30}}));
    EXPECT_EQ(secrets::find_beside("a b", vault, secrets::Source::Text, Keywords{.before = true, .after = true}),
              std::vector<secrets::Found>{});
}

TEST(Found, ApplyCopiesTheBytesBetween) {
    EXPECT_EQ(secrets::apply("abcdef", {{"X", 1, 2}, {"", 3, 5}}), "aXcf");
    EXPECT_EQ(secrets::apply("", {}), "");
}

TEST(Found, BareNumbersOfStoredTexts) {
    const Vault vault;
    EXPECT_EQ(mask::with_bare_numbers_held("call 601234567 or NIP 123-456-32-18, not 123-456-32-19", vault),
              "call [phone 1] or NIP [nip 1], not 123-456-32-19");
    EXPECT_EQ(mask::with_bare_numbers_held("again 601 234 567 and 1234563218", vault),
              "again 601 234 567 and [nip 1]");
}

}  // namespace
