// The compiled patterns as a whole: the rule set's answer, and what happens when the engine fails.
// Failures are injected by starving the engine's memory, so they are the engine's own.
#include "team/secrets/scanner.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
