// The instructions text: whole texts for a spread of inputs against golden files, and the one
// thing each input changes.
#include "team/mcp/instructions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/golden.h"

namespace team_mcp_instructions_test {

using mcp::InstructionsInput;
using mcp::ServerWords;

// Pins the text that `mcp::instructions` builds from an `InstructionsInput`. The first test
// compares whole texts with golden files; the others vary the input a little and look for the
// phrases it should change, so a failure there points at one rule. Those tests name only the
// fields they need and rely on the struct's defaults for the rest, such as the comment clause
// being on and the language being English. A change of wording can therefore need both a new
// golden file and new phrases here.
struct GoldenCase {
    std::string file;
    InstructionsInput input;
};

TEST(Instructions, WholeTextsMatchGoldenFiles) {
    // The inputs are positional, and the two neighbouring booleans are pseudonyms, then the
    // comment clause; swapping them would still compile. Each file name spells out its row:
    // "panel-names-nocomment-pl" is "Da Deru", false, false, Polish. "Claude Code" counts as an
    // agent, like any name other than the panel's.
    const std::vector<GoldenCase> cases = {
        {"redmine-agent-pseudonyms-comment-en", {ServerWords::redmine(), "agent", true, true, lang::Lang::En}},
        {"easy8-panel-names-nocomment-pl", {ServerWords::easy8(), "Da Deru", false, false, lang::Lang::Pl}},
        {"easy8-agent-pseudonyms-comment-pl", {ServerWords::easy8(), "Claude Code", true, true, lang::Lang::Pl}},
        {"redmine-panel-names-comment-en", {ServerWords::redmine(), "Da Deru", false, true, lang::Lang::En}},
        {"easy8-agent-pseudonyms-nocomment-en", {ServerWords::easy8(), "agent", true, false, lang::Lang::En}},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.file);
        golden::check("instructions/" + c.file + ".txt", mcp::instructions(c.input));
    }
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

TEST(Instructions, ServerKindWordsFillEveryPlace) {
    const std::string easy8 = mcp::instructions({.words = ServerWords::easy8(), .client = "agent"});
    EXPECT_TRUE(easy8.starts_with("Read-only view of the user's Easy8 (Easy Redmine) work"));
    EXPECT_TRUE(contains(easy8, "Nothing here changes Easy8."));
    // The article has to change with the name: "an Easy8 ticket" but "a Redmine ticket".
    EXPECT_TRUE(contains(easy8, "tied to an Easy8 ticket"));
    EXPECT_TRUE(contains(easy8, "When you list Easy8 tickets"));
    // The search is for "Redmine work" because plain "Redmine" does occur in the Easy8 text, in
    // "(Easy Redmine) work", where the bracket keeps this phrase from matching.
    EXPECT_FALSE(contains(easy8, "Redmine work"));

    const std::string redmine = mcp::instructions({.words = ServerWords::redmine(), .client = "agent"});
    EXPECT_TRUE(redmine.starts_with("Read-only view of the user's Redmine work"));
    EXPECT_TRUE(contains(redmine, "Nothing here changes Redmine."));
    EXPECT_TRUE(contains(redmine, "tied to a Redmine ticket"));
    EXPECT_FALSE(contains(redmine, "Easy8"));
}

TEST(Instructions, LogCommentSwitchDropsOnlyTheClause) {
    InstructionsInput input{.words = ServerWords::redmine(), .client = "agent"};
    const std::string with = mcp::instructions(input);
    input.log_comment = false;
    const std::string without = mcp::instructions(input);
    EXPECT_TRUE(contains(with, "with the hours spent and a one-line comment saying what was done. Before"));
    EXPECT_TRUE(contains(without, "with the hours spent. Before"));
    // The length difference must be exactly the 44 bytes of the clause with its leading space, so
    // nothing else in the text may grow or shrink. Were the second text longer, the unsigned
    // subtraction would wrap to a huge number and still fail.
    EXPECT_EQ(with.size() - without.size(), std::string_view(" and a one-line comment saying what was done").size());
}

TEST(Instructions, LinkRuleFollowsTheExactPanelName) {
    struct Case {
        std::string client;
        bool panel;
    };
    // The name is compared as given, so a trailing space or lower case makes it an ordinary
    // client. Trimming has to happen earlier, when `initialize` takes the name from the request.
    for (const Case& c : std::vector<Case>{{"Da Deru", true}, {"da deru", false}, {"Da Deru ", false}, {"agent", false}, {"", false}}) {
        SCOPED_TRACE(c.client);
        const std::string text = mcp::instructions({.words = ServerWords::easy8(), .client = c.client});
        EXPECT_EQ(contains(text, "in this panel each #<id> opens that ticket inside Velmora"), c.panel);
        EXPECT_EQ(contains(text, "(vezizu://issues/<id>)"), !c.panel);
    }
}

// The pseudonym passage sits between the main text and the language sentence. Each phrase spans a
// join, which checks that one space separates the parts both with the passage and without it.
TEST(Instructions, FullLevelEndsWithMainTextSpaceAndLanguage) {
    const std::string named = mcp::instructions({.words = ServerWords::easy8(), .client = "agent", .pseudonyms = false});
    const std::string masked = mcp::instructions({.words = ServerWords::easy8(), .client = "agent", .pseudonyms = true});
    EXPECT_FALSE(contains(named, "Person-<number> tokens"));
    EXPECT_TRUE(contains(named, "do not invent one. The user reads Velmora in English:"));
    EXPECT_TRUE(contains(masked, "do not invent one. People appear as Person-<number> tokens;"));
    EXPECT_TRUE(contains(masked, "if that is short. The user reads Velmora in English:"));
}

TEST(Instructions, LanguageSentenceIsTheLastSentence) {
    const std::string polish = mcp::instructions({.words = ServerWords::easy8(), .client = "agent", .lang = lang::Lang::Pl});
    const std::string english = mcp::instructions({.words = ServerWords::easy8(), .client = "agent", .lang = lang::Lang::En});
    // The ending is the same for both languages; only the language named before it differs.
    // `ends_with` also rules out a trailing newline or any later sentence.
    const std::string_view tail = " because teammates read the cards. Answer the user in the language of their question.";
    EXPECT_TRUE(polish.ends_with(std::string("write comment, text, note and why in Polish,") + std::string(tail)));
    EXPECT_TRUE(english.ends_with(std::string("write comment, text, note and why in English,") + std::string(tail)));
}

}  // namespace
