// The compiled patterns as a whole: the rule set's answer, and what happens when the engine fails.
// Failures are injected by starving the engine's memory, so they are the engine's own.
#include "team/secrets/scanner.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_slots.h"
#include "team/secrets/rule_database.h"
#include "team/secrets/scan.h"

namespace team_secrets_scanner_test {

using secrets::Scanner;

// Every set index, each by a text that matches it and no earlier index needs.
const std::string kTexts[] = {
    "",
    "nothing to see here",
    "password: Zima2024 and token:\nabc123xyz",
    "Tel. 601 234 567, PESEL 44051401359, NIP 123-456-32-18, konto 61 1090 1014 0000 0712 1981 2874",
    "https://alice:s3cret@example.com [phone 2] AKIAIOSFODNN7EXAMPLE",
    "-----BEGIN RSA PRIVATE KEY-----\nMIIB\n-----END RSA PRIVATE KEY-----",
    "curl -u alice:s3cret -H 'Authorization: Bearer abc.def' token aB3dE5fG7hI9jK1lM3nO5pQ7rS9tU1vW",
};

const Scanner& without_set() {
    static const Scanner scanner(Scanner::Budget{.pattern = secrets::Regex::kDefaultMemory, .set = 1024});
    return scanner;
}

TEST(Scanner, SetNamesTheMatchingPatterns) {
    const Scanner& scanner = Scanner::get();
    const auto indexes = scanner.set_indexes("password: x, +48 601 234 567, https://a, [phone 1]");
    ASSERT_TRUE(indexes.has_value());
    EXPECT_TRUE((*indexes)[21]);
    EXPECT_TRUE((*indexes)[secrets::kKeyValueIndex]);
    EXPECT_TRUE((*indexes)[secrets::kKeywordIndex]);
    EXPECT_TRUE((*indexes)[secrets::kSchemeIndex]);
    EXPECT_TRUE((*indexes)[secrets::kPlaceholderIndex]);
    EXPECT_FALSE((*indexes)[secrets::kKeyStartIndex]);
    // The key-value entry also stands for a keyword whose value is on the next line.
    EXPECT_TRUE((*scanner.set_indexes("pass =\nx"))[secrets::kKeyValueIndex]);
}

TEST(Scanner, WithoutTheSetEveryPatternIsAskedAndFindsTheSame) {
    const Scanner& fallback = without_set();
    ASSERT_FALSE(fallback.set_ready());
    EXPECT_FALSE(fallback.set_indexes("password: x").has_value());
    for (const std::string& text : kTexts) {
        secrets::Searcher searcher;
        EXPECT_EQ(fallback.indexes(text, searcher), *Scanner::get().set_indexes(text)) << text;
        EXPECT_FALSE(searcher.failed());
        EXPECT_EQ(secrets::scan(text, secrets::Source::Text, {}, fallback),
                  secrets::scan(text, secrets::Source::Text, {}))
            << text;
    }
}

TEST(Scanner, AFailedSearchHidesTheWholeText) {
    // Neither the set nor the patterns compile: nothing can be searched.
    const Scanner broken(Scanner::Budget{.pattern = 1024, .set = 1024});
    const std::vector<secrets::Hit> whole = {{0, 11, 0, "[secret]", std::nullopt}};
    EXPECT_EQ(secrets::scan("hello world", secrets::Source::Text, {}, broken), whole);
    EXPECT_EQ(secrets::scan("hello world", secrets::Source::Link, {.before = true}, broken), whole);
    EXPECT_TRUE(secrets::scan("", secrets::Source::Text, {}, broken).empty());
}

TEST(Scanner, ASetAnswerOfNoMatchNeedsNoPattern) {
    // The set works but no single pattern does: a text the set clears is shown, any other hidden.
    const Scanner patterns_broken(Scanner::Budget{.pattern = 1024, .set = Scanner::Budget{}.set});
    ASSERT_TRUE(patterns_broken.set_ready());
    EXPECT_TRUE(secrets::scan("hello world", secrets::Source::Text, {}, patterns_broken).empty());
    const std::string text = "hello\npassword: Zima2024";
    EXPECT_EQ(secrets::scan(text, secrets::Source::Text, {}, patterns_broken),
              (std::vector<secrets::Hit>{{0, text.size(), 0, "[secret]", std::nullopt}}));
}

TEST(Scanner, TheProgramReadsWithTheDatabaseItsBuildMade) {
    EXPECT_EQ(secrets::rule_set_patterns().size(), secrets::kSetSize);
    EXPECT_TRUE(secrets::made_from(secrets::built_rule_database(), secrets::rule_set_patterns()));
    EXPECT_EQ(Scanner::get().engine(), secrets::RuleEngine::Database);
    EXPECT_EQ(without_set().engine(), secrets::RuleEngine::Patterns);
}

TEST(Scanner, WithoutADatabaseFitForItsPatternsTheSetReads) {
    // None, one made from other patterns (a stale build), one cut short: never "no match".
    const core::Result<std::string> other = secrets::make_rule_database(std::vector<std::string>{"abc"});
    ASSERT_TRUE(other.ok());
    std::string cut(secrets::built_rule_database());
    cut.resize(cut.size() / 2);
    for (const std::string& database : {std::string(), *other, cut}) {
        const Scanner scanner(Scanner::Budget{}, database);
        EXPECT_EQ(scanner.engine(), secrets::RuleEngine::Set);
        for (const std::string& text : kTexts) {
            EXPECT_EQ(scanner.set_indexes(text), Scanner::get().set_indexes(text)) << text;
            EXPECT_EQ(secrets::scan(text, secrets::Source::Text, {}, scanner), secrets::scan(text, secrets::Source::Text, {}))
                << text;
        }
    }
}

TEST(Scanner, AProgramWhoseDatabaseIsRefusedSaysSoOnceAndStillFindsSecrets) {
    // Its stderr alone, then its stdout after it, so the two cannot interleave.
    const std::string command = "'" + std::string(VX_HELPER_STALE_DATABASE) + "' 2>&1 >/dev/null; '" +
                                std::string(VX_HELPER_STALE_DATABASE) + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    EXPECT_EQ(pclose(pipe), 0) << out;
    EXPECT_EQ(out,
              "vx-mcp: the secret scanner's rule database is not used (it was made from other patterns), so texts are "
              "read with the slower RE2 set\n"
              "1\n");
}

// Texts of random pieces: the patterns' prefixes, labels and keywords in any case, letters whose
// case folds across scripts ("ſ" is an "s", "K" a "k"), numbers in groups, markup, random runs.
class RandomTexts {
public:
    explicit RandomTexts(std::uint64_t seed) : state_(seed) {}

