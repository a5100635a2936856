// The proposal's object: header keys checked before the action, which sits in the same object;
// optional trailing keys never written as null; unknown members gone when written again.
#include "core/proposals/proposal.h"

#include <gtest/gtest.h>

#include "core/json/reader.h"
#include "core/json/writer.h"

namespace proposals {
namespace core_proposals_proposal_test {

// Decodes whole proposals from literal JSON and compares the result with exact text or with an
// equal Proposal. read() yields the proposal or the decoder's first fault. entry() puts the shared
// header in front of the members a case adds, so such a case shows just its action and trailing
// keys, while cases about the header spell out the object. The last test leaves the text form and
// checks that a copied proposal can be edited alone.
core::Result<Proposal> read(std::string_view text) {
    auto parsed = json::parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return json::decode<Proposal>(*parsed);
}

constexpr const char* kHeader = R"("id":3,"createdAt":"2025-03-04T09:15:02Z","source":"agent","issueId":7,"subject":"Login","why":"Stalled")";

// The doubled braces give literal ones, making {header,members}. The members must not be empty, or
// the comma after the header would end the object and the text would not parse.
std::string entry(std::string_view members) { return fmt::format("{{{},{}}}", kHeader, members); }

TEST(Proposal, WrittenHeaderFirstThenActionThenTrailingKeys) {
    struct Case {
        std::string input;
        std::string output;
    };
    const Case cases[] = {
        // Never revised, nothing masked: no trailing keys at all; unknown members are gone.
        {entry(R"("kind":"comment","text":"Hi","extra":1,"masked":{})"), entry(R"("kind":"comment","text":"Hi")")},
        // null trailing keys read as absent and are not written.
        {entry(R"("revisedAt":null,"previous":null,"kind":"quiet")"), entry(R"("kind":"quiet")")},
        // Keys in any order come back in the record's order.
        {R"({"masked":{"text":"v1:abc"},"kind":"note","why":"w","previous":{"text":"old"},"text":"new","revisedAt":"2025-03-04T09:20:41.507Z","subject":"s","issueId":0,"source":"agent","createdAt":"c","id":1})",
         R"({"id":1,"createdAt":"c","source":"agent","issueId":0,"subject":"s","why":"w","kind":"note","text":"new","revisedAt":"2025-03-04T09:20:41.507Z","previous":{"text":"old"},"masked":{"text":"v1:abc"}})"},
    };
    for (const Case& c : cases) {
        const auto proposal = read(c.input);
        ASSERT_TRUE(proposal.ok()) << c.input << ": " << proposal.error().message;
        EXPECT_EQ(json::dump(json::encode(*proposal)), c.output);
        EXPECT_EQ(read(json::dump(json::encode(*proposal))).value(), *proposal);
    }
}

TEST(Proposal, HeaderIsCheckedBeforeTheAction) {
    struct Case {
        std::string input;
        const char* error;
    };
    // A wrong type in a key that is present is reported before a missing key: {"issueId":1e3}
    // names the float, not the absent id. Among missing keys the first in header order is named,
    // and a missing "why" comes before the unknown kind "later". Position in the text does not
    // matter, so id 1.0 is reported although "kind" stands first.
    const Case cases[] = {
        {"[1]", "invalid type: sequence, expected struct Proposal"},
        {R"({"id":1,"createdAt":"c","source":"s","issueId":0,"kind":"quiet"})", "missing field `subject`"},
        {R"({"id":1,"createdAt":"c","source":"s","issueId":0,"subject":"s","kind":"later"})", "missing field `why`"},
        {entry(R"("kind":"later")"), "unknown variant `later`, expected one of `logTime`, `estimate`, `points`, "
                                     "`handOff`, `comment`, `nudge`, `reminder`, `note`, `quiet`, `newIssue`, `set`, "
                                     "`roadmap`"},
        {entry(R"("text":"no kind")"), "missing field `kind`"},
        {R"({"kind":"comment","id":1.0})", "invalid type: floating point `1.0`, expected u64"},
        {R"({"id":-2})", "invalid value: integer `-2`, expected u64"},
        {R"({"id":1,"createdAt":null})", "invalid type: null, expected a string"},
        {R"({"issueId":1e3})", "invalid type: floating point `1000.0`, expected u64"},
        {entry(R"("kind":"quiet","masked":null)"), "invalid type: null, expected a map"},
        {entry(R"("kind":"quiet","previous":[])"), "invalid type: sequence, expected a map"},
        {entry(R"("kind":"quiet","revisedAt":5)"), "invalid type: integer `5`, expected a string"},
    };
    for (const Case& c : cases) {
        const auto proposal = read(c.input);
        ASSERT_FALSE(proposal.ok()) << c.input;
        EXPECT_EQ(proposal.error().message, c.error) << c.input;
    }
}

// Issue 0 is a value of its own and is not turned into an absent one. "masked" has no absent
// state: without the key it is an empty object, and null is refused for it, though accepted for
// "revisedAt" and "previous".
TEST(Proposal, IssueZeroAndAbsentMaskedReadAsSuch) {
    const auto proposal = read(R"({"id":1,"createdAt":"c","source":"s","issueId":0,"subject":"Web","why":"w","kind":"quiet"})");
    ASSERT_TRUE(proposal.ok()) << proposal.error().message;
    EXPECT_EQ(proposal->issue_id, 0u);
    EXPECT_EQ(proposal->masked, json::Value::object());
    EXPECT_FALSE(proposal->revised_at.has_value());
    EXPECT_FALSE(proposal->previous.has_value());
}

TEST(Proposal, ACopySharesNothing) {
    Proposal original = read(entry(R"("kind":"set","field":"due","value":{"day":"2025-03-14"},"masked":{"why":"x"})")).value();
    Proposal copy = original;
    // Both edits reach inside nested JSON objects, where a shallow copy would share members; the
    // original must still give 2025-03-14 and x afterwards.
    std::get<Action::Set>(copy.action.value).value->set("day", "2025-04-01");
    copy.masked.set("why", "y");
    EXPECT_EQ(*std::get<Action::Set>(original.action.value).value->find("day"), json::Value("2025-03-14"));
    EXPECT_EQ(*original.masked.find("why"), json::Value("x"));
}

}  // namespace
}  // namespace proposals
