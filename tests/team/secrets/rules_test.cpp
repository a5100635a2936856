// Each rule row with a real-shaped value and a near miss, seen through the scanner: the row's hit
// covers exactly the value, and the near miss gives that row no hit. The values are made up in
// the published shapes; none is a live credential.
#include "team/secrets/rules.h"

#include <gtest/gtest.h>

#include <string>

#include "team/secrets/scan.h"
#include "team/secrets/scanner.h"

namespace team_secrets_rules_test {

struct Case {
    std::size_t row;
    std::string text;
    std::string value;  // what the row's hit covers; empty: the row must not hit
};

std::string covered(std::size_t row, const std::string& text) {
    for (const secrets::Hit& hit : secrets::scan(text, secrets::Source::Text, {}))
        if (hit.order == row + 1) return text.substr(hit.start, hit.end - hit.start);
    return "";
}

TEST(Rules, EveryPatternCompilesAndTheSetIsReady) {
    const secrets::Scanner& scanner = secrets::Scanner::get();
    for (std::size_t row = 0; row < secrets::kRules.size(); ++row)
        EXPECT_TRUE(scanner.rule(row).ok()) << row << ": " << scanner.rule(row).engine().error();
    for (const secrets::Regex* regex :
         {&scanner.key_value, &scanner.key_value_link, &scanner.keyword_line, &scanner.line_value,
          &scanner.line_value_link, &scanner.keyword, &scanner.long_token, &scanner.url, &scanner.scheme,
          &scanner.key_start, &scanner.key_end, &scanner.data_uri, &scanner.placeholder, &scanner.numbered,
          &scanner.nine_digits, &scanner.nip_shaped})
        EXPECT_TRUE(regex->ok()) << regex->engine().pattern() << ": " << regex->engine().error();
    EXPECT_TRUE(scanner.set_ready());
}

TEST(Rules, CredentialRowsTakeRealShapesAndLeaveNearMisses) {
    const std::string anthropic = "sk-ant-api03-" + std::string("Xk2_pQ9-vL4mZ8rT1wYb6NcH3sJd7FgA0eUi5oKq");
    const std::string github = "ghp_" + std::string("A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8");
    const Case cases[] = {
        {0, "key " + anthropic + " end", anthropic},
        {0, "key sk-ant-api03-short end", ""},
        {0, "xsk-ant-api03-Xk2pQ9vL4mZ8rT1wYb6NcH3sJd", ""},  // no word boundary before
        {1, "OPENAI=sk-proj-Ab3dEf6hIj9kLm2nOp5qRs8tUv", "sk-proj-Ab3dEf6hIj9kLm2nOp5qRs8tUv"},
        {1, "use sk-Ab3dEf6hIj9kLm2nOp5qRs8tUvWx now", "sk-Ab3dEf6hIj9kLm2nOp5qRs8tUvWx"},
        {1, "use sk-AbcdEfghIjklMnopQrstUvwxYz now", ""},  // no digit: a slug, not a key
        {2, "token " + github, github},
        {2, "ghp_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r", ""},  // 35 characters
        {2, "github_pat_11ABCDEFG0abcdefghijklmn_XYZ", "github_pat_11ABCDEFG0abcdefghijklmn_XYZ"},
        {2, "ghx_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8", ""},
        {3, "glpat-Ab1Cd2Ef3Gh4Ij5Kl6Mn", "glpat-Ab1Cd2Ef3Gh4Ij5Kl6Mn"},
        {3, "glpat-Ab1Cd2Ef3Gh4Ij5Kl6M", ""},
        {4, "xoxb-1234567890-1234567890123-AbCdEfGhIjKl", "xoxb-1234567890-1234567890123-AbCdEfGhIjKl"},
        {4, "xoxz-1234567890-1234567890123", ""},
        {4, "xoxp-12345678", ""},
        {5, "AKIAIOSFODNN7EXAMPLE", "AKIAIOSFODNN7EXAMPLE"},
        {5, "ASIAY34FZKBOKMUTVV7A,", "ASIAY34FZKBOKMUTVV7A"},
        {5, "AKIAIOSFODNN7EXAMPLEX", ""},  // no boundary after 16
        {5, "AKIAIOSFODNN7EXAMPL", ""},
        {6, "AIzaSyA1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6q", "AIzaSyA1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6q"},
        {6, "AIzaSyA1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p", ""},
        {7, "npm_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8", "npm_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8"},
        {7, "npm_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r", ""},
        {8, "sk_live_51Hq8YzA1b2C3d4E5f6G7h8I9", "sk_live_51Hq8YzA1b2C3d4E5f6G7h8I9"},
        {8, "rk_live_51Hq8YzA1b2C3d4E5f6G7h8I9", "rk_live_51Hq8YzA1b2C3d4E5f6G7h8I9"},
        {8, "sk_test_51Hq8YzA1b2C3d4E5f6G7h8I9", ""},
        {9, "jwt eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.c2lnbmF0dXJl-_x end",
         "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.c2lnbmF0dXJl-_x"},
        {9, "eyJhbGciOiJIUzI1NiJ9.eyJzd.sig", ""},  // second part too short
        {10, "Authorization: Bearer abc.DEF-123_~+/=", "abc.DEF-123_~+/="},
        {10, R"("authorization"= 'token a1b2c3)", "a1b2c3"},
        {10, "Authorization: Bearerabc", ""},
        {11, "Authorization: Basic dXNlcjpwYXNz", "dXNlcjpwYXNz"},
        {11, "Authorization: Basics dXNlcjpwYXNz", ""},
        {12, "X-Api-Key: 0123abc;", "0123abc"},
        {12, "x-redmine-api-key:\tZq9,x", "Zq9"},
        {12, "X-Api-Key 0123abc", ""},
        {13, "api key 0123456789abcdef0123456789ABCDEF01234567", "0123456789abcdef0123456789ABCDEF01234567"},
        {13, "access key 0123456789abcdef0123456789abcdef0123456", ""},  // 39 digits
        {14, "curl -u alice:s3cret https://x", "alice:s3cret"},
        {14, "curl --user='alice:s3 cret' x", "alice:s3 cret"},
        {14, "-u 1000:1000", ""},
        {14, "curl -u alice https://x", ""},
        {14, "curl -u bob:bob x", ""},
        {14, "curl-u alice:s3cret", ""},  // the option must stand apart
        {15, "mysql --password hunter2", "hunter2"},
        {15, "mysql -p -pwd \"two words\"", "two words"},
        {15, "mysql --password=hunter2", ""},  // "=" belongs to the key-value pass
    };
    for (const Case& c : cases) EXPECT_EQ(covered(c.row, c.text), c.value) << "row " << c.row << ": " << c.text;
}

TEST(Rules, PersonalNumberRowsTakeValidNumbersAndLeaveNearMisses) {
    const Case cases[] = {
        {16, "konto 61 1090 1014 0000 0712 1981 2874.", "61 1090 1014 0000 0712 1981 2874"},
        {16, "konto 61109010140000071219812874", "61109010140000071219812874"},
        {16, "konto 61 1090 1014 0000 0712 1981 2875", ""},     // checksum one off
        {16, "a-61 1090 1014 0000 0712 1981 2874", "61 1090 1014 0000 0712 1981 2874"},
        {16, "1 61 1090 1014 0000 0712 1981 2874", ""},          // digit and space before
        {17, "IBAN DE89 3704 0044 0532 0130 00", "DE89 3704 0044 0532 0130 00"},
        {17, "GB82WEST12345698765432", "GB82WEST12345698765432"},
        {17, "PL61109010140000071219812874", "PL61109010140000071219812874"},
        {17, "DE89370400440532013001", ""},
        {18, "karta 4111 1111 1111 1111", "4111 1111 1111 1111"},
        {18, "karta 4111-1111-1111-1111", "4111-1111-1111-1111"},
        {18, "amex 3782 822463 10005", "3782 822463 10005"},
        {18, "5555555555554444", "5555555555554444"},
        {18, "4111111111111112", ""},
        {18, "9111111111111110", ""},
        {18, "x4111111111111111", ""},
        {18, "4111 1111 1111 1111-5", ""},
        {19, "PESEL 44051401359", "44051401359"},
        {19, "PESEL 44051401358", ""},
        {19, "PESEL 00023001239", ""},
        {20, "NIP: 123-456-32-18", "123-456-32-18"},
        {20, "nip PL 1234563218", "1234563218"},
        {20, "NIP 123-45-63-218", "123-45-63-218"},
        {20, "NIP: 123-456-32-19", ""},
        {20, "NIP: 1000000160", ""},
        {21, "+48 601 234 567", "+48 601 234 567"},
        {21, "0048-601-234-567", "0048-601-234-567"},
        {21, "+48 (22) 123 45 67", "+48 (22) 123 45 67"},
        {21, "+48\u2013" "601\u2013" "234\u2013" "567", "+48\u2013" "601\u2013" "234\u2013" "567"},  // en dashes
        {21, "+48 601 234 5678", ""},
        {21, "+48 601 234 567 8", ""},
        {22, "call +1 415 555 2671 now", "+1 415 555 2671"},
        {22, "+44 (20) 7946 0958", "+44 (20) 7946 0958"},
        {22, "+1 415 55", ""},
        {22, "a+1 415 555 2671", ""},
        {23, "601 234 567", "601 234 567"},
        {23, "601-234-567", "601-234-567"},
        {23, "1 601 234 567", ""},
        {23, "601 234 5678", ""},
        {24, "(22) 123 45 67", "(22) 123 45 67"},
        {24, "(22)123-45-67", "(22)123-45-67"},
        {24, "(22) 123 45 678", ""},
        {25, "tel. 601234567", "601234567"},
        {25, "telefon: 601234567", "601234567"},
        {25, "Komórka 601234567", "601234567"},
        {25, "pod numerem 601234567", "601234567"},
        {25, "telefon: 6012345678", ""},  // ten digits: the boundary fails
        {25, "hotel 601234567", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(covered(c.row, c.text), c.value) << "row " << c.row << ": " << c.text;
}

}  // namespace
