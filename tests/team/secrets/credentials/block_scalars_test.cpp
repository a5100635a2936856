// YAML block scalars under a credential's key: every line of the block is masked as one value,
// the key and what follows the block shown; blocks of other keys, and prose under a key about a
// credential, stay as written.
#include "team/secrets/credentials/block_scalars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "team/secrets/scan_shown.h"
#include "team/secrets/credentials/matches_both_ways.h"

namespace team_secrets_block_scalars_test {

using Cases = std::vector<std::pair<std::string, std::string>>;  // text, shown

TEST(BlockScalars, EveryLineOfTheBlockIsTheValue) {
    const Cases cases = {
        {"password: |\n    Xk9mPq2Lw7\n    second2Line\nother: x", "password: |\n    [password]\nother: x"},
        {"db:\n  password: >-\n    Xk9mPq2Lw7\n\n    zzTop99\n  user: admin", "db:\n  password: >-\n    [password]\n  user: admin"},
        {"- client_secret: |+\n    s3cr3tPartOne\n- name: x", "- client_secret: |+\n    [secret]\n- name: x"},
        {"<pre>api_token: |-\n  glx7Qm2Zr9Wk4Tb8Vn</pre>", "<pre>api_token: |-\n  [secret]</pre>"},
        {"<pre>password: &gt;-\n  Xk9mPq2Lw7\nport: 80</pre>", "<pre>password: &gt;-\n  [password]\nport: 80</pre>"},
        {"password: &db |\n  Xk9mPq2Lw7\nport: 80", "password: &db |\n  [password]\nport: 80"},
        {"\"token\": |2\n    abc\n    def\nnext: 1", "\"token\": |2\n    [secret]\nnext: 1"},
        // A block's lines that read like keys are still the block's.
        {"password: |\n  user: admin\n  pass: Xk9mPq2Lw7\nport: 80", "password: |\n  [password]\nport: 80"},
        // An anchor's value and its alias stay apart from blocks.
        {"password: &dbpass Abc123xyz\nPOSTGRES_PASSWORD: *dbpass", "password: [password] [password]\nPOSTGRES_PASSWORD: *dbpass"},
        // A block flattened into one line, as a subject carries it: the words up to the next key.
        {"db: password: | Xk9mPq2Lw7 zzTop99qq user: admin", "db: password: | [password] user: admin"},
        {"api_token: |- glx7Qm2Zr9Wk4Tb8Vn url: https://api.firma.pl", "api_token: |- [secret] url: https://api.firma.pl"},
        {"client_secret: >- s3cr3tPartOne s3cr3tPartTwo", "client_secret: >- [secret]"},
        // A bar that is a table's, or words of a sentence after it, are no flattened block.
        {"| password: | hasło użytkownika |", "| password: | hasło użytkownika |"},
        {"password: | hasło użytkownika (wymagane)", "password: | hasło użytkownika (wymagane)"},
        // Keys that hold no credential, or are about one, and a block with no line under its key.
        {"description: |\n    Serwis płatności\nport: 8080", "description: |\n    Serwis płatności\nport: 8080"},
        {"password_policy: >-\n  Minimum 12 znaków\n  i jedna cyfra", "password_policy: >-\n  Minimum 12 znaków\n  i jedna cyfra"},
        {"password: |\nport: 8080", "password: |\nport: 8080"},
        {"key: |\n  Naciśnij dowolny klawisz\nport: 1", "key: |\n  Naciśnij dowolny klawisz\nport: 1"},
        {"| password | |\n| --- | --- |", "| password | |\n| --- | --- |"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(scan_shown::shown(text), shown) << text;
}

TEST(BlockScalars, TheBlockEndsAtTheKeysIndentation) {
    // Keys nested in each other's blocks: the outermost block runs over them to the next line as
    // little indented as its key, and the pass reads on from there.
    std::string nested;
    for (int n = 0; n < 80; ++n) nested += std::string(static_cast<std::size_t>(n % 40), ' ') + "password: |\n";
    const std::size_t second = nested.find("password: |", 12);
    const std::optional<secrets::Span> outer = secrets::block_scalar(nested, 10, 11);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->start, second);
    EXPECT_EQ(nested.substr(outer->end, 13), "\npassword: |\n");
    // However long, the block is masked to its last line.
    std::string long_block = "password: |\n";
    while (long_block.size() < 20000) long_block += "  Xk9mPq2Lw7Xk9mPq2Lw7\n";
    EXPECT_EQ(scan_shown::shown(long_block + "port: 80"), "password: |\n  [password]\nport: 80");
}

TEST(BlockScalars, OneReaderAnswersEveryIndicatorOfALineAsAFreshOneDoes) {
    // Indicators flattened into the words of another's line: the reader that went over the words
    // once answers for each indicator among them what a reader asked first would.
    const std::vector<std::string> texts = {
        "password : > x : > x : > x a|b",
        "password a : &gt; x a : &gt; x token : &gt;- x\nnext: |- y",
        "db: password: | Xk9mPq2Lw7 a: > zzTop99qq user: admin b: | c",
        "password: | x : > y <br> token: > z : | w",
        "password: |- a : >",
        "| password: | hasło | token: > x |",
    };
    for (const std::string& text : texts) {
        secrets::FlattenedBlocks shared(text);
        for (std::size_t at = 0; at < text.size(); ++at) {
            std::size_t end = at;
            if (text.compare(at, 4, "&gt;") == 0) end += 4;
            else if (text[at] == '|' || text[at] == '>') end += 1;
            else continue;
            while (end < text.size() && end - at < 6 && std::string_view("+-123456789").find(text[end]) != std::string_view::npos)
                ++end;
            secrets::FlattenedBlocks fresh(text);
            const std::optional<secrets::Span> alone = fresh.at(at, end);
            const std::optional<secrets::Span> read_on = shared.at(at, end);
            ASSERT_EQ(alone.has_value(), read_on.has_value()) << text << " at " << at;
            if (alone) {
                EXPECT_EQ(text.substr(alone->start, alone->end - alone->start),
                          text.substr(read_on->start, read_on->end - read_on->start))
                    << text << " at " << at;
            }
        }
    }
}

}  // namespace team_secrets_block_scalars_test

TEST(BlockScalars, AKeyAndItsIndicatorAreToldFromTheMatchAsThePatternsGroupsPlaceThem) {
    const std::vector<std::string> texts = {
        "password: |\n  x\nport: 80",
        "\"token\" : |2\n    abc\n'secret':>- x",
        "password: &db |\n  x\nkey: &gt;+ y\nkey2: &gt x\nk: &gt; &a | z",
        "db: password: | Xk9mPq2Lw7 a: > zzTop99qq user: admin b: | c",
        "hasło_użytkownika\t:\t>1- x  ключ: | y",
        "password : > x : > x : > x a|b",
        std::string(70, 'k') + ": | x\n" + std::string(64, 'q') + ": > y &" + std::string(65, 'n') + " | z",
        "a: &name_1-x\t&gt;- w\n- key: |+9\n",
    };
    const secrets::Regex& regex = secrets::block_key_regex();
    const int k = regex.group("k"), v = regex.group("v");
    for (const std::string& text : texts) {
        const std::size_t matches = secrets_testing::matches_both_ways(regex, text, [&](secrets::Span found, const secrets::Match& match) {
            const secrets::BlockKey told = secrets::block_key(text, found);
            EXPECT_EQ(told.key, match.span(text, k)) << text << " at " << found.start;
            EXPECT_EQ(told.indicator, match.span(text, v)) << text << " at " << found.start;
            return std::max(found.end, found.start + 1);
        });
        EXPECT_GT(matches, 0u) << text;
    }
}
