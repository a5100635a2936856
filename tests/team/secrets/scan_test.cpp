// What the scanner finds in a text, shown as the text with each find replaced: a credential by its
// label, a personal number by "<kind>" (the vault's numbering is tested with the vault).
#include "team/secrets/scan.h"
#include "scan_shown.h"

#include <gtest/gtest.h>

#include <string>

#include <re2/re2.h>

#include "team/secrets/syntax.h"

namespace team_secrets_scan_test {

using secrets::Keywords;
using secrets::Source;

using scan_shown::shown;

struct Case {
    std::string text;
    std::string shown;
};

void expect_shown(const std::vector<Case>& cases, Source source = Source::Text) {
    for (const Case& c : cases) EXPECT_EQ(shown(c.text, source), c.shown) << c.text;
}

TEST(Scan, TextWithoutSecretsHasNoFinds) {
    for (const std::string text : {"", "Logowanie przez SSO zwraca błąd 500", "line\nother line\n", "ąęść 🙂"})
        EXPECT_TRUE(secrets::scan(text, Source::Text, {}).empty()) << text;
}

// Layouts people write credentials in beyond "keyword: value": each value is found, the text
// around it stays.
TEST(Scan, PasswordLayouts) {
    expect_shown({
        // The next paragraph, after blank lines (in HTML, after empty paragraphs).
        {"Hasło:\n\nZima2024x\n", "Hasło:\n\n[password]\n"},
        {"<p>Hasło:</p>\n<p>\u00A0</p>\n<p>Zima2024x</p>", "<p>Hasło:</p>\n<p>\u00A0</p>\n<p>[password]</p>"},
        {"<p>Hasło:</p>\n<p>Adj4cent9x</p>", "<p>Hasło:</p>\n<p>[password]</p>"},
        // The value followed on its line by a second keyword.
        {"Password:\nZima2024x (the old password)", "Password:\n[password] (the old password)"},
        // A table column under a header cell that names a password.
        {"| login | hasło |\n|---|---|\n| jan | Zima2024x |\n| ewa | `Lato2025y` |\n\nafter | x",
         "| login | hasło |\n|---|---|\n| jan | [password] |\n| ewa | `[password]` |\n\nafter | x"},
        {"<table><tr><th>Login</th><th>Password</th></tr><tr><td>jan</td><td>Zima2024x</td></tr>"
         "<tr><td>ewa</td><td><code>Lato2025y</code></td></tr></table><p>x</p>",
         "<table><tr><th>Login</th><th>Password</th></tr><tr><td>jan</td><td>[password]</td></tr>"
         "<tr><td>ewa</td><td><code>[password]</code></td></tr></table><p>x</p>"},
        {"<table><tr><th>Name</th><th>API token</th></tr><tr><td>ci</td><td>ab12CD34ef</td></tr></table>",
         "<table><tr><th>Name</th><th>API token</th></tr><tr><td>ci</td><td>[secret]</td></tr></table>"},
        // An arrow, an element named after the password, a password glued to -p.
        {"'password' => 'Zima2024x'", "'password' => '[password]'"},
        {"<password>Zima2024x</password> <db_secret attr=\"1\"> s3cr3t </db_secret>",
         "<password>[password]</password> <db_secret attr=\"1\"> [secret] </db_secret>"},
        {"mysql -u root -pZima2024x shop", "mysql -u root -p[password] shop"},
        {"mysqldump --single-transaction -p'Zima 2024' shop", "mysqldump --single-transaction -p'[password]' shop"},
        {"run -uadmin -pZima2024x", "run -uadmin -p[password]"},
    });
}

TEST(Scan, NumbersAndKeysInNewPlaces) {
    expect_shown({
        // The tracker's own API key after a Polish label.
        {"klucz API: 0123456789abcdef0123456789abcdef01234567", "klucz API: [secret: API key]"},
        {"Klucz dostępu 0123456789ABCDEF0123456789abcdef01234567.", "Klucz dostępu [secret: API key]."},
        {"token API do Redmine = 0123456789abcdef0123456789abcdef01234567", "token API do Redmine = [secret: API key]"},
        // A private-key block without its end marker, in HTML, runs while its lines are base64.
        {"<p>-----BEGIN RSA PRIVATE KEY-----<br>MIIEowIBAAKCAQEA<br>\nZm9vYmFyYmF6cXV4</p><p>Zm9vYmFy==</p><p>Thanks, Jan</p>",
         "<p>[secret: private key]</p><p>Thanks, Jan</p>"},
        // "_" separates personal numbers and accounts in file names.
        {"skan_dowodu_44051401359.pdf", "skan_dowodu_<pesel>.pdf"},
        {"wyciag_PL61109010140000071219812874_2024.pdf", "wyciag_<iban>_2024.pdf"},
        {"wyciag_61109010140000071219812874.pdf", "wyciag_<iban>.pdf"},
        {"karta_4111111111111111.png", "karta_<card>.png"},
        {"dane_nip_5260250995.pdf", "dane_nip_<nip>.pdf"},
        // Phones after a phone keyword: a landline's grouping and dotted digits.
        {"tel. 22 123 45 67, tel.: 22-123-45-67, kom. 605.678.912", "tel. <phone>, tel.: <phone>, kom. <phone>"},
    });
}

// Texts that look like secrets and are none: they pass as written.
TEST(Scan, LookalikesPassUnchanged) {
    const std::vector<std::string> texts = {
        "db.password=\ndb.url=localhost",
        "db.password=\ndb.url = jdbc:postgresql://db/shop",
        "Password:\nusername: admin",
        "password:",
        "Hasło:\n\n",
        "<password></password>",
        // An element named as an identifier holds no secret.
        "<UserSecretsId>79a3edd0-2092-40a2-a04d-dcb46d5ca9ed</UserSecretsId>",
        "<apiTokenID>a1b2c3d4e5f6</apiTokenID>",
        "token: 1234",
        "api_key=",
        "if (passwordField.isEmpty()) return;",
        "call resetPasswordToken() after login",
        "PASSWORD_MIN_LENGTH",
        "Version 2.14.0-rc.1 released, build 20240611.3",
        "id 3f2504e0-4f89-11d3-9a0c-0305e82c3301",
        "https://git.example.com/shop/commit/9fceb02d0ae598e95dc970b74767f19372d61af8",
        "sha256: 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",
        "mkdir -p build && cd build",
        "gcc -pthread -o app main.c",
        "ssh -p 2222 deploy@host",
        "mysql -h db -P 3306 -u root -p",
        "invoice_20240611_1234.pdf",
        "nip_form.pdf",
        "klucz API jest w ustawieniach",
        "tel. 22",
        "see https://example.com: details below",
        "| Setting | Value |\n|---|---|\n| timeout | 30 |",
    };
    for (const std::string& text : texts) EXPECT_EQ(shown(text), text) << text;
}

// Names, stores, references, sizes and errors beside a credential word are shown as written; a
// value of the same place that has a credential's shape is still hidden.
TEST(Scan, WhatACredentialWordStandsBesideWhenNoValue) {
    expect_shown({
        // Files and qualified names of code.
        {"Plik src/auth/PasswordResetTokenRepository.java ma 900 linii",
         "Plik src/auth/PasswordResetTokenRepository.java ma 900 linii"},
        {"token w pl/firma/auth/JwtTokenProviderImpl", "token w pl/firma/auth/JwtTokenProviderImpl"},
        {"token: Xk9mQ2vLp7Rt4Zs8Wn3Y/abc", "token: [secret]"},
        // Design tokens and translation keys: a short number ends a name; a year ends a password.
        {"Design token: color.Primary500", "Design token: color.Primary500"},
        {"klucz signup.passwordHint2", "klucz signup.passwordHint2"},
        {"Hasło: firma.Warszawa2024", "Hasło: [password]"},
        // Password stores name where it is kept; a password that borrows the name is one.
        {"Hasło: Bitwarden, kolekcja DevOps.", "Hasło: Bitwarden, kolekcja DevOps."},
        {"Hasło: Bitwarden2024!", "Hasło: [password]"},
        {"Hasło do KeePassa: Kp9!mQx2", "Hasło do KeePassa: [password]"},
        // Further on in a sentence a name of letters is no password; one with digits may be.
        {"Token revocation is not covered by OpenID Connect Core.",
         "Token revocation is not covered by OpenID Connect Core."},
        {"hasło do wifi zmienione na Wifi2024abc", "hasło do wifi zmienione na [password]"},
        // A link whose password is a reference.
        {"postgresql://${DB_USER}:${DB_PASSWORD}@db:5432/app", "postgresql://${DB_USER}:${DB_PASSWORD}@db:5432/app"},
        {"amqp://%MQ_USER%:%MQ_PASS%@mq:5672/", "amqp://%MQ_USER%:%MQ_PASS%@mq:5672/"},
        {"postgresql://app:Pg7xQ2m@db:5432/app", "postgresql://[credentials]@db:5432/app"},
        // A table's password column: a phrase saying where, or the value.
        {"| Nazwa | Hasło |\n|---|---|\n| CRM | w KeePassie |", "| Nazwa | Hasło |\n|---|---|\n| CRM | w KeePassie |"},
        {"| Nazwa | Hasło |\n|---|---|\n| CRM | Crm7!x24 (stare) |", "| Nazwa | Hasło |\n|---|---|\n| CRM | [password] (stare) |"},
        {"| Nazwa | Hasło |\n|---|---|\n| CRM | Crm7x24 |", "| Nazwa | Hasło |\n|---|---|\n| CRM | [password] |"},
        // A size with its unit, whatever line follows it.
        {"postgresql-password: 10 bytes\npassword: 16 bytes", "postgresql-password: 10 bytes\npassword: 16 bytes"},
        {"password: 1234567\nuser: app", "password: [password]\nuser: app"},
        // A quoted word and a comma is an item of a list; define() takes a literal.
        {"Bearer error=\"invalid_token\", error_description=\"The token expired\"",
         "Bearer error=\"invalid_token\", error_description=\"The token expired\""},
        {"define('DB_PASSWORD', 'WpPr0d#2025');", "define('DB_PASSWORD', '[password]');"},
    });
}

TEST(Scan, KeyValueValues) {
    expect_shown({
        {"password: abc123", "password: [password]"},
        {"api_key = abc123", "api_key = [secret]"},
        {"token: 1234", "token: 1234"},                 // a count beside a secret-like key
        {"token: 123456789", "token: [secret]"},
        {"password: 1234", "password: [password]"},
        {"Hasło: Zima2024", "Hasło: [password]"},
        {"HASŁO=Zima2024", "HASŁO=[password]"},
        {"db.pass = Zima2024", "db.pass = [password]"},
        {"client_secret => xyz", "client_secret => [secret]"},
        {"password: https://example.com/reset", "password: https://example.com/reset"},
        {"password: \"abc def\"", "password: \"[password]\""},
        {"password='x1'", "password='[password]'"},
        {"password=&quot;x1 y&quot;", "password=&quot;[password]&quot;"},
        {"password: abc, then", "password: [password], then"},
        {"(password: abc).", "(password: [password])."},
        {"**Password**: `abc`", "**Password**: `[password]`"},
        {"\"secret\": \"s3cr3t-value\"", "\"secret\": \"[secret]\""},
        {"password: [secret]", "password: [secret]"},
        {"[secret: private key] was sent", "[secret: private key] was sent"},
    });
}

TEST(Scan, PasswordFollowedByWordsOrCells) {
    expect_shown({
        {"password for the db server: Zima2024", "password for the db server: [password]"},
        {"password one two three four five: Zima2024", "password one two three four five: [password]"},
        {"password one two three four five six: Zima2024", "password one two three four five six: Zima2024"},
        {"| password | Zima2024 |", "| password | [password] |"},
        {"<td>hasło</td><td>Zima2024</td>", "<td>hasło</td><td>[password]</td>"},
        {"<td>password</td>\n  <td class=\"v\">Zima2024</td>", "<td>password</td>\n  <td class=\"v\">[password]</td>"},
    });
}

TEST(Scan, ValueOnTheNextLine) {
    expect_shown({
        {"password:\nZima2024\nmore", "password:\n[password]\nmore"},
        {"Hasło do bazy:\r\n  Zima2024", "Hasło do bazy:\r\n  [password]"},
        {"API token =  \n`abc123xyz`", "API token =  \n`[secret]`"},
        {"token:\n1234", "token:\n1234"},
        {"password:\n\nZima2024", "password:\n\n[password]"},  // the next paragraph
        {"password:\ntoken: abc123xyz", "password:\ntoken: [secret]"},  // a key of its own
        {"password:\npass=Zima2024", "password:\npass=[password]"},
        {"password:\nprivate_key:\nabc123xyz", "password:\nprivate_key:\n[secret]"},
        {"password:", "password:"},
        {"password: Zima2024\nnext", "password: [password]\nnext"},
        {"the password is:\n\"two words\"", "the password is:\n\"[password]\""},
    });
}

TEST(Scan, LongTokensOnKeywordLines) {
    const std::string token = "aB3dE5fG7hI9jK1lM3nO5pQ7rS9tU1vW";
    expect_shown({
        {"token " + token, "token [secret]"},
        {"the token\n" + token, "the token\n" + token},  // another line
        {"token 0123456789abcdef0123456789abcdef01234567", "token 0123456789abcdef0123456789abcdef01234567"},
        {"token aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaAAAA", "token aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaAAAA"},  // low entropy
        {"token abcdefghijklmnopqrstuvwxyz", "token abcdefghijklmnopqrstuvwxyz"},  // one class only
        {"see " + token, "see " + token},
        {"the token is at https://x.io/" + token, "the token is at https://x.io/" + token},
        {"secret " + token + "==", "secret [secret]"},
    });
    EXPECT_EQ(shown("see " + token, Source::Text, Keywords{.before = true}), "see [secret]");
    EXPECT_EQ(shown("a\nsee " + token, Source::Text, Keywords{.before = true}), "a\nsee " + token);
    EXPECT_EQ(shown("a\nsee " + token, Source::Text, Keywords{.after = true}), "a\nsee [secret]");
    EXPECT_EQ(shown("see " + token + "\n", Source::Text, Keywords{.after = true}), "see [secret]\n");
    EXPECT_EQ(shown("token " + token, Source::Link), "token " + token);
}

TEST(Scan, UrlCredentials) {
    expect_shown({
        {"https://alice:s3cret@example.com/x", "https://[credentials]@example.com/x"},
        {"see ftp://bob:pa@ss@host/x now", "see ftp://[credentials]@host/x now"},
        {"http://host:8080/path@foo", "http://host:8080/path@foo"},
        {"http://host/a:b@c", "http://host/a:b@c"},
        {"https://alice@example.com", "https://alice@example.com"},
        {"https://alice:s3cret@example.com https://bob:x@y.z",
         "https://[credentials]@example.com https://[credentials]@y.z"},
        {"https://host:443?u=a:b@c", "https://[credentials]@c"},
    });
}

TEST(Scan, PrivateKeyBlocks) {
    expect_shown({
        {"key:\n-----BEGIN RSA PRIVATE KEY-----\nMIIBOgIBAAJBAK+x\n-----END RSA PRIVATE KEY-----\nbye",
         "key:\n[secret: private key]\nbye"},
        // Without the end marker the block stops at the end of the body's last line: the line feed
        // and the prose after it stay.
        {"-----BEGIN PRIVATE KEY-----\nMIIEvQIBADAN\nBgkqhkiG9w0B\n(cut) Thanks", "[secret: private key]\n(cut) Thanks"},
        {"-----BEGIN PGP PRIVATE KEY BLOCK-----\nlQOYBF\n-----END PGP PRIVATE KEY BLOCK-----",
         "[secret: private key]"},
        {"-----BEGIN PUBLIC KEY-----\nMIIB\n-----END PUBLIC KEY-----",
         "-----BEGIN PUBLIC KEY-----\nMIIB\n-----END PUBLIC KEY-----"},
        // The block and a key-value value start at the same hyphen: the block wins.
        {"private_key: -----BEGIN EC PRIVATE KEY-----\nMHcC\n-----END EC PRIVATE KEY-----",
         "private_key: [secret: private key]"},
    });
}

TEST(Scan, PlaceholdersAlreadyInTheText) {
    expect_shown({
        {"call [phone 3] or [pesel 12]", "call [phone] or [pesel]"},
        {"password: [password]", "password: [password]"},
        {"[Phone 3] [phone  3] [phone]", "[Phone 3] [phone  3] [phone]"},
        {"data:image/png;base64,QUtJQUlPU0ZPRE5ON0VYQU1QTEU= AKIAIOSFODNN7EXAMPLE",
         "data:image/png;base64,QUtJQUlPU0ZPRE5ON0VYQU1QTEU= [secret: AWS key]"},
        {"data:image/png;base64,AKIAIOSFODNN7EXAMPLE", "data:image/png;base64,AKIAIOSFODNN7EXAMPLE"},
    });
}

TEST(Scan, LinkValuesStopAtAmpersand) {
    expect_shown({{"?token=abc123xyz&page=2", "?token=[secret]&page=2"},
                  {"?a=1&amp;sig=Zq9xY8w7&amp;b=2", "?a=1&amp;sig=[secret]&amp;b=2"}},
                 Source::Link);
    // In free text too, a form body's value ends before the next key.
    EXPECT_EQ(shown("token=abc123xyz&page=2"), "token=[secret]&page=2");
}

TEST(Scan, PersonalNumbersBesideCredentials) {
    expect_shown({
        {"Tel. 601 234 567, PESEL 44051401359", "Tel. <phone>, PESEL <pesel>"},
        {"konto PL61 1090 1014 0000 0712 1981 2874 i karta 4111 1111 1111 1111",
         "konto <iban> i karta <card>"},
        {"telefon: 601234567", "telefon: <phone>"},
    });
}

TEST(Scan, UnquoteKeepsQuotesAndTrailingPunctuationOutside) {
    struct Cut {
        std::string value;
        std::string inner;
    };
    const Cut cuts[] = {
        {"\"abc\"", "abc"}, {"'abc'", "abc"},      {"&quot;abc&quot;", "abc"}, {"&#39;abc&#39;", "abc"},
        {"\"\"", ""},       {"abc,.);]|", "abc"}, {"\"abc", "\"abc"},        {"&quot;&quot;", ""},
        {")", ""},
    };
    for (const Cut& c : cuts) {
        const secrets::Span span = secrets::unquote(c.value, 0, c.value.size());
        EXPECT_EQ(c.value.substr(span.start, span.end - span.start), c.inner) << c.value;
    }
}

}  // namespace

