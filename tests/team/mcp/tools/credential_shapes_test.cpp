// Credentials in the shapes people write them, through the executable at every privacy level (the
// ticket tool's description at levels full and noPeople, its subject at level metadata): the real
// value never reaches the agent, its placeholder stands in its place and the text around it stays;
// and the sentences that only follow a label reach the agent as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/writer.h"
#include "team/mcp/tools/shape_tickets.h"
#include "team/mcp/velmora.h"
#include "team/secrets/plain_words.h"

namespace team_mcp_tools_credential_shapes_test {

using testing_velmora::Velmora;

struct Shape {
    std::string name;
    std::string text;                 // the description's HTML, and the subject
    std::vector<std::string> absent;  // never shown
    std::string shown;                // shown in their place, with the text around it
};

const std::string kAzureKey = "pU3KGCUwux1tEyze1iN7LtkeP3IfyxlxF0SU1kk8nVw0YL4xIB5p/tqg7ui5mX9cfCmZ/a/lkyU81lSvTfrXFA==";
const std::string kAwsSecret = "wJalrXUtnFEMI/K7MDENG/bPxRfiCYzEXAMPLE12";
const std::string kTelegram = "123456789:AAHdqTcvCH1vGWJxfSeofSAs0K5PALDsawq";

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> kShapes = {
        // The label in each of its forms, with each linking word or mark.
        {"linked by to", "Hasło to Qwerty123!", {"Qwerty123"}, "Hasło to [password]"},
        {"instrumental with a colon", "z hasłem: Jesien2024x", {"Jesien2024x"}, "z hasłem: [password]"},
        {"plural with a colon", "nowe hasła: Wiosna2024x", {"Wiosna2024x"}, "nowe hasła: [password]"},
        {"locative without a mark", "w haśle Mroz2024x jest literówka", {"Mroz2024x"}, "w haśle [password] jest"},
        {"dash", "Hasło - Burza2024x", {"Burza2024x"}, "Hasło - [password]"},
        {"en dash", "Hasło \u2013 Burza2024x", {"Burza2024x"}, "Hasło \u2013 [password]"},
        {"English is", "The password is Sunny2024x", {"Sunny2024x"}, "The password is [password]"},
        {"English is with a colon", "the password is: Sunny2024x", {"Sunny2024x"}, "the password is: [password]"},
        {"dative", "hasłu Lato2025y nie ufam", {"Lato2025y"}, "hasłu [password] nie ufam"},
        {"genitive plural", "lista haseł: Grom77xx", {"Grom77xx"}, "lista haseł: [password]"},
        {"locative plural", "w hasłach Tajne#Haslo nie ma cyfr", {"Tajne#Haslo"}, "w hasłach [password] nie"},
        {"without marks, jest", "Haslo jest Wiatr2024", {"Wiatr2024"}, "Haslo jest [password]"},
        {"words before to", "Hasło do bazy to Zima2024x", {"Zima2024x"}, "Hasło do bazy to [password]"},
        {"brzmi and a non-word", "Hasło do VPN brzmi qwertyuiop", {"qwertyuiop"}, "Hasło do VPN brzmi [password]"},
        {"in bold", "<p><strong>Hasło</strong> to Kot2024xx</p>", {"Kot2024xx"}, "</strong> to [password]</p>"},
        // More labels and layouts.
        {"passphrase", "Passphrase: correct horse battery staple", {"correct horse"}, "Passphrase: [password]"},
        {"PIN", "PIN: 4821", {"4821"}, "PIN: [password]"},
        {"PIN without a mark", "kod PIN 7395 do karty", {"7395"}, "kod PIN [password] do karty"},
        {"PUK", "PUK: 12345678", {"12345678"}, "PUK: [password]"},
        {"access code", "kod dostępu: 7731Xy", {"7731Xy"}, "kod dostępu: [password]"},
        {"access code, genitive", "Podaj kodu dostępu 5512Ab nikomu", {"5512Ab"}, "kodu dostępu [password] nikomu"},
        {"Wi-Fi key", "klucz: Siec2024xyz", {"Siec2024xyz"}, "klucz: [secret]"},
        {"definition list", "<dl><dt>Hasło</dt><dd>DdPass2024x</dd></dl>", {"DdPass2024x"}, "<dd>[password]</dd>"},
        {"row header", "<table><tr><th>PIN</th><td>0852</td></tr></table>", {"0852"}, "<td>[password]</td>"},
        // What a value is: the credential stands later in the clause.
        {"later in the clause", "hasło: moje tajne haslo123", {"haslo123"}, "hasło: moje tajne [password]"},
        {"a word password alone", "Hasło: admin", {"admin"}, "Hasło: [password]"},
        {"token later", "Token dla CI: nowy to Ab12Cd34Ef56", {"Ab12Cd34Ef56"}, "nowy to [secret]"},
        // A label right after another password layout.
        {"two layouts side by side", "<p>Hasło:</p>\n<p>Adj4cent9x</p><p>Hasło:<br>Xsw23edcV</p>",
         {"Adj4cent9x", "Xsw23edcV"}, "<p>[password]</p><p>Hasło:<br>[password]</p>"},
        {"two layouts, the second ending its line", "<p>Hasło:</p>\n<p>Adj4cent9x</p><p>Hasło:</p>\n<p>Xsw23edcV</p>",
         {"Adj4cent9x", "Xsw23edcV"}, "<p>[password]</p><p>Hasło:</p>\n<p>[password]</p>"},
        // Formats of outside services.
        {"storage account key",
         "DefaultEndpointsProtocol=https;AccountName=shop;AccountKey=" + kAzureKey + ";EndpointSuffix=core.windows.net",
         {kAzureKey.substr(0, 20)}, "AccountKey=[secret: Azure key];EndpointSuffix"},
        {"service bus key", "Endpoint=sb://shop.servicebus.windows.net/;SharedAccessKeyName=app;SharedAccessKey=" +
                                kAzureKey.substr(0, 44) + ";",
         {kAzureKey.substr(0, 20)}, "SharedAccessKey=[secret: Azure key];"},
        {"AWS secret beside its id", "Access key ID: AKIAIOSFODNN7EXAMPLE, secret " + kAwsSecret + " (prod)",
         {kAwsSecret.substr(0, 12), "AKIAIOSFODNN7EXAMPLE"}, "(prod)"},
        {"AWS credentials file", "<pre>Access key ID,Secret access key\nAKIAIOSFODNN7EXAMPLE," + kAwsSecret + "\n</pre>",
         {kAwsSecret.substr(0, 12)}, "[secret: AWS key],[secret: AWS key]"},
        {"sshpass quoted", "sshpass -p 'Ssh2024x' ssh root@10.0.0.5", {"Ssh2024x"}, "sshpass -p '[password]' ssh"},
        {"sshpass glued", "sshpass -pSsh2024x scp a b", {"Ssh2024x"}, "sshpass -p[password] scp"},
        {"sshpass variable", "SSHPASS=Ssh2024x sshpass -e ssh host", {"Ssh2024x"}, "SSHPASS=[password] sshpass"},
        {"PuTTY key file",
         "<pre>PuTTY-User-Key-File-3: ssh-ed25519\nEncryption: none\nComment: eddsa-key-20240101\nPublic-Lines: 2\n"
         "AAAAC3NzaC1lZDI1NTE5AAAAIFoo\nQmFyYmF6\nPrivate-Lines: 1\nAAAAIGJhcmJhemZvb3F1eA\n"
         "Private-MAC: 5a1f0e9b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7\n</pre><p>Thanks</p>",
         {"AAAAIGJhcmJhemZvb3F1eA", "AAAAC3NzaC1", "5a1f0e9b"}, "[secret: private key]"},
        {"Slack webhook", "hook: https://hooks.slack.com/services/T0ABC1234/B0DEF5678/aBcDeFgHiJkLmNoPqRsTuVwX done",
         {"aBcDeFgHiJkLmNoPqRsTuVwX"}, "hooks.slack.com/services/"},
        {"Discord webhook",
         "<a href=\"https://discord.com/api/webhooks/123456789012345678/AbCdEf-GhIjKlMnOpQrStUvWxYz0123456789\">hook</a>",
         {"AbCdEf-GhIj"}, "discord.com/api/webhooks/"},
        {"Telegram bot token", "bot: " + kTelegram + " ok", {kTelegram.substr(10)}, "bot: [secret: Telegram bot token] ok"},
        {"Telegram API path", "curl https://api.telegram.org/bot" + kTelegram + "/getMe", {kTelegram.substr(10)},
         "/getMe"},
        {"auth in a URL", "see https://cdn.example.com/file.zip?auth=Zq9xY8w7Vb&x=1 now", {"Zq9xY8w7Vb"}, "now"},
        // A key's words name the credential; commands, SQL and pairs place it.
        {"key split into words", "DB_PW=EnvPw2024x", {"EnvPw2024x"}, "DB_PW=[password]"},
        {"misspelt key", "PASWORD:=Pasw2024x", {"Pasw2024x"}, "PASWORD:=[password]"},
        {"command's password flag", "docker login -u deploy -p Docker2024x registry.firma.pl", {"Docker2024x"},
         "-p [password] registry.firma.pl"},
        {"SQL", "ALTER USER scott IDENTIFIED BY Tiger2024z;", {"Tiger2024z"}, "IDENTIFIED BY [password];"},
        {"pair after account words", "Dane logowania: admin / Qwerty123!", {"Qwerty123"}, "admin / [password]"},
        {"every copy of a value", "account:abcPr1Gg! password:abcPr1Gg!", {"abcPr1Gg"},
         "account:[password] password:[password]"},
    };
    return kShapes;
}

