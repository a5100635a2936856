// Credentials after a label as people write them: every word form of the label, every linking
// word or mark, the value anywhere in the clause; and the sentences after a label that hold none.
#include "team/secrets/credentials/labelled_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "team/secrets/plain_words.h"
#include "team/secrets/scan.h"
#include "team/secrets/scan_shown.h"
#include "team/secrets/credentials/matches_both_ways.h"

namespace team_secrets_labelled_values_test {

using scan_shown::shown;

struct Case {
    std::string text;
    std::string shown;
};

TEST(LabelledValues, EveryFormOfTheLabelAndEveryLinkingWord) {
    const std::vector<Case> cases = {
        {"Hasło to Qwerty123!", "Hasło to [password]"},
        {"z hasłem: Jesien2024x", "z hasłem: [password]"},
        {"nowe hasła: Wiosna2024x", "nowe hasła: [password]"},
        {"w haśle Mroz2024x jest błąd", "w haśle [password] jest błąd"},
        {"Hasło - Burza2024x", "Hasło - [password]"},
        {"Hasło – Burza2024x", "Hasło – [password]"},
        {"The password is Sunny2024x", "The password is [password]"},
        {"The password is: Sunny2024x", "The password is: [password]"},
        {"Passwords are Rain2024x and more", "Passwords are [password] and more"},
        {"hasłu Lato2025! nie ufam", "hasłu [password] nie ufam"},
        {"haseł: Grom77x", "haseł: [password]"},
        {"przy hasłach Tajne#Haslo wymagamy", "przy hasłach [password] wymagamy"},
        {"z haslem: Jesien2024x", "z haslem: [password]"},
        {"Haslo jest Wiatr2024", "Haslo jest [password]"},
        {"Hasło do bazy to Zima2024x", "Hasło do bazy to [password]"},
        {"Hasło do VPN brzmi qwerty", "Hasło do VPN brzmi [password]"},
        {"hasło: moje tajne haslo123", "hasło: moje tajne [password]"},
        {"Hasło: admin", "Hasło: [password]"},
        {"Hasło: abc", "Hasło: [password]"},
        {"the password -> Sun2024x", "the password -> [password]"},
        {"Passphrase: correct horse battery staple", "Passphrase: [password]"},
        {"PIN: 4821", "PIN: [password]"},
        {"kod PIN 4821 do karty", "kod PIN [password] do karty"},
        {"PUK: 12345678", "PUK: [password]"},
        {"PIN do karty to 0852", "PIN do karty to [password]"},
        {"kod dostępu: 7731Xy", "kod dostępu: [password]"},
        {"Kodu dostępu 7731Xy nie zmieniaj", "Kodu dostępu [password] nie zmieniaj"},
        {"klucz: Siec2024xyz", "klucz: [secret]"},
        {"klucz sieci: Siec2024xyz", "klucz sieci: [password]"},
        {"klucz w nagłówku, wartość: q8Xk2LmP9wZr7TnB4vYs", "klucz w nagłówku, wartość: [secret]"},
        {"klucz w nagłówku, wartość: api/v2/orders?token=Xk9mPq2Lw7Zr", "klucz w nagłówku, wartość: [secret]"},
        {"<dl><dt>Hasło</dt><dd>DdPass2024x</dd></dl>", "<dl><dt>Hasło</dt><dd>[password]</dd></dl>"},
        {"<dl><dt>PIN</dt>\n<dd>4821</dd></dl>", "<dl><dt>PIN</dt>\n<dd>[password]</dd></dl>"},
        {"<table><tr><th>Hasło</th><td>Th2024pass</td></tr></table>",
         "<table><tr><th>Hasło</th><td>[password]</td></tr></table>"},
        {"Token to abcDEF123ghi", "Token to [secret]"},
        {"tokenem Xy12Ab34Cd56 się loguje", "tokenem [secret] się loguje"},
        {"sekret: s3kr3tValue", "sekret: [secret]"},
        // A "<" that opens no tag is no tag around the label.
        {"if a<b token: Xy12Ab34Cd56 stays", "if a<b token: [secret] stays"},
        {"<p title=\"x\">Hasło: Qwerty123!</p>", "<p title=\"x\">Hasło: [password]</p>"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.shown) << c.text;
}

TEST(LabelledValues, ASentenceAfterALabelHoldsNoCredential) {
    if (!secrets::has_word_list()) GTEST_SKIP() << "no dictionary on this system";
    const std::vector<std::string> texts = {
        "Hasło: nie działa po resecie",
        "Haslo: nie dziala po resecie",
        "Token: wygasł wczoraj",
        "Token: wygasl wczoraj",
        "pass: true",
        "API key: see the vault",
        "Hasło to podstawa bezpieczeństwa",
        "The password is incorrect.",
        "Hasło jest za krótkie (min. 8 znaków)",
        "Hasło - 8 znaków, duże litery",
        "Hasło wygasło 12.03.2024",
        "hasła nie pamiętam od wersji 2.3.1",
        "Hasło: zmienione w RM-4521",
        "token wygasł, commit a3f9c21b",
        "Token sesji 550e8400-e29b-41d4-a716-446655440000 wygasł",
        "hasło: wysłane na jan@firma.pl",
        "Hasło: w zmiennej DB_PASSWORD",
        "Hasło: zapisane w GitHub",
        "PIN zmieniony w 2024 roku",
        "klucz: id_user",
        "klucz obcy do tabeli users",
        // An endpoint after a key's label and the word for its value, with or without its query.
        "klucz w nagłówku, wartość: /api/v2/orders",
        "klucz w nagłówku, wartość: api/v2/orders?status=new&amp;page=2",
        "Klucz: X-Request-Path, wartość: /api/v2/orders/{id}/items",
        "Hasło: brak",
        "Hasło: OK",
        "Passphrase: brak",
        "hasło wygasło po 90 dniach",
        "token: 1234",
        "tokens were rotated on 2024-05-01",
        "pass the ball to Kasia",
    };
    for (const std::string& text : texts) EXPECT_EQ(shown(text), text);
}

TEST(LabelledValues, WordsOfATagsAttributeAreNoLabel) {
    for (const std::string text : {"<token name=\"token\" comment=\"deploy token for the nightly job\">8912a8be</token>",
                                   "&lt;secret note=\"rotated by the secret job\"/&gt;"})
        EXPECT_EQ(shown(text).substr(0, text.find('>')), text.substr(0, text.find('>'))) << text;
}

// A value is looked for a few tags and marks after its label, as cells and markup put it there;
// further on, a label no longer holds it, so a label among a run of tags reads only a few of them.
TEST(LabelledValues, TheValueStandsWithinAFewTagsOfItsLabel) {
    const std::vector<Case> cases = {
        {"<dt><strong>Hasło</strong></dt>\n<dd><code>Qwerty123!</code></dd>",
         "<dt><strong>Hasło</strong></dt>\n<dd><code>[password]</code></dd>"},
        {"Hasło: <b><i><u><code>Qwerty123!</code></u></i></b>", "Hasło: <b><i><u><code>[password]</code></u></i></b>"},
        // Inline tags read as nothing, however many: the value stands right after its label's mark.
        {"Hasło: <b><i><u><s><em><code><kbd><var><span>Qwerty123!", "Hasło: <b><i><u><s><em><code><kbd><var><span>[password]"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.shown) << c.text;
}

// After the label's mark at a line's end, the value alone on the next line is the label's, as it is
// after a "<br>"; a command, a list's item or a blank line between is not.
TEST(LabelledValues, TheValueAloneOnTheNextLine) {
    const std::vector<Case> cases = {
        {"Klucz API:\nXk9pQ2mL7vR4tW8zA3bN6cD1", "Klucz API:\n[secret]"},
        {"<pre>Hasło do bazy:\r\nQw9Baza2024x\r\n</pre>", "<pre>Hasło do bazy:\r\n[password]\r\n</pre>"},
        {"sudo passwords:\nansible-playbook site.yml", "sudo passwords:\nansible-playbook site.yml"},
        {"secrets:\n - postgres9Db", "secrets:\n - postgres9Db"},
        {"Klucz API:\n\nXk9pQ2mL7vR4tW8zA3bN6cD1", "Klucz API:\n\nXk9pQ2mL7vR4tW8zA3bN6cD1"},
        {"Hasło:\nnie działa od wczoraj", "Hasło:\nnie działa od wczoraj"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.shown) << c.text;
}

}  // namespace team_secrets_labelled_values_test

namespace team_secrets_labelled_values_test {

// A credential's word before what is no value: a system's or a vendor's name, a Markdown link, a
// slogan, a phrase searched for; a key described in words, a YAML alias. The value after such a
// name is still found.
TEST(LabelledValues, WordsAfterALabelThatNameNoValue) {
    const std::vector<Case> cases = {
        {"Uwierzytelnianie tokenem KSeF w systemie.", "Uwierzytelnianie tokenem KSeF w systemie."},
        {"Token GitHub wygasł wczoraj.", "Token GitHub wygasł wczoraj."},
        {"Token KSeF dla firmy: 3c0d9e8f1a2b3c4d5e6f708192a3b4c5", "Token KSeF dla firmy: [secret]"},
        {"token: [instrukcja](docs/token-setup.md)", "token: [instrukcja](docs/token-setup.md)"},
        {"Hasło wyszukiwania: faktura2024", "Hasło wyszukiwania: faktura2024"},
        {"Wyszukiwanie po haśle FV2024 nic nie zwraca.", "Wyszukiwanie po haśle FV2024 nic nie zwraca."},
        {"Hasło marketingowe na plakat: SuperCena2027", "Hasło marketingowe na plakat: SuperCena2027"},
        {"Zaloguj się hasłem Mroz2024x po haśle z SMS.", "Zaloguj się hasłem [password] po haśle z SMS."},
        {"`APP_PASSWORD`: Hasło aplikacji", "`APP_PASSWORD`: Hasło aplikacji"},
        {"APP_PASSWORD: Hasło", "APP_PASSWORD: [password]"},
        {"POSTGRES_PASSWORD: *dbpass", "POSTGRES_PASSWORD: *dbpass"},
        {"db_password: &dbpass Anch0r2024x", "db_password: &dbpass [password]"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.shown) << c.text;
}

TEST(LabelledValues, TheLabelIsToldFromTheMatchAsThePatternsGroupPlacesIt) {
    const std::vector<std::string> texts = {
        "Hasło: x\nhasło to y (password: z) —token: a\u00A0PIN 1234",
        "password : > x password : > x a|b",
        "\u212Aod dostępu: 1 \u017Fecret: 2 \u2014\u212Aey x klucz api: 3",
        "\xffpassword: x \xe2\x80password pw:1 pass=2;psw 3",
        "<b>Token</b> api_key: x api key: y client secret z wifi password: w",
    };
    const secrets::Regex label(secrets::label_pattern());
    const int l = label.group("l");
    for (const std::string& text : texts) {
        const std::size_t matches = secrets_testing::matches_both_ways(label, text, [&](secrets::Span found, const secrets::Match& match) {
            EXPECT_EQ(secrets::label_in(text, found), match.span(text, l)) << text << " at " << found.start;
            return std::max(found.end, found.start + 1);
        });
        EXPECT_GE(matches, 2u) << text;
    }
}

}  // namespace team_secrets_labelled_values_test

namespace team_secrets_labelled_values_test {

// The label as found wherever it stands: at a line's start, after a mark of ASCII, after a
// character beyond ASCII; each with the value after it. A letter before it makes it part of a
// word, no label.
TEST(LabelledValues, TheLabelWhateverStandsBeforeIt) {
    struct Where {
        std::string text;
        std::string label;  // empty: none found
        std::string value;
    };
    const std::vector<Where> cases = {
        {"pw: Sunny2024x", "pw", "Sunny2024x"},
        {"Login: anna\nHasło: Sunny2024x", "Hasło", "Sunny2024x"},
        {"(hasło: Sunny2024x)", "hasło", "Sunny2024x"},
        {"\u201EHas\u0142o: Sunny2024x", "Hasło", "Sunny2024x"},
        {"\u00A0PIN: 4821", "PIN", "4821"},
        {"\u2014token: Xk9pQ2mL7vR4tW8zA3bN6cD1", "token", "Xk9pQ2mL7vR4tW8zA3bN6cD1"},
        {"\u017Cpw: Sunny2024x", "", ""},
    };
    const secrets::Regex label(secrets::label_pattern());
    for (const Where& c : cases) {
        secrets::Searcher searcher;
        const std::vector<secrets::LabelledValue> found = secrets::labelled_values(c.text, label, searcher, {});
        if (c.label.empty()) {
            EXPECT_TRUE(found.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_EQ(c.text.substr(found[0].label.start, found[0].label.end - found[0].label.start), c.label) << c.text;
        EXPECT_EQ(c.text.substr(found[0].span.start, found[0].span.end - found[0].span.start), c.value) << c.text;
    }
}

}  // namespace team_secrets_labelled_values_test

namespace team_secrets_labelled_values_test {

// A password's key takes the value after it whatever its letters: a word of the language, a name,
// words run together, in every writing of the key (":", "-", "=", the cell beside the key's cell,
// which the reading lays as a tab, a quoted value). Prose is told by what follows the word, and a
// word that tells the password's state gives none.
TEST(LabelledValues, APasswordKeyTakesTheWordAfterItWhateverItsLetters) {
    const std::vector<Case> cases = {
        {"Hasło: KotekMruczekZielony", "Hasło: [password]"},
        {"password: zimowyWieczorPrzyKominku", "password: [password]"},
        {"Hasło: Słoneczko", "Hasło: [password]"},
        {"Hasło: Czekolada", "Hasło: [password]"},
        {"password: Butterfly", "password: [password]"},
        {"Hasło: Krakow", "Hasło: [password]"},
        {"hasło: tajne", "hasło: [password]"},
        {"Hasło - Piekarnia", "Hasło - [password]"},
        {"Hasło = Piekarnia", "Hasło = [password]"},
        {"Login: jan, hasło: Czekolada, serwer: 10.0.0.5", "Login: jan, hasło: [password], serwer: 10.0.0.5"},
        {"Hasło do bazy: Czekolada", "Hasło do bazy: [password]"},
        {"Hasło: \"tajne_haslo_kadry\"", "Hasło: \"[password]\""},
        {"hasło\tkotekmruczek", "hasło\t[password]"},
        {"Konto: jan\nHasło\tzimowywieczor\n", "Konto: jan\nHasło\t[password]\n"},
        {"Hasło\t\"tajne_haslo_kadry\"", "Hasło\t\"[password]\""},
        {"passphrase\tzielony kon biega po lace", "passphrase\t[password]"},
        {"<table><tr><td>hasło</td><td>kotekmruczek</td></tr></table>",
         "<table><tr><td>hasło</td><td>[password]</td></tr></table>"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.shown) << c.text;
}

TEST(LabelledValues, WhatFollowsAPasswordsKeyAndIsNoPassword) {
    const std::vector<std::string> texts = {
        // Prose: words or a comma and words after the first.
        "Hasło: zmienione, klient może się logować",
        "password: see the vault",
        "Hasło: nie działa",
        "Hasło: wysłane SMS-em do klienta",
        // A word that tells the state, and a reply.
        "Hasło: wygasło",
        "Password: expired",
        "Hasło: nieprawidłowe.",
        "The password is incorrect.",
        "Hasło: OK",
        // A row of cells that names its columns: the key's cell is not the row's first.
        "Login\tHasło\tUwagi",
        "Nr\tHasło\tStatus",
        // "Hasło" as a phrase searched for or a dictionary's entry, with no mark after it.
        "Po wpisaniu hasła faktura2024 wyszukiwarka zwraca 0 wyników",
        "Wyszukiwarka nie znajduje hasła Kontrahent2024 w indeksie",
        "Hasło Kraków2024 w encyklopedii firmowej ma literówkę",
        "W słowniku brakuje hasła Faktura2024",
    };
    for (const std::string& text : texts) EXPECT_EQ(shown(text), text);
}

}  // namespace team_secrets_labelled_values_test
