// The twelve kinds of action: what each reads, how it is written back (key order, nulls, numbers)
// and the exact texts of its faults, on which the proposals file decides what to keep aside.
#include "core/proposals/action.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/proposals/proposal.h"

namespace proposals {
namespace core_proposals_action_test {

// Pins the JSON form of an action by sending literal text through parser and decoder and comparing
// the outcome with exact strings. read() gives an Action or a fault, and written() turns an Action
// back into compact text, so together they make a round trip. Parsing and decoding are separate
// steps here, so a fault carries the decoder's bare words with no line or column added. The later
// tests start from Action values built in code and check their keys, names and tags.
core::Result<Action> read(std::string_view text) {
    auto parsed = json::parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return json::decode<Action>(*parsed);
}

std::string written(const Action& action) { return json::dump(json::encode(action)); }

TEST(Action, EveryKindIsWrittenBackInItsKeyOrder) {
    struct Case {
        const char* input;
        const char* output;
    };
    // Hours and points are doubles, so 3 comes back as 3.0, while ids stay integers. An optional
    // member that is absent or null is written as null, as "current" of an estimate shows. Members
    // foreign to the kind are dropped, and of a repeated one the last value counts. The "value" of
    // a set is free JSON and keeps its own member order and number kinds. A numeric kind is a
    // zero-based position, so 4 is "comment".
    const Case cases[] = {
        {R"({"kind":"logTime","hours":3,"spentOn":"2025-03-14","comment":""})",
         R"({"kind":"logTime","hours":3.0,"spentOn":"2025-03-14","comment":""})"},
        {R"({"comment":"x","text":"gone","spentOn":"2025-03-14","kind":"logTime","hours":1.5})",
         R"({"kind":"logTime","hours":1.5,"spentOn":"2025-03-14","comment":"x"})"},
        {R"({"kind":"estimate","hours":8})", R"({"kind":"estimate","hours":8.0,"current":null})"},
        {R"({"kind":"estimate","hours":8,"current":null})", R"({"kind":"estimate","hours":8.0,"current":null})"},
        {R"({"kind":"points","current":2,"points":0.5})", R"({"kind":"points","points":0.5,"current":2.0})"},
        {R"({"kind":"handOff","assigneeId":7,"assignee":"Ann","statusId":3})",
         R"({"kind":"handOff","assigneeId":7,"assignee":"Ann","statusId":3,"status":null,"note":null})"},
        {R"({"kind":"comment","text":"Done?"})", R"({"kind":"comment","text":"Done?"})"},
        {R"({"kind":"nudge","url":"gone","text":"ping","person":"Bo","personId":9})",
         R"({"kind":"nudge","personId":9,"person":"Bo","text":"ping"})"},
        {R"({"kind":"reminder","at":"2025-03-14T15:00:00"})", R"({"kind":"reminder","at":"2025-03-14T15:00:00"})"},
        {R"({"kind":"reminder","at":"2025-03-14T15:00:00.5"})", R"({"kind":"reminder","at":"2025-03-14T15:00:00.500"})"},
        {R"({"kind":"note","text":"first","text":"last"})", R"({"kind":"note","text":"last"})"},
        {R"({"kind":"quiet","text":"gone","hours":1})", R"({"kind":"quiet"})"},
        {R"({"kind":"newIssue","projectId":4,"project":"Web","title":"T","description":"","parent":false})",
         R"({"kind":"newIssue","projectId":4,"project":"Web","title":"T","description":"","assigneeId":null,"assignee":null,"parent":false})"},
        {R"({"kind":"set","field":"due","value":null})",
         R"({"kind":"set","field":"due","value":null,"label":null,"current":null,"currentLabel":null})"},
        {R"({"kind":"set","field":"sprint","value":{"b":1,"a":[2.0,-3]},"label":"S1","current":5,"currentLabel":"S0"})",
         R"({"kind":"set","field":"sprint","value":{"b":1,"a":[2.0,-3]},"label":"S1","current":5,"currentLabel":"S0"})"},
        {R"({"kind":"roadmap","change":{"to":"c2","kind":"move","from":"c1"},"row":"Login","rowId":"r1"})",
         R"({"kind":"roadmap","rowId":"r1","row":"Login","change":{"kind":"move","from":"c1","to":"c2","wasFrom":null,"wasTo":null}})"},
        {R"({"kind":4,"text":"by position"})", R"({"kind":"comment","text":"by position"})"},
    };
    for (const Case& c : cases) {
        const auto action = read(c.input);
        // An assertion, because the lines below dereference the action; a mismatch in the EXPECT
        // lines still lets the next case run.
        ASSERT_TRUE(action.ok()) << c.input << ": " << action.error().message;
        EXPECT_EQ(written(*action), c.output) << c.input;
        // The written form must read back to an equal action, so a rewrite loses nothing that the
        // first read kept.
        EXPECT_EQ(read(written(*action)).value(), *action) << c.input;
    }
}

// Case matters in nested names too: Move inside a roadmap change is as unknown as LogTime.
// "parent" of newIssue is a required boolean, so leaving it out and giving null are two separate
// faults, unlike with the optional members.
TEST(Action, FaultsAreWordedAsTheFileReaderDecidesOnThem) {
    struct Case {
        const char* input;
        const char* error;
    };
    // With both hours and comment missing, the fault names hours, which comes first in key order.
    // A numeric kind must be an integer from 0 to 11: 12 is a bad value, while -1 and 5.0 are bad
    // types. An id differs: -1 is a bad value for u64. Dates fail in stages: 14.03.2025 breaks the
    // pattern, 2025-02-30 fits it but names no real day, and 2025-03-14T10:00 has text left after
    // a full date.
    const Case cases[] = {
        {R"({"hours":3})", "missing field `kind`"},
        {R"({"kind":"LogTime"})",
         "unknown variant `LogTime`, expected one of `logTime`, `estimate`, `points`, `handOff`, `comment`, `nudge`, "
         "`reminder`, `note`, `quiet`, `newIssue`, `set`, `roadmap`"},
        {R"({"kind":null})", "invalid type: null, expected variant identifier"},
        {R"({"kind":5.0})", "invalid type: floating point `5.0`, expected variant identifier"},
        {R"({"kind":-1})", "invalid type: integer `-1`, expected variant identifier"},
        {R"({"kind":12})", "invalid value: integer `12`, expected variant index 0 <= i < 12"},
        {R"({"kind":"logTime","hours":3,"spentOn":"2025-03-14"})", "missing field `comment`"},
        {R"({"kind":"logTime","spentOn":"2025-03-14"})", "missing field `hours`"},
        {R"({"kind":"logTime","hours":"3","spentOn":"2025-03-14","comment":""})",
         "invalid type: string \"3\", expected f64"},
        {R"({"kind":"logTime","hours":3,"spentOn":"2025-03-14T10:00","comment":""})", "trailing input"},
        {R"({"kind":"logTime","hours":3,"spentOn":"14.03.2025","comment":""})", "input contains invalid characters"},
        {R"({"kind":"logTime","hours":3,"spentOn":"2025-02-30","comment":""})", "input is out of range"},
        {R"({"kind":"logTime","hours":3,"spentOn":20250314,"comment":""})",
         "invalid type: integer `20250314`, expected a formatted date string"},
        {R"({"kind":"handOff","assigneeId":-1,"assignee":"Ann"})", "invalid value: integer `-1`, expected u64"},
        {R"({"kind":"handOff","assigneeId":7.0,"assignee":"Ann"})", "invalid type: floating point `7.0`, expected u64"},
        {R"({"kind":"nudge","personId":"7","person":"Bo","text":"x"})", "invalid type: string \"7\", expected u64"},
        {R"({"kind":"comment","text":null})", "invalid type: null, expected a string"},
        {R"({"kind":"reminder","at":"2025-03-14T15:00"})", "premature end of input"},
        {R"({"kind":"reminder","at":true})", "invalid type: boolean `true`, expected a formatted date and time string"},
        {R"({"kind":"newIssue","projectId":4,"project":"Web","title":"T","description":""})", "missing field `parent`"},
        {R"({"kind":"newIssue","projectId":4,"project":"Web","title":"T","description":"","parent":null})",
         "invalid type: null, expected a boolean"},
        {R"({"kind":"set","field":"title","value":"x"})",
         "unknown variant `title`, expected one of `due`, `sprint`, `priority`, `parent`, `status`"},
        {R"({"kind":"set","value":"x"})", "missing field `field`"},
        {R"({"kind":"roadmap","rowId":"","row":"R"})", "missing field `change`"},
        {R"({"kind":"roadmap","rowId":"","row":"R","change":{"kind":"Move"}})",
         "unknown variant `Move`, expected one of `move`, `reorder`, `link`, `add`, `edit`"},
    };
    for (const Case& c : cases) {
        const auto action = read(c.input);
        ASSERT_FALSE(action.ok()) << c.input;
        EXPECT_EQ(action.error().message, c.error) << c.input;
    }
}

// The action's keys share the proposal's object with the header, so no kind may use a header key.
TEST(Action, NoKindUsesAKeyOfTheProposalHeader) {
    // Default values are enough: optional members left empty are still encoded as null, so their
    // keys show up.
    const Action every[] = {
        {Action::LogTime{}}, {Action::Estimate{}}, {Action::Points{}}, {Action::HandOff{}},
        {Action::Comment{}}, {Action::Nudge{}},    {Action::Reminder{}}, {Action::Note{}},
        {Action::Quiet{}},   {Action::NewIssue{}}, {Action::Set{}},      {Action::Roadmap{}},
    };
    // Ties the list to the variant: a thirteenth alternative fails here until it is added above,
    // so its keys cannot escape the check.
    ASSERT_EQ(std::size(every), std::variant_size_v<decltype(Action::value)>);
    for (const Action& one : every) {
        const json::Value written = json::encode(one);
        for (const json::Member& member : written.as_object()) {
            for (const std::string_view header : json::Codec<Proposal>::kKeys) {
                // The kind is printed on failure because the key alone would not tell which action
                // clashed.
                EXPECT_NE(member.key, header) << kind_name(one);
            }
        }
    }
}

// Samples at positions 0, 9 and 11 reveal a name table that has slipped against the variant, since
// a name inserted or lost in between moves the later ones. The last line checks the enumerator for
// the alternative at position 10.
TEST(Action, KindNamesFollowTheTagOrder) {
    EXPECT_EQ(kind_name(Action{Action::LogTime{}}), "logTime");
    EXPECT_EQ(kind_name(Action{Action::NewIssue{}}), "newIssue");
    EXPECT_EQ(kind_name(Action{Action::Roadmap{}}), "roadmap");
    EXPECT_EQ(Action{Action::Set{}}.kind(), Action::Kind::Set);
}

}  // namespace
}  // namespace proposals
