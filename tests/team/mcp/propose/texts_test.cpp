// The free-text checks: what is trimmed, how characters are counted, and which refusal wins; then
// through the request handler, what a limit counts.
#include "team/mcp/propose/texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "team/mcp/tools/proposing.h"

namespace team_mcp_propose_texts_test {

// Repeats bytes, not characters: 2000 times "ł" is 4000 bytes in UTF-8, which is what makes the
// counting cases meaningful.
std::string repeat(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// One table serves both tests. With no kept text and no refusal, the value counts as absent: the
// optional check accepts it and the required one does not.
struct Case {
    std::string label;
    std::optional<std::string> value;
    std::uint64_t limit;
    std::optional<std::string> kept;  // what optional yields when it accepts
    std::string refusal;              // optional's refusal, empty when it accepts
};

const std::vector<Case>& cases() {
    // Trimming comes first and counting second, so padded "abcde" fits a limit of 5. A flag is two
    // code points and fails at 1, while a single emoji passes. The zero-width space and the
    // byte-order mark are not white space in Unicode, so they stay and count: one on each side of
    // x makes 3.
    static const std::vector<Case> all = {
        {"no value", std::nullopt, 10, std::nullopt, ""},
        {"empty", "", 10, std::nullopt, ""},
        {"white space only", " \t\r\n\v\f", 10, std::nullopt, ""},
        {"Unicode white space only", "\u00a0\u3000\u2028\u0085\u1680\u205f", 10, std::nullopt, ""},
        {"plain", "abc", 10, "abc", ""},
        {"inner space kept", "  a  b  ", 10, "a  b", ""},
        {"exactly the limit", "abcde", 5, "abcde", ""},
        {"one over the limit", "abcdef", 5, std::nullopt, "why must be at most 5 characters"},
        {"ends trimmed before counting", " \u00a0abcde\u00a0 ", 5, "abcde", ""},
        {"Polish letters count once", repeat("ł", 2000), 2000, repeat("ł", 2000), ""},
        {"Polish letters over", repeat("ł", 2001), 2000, std::nullopt, "why must be at most 2000 characters"},
        {"a flag is two scalar values", "\U0001F1F5\U0001F1F1", 1, std::nullopt, "why must be at most 1 characters"},
        {"an emoji is one", "\U0001F600", 1, "\U0001F600", ""},
        {"zero-width space stays", "\u200bx\u200b", 3, "\u200bx\u200b", ""},
        {"byte-order mark stays", "\ufeffx", 2, "\ufeffx", ""},
        {"zero-width space alone is a text", "\u200b", 1, "\u200b", ""},
        {"limit zero refuses any text", "a", 0, std::nullopt, "why must be at most 0 characters"},
    };
    return all;
}

TEST(Texts, OptionalTrimsAndCountsScalarValues) {
    for (const Case& c : cases()) {
        // The refusals in the table begin with "why", so this name has to match them.
        const auto result = mcp::text_optional("why", c.value, c.limit);
        if (c.refusal.empty()) {
            // An assertion that stops the test, because the next line dereferences the result.
            ASSERT_TRUE(result.ok()) << c.label << ": " << result.error().message;
            EXPECT_EQ(*result, c.kept) << c.label;
        } else {
            ASSERT_FALSE(result.ok()) << c.label;
            EXPECT_EQ(result.error().message, c.refusal) << c.label;
        }
    }
}

// Runs the same table with three outcomes: a length refusal comes through unchanged, an absent or
// blank value gets a refusal of its own, and the rest is kept trimmed.
TEST(Texts, RequiredRefusesNothingAndPassesTheLengthRefusalOn) {
    for (const Case& c : cases()) {
        const auto result = mcp::text_required("why", c.value, c.limit);
        // Has to be tested before the empty branch: refused cases have no kept text either and
        // would otherwise be expected as "must not be empty".
        if (!c.refusal.empty()) {
            ASSERT_FALSE(result.ok()) << c.label;
            EXPECT_EQ(result.error().message, c.refusal) << c.label;
        } else if (!c.kept) {
            ASSERT_FALSE(result.ok()) << c.label;
            EXPECT_EQ(result.error().message, "why must not be empty") << c.label;
        } else {
            ASSERT_TRUE(result.ok()) << c.label << ": " << result.error().message;
            EXPECT_EQ(*result, *c.kept) << c.label;
        }
    }
}

TEST(Texts, RefusalsNameTheMember) {
    EXPECT_EQ(mcp::text_required("title", std::string(" "), 255).error().message, "title must not be empty");
    EXPECT_EQ(mcp::text_optional("comment", repeat("x", 256), 255).error().message,
              "comment must be at most 255 characters");
}

}  // namespace

namespace team_mcp_propose_texts_test {

// Through the request handler, every proposal text with a limit: the agent writes a placeholder
// ("[phone 1]", from the ticket it read) or a pseudonym ("Person-7", unmasked to a first name), and
// the limit counts the text as written. The two fixtures hide a number and a name of other lengths
// (the first as long as its placeholder, the second longer); the answers are the same in both, so
// no answer tells the agent how long a hidden value is.
struct Hidden {
    // Put into the subject of ticket 101, from which the agent gets "[phone 1]".
    std::string phone;
    // The name of user 5, whom the agent knows as Person-7.
    std::string person;
};

void fixture(testing_proposing::Session& session, const Hidden& hidden) {
    // The same name goes into the team file and the cache's users, so user 5 is called the same
    // wherever the name is looked up.
    testing_session::write(session.data() / "team.json",
                           fmt::format(R"({{"projects": [1], "people": [{{"id": 5, "name": "{}", "login": "p5"}}]}})", hidden.person));
    testing_session::write(session.data() / "pseudonyms.json", R"({"next": 8, "ids": {"5": 7}})");
    // Ticket 101 carries the number and receives most of the proposals. Ticket 102 exists for the
    // log time that becomes proposal 1.
    testing_session::write(
        session.data() / "cache.json",
        fmt::format(R"({{"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z", "openStatusIds": [1],)"
                    R"( "me": {{"id": 9, "login": "me", "name": "Ewa Kowal"}},)"
                    R"( "lookups": {{"users": {{"5": "{}", "9": "Ewa Kowal"}}, "statuses": {{"1": "New"}}}},)"
                    R"( "issues": {{{}}}}})",
                    hidden.person,
                    testing_proposing::ticket(101, "Oddzwonić tel. " + hidden.phone) + ", " + testing_proposing::ticket(102, "Logout")));
    // The row "r1" is what the roadmap edits refer to; without it they would have nothing to
    // change.
    testing_session::write(session.data() / "roadmap.json",
                           R"({"version": 1, "columns": [{"key": "s1", "label": "S1", "later": false}], "teams": ["Core"],)"
                           R"( "rows": [{"id": "r1", "team": "Core", "title": "Sync"}]})");
}

TEST(Texts, LimitsCountTheTextAsTheAgentWroteIt) {
    // The arguments are a format string, so the JSON's own braces are doubled. The key is the name
    // used in the refusal, which can differ from the argument's: the field "ac" is reported as
    // "acceptance criteria".
    struct Limited {
        std::string_view tool;
        std::string_view arguments;  // {} takes the text
        std::string_view key;
        std::uint64_t limit;
    };
    const Limited limited[] = {
        {"propose_log_time", R"({{"issueId": 101, "hours": 1, "comment": "{}", "why": "w"}})", "comment", 255},
        {"propose_comment", R"({{"issueId": 101, "text": "{}", "why": "w"}})", "text", 2000},
        {"propose_note", R"({{"issueId": 101, "text": "{}", "why": "w"}})", "text", 2000},
        {"propose_quiet", R"({{"issueId": 101, "why": "{}"}})", "why", 2000},
        {"propose_hand_off", R"({{"issueId": 101, "assigneeId": "Person-7", "note": "{}", "why": "w"}})", "note", 2000},
        {"propose_nudge", R"({{"issueId": 101, "personId": "Person-7", "text": "{}", "why": "w"}})", "text", 1000},
        {"propose_issue", R"({{"projectId": 1, "title": "{}", "why": "w"}})", "title", 255},
        {"propose_issue", R"({{"projectId": 1, "title": "t", "description": "{}", "why": "w"}})", "description", 8000},
        {"propose_roadmap", R"({{"change": {{"kind": "add", "team": "Core", "title": "{}"}}, "why": "w"}})", "title", 255},
        {"propose_roadmap", R"({{"rowId": "r1", "change": {{"kind": "edit", "field": "title", "value": "{}"}}, "why": "w"}})",
         "title", 255},
        {"propose_roadmap", R"({{"rowId": "r1", "change": {{"kind": "edit", "field": "info", "value": "{}"}}, "why": "w"}})",
         "description", 8000},
        {"propose_roadmap", R"({{"rowId": "r1", "change": {{"kind": "edit", "field": "ac", "value": "{}"}}, "why": "w"}})",
         "acceptance criteria", 8000},
        // Proposal 1 is a log time on ticket 102, which no proposal above replaces.
        {"revise_proposal", R"({{"id": 1, "why": "{}"}})", "why", 2000},
        {"revise_proposal", R"({{"id": 1, "why": "w", "comment": "{}"}})", "comment", 255},
    };
    struct Call {
        std::string tool;
        std::string arguments;
        std::string expected;
    };
    // Each of the 14 rows gives four calls, from two tokens and two lengths: exactly the limit,
    // which is stored, and one more, which is refused.
    std::vector<Call> calls;
    for (const Limited& each : limited) {
        // The leading space keeps the token apart from the filler before it, and it counts towards
        // the length.
        for (const std::string_view hidden : {" [phone 1]", " Person-7"}) {
            for (const std::uint64_t length : {each.limit, each.limit + 1}) {
                // At limit 255, 245 x's and the 10 characters of " [phone 1]" make exactly 255.
                // With the second fixture's 15-character number put in, the text grows to 261, yet
                // it must still be stored.
                const std::string text = std::string(length - hidden.size(), 'x') + std::string(hidden);
                // fmt::runtime is needed because the format string comes from the table and cannot
                // be checked at compile time.
                calls.push_back({std::string(each.tool), fmt::format(fmt::runtime(each.arguments), text),
                                 length == each.limit ? "stored"
                                                      : fmt::format("tool error: {} must be at most {} characters", each.key, each.limit)});
            }
        }
    }
    const Hidden fixtures[] = {{"601234567", "Anna Nowak"}, {"+48 601 234 567", "Bartłomiej Wiśniewski"}};
    for (const Hidden& hidden : fixtures) {
        SCOPED_TRACE(hidden.phone);
        // A new session for each fixture, so both start with no proposals and no placeholders
        // handed out, and the first one stored gets id 1 again.
        testing_proposing::Session session;
        fixture(session, hidden);
        // The ticket's subject hands out the placeholder.
        std::vector<std::pair<std::string, std::string>> tools = {
            {"ticket", R"({"id": 101})"}, {"propose_log_time", R"({"issueId": 102, "hours": 1, "comment": "c", "why": "w"})"}};
        // These follow the two preparing calls: the ticket has to be read before "[phone 1]" means
        // anything, and proposal 1 has to exist before it can be revised.
        for (const Call& call : calls) tools.emplace_back(call.tool, call.arguments);
        const auto outcomes = session.calls(tools);
        // If the placeholder were missing or numbered differently, every later call using it would
        // fail for the wrong reason, so the test stops here.
        ASSERT_NE(outcomes[0].find("Oddzwonić tel. [phone 1]"), std::string::npos) << outcomes[0];
        // The revise_proposal rows name id 1, so this log time has to be the first entry stored.
        ASSERT_TRUE(outcomes[1].starts_with(R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":1,)")) << outcomes[1];
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // The first two outcomes belong to the preparing calls, hence the offset of 2.
            const std::string& outcome = outcomes[i + 2];
            // Any success is reduced to "stored", since its JSON varies by tool, while a refusal
            // is compared word for word. The failure message shows only the first 80 bytes of the
            // arguments and their full size, as a text can run to 8001 characters.
            EXPECT_EQ(outcome.starts_with("value ") ? "stored" : outcome, calls[i].expected)
                << calls[i].tool << " " << calls[i].arguments.substr(0, 80) << " … " << calls[i].arguments.size();
        }
    }
}

}  // namespace team_mcp_propose_texts_test