// Sentences after a label that hold no credential.
const std::vector<std::string>& lookalikes() {
    static const std::vector<std::string> kTexts = {
        "Hasło: nie działa po resecie",
        "Haslo: nie dziala po resecie",
        "Token: wygasł wczoraj",
        "pass: true",
        "API key: see the vault",
        "Hasła: nie zmieniamy do piątku",
        "The password is incorrect, try again",
        "Hasło jest za krótkie (min. 8 znaków)",
        "Token odświeżany co 15min od wersji 2.3.1",
        "Hasło wygasło 12.03.2024, zgłoszenie RM-4521",
        "Klucz obcy do tabeli users",
        "PIN zmieniony w 2024 roku",
        "Sekret: tylko dla zespołu",
        "hasłem jest imię psa",
        "Passphrase: brak",
        "PASS: 120  FAIL: 2  SKIP: 5",
        "minUserPasswordLength=8",
        "Using --password is now a hard error",
        "existingSecret: postgres-secret",
        "Secret rotation: Q1 2027.",
    };
    return kTexts;
}

using shape_tickets::kFirstLookalike;
using shape_tickets::shown;

std::string cache() {
    std::vector<std::string> texts;
    for (const auto& row : shapes()) texts.push_back(row.text);
    return shape_tickets::cache(texts, lookalikes());
}