    std::string next() {
        static const std::vector<std::string> kPieces = {
            "password", "PASSWORD: ", "pa\u017Fsword=", "Has\u0142o: ", "HAS\u0141O", "to\u212Aen=", "secret:", "api key ",
            "client_secret", "pwd", "ghp_", "github_pat_", "sk-ant-", "sk-proj-", "AKIA", "xoxb-", "eyJ", ".eyJ", "glpat-",
            "AIza", "npm_", "sk_live_", "SG.", "hf_", "dop_v1_", "shpat_", "ATATT3", "AccountKey=", "bot", "/bot",
            "-----BEGIN RSA PRIVATE KEY-----", "PuTTY-User-Key-File-2:", "https://", "ftp://u:", "@", "[phone 1]",
            "[secret: x]", "tel. ", "+48 ", "0048", "(22) ", "nip ", "PL", "-p", "-u ", "--password ", "--user=", "mysql ",
            "sshpass -p ", "SSHPASS=", "hooks.slack.com/services/", "klucz API ", "token api ", "Authorization: Bearer ",
            "authorization: basic ", "x-api-key: ", "curl -u ", "601 234 567", "601-234-567", "44051401359", "123-456-32-18",
            "61 1090 1014 0000 0712 1981 2874", "PL61109010140000071219812874", "4111 1111 1111 1111", "12/27", "PIN do alarmu: ",
            "kod dost\u0119pu ", "login: ", "DB_PASSWORD=", "set -x PASS ", "EXEC sp_addlogin ", "client.login(\"", "<td>",
            "</td>", "<password>", "</password>", "| ", "\n", "\r\n", " ", " ", "\t", ":", "=", "\"", "'", "_", "-", ".", "/",
            "\u0105", "\u017B", "\u20AC", "\u00A0", "\u2010"};
        static constexpr std::string_view kAlphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=_-";
        std::string text;
        for (std::size_t piece = 0, pieces = 1 + below(40); piece < pieces; ++piece) {
            if (below(3) == 0) {
                for (std::size_t i = 0, length = 1 + below(48); i < length; ++i) text += kAlphabet[below(kAlphabet.size())];
            } else {
                text += kPieces[below(kPieces.size())];
            }
        }
        if (below(10) == 0) text.insert(below(text.size() + 1), "\xFF");
        return text;
    }

private:
    std::size_t below(std::size_t bound) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::size_t>(state_ % bound);
    }
    std::uint64_t state_;
};