namespace team_secrets_scan_test {

std::string encoded(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// URLs and unterminated key blocks end at white space: the same characters the patterns call so.
TEST(Scan, WhiteSpaceAtAgreesWithThePatterns) {
    const RE2 space(secrets::engine_syntax(R"(\s)"));
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string text = encoded(c) + "x";
        const bool pattern = RE2::PartialMatch(re2::StringPiece(text.data(), text.size() - 1), space);
        EXPECT_EQ(secrets::white_space_at(text, 0), pattern ? text.size() - 1 : 0) << static_cast<unsigned>(c);
    }
    EXPECT_EQ(secrets::white_space_at("\xE2\x80", 0), 0u);  // cut short
}

// One writing repeated thousands of times, as a ticket written to slow the guard down holds it:
// every reading still finds what it finds in a short text, each mark read once. A reading that
// searched the rest of the text from each repeat would take minutes here.
TEST(Scan, LongRunsOfOneWritingAreReadLikeShortOnes) {
    const auto times = [](std::string_view unit, std::size_t count) {
        std::string out;
        for (std::size_t n = 0; n < count; ++n) out += unit;
        return out;
    };
    const std::string tags = times("<b pin=>", 20000);
    const std::string cells = times("<td>a", 20000);
    const std::string putty = times("PuTTY-User-Key-File-2: ssh-rsa\nEncryption: none\n", 5000);
    const std::string members = times("\"kty\"}&", 20000);
    const std::string calls = times("sign(auth(connect(", 10000);
    expect_shown({
        // Labels inside tags, each clause given up after a few of them; a label after the run is read.
        {tags + "\"", tags + "\""},
        {tags + "\nHasło: Qwerty123!", tags + "\nHasło: [password]"},
        // Cells never closed end where the next one opens.
        {"<table><tr><th>user</th><th>password</th></tr><tr><td>bob<td>Qw3rty!Secret9" + cells + "</tr></table>",
         "<table><tr><th>user</th><th>password</th></tr><tr><td>bob<td>[password]" + cells + "</tr></table>"},
        // Key files cut before their MAC line: one block over all their header lines.
        {putty + "\nThanks, bye.", "[secret: private key]\n\nThanks, bye."},
        // A key object after many names of a key type without one.
        {members + R"({"kty":"oct","k":"GawgguFyGrWKav7AX4VKUg"})", members + R"({"kty":"oct","k":"[secret: private key]"})"},
        // Calls that sign in, one inside the other, on one line; a call on the next line still read.
        {calls + "\nclient.login(\"bot\", \"RbPass-44x\")", calls + "\nclient.login(\"bot\", \"[password]\")"},
    });
}

}  // namespace
