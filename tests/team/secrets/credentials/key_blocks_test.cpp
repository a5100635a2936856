// Private keys in the layouts they are pasted in: the body between the markers is hidden with
// them, a marker without a body is no secret, and no mask runs on into prose or swallows the
// paragraphs between two markers that stand apart.
#include "team/secrets/credentials/key_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/secrets/found.h"
#include "team/secrets/scan_shown.h"

namespace team_secrets_key_blocks_test {

struct Case {
    std::string text;
    std::string shown;
};

const std::string kLine1 = "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7";
const std::string kLine2 = "aFDrBz9vFqU4yB0x2Yk1+/Qw==";

TEST(KeyBlocks, BodiesAreHiddenWithTheirMarkersAndNothingElse) {
    const std::vector<Case> cases = {
        {"-----BEGIN PRIVATE KEY-----\n" + kLine1 + "\n" + kLine2 + "\n-----END PRIVATE KEY-----\nThanks",
         "[secret: private key]\nThanks"},
        // In a string of code or JSON, with the line feeds escaped.
        {R"("private_key": "-----BEGIN PRIVATE KEY-----\n)" + kLine1 + R"(\n-----END PRIVATE KEY-----\n",)",
         R"("private_key": "[secret: private key]\n",)"},
        // An encrypted key's header lines belong to it.
        {"-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\nDEK-Info: AES-128-CBC,3F17F5316E2BA28B\n\n" + kLine1 +
             "\n-----END RSA PRIVATE KEY-----",
         "[secret: private key]"},
        // Cut short of its end marker: the body lines, and the prose after them stays.
        {"-----BEGIN OPENSSH PRIVATE KEY-----\n" + kLine1 + "\n" + kLine2 + "\nThe rest was cut off.",
         "[secret: private key]\nThe rest was cut off."},
        // Two keys, one after the other.
        {"-----BEGIN PRIVATE KEY-----\n" + kLine1 + "\n-----END PRIVATE KEY-----\nand\n-----BEGIN PRIVATE KEY-----\n" +
             kLine1 + "\n-----END PRIVATE KEY-----",
         "[secret: private key]\nand\n[secret: private key]"},
        // Pasted into a sentence, its lines a space apart.
        {"z maila: -----BEGIN PRIVATE KEY----- " + kLine1 + " " + kLine1 + " " + kLine2 + " -----END PRIVATE KEY----- i tyle",
         "z maila: [secret: private key] i tyle"},
    };
    for (const Case& c : cases) EXPECT_EQ(secrets::mask_beside(c.text, secrets::Vault{}, {}), c.shown) << c.text;
    // Laid in paragraphs and breaks as the cache holds a description, read as the scan reads it: a
    // "<br>" or a paragraph's edge is a line feed between the key's lines.
    const std::vector<Case> laid = {
        {"<p>-----BEGIN EC PRIVATE KEY-----<br>" + kLine1 + "<br>" + kLine2 + "</p><p>Reszta w sejfie.</p>",
         "<p>[secret: private key]</p><p>Reszta w sejfie.</p>"},
        // The start in one paragraph, the body and the end in a later one: the paragraph between stays.
        {"<p>header=\"-----BEGIN RSA PRIVATE KEY-----</p><p>Potem wklej resztę klucza:</p><pre>" + kLine1 + "\n" +
             kLine2 + "\n-----END RSA PRIVATE KEY-----\"</pre>",
         "<p>header=\"-----BEGIN RSA PRIVATE KEY-----</p><p>Potem wklej resztę klucza:</p><pre>[secret: private key]\"</pre>"},
    };
    for (const Case& c : laid) EXPECT_EQ(scan_shown::shown(c.text), c.shown) << c.text;
}

TEST(KeyBlocks, MarkersWithoutABodyStay) {
    const std::vector<std::string> texts = {
        "-----BEGIN PRIVATE KEY-----\nThe key is missing from the file.",
        "-----BEGIN PRIVATE KEY-----",
        "Paste it between -----BEGIN RSA PRIVATE KEY----- and -----END RSA PRIVATE KEY----- lines.",
        "-----BEGIN PRIVATE KEY-----\n...\n-----END PRIVATE KEY-----",
        "-----BEGIN PRIVATE KEY-----\n<your key here>\n-----END PRIVATE KEY-----",
        "error: -----END PRIVATE KEY----- not found",
        // Words on the markers' line that are no body's lines.
        "-----BEGIN PRIVATE KEY----- PKCS8 Base64 -----END PRIVATE KEY-----",
        "-----BEGIN PRIVATE KEY----- then the PKCS8 body -----END PRIVATE KEY-----",
    };
    for (const std::string& text : texts) EXPECT_EQ(secrets::mask_beside(text, secrets::Vault{}, {}), text);
}

TEST(KeyBlocks, SpansOfTheMarkersGiven) {
    const std::string text = "a\n-----BEGIN PRIVATE KEY-----\n" + kLine1 + "\n-----END PRIVATE KEY-----\nb";
    const std::size_t begin = text.find("-----BEGIN");
    const std::size_t end = text.find("-----END");
    const std::size_t marker = std::string("-----END PRIVATE KEY-----").size();
    EXPECT_EQ(secrets::key_blocks(text, {{begin, begin + 27}}, {{end, end + marker}}),
              (std::vector<secrets::Span>{{begin, end + marker}}));
    EXPECT_EQ(secrets::key_blocks(text, {}, {{end, end + marker}}),
              (std::vector<secrets::Span>{{text.find(kLine1), end + marker}}));
    EXPECT_TRUE(secrets::key_blocks("", {}, {}).empty());
}

// What logs and code put around every line of a key: time stamps, build steps, comment marks,
// the quotes and "+" of string literals. The key is hidden with them; prose between stays prose.
TEST(KeyBlocks, KeysAsLogsAndCodeCarryThem) {
    const std::string t = "2024-05-01T10:42:01.123Z ";
    const std::vector<Case> cases = {
        {t + "-----BEGIN RSA PRIVATE KEY-----\n" + t + kLine1 + "\n" + t + kLine2 + "\n" + t +
             "-----END RSA PRIVATE KEY-----\n" + t + "done",
         t + "[secret: private key]\n" + t + "done"},
        {"2024-05-01 10:42:01,123 INFO -----BEGIN PRIVATE KEY-----\n2024-05-01 10:42:01,124 INFO " + kLine1 +
             "\n2024-05-01 10:42:01,125 INFO -----END PRIVATE KEY-----",
         "2024-05-01 10:42:01,123 INFO [secret: private key]"},
        {"#6 0.245 -----BEGIN OPENSSH PRIVATE KEY-----\n#6 0.245 " + kLine1 + "\n#6 0.246 " + kLine2 +
             "\n#6 0.246 -----END OPENSSH PRIVATE KEY-----\n#6 DONE 0.3s",
         "#6 0.245 [secret: private key]\n#6 DONE 0.3s"},
        {"2024-05-01T10:42:01.123456789Z stdout F -----BEGIN EC PRIVATE KEY-----\n2024-05-01T10:42:01.123456789Z stdout F " +
             kLine1 + "\n2024-05-01T10:42:01.123456789Z stdout F -----END EC PRIVATE KEY-----",
         "2024-05-01T10:42:01.123456789Z stdout F [secret: private key]"},
        {"10:42:01.123 [main] INFO  c.f.Keys - -----BEGIN PRIVATE KEY-----\n10:42:01.123 [main] INFO  c.f.Keys - " + kLine1 +
             "\n10:42:01.124 [main] INFO  c.f.Keys - -----END PRIVATE KEY-----",
         "10:42:01.123 [main] INFO  c.f.Keys - [secret: private key]"},
        {"Jan  7 10:42:01 srv01 app[812]: -----BEGIN PRIVATE KEY-----\nJan  7 10:42:01 srv01 app[812]: " + kLine1 +
             "\nJan  7 10:42:01 srv01 app[812]: -----END PRIVATE KEY-----",
         "Jan  7 10:42:01 srv01 app[812]: [secret: private key]"},
        // String literals joined with "+" and "\n", or one after another.
        {"String key = \"-----BEGIN PRIVATE KEY-----\\n\" +\n    \"" + kLine1 + "\\n\" +\n    \"" + kLine2 +
             "\\n\" +\n    \"-----END PRIVATE KEY-----\";",
         "String key = \"[secret: private key]\";"},
        {"KEY = (\"-----BEGIN PRIVATE KEY-----\\n\"\n       \"" + kLine1 + "\\n\"\n       \"-----END PRIVATE KEY-----\\n\")",
         "KEY = (\"[secret: private key]\\n\")"},
        {"const key = '-----BEGIN PRIVATE KEY-----\\n' +\n  '" + kLine1 + "\\n' +\n  '-----END PRIVATE KEY-----';",
         "const key = '[secret: private key]';"},
        // Behind comment marks.
        {"/*\n * -----BEGIN RSA PRIVATE KEY-----\n * " + kLine1 + "\n * " + kLine2 + "\n * -----END RSA PRIVATE KEY-----\n */",
         "/*\n * [secret: private key]\n */"},
        {"// -----BEGIN PRIVATE KEY-----\n// " + kLine1 + "\n// -----END PRIVATE KEY-----\nint x;",
         "// [secret: private key]\nint x;"},
        {"# -----BEGIN PRIVATE KEY-----\n# " + kLine1 + "\n# -----END PRIVATE KEY-----", "# [secret: private key]"},
        // Wrapped in base64 once more, on one line or wrapped at 76.
        {"client-key-data: LS0tLS1CRUdJTiBSU0EgUFJJVkFURSBLRVktLS0tLQpNSUlFcEFJQkFBS0NBUUVBMFozVlM1SkpjZHMzeGZu\nuser: admin",
         "client-key-data: [secret: private key]\nuser: admin"},
        {"TLS_KEY_B64=LS0tLS1CRUdJTiBQUklWQVRFIEtFWS0tLS0tCk1JSUV2UUlCQURBTkJna3Foa2lHOXcwQkFRRUZBQVNDQktjd2dn\n"
         "U2pBZ0VBQW9JQkFRQzdhRkRyQno5dkZxVTR5QjB4Mllr",
         "TLS_KEY_B64=[secret: private key]"},
    };
    for (const Case& c : cases) EXPECT_EQ(secrets::mask_beside(c.text, secrets::Vault{}, {}), c.shown) << c.text;
}

TEST(KeyBlocks, LogsAndCodeWithoutAKeyStay) {
    const std::vector<std::string> texts = {
        "2024-05-01T10:42:01Z -----BEGIN PRIVATE KEY----- expected\n2024-05-01T10:42:02Z parse error at line 2",
        "/*\n * Paste the key below:\n * -----BEGIN PRIVATE KEY-----\n * (your key)\n * -----END PRIVATE KEY-----\n */",
        // A certificate and a public key wrapped in base64 are public.
        "certificate-authority-data: LS0tLS1CRUdJTiBDRVJUSUZJQ0FURS0tLS0tCk1JSUMvekNDQWVlZ0F3SUJBZ0lCQURBTkJna3Foa2lHOXcwQkFRc0ZBREFW",
        "PUB=LS0tLS1CRUdJTiBQVUJMSUMgS0VZLS0tLS0KTUlJQklqQU5CZ2txaGtpRzl3MEJBUUVGQUFPQ0FROEFNSUlCQ2dLQ0FRRUE=",
    };
    for (const std::string& text : texts) EXPECT_EQ(secrets::mask_beside(text, secrets::Vault{}, {}), text);
    EXPECT_TRUE(secrets::encoded_key_block("LS0tLS1CRUdJTiBFQyBQUklWQVRFIEtFWS0tLS0t", 0, 40));
    EXPECT_FALSE(secrets::encoded_key_block("LS0tLS1CRUdJTiBDRVJUSUZJQ0FURS0tLS0t", 0, 36));
    EXPECT_FALSE(secrets::encoded_key_block("LS0tLS1CRUdJTi", 0, 14));
}

}  // namespace team_secrets_key_blocks_test
