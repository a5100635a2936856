// A value is masked to its slot's end: the slot found for each value, and what the scan shows of
// values that hold the marks other writings stop at. Lookalikes keep the punctuation of their
// sentence and what follows a value's closing quote.
#include "team/secrets/credentials/whole_values.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "team/secrets/scan_shown.h"

namespace team_secrets_whole_values_test {

using Cases = std::vector<std::pair<std::string, std::string>>;  // text, shown

void check(const Cases& cases) {
    for (const auto& [text, shown] : cases) EXPECT_EQ(scan_shown::shown(text), shown) << text;
}

// The text with "⟦" and "⟧" around the value found, and the slot expected in its place.
struct SlotCase {
    std::string_view text;  // the value found stands between "⟦" and "⟧"
    std::string_view slot;  // what the slot takes
};

TEST(WholeValues, TheSlotRunsToItsEnd) {
    constexpr std::string_view kOpen = "⟦";
    constexpr std::string_view kClose = "⟧";
    const std::vector<SlotCase> cases = {
        {"private-key: ⟦W85yncG2kXbNnGR⟧=3ELh_uh", "W85yncG2kXbNnGR=3ELh_uh"},
        {"Secret = ⟦abcDEF123⟧=xyz789QWE tail", "abcDEF123=xyz789QWE"},
        {"token ⟦tk_live_aB3⟧_second_part9!x.", "tk_live_aB3_second_part9!x"},
        {"key: ⟦AbCdEf12⟧.v1.XyZ98765", "AbCdEf12.v1.XyZ98765"},
        {"pass: ⟦Abc123⟧?x:y, next", "Abc123?x:y"},
        // Quoted: to the closing quote, whatever stands inside.
        {"token: \"⟦https⟧://hooks.example.com/T0/B0/XyZ\" end", "https://hooks.example.com/T0/B0/XyZ"},
        {"token = '⟦abc⟧ def' x", "abc def"},
        // What closes a bare value: white space, markup, a quote, a sentence's marks, the next key.
        {"hasło: ⟦Qwerty12⟧3.", "Qwerty123"},
        {"pw ⟦Abc1⟧23</li>", "Abc123"},
        {"Password=⟦Pa55⟧word;User Id=sa", "Pa55word"},
        {"?token=⟦abc⟧123&amp;page=2", "abc123"},
        {"?token=⟦abc⟧123&page=2", "abc123"},
        {"token: ⟦abc⟧123), dalej", "abc123"},
        {"token: ⟦abc⟧123**", "abc123"},
        {"token: ⟦abc⟧123&quot;}", "abc123"},
        {"token: ⟦abc⟧123[secret] x", "abc123"},
        // A host, a path, a list's next item and a call's bracket part the value from its writing.
        {"sqlplus scott/⟦Sql7⟧Plus2@ORCLPDB", "Sql7Plus2"},
        {"https://api.telegram.org/bot⟦123456789:AAHdq⟧Tcv/getMe", "123456789:AAHdqTcv"},
        {"AKIAIOSFODNN7EXAMPLE,⟦wJalr⟧XUtnFEMI,x", "wJalrXUtnFEMI"},
        {"connect(⟦scott⟧x), y", "scottx"},
        {"\\\"password\\\":\\\"⟦Body⟧Pw2024x\\\"}\"", "BodyPw2024x"},
        // Never shorter than what was found.
        {"hasło: ⟦Demo2024!⟧ ok", "Demo2024!"},
    };
    for (const SlotCase& row : cases) {
        std::string text(row.text);
        const std::size_t open = text.find(kOpen);
        text.erase(open, kOpen.size());
        const std::size_t close = text.find(kClose);
        text.erase(close, kClose.size());
        const secrets::Span slot = secrets::slot_of(text, open, close);
        EXPECT_EQ(text.substr(slot.start, slot.end - slot.start), row.slot) << row.text;
    }
}

TEST(WholeValues, TheReachIsBounded) {
    const std::string text = "token: abc" + std::string(100000, 'x');
    const secrets::Span slot = secrets::slot_of(text, 7, 10);
    EXPECT_EQ(slot.end, 10 + secrets::kSlotReach);
}

TEST(WholeValues, ValuesWithMarksInsideAreMaskedWhole) {
    check({
        {"private-key: W85yncG2kXbNnGR=3ELh_uh", "private-key: [secret]"},
        {"Secret = abcDEF123=xyz789QWE", "Secret = [secret]"},
        {"api_key: AbCdEf12.v1.XyZ987654321abcd", "api_key: [secret]"},
        {"password: Ab12!Cd34?Ef56:Gh78", "password: [password]"},
        {"Hasło: Jesien2024x. Potem zmień.", "Hasło: [password]. Potem zmień."},
        // The slot ends where the value does: what follows on the line stays.
        {"password=Pa55word;User Id=sa", "password=[password];User Id=sa"},
        {"token: \"abc=def=ghi123\" (prod)", "token: \"[secret]\" (prod)"},
    });
}

// A passphrase of words after a key's mark is one value: the words after the first that a reading
// took run with it to the line's end; words of a sentence, a comment or a quoted value do not.
TEST(WholeValues, APassphraseOfWordsIsOneValue) {
    check({
        {"password = correct horse battery staple", "password = [password]"},
        {"<pre>[db]\npassword=correct horse battery staple\nport=5432</pre>", "<pre>[db]\npassword=[password]\nport=5432</pre>"},
        {"password = correct horse battery # rotated 2024", "password = [password] # rotated 2024"},
        {"password = correct horse, battery", "password = [password] horse, battery"},
        {"password: \"correct horse\" (old)", "password: \"[password]\" (old)"},
        {"Hasło: Jesien2024x jest nieaktualne", "Hasło: [password] jest nieaktualne"},
    });
    const std::string text = "password = correct horse battery staple";
    EXPECT_EQ(secrets::passphrase_of(text, 11, 18).end, text.size());
    EXPECT_EQ(secrets::passphrase_of("password = correct", 11, 18).end, 18u);
    EXPECT_EQ(secrets::passphrase_of("see correct horse battery", 4, 11).end, 11u);
}

// Every value a slot holds is masked: each word of an element named after a secret from its first
// value on, each value of a pair or triple, and a quoted URL with a secret in its path.
TEST(WholeValues, EveryValueOfASlotIsMasked) {
    check({
        {"<password>Stripe SuperSecret2024x</password>", "<password>Stripe [password]</password>"},
        {"<token>Slack xoxb-2024-1234567890-aBcDeFgHiJ tail9Part2Xy</token>",
         "<token>Slack [secret: Slack token] [secret]</token>"},
        {"<apiKey>mailgun key-3ax6xnjp29jd6fds4gc373sgvjxteol0</apiKey>", "<apiKey>[secret] [secret: Mailgun key]</apiKey>"},
        {"LTAI5tAbCdEfGhIjKlMnOpQr/Xk9pQ2mN7vR4tY8wZ3bC6dF1aBcDeF", "[secret: Alibaba key]/[secret]"},
        {"LTAI5tAbCdEfGhIjKlMnOpQr Xk9pQ2mN7vR4tY8wZ3bC6dF1aBcDeF", "[secret: Alibaba key] [secret]"},
        {"twilio AC8f2a1c9e4b7d6a5f3e2d1c0b9a8f7e6d:0123456789abcdef0123456789abcdef", "twilio [secret: Twilio key]"},
        {"client credentials: 8f2a1c9e4b7d6a5f3e2d1c0b Xk9pQ2mN7vR4tY8wZ3bC6dF1", "client credentials: [secret] [secret]"},
        {"token - 'ghp_aBcDeFgHiJkLmNoPqRsTuVwXyZ0123456789'\ntoken - 'zyxWVU987tsrQPO654nmlKJI'",
         "token - '[secret: GitHub token]'\ntoken - '[secret]'"},
        {"https://hooks.zapier.com/hooks/catch/1234567/abcd3fg/", "https://hooks.zapier.com/hooks/catch/1234567/[secret: webhook]/"},
        {"https://maker.ifttt.com/trigger/deploy/with/key/bXyZ12abCDef34GHij56KL",
         "https://maker.ifttt.com/trigger/deploy/with/key/[secret: webhook]"},
        {"https://outlook.office.com/webhook/a1b2c3d4-e5f6@f0e1d2c3-b4a5/IncomingWebhook/0a1b2c3d4e5f6789/a1b2c3d4-e5f6",
         "https://outlook.office.com/webhook/[secret: webhook]"},
        {"https://chat.firma.pl/hooks/5f8e7d6c5b4a3928/Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sA", "https://chat.firma.pl/hooks/[secret: webhook]"},
        {"https://mm.firma.pl/hooks/8xk2p9q4r7s1t6u3v5w0y2z4ab", "https://mm.firma.pl/hooks/[secret: webhook]"},
        {"https://api.firma.pl/webhooks/github/PullRequestEventHandler https://docs.firma.pl/webhooks/setting-up-incoming-webhooks-2024",
         "https://api.firma.pl/webhooks/github/PullRequestEventHandler https://docs.firma.pl/webhooks/setting-up-incoming-webhooks-2024"},
        {"      ~ \"DB_PASSWORD\" = \"OldPass2024\" -> \"NewPass2024\"", "      ~ \"DB_PASSWORD\" = \"[password]\" -> \"[password]\""},
        {"token = \"https://example.com/hooks/abc/Zk3mQ9pL2xV7nR4tY8wB6cF1dH5jK0sA\"", "token = \"[secret]\""},
        // An element of prose, a word after a masked value, a link to documentation and a plan's hidden value stay.
        {"<secret>not set yet</secret> <password>ask the admin</password>", "<secret>not set yet</secret> <password>ask the admin</password>"},
        {"<token>${APP_TOKEN} from env</token>", "<token>${APP_TOKEN} from env</token>"},
        {"token: Zk3mQ9pL2xV7nR4tY8wB6cF1 expires tomorrow", "token: [secret] expires tomorrow"},
        {"token: Zk3mQ9pL2xV7nR4tY8wB6cF1 / 0a1b2c3d4e5f67890abcdef1", "token: [secret] / 0a1b2c3d4e5f67890abcdef1"},
        {"token_url = \"https://auth.example.com/oauth2/v1/token\"", "token_url = \"https://auth.example.com/oauth2/v1/token\""},
        {"token: \"https://docs.example.com/guides/personal-access-tokens\"",
         "token: \"https://docs.example.com/guides/personal-access-tokens\""},
        {"  ~ password = (sensitive value)", "  ~ password = (sensitive value)"},
    });
}

}  // namespace team_secrets_whole_values_test