TEST(Scanner, TheDatabaseFindsWhatEveryPatternFinds) {
    // The database's expressions only ever match more than their patterns, and what they name is
    // confirmed: the rule set's answer is every pattern's own, and a scan finds what it finds
    // with the set's automaton.
    const Scanner set_only(Scanner::Budget{}, "");
    RandomTexts texts(20260314);
    for (int n = 0; n < 400; ++n) {
        const std::string text = texts.next();
        secrets::Searcher searcher;
        const secrets::Indexes each = without_set().indexes(text, searcher);
        const std::optional<secrets::Indexes> read = Scanner::get().set_indexes(text);
        // Ill-formed UTF-8 is not the database's to read: then every pattern is asked.
        ASSERT_EQ(read.has_value(), utf8::well_formed(text)) << text;
        secrets::Searcher own;
        EXPECT_EQ(read ? *read : Scanner::get().indexes(text, own), each) << text;
        EXPECT_EQ(secrets::scan(text, secrets::Source::Text, {}), secrets::scan(text, secrets::Source::Text, {}, set_only))
            << text;
    }
}

TEST(Scanner, TheRuleSetNamesEverySlotThePatternFinds) {
    // A slot's opener, one for each of the pattern's alternatives; the rule set's pass decides
    // whether the slots are read at all, so it may never miss one, at a text's edges ("^", "$",
    // the end of the text), in capitals, or in the blocks a cached description holds.
    const std::string kOpeners[] = {
        "user: admin pass: ", "id/pw: admin / ", "U: admin P: ", "$6$saltsalt$abcdefghijklmnopqrstuv",
        "$2b$12$" + std::string(53, 'a'), "$P$" + std::string(31, 'b'), "$argon2id$v=19$m=65536,t=3,p=4$c29tZXNhbHQ$abcdefghijklmnopqrstuv",
        "{SSHA}abcdefghijklmnopqrst", "tacacs-server key ", "radius-server host 10.0.0.1 key ", "isakmp key ",
        "snmp-server community ", "set psksecret ", "plain-text-password-value ", "pre-shared-key ascii-text ", "wpa_passphrase ",
        "wpa-psk ", "snmp community: ", "psk = ", R"("name": "DB_PASSWORD", "value": )", "<name>db.password</name><value>",
        "<key>password</key><string>", R"(<setting name="Password"><value>)", "ParameterKey=DbPassword,ParameterValue=",
        R"(\"password\": \")", R"(~ password = "old" -> ")", R"(password: "" => "new")", "echo -n admin:secret | base64",
        "select login, password from users ", "select * from users where password", R"(proxy_set_header Authorization "Basic )",
        "fastcgi_param ", "SET PASSWORD FOR bob = ", "remember_me=", "wordpress_logged_in_0a1b=", "Logowanie: ", "DEV: ",
        "STAGING\n", "user admin pass ", "admin:", "logging in as support with ", "password={", "pw do VPN - ", "pass do vpn",
        "kod do sejfu: ", "safe code: ", "login,pass", "kind: Secret", "Test accounts", "dane dostępowe"};
    const auto capitals = [](std::string text) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return text;
    };
    const auto placed = [](const std::string& opener) {
        return std::vector<std::string>{opener,
                                        opener + " x",
                                        "x " + opener,
                                        "first line\n" + opener,
                                        opener + "\nnext line",
                                        "<p>" + opener + "</p>",
                                        "<pre>" + opener + "</pre>",
                                        "<p>a<br>" + opener + "<br>b</p>",
                                        "<ul><li>" + opener + "</li></ul>"};
    };
    for (const std::string& opener : kOpeners) {
        secrets::Searcher searcher;
        EXPECT_TRUE(searcher.contains(secrets::slot_regex(), opener)) << opener;
        for (const std::string& written : {opener, capitals(opener)}) {
            for (const std::string& text : placed(written)) {
                const std::optional<secrets::Indexes> read = Scanner::get().set_indexes(text);
                ASSERT_TRUE(read.has_value()) << text;
                EXPECT_EQ((*read)[secrets::kSlotIndex], searcher.contains(secrets::slot_regex(), text)) << text;
            }
        }
    }
}

}  // namespace
