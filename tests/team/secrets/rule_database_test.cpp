// The rule database on small pattern lists made here (a few patterns compile in milliseconds):
// what its expressions leave out, which patterns it names for a text, and which bytes it refuses
// to load. The build's own database is tested through the scanner (scanner_test.cpp).
#include "team/secrets/rule_database.h"

#include <gtest/gtest.h>
#include <hs/hs.h>

#include <optional>
#include <string>
#include <vector>

namespace team_secrets_rule_database_test {

using secrets::RuleDatabase;

constexpr std::int64_t kRoom = std::int64_t{32} << 20;

std::string made(const std::vector<std::string>& patterns) {
    const core::Result<std::string> bytes = secrets::make_rule_database(patterns);
    EXPECT_TRUE(bytes.ok()) << bytes.error().message;
    return bytes.ok() ? *bytes : std::string();
}

TEST(RuleDatabase, ExpressionsLeaveOutWhatOnlyNarrowsWhereTheyMatch) {
    struct Case {
        std::string pattern;
        std::string expression;
    };
    const std::vector<Case> cases = {
        {R"(\bsk-[a-z]{20,}\b)", R"(sk-)"},
        {R"((?m)(?:^|[ \t])-u$)", R"((?m)(?:|[ \t])-u)"},
        {R"(\Aa\Bb\z)", R"(ab)"},
        // Escaped, or inside a class, they are characters.
        {R"(\^\$\\b[$^\b])", R"(\^\$\\b[$^\b])"},
        {R"([^]^$]^[]$]$)", R"([^]^$][]$])"},
        {R"([[:alpha:]^]$[^\pL\x{2010}])", R"([[:alpha:]^][^\pL\x{2010}])"},
        {R"(\x{2010}(?P<v>[0-9]{3})(?i:ł)\p{Greek})", R"(\x{2010}(?P<v>[0-9]{3,})(?i:ł)\p{Greek})"},
        // Repeats keep their least counts only; braces that count nothing stay.
        {R"((?:[ \t]+x{1,24}){1,5}y{0,40}?z{3}{,3}a{b}[c{2}])", R"((?:[ \t]+x{1,}){1,}y{0,}?z{3,}{,3}a{b}[c{2}])"},
        // What an end may leave out, it leaves out: a text that holds a match of the pattern holds
        // one of the shorter form, and no run of one class is followed to the text's end.
        {R"(\b(?:glrt|gldt)-[A-Za-z0-9_\-]{20,}(?:\.[0-9A-Za-z]{2}\.[0-9A-Za-z_\-]{1,20})?)", R"((?:glrt|gldt)-)"},
        {R"(ghp_[A-Za-z0-9]+)", R"(ghp_)"},
        {R"(AKIA[0-9A-Z]{16})", R"(AKIA)"},
        {R"(x\d{3,}\.?)", R"(x)"},
        {R"(key=(?P<v>[^&\s]{8,}?)(?:&|$)*x?)", R"(key=(?P<v>[^&\s]{8,}?))"},
        {R"(a[^)]{2,}b*c?)", R"(a)"},
        {R"(\(x\)[ ]{0,3}y{2,5}?)", R"(\(x\))"},
        {R"(hasło)", R"(hasło)"},
        // An outer alternative, a group, or a lone item is left as it is.
        {R"(ab+|cd+)", R"(ab+|cd+)"},
        {R"(a(?:bc){2,})", R"(a(?:bc){2,})"},
        {R"([a-z]{3,})", R"([a-z]{3,})"},
    };
    for (const Case& c : cases) EXPECT_EQ(secrets::database_expression(c.pattern), c.expression) << c.pattern;
}

TEST(RuleDatabase, NamesThePatternsThatMayMatch) {
    const std::vector<std::string> patterns = {R"(\bghp_[A-Za-z0-9]{6,})", "(?i)hasło", R"((?m)^-u\b)", "[0-9]{3}"};
    const auto loaded = RuleDatabase::load(made(patterns), patterns, kRoom);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    const std::unique_ptr<const RuleDatabase>& database = *loaded;
    struct Case {
        std::string text;
        std::vector<std::size_t> candidates;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"nothing here", {}},
        {"token ghp_aB3dE5fG and HASŁO 12", {0, 1}},
        {"HasŁo", {1}},
        // Without its assertions an expression may name a pattern that does not match: the
        // pattern itself decides.
        {"xghp_aB3dE5fG a-u 1234", {0, 2, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(database->candidates(c.text), c.candidates) << c.text;
    // Ill-formed UTF-8 is not read at all: the caller asks the patterns instead.
    EXPECT_EQ(database->candidates("ghp_aB3dE5fG \xFF"), std::nullopt);
}

TEST(RuleDatabase, APatternItCannotHoldIsNamedForEveryText) {
    // Hyperscan reads characters and has no "\C" (any byte), not even approximated; lookahead it
    // holds only as an approximation.
    const std::vector<std::string> patterns = {"abc", R"(x\Cy)", "k(?=m)"};
    const auto loaded = RuleDatabase::load(made(patterns), patterns, kRoom);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    const std::unique_ptr<const RuleDatabase>& database = *loaded;
    EXPECT_EQ(database->candidates("nothing"), (std::vector<std::size_t>{1}));
    EXPECT_EQ(database->candidates("abc km"), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(RuleDatabase, LoadsOnlyWhatWasMadeFromThePatterns) {
    const std::vector<std::string> patterns = {"abc", "[0-9]{3}"};
    const std::string bytes = made(patterns);
    EXPECT_TRUE(secrets::made_from(bytes, patterns));
    EXPECT_TRUE(RuleDatabase::load(bytes, patterns, kRoom).ok());
    struct Case {
        std::string what;
        std::string bytes;
        std::vector<std::string> patterns;
        std::int64_t memory;
        std::string why;  // what the refusal says
    };
    std::string flipped = bytes;
    flipped[flipped.size() / 2] ^= 0x55;
    // The same database as another version of the engine would have made it.
    std::string other_engine = bytes;
    const std::size_t version = other_engine.find(hs_version());
    ASSERT_NE(version, std::string::npos);
    other_engine[version] = other_engine[version] == '9' ? '8' : '9';
    const std::vector<Case> cases = {
        {"no database", "", patterns, kRoom, "the program holds none"},
        {"other patterns", bytes, {"abc", "[0-9]{4}"}, kRoom, "made from other patterns"},
        {"patterns in another order", bytes, {"[0-9]{3}", "abc"}, kRoom, "made from other patterns"},
        {"one pattern more", bytes, {"abc", "[0-9]{3}", "x"}, kRoom, "made from other patterns"},
        {"another engine", other_engine, patterns, kRoom,
         "made by Hyperscan " + other_engine.substr(version, std::string_view(hs_version()).size()) +
             ", and this program reads with " + hs_version()},
        {"the header alone", bytes.substr(0, 40), patterns, kRoom, "not a rule database"},
        {"cut short", bytes.substr(0, bytes.size() - 10), patterns, kRoom, "Hyperscan cannot read it"},
        {"a byte changed", flipped, patterns, kRoom, "Hyperscan cannot read it"},
        {"no room for it", bytes, patterns, 16, "more than the 16 allowed"},
    };
    for (const Case& c : cases) {
        const auto loaded = RuleDatabase::load(c.bytes, c.patterns, c.memory);
        ASSERT_FALSE(loaded.ok()) << c.what;
        EXPECT_NE(loaded.error().message.find(c.why), std::string::npos) << c.what << ": " << loaded.error().message;
    }
    // The same expressions are the same database: a pattern differing only by assertions.
    EXPECT_TRUE(secrets::made_from(bytes, std::vector<std::string>{R"(\babc\b)", "^[0-9]{3}$"}));
    EXPECT_FALSE(secrets::made_from(bytes, std::vector<std::string>{"abc"}));
}

}  // namespace team_secrets_rule_database_test