void run(std::string_view level) {
    Velmora velmora;
    testing_files::write_text(velmora.data() / "agents.json", fmt::format(R"({{"level":"{}"}})", level));
    testing_files::write_text(velmora.data() / "team.json",
                              R"({"people":[{"id":5,"name":"Anna Kowalska","login":"anna"}]})");
    velmora.cache(cache());
    for (std::size_t n = 0; n < shapes().size(); ++n) {
        const Shape& shape = shapes()[n];
        const std::string text = shown(velmora, 100 + n, level);
        for (const std::string& value : shape.absent)
            EXPECT_EQ(text.find(value), std::string::npos) << level << ", " << shape.name << ": " << text;
        EXPECT_NE(text.find(shape.shown), std::string::npos) << level << ", " << shape.name << ": " << text;
    }
    if (!secrets::has_word_list()) return;  // without a dictionary every word after a label is taken
    for (std::size_t n = 0; n < lookalikes().size(); ++n) {
        const std::string text = shown(velmora, kFirstLookalike + n, level);
        EXPECT_NE(text.find(lookalikes()[n]), std::string::npos) << level << ": " << text;
    }
}

TEST(CredentialShapes, AtLevelFull) { run("full"); }
TEST(CredentialShapes, AtLevelNoPeople) { run("noPeople"); }
TEST(CredentialShapes, AtLevelMetadata) { run("metadata"); }

}  // namespace team_mcp_tools_credential_shapes_test
