/*
 * Checks a store that swaps personal values for numbered placeholders and brings them back. hold
 * takes a value and gives its placeholder, restore and restore_known put values back into text,
 * seal writes the value itself between 0x1f marks so that text can outlive the vault, and unseal
 * turns such stretches into placeholders again while the text around them goes through the
 * caller's mask. Numbers follow the order in which values are first held, so tests that expect
 * numbers start from a new Vault.
 */
#include "team/secrets/vault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace team_secrets_vault_test {

using secrets::Kind;
using secrets::Vault;

// Marks what the masking operation of unseal saw, so a test shows which stretches passed it.
std::string bracketed(std::string_view text) { return "<" + std::string(text) + ">"; }

// Spaces, hyphens and the prefixes +48, 0048, 48 and a single 0 do not count, so all eight forms
// come down to 600700800.
TEST(Vault, OnePhoneNumberWrittenManyWaysSharesOneNumber) {
    const Vault vault;
    const std::vector<std::string> forms = {"600 700 800", "600-700-800", "600700800", "+48 600 700 800",
                                            "0048 600-700-800", "48 600 700 800", "0600700800",
                                            "00 48 600 700 800"};
    for (const std::string& form : forms) EXPECT_EQ(vault.hold(Kind::Phone, form), "[phone 1]") << form;
    EXPECT_EQ(vault.hold(Kind::Phone, "+44 20 7946 0958"), "[phone 2]");
    EXPECT_EQ(vault.hold(Kind::Phone, "+49 600 700 800"), "[phone 3]");  // not Polish: all digits count
    // The first spelling held is the one given back: the later "+48 600 700 800" did not replace
    // "600 700 800".
    EXPECT_EQ(vault.restore("call [phone 1] or [phone 2]"), "call 600 700 800 or +44 20 7946 0958");
    EXPECT_EQ(vault.held().size(), 3u);
}

// Twenty-six bare digits count as a Polish account, equal to the same digits behind PL.
TEST(Vault, PolishAccountAndItsIbanAreOneValue) {
    const Vault vault;
    EXPECT_EQ(vault.hold(Kind::Iban, "61 1090 1014 0000 0712 1981 2874"), "[iban 1]");
    EXPECT_EQ(vault.hold(Kind::Iban, "PL61 1090 1014 0000 0712 1981 2874"), "[iban 1]");
    EXPECT_EQ(vault.hold(Kind::Iban, "DE89 3704 0044 0532 0130 00"), "[iban 2]");
}

TEST(Vault, KindsAreNumberedApartAndLabelsAreNeverHeld) {
    const Vault vault;
    EXPECT_EQ(vault.hold(Kind::Phone, "600700800"), "[phone 1]");
    EXPECT_EQ(vault.hold(Kind::Pesel, "44051401359"), "[pesel 1]");
    EXPECT_EQ(vault.hold(Kind::Nip, "1234563218"), "[nip 1]");
    EXPECT_EQ(vault.hold(Kind::Card, "4111 1111 1111 1111"), "[card 1]");
    EXPECT_EQ(vault.hold(Kind::Pesel, "02070803628"), "[pesel 2]");
    EXPECT_EQ(vault.hold(Kind::Secret, "hunter2", "[password]"), "[password]");
    EXPECT_EQ(vault.hold(Kind::Phone, "700800900", "[secret]"), "[secret]");
    // Five are two pesels and one each of phone, nip and card. The two calls with a label of their
    // own got that label back and stored nothing, whatever their kind.
    EXPECT_EQ(vault.held().size(), 5u);
}

TEST(Vault, OnlyHeldNumberedPlaceholdersAreRestoredOrSealed) {
    const Vault vault;
    vault.hold(Kind::Phone, "600 700 800");
    vault.hold(Kind::Pesel, "44051401359");
    struct Case {
        std::string text;
        std::string restored;
        std::string sealed;
    };
    // The literals are split after \x1f because a hex escape takes in all hex digits that follow,
    // so \x1f600 would be read as one character. Leading zeros are accepted, while 0, a number not
    // held, one beyond 64 bits, another letter case or extra spaces leave the text as it was.
    const std::vector<Case> cases = {
        {"no brackets", "no brackets", "no brackets"},
        {"[phone 1]", "600 700 800", "\x1fphone\x1f" "600 700 800\x1f"},
        {"[phone 001]", "600 700 800", "\x1fphone\x1f" "600 700 800\x1f"},
        {"[phone 0]", "[phone 0]", "[phone 0]"},
        {"[phone 2]", "[phone 2]", "[phone 2]"},
        {"[phone 99999999999999999999999]", "[phone 99999999999999999999999]", "[phone 99999999999999999999999]"},
        {"[Phone 1] [phone  1] [ phone 1]", "[Phone 1] [phone  1] [ phone 1]", "[Phone 1] [phone  1] [ phone 1]"},
        {"[phone] [password] [secret: AWS key]", "[phone] [password] [secret: AWS key]",
         "[phone] [password] [secret: AWS key]"},
        {"[pesel 1],[phone 1]", "44051401359,600 700 800",
         "\x1fpesel\x1f" "44051401359\x1f,\x1fphone\x1f" "600 700 800\x1f"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vault.restore(c.text), c.restored) << c.text;
        EXPECT_EQ(vault.seal(c.text), c.sealed) << c.text;
    }
}

TEST(Vault, RestoreKnownNamesTheFirstUnknownPlaceholder) {
    const Vault vault;
    vault.hold(Kind::Card, "4111 1111 1111 1111");
    EXPECT_EQ(*vault.restore_known("pay with [card 1] [password]"), "pay with 4111 1111 1111 1111 [password]");
    // [card 1] is held, so the error names [phone 0], which comes before [nip 3] in the text. A
    // placeholder without a number, such as [password] above, is no error.
    const auto unknown = vault.restore_known("[card 1], [phone 0], [nip 3]");
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().message, "[phone 0] is not known to Velmora.");
    // A new process knows nothing of an earlier one's numbers.
    EXPECT_EQ(Vault().restore_known("[card 1]").error().message, "[card 1] is not known to Velmora.");
}

TEST(Vault, SealThenUnsealKeepsNumbersAndAFreshVaultGivesFreshOnes) {
    const Vault vault;
    vault.hold(Kind::Phone, "111 222 333");
    vault.hold(Kind::Phone, "600 700 800");
    // [phone 2] is held and becomes a sealed value; [phone 7] is not, stays plain text, and loses
    // its number in unseal.
    const std::string stored = vault.seal("call [phone 2], not [phone 7]");
    EXPECT_EQ(vault.unseal(stored, bracketed), "<call >[phone 2]<, not [phone]>");

    const Vault copy = vault;  // a further handle on the same contents
    EXPECT_EQ(copy.unseal(stored, bracketed), "<call >[phone 2]<, not [phone]>");

    const Vault fresh;
    // The sealed text carries the value, so a vault that never held it numbers it from 1 and can
    // restore it.
    EXPECT_EQ(fresh.unseal(stored, bracketed), "<call >[phone 1]<, not [phone]>");
    EXPECT_EQ(fresh.restore("[phone 1]"), "600 700 800");
}

TEST(Vault, UnsealMasksTheWholeTextWithoutSealedValues) {
    const Vault vault;
    EXPECT_EQ(vault.unseal("see [iban 3] and [secret]", bracketed), "<see [iban] and [secret]>");
    // The mask runs once even on empty text.
    EXPECT_EQ(vault.unseal("", bracketed), "<>");
    // An empty sealed value is still a value; a broken seal is plain text.
    EXPECT_EQ(vault.unseal("\x1fnip\x1f\x1f|\x1fpin\x1fx\x1f", bracketed), "<>[nip 1]<|\x1fpin\x1fx\x1f>");
}

// Needs no vault: the number goes whether or not it is held, even 0, but the kind must be in lower
// case.
TEST(Vault, OneWayDropsEveryNumber) {
    EXPECT_EQ(secrets::one_way("[phone 1] [card 22] [nip 0] [Phone 1] [password]"),
              "[phone] [card] [nip] [Phone 1] [password]");
}

}  // namespace
