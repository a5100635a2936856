// Roadmap changes: every kind read and written back with all its keys, the faults in the order the
// file reader meets them, and the lenient forms (array, kind by position) a file may hold.
#include "core/proposals/roadmap_change.h"

#include <gtest/gtest.h>

#include "core/json/fast_reader.h"
#include "core/json/reader.h"
#include "core/json/writer.h"

namespace proposals {
namespace core_proposals_roadmap_change_test {

// Sends JSON text through the RoadmapChange decoder and compares the change, the rewritten text or
// the error message with fixed expectations. The helper parses the text into a JSON value, then
// decodes that value and returns the decoding result, so a text that does not parse is reported as
// a mistake in the test case. Encoding and dumping go the other way. The last test sets
// FastReader's result beside the helper's.
core::Result<RoadmapChange> read(std::string_view text) {
    auto parsed = json::parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return json::decode<RoadmapChange>(*parsed);
}

TEST(RoadmapChange, EveryKindIsWrittenWithAllItsKeysInOrder) {
    struct Case {
        const char* input;
        const char* output;
    };
    // Absent optional keys come out as null, and keys foreign to the kind are dropped: the link
    // with "team" and "note" keeps issueId 12 and gains "was":null. Kinds count from 0, so 1 is
    // reorder. In the array form the kind comes first and the fields follow in written order.
    const Case cases[] = {
        {R"({"kind":"move"})", R"({"kind":"move","from":null,"to":null,"wasFrom":null,"wasTo":null})"},
        {R"({"wasTo":null,"kind":"move","to":"s3","from":"s2"})",
         R"({"kind":"move","from":"s2","to":"s3","wasFrom":null,"wasTo":null})"},
        {R"({"kind":"reorder","team":"Core"})", R"({"kind":"reorder","team":"Core","before":null})"},
        {R"({"kind":"reorder","team":"Core","before":"r9"})", R"({"kind":"reorder","team":"Core","before":"r9"})"},
        {R"({"kind":"link","issueId":12,"team":"gone","note":"gone"})", R"({"kind":"link","issueId":12,"was":null})"},
        {R"({"kind":"link","issueId":null,"was":3})", R"({"kind":"link","issueId":null,"was":3})"},
        {R"({"kind":"add","title":"New","team":"Core","from":"s1"})",
         R"({"kind":"add","team":"Core","title":"New","from":"s1","to":null,"issueId":null})"},
        {R"({"kind":"edit","field":"pmBackup","value":"","was":"Ann"})",
         R"({"kind":"edit","field":"pmBackup","value":"","was":"Ann"})"},
        // Lenient forms a file may hold: the kind by its position, and the array form.
        {R"({"kind":1,"team":"Core"})", R"({"kind":"reorder","team":"Core","before":null})"},
        {R"(["edit","info","new","old"])", R"({"kind":"edit","field":"info","value":"new","was":"old"})"},
        {R"(["link",5,null])", R"({"kind":"link","issueId":5,"was":null})"},
    };
    for (const Case& c : cases) {
        const auto change = read(c.input);
        ASSERT_TRUE(change.ok()) << c.input << ": " << change.error().message;
        EXPECT_EQ(json::dump(json::encode(*change)), c.output) << c.input;
        // Reading the written text again must give an equal change, so the full form loses nothing
        // the comparison looks at.
        EXPECT_EQ(read(json::dump(json::encode(*change))).value(), *change) << c.input;
    }
}

TEST(RoadmapChange, FaultsNameTheFirstProblemInTableOrder) {
    struct Case {
        const char* input;
        const char* error;
    };
    // The kind is settled before the fields, which are then checked in written order:
    // {"kind":"add"} lacks both team and title, yet the message names team. An integer out of
    // range is an invalid value, while 2.5 or "12" is an invalid type. The array length leaves out
    // the kind, so ["edit","info"] has length 1.
    const Case cases[] = {
        {R"(null)", "invalid type: null, expected internally tagged enum RoadmapChange"},
        {R"("move")", "invalid type: string \"move\", expected internally tagged enum RoadmapChange"},
        {R"({"from":"s1"})", "missing field `kind`"},
        {R"([])", "missing field `kind`"},
        {R"({"kind":"Move"})", "unknown variant `Move`, expected one of `move`, `reorder`, `link`, `add`, `edit`"},
        {R"({"kind":true})", "invalid type: boolean `true`, expected variant identifier"},
        {R"({"kind":5})", "invalid value: integer `5`, expected variant index 0 <= i < 5"},
        {R"({"kind":"reorder","before":"r1"})", "missing field `team`"},
        {R"({"kind":"add"})", "missing field `team`"},
        {R"({"kind":"add","team":"Core"})", "missing field `title`"},
        {R"({"kind":"edit"})", "missing field `field`"},
        {R"({"kind":"edit","field":"title","value":"x"})", "missing field `was`"},
        {R"({"kind":"edit","field":"Title","value":"x","was":""})",
         "unknown variant `Title`, expected one of `title`, `info`, `ac`, `pm`, `pmBackup`"},
        {R"({"kind":"reorder","team":null})", "invalid type: null, expected a string"},
        {R"({"kind":"link","issueId":-3})", "invalid value: integer `-3`, expected u64"},
        {R"({"kind":"link","issueId":2.5})", "invalid type: floating point `2.5`, expected u64"},
        {R"({"kind":"link","issueId":"12"})", "invalid type: string \"12\", expected u64"},
        {R"(["edit","info"])", "invalid length 1, expected struct variant RoadmapChange::Edit with 3 elements"},
    };
    for (const Case& c : cases) {
        const auto change = read(c.input);
        ASSERT_FALSE(change.ok()) << c.input;
        EXPECT_EQ(change.error().message, c.error) << c.input;
    }
}

TEST(RoadmapChange, AMissingAndANullOptionalReadTheSame) {
    // The two sides name different optional keys, so equality covers both wasTo and wasFrom.
    EXPECT_EQ(read(R"({"kind":"move","wasTo":null})").value(), read(R"({"kind":"move","wasFrom":null})").value());
    EXPECT_EQ(read(R"({"kind":"move"})").value().kind(), RoadmapChange::Kind::Move);
}

// The union reader is generic over the front end (it looks at the object twice), so the fast
// one-pass reader reads it alike.
TEST(RoadmapChange, TheFastReaderReadsItAlike) {
    // In the first text "title" comes before "kind", so its place in the change is unknown until
    // the kind is found, and the unknown "x" holds an array to be passed over.
    for (const char* text : {R"({"title":"T","kind":"add","team":"Core","x":[1]})", R"(["edit","info","new","old"])",
                             R"({"kind":"link"})"}) {
        json::FastReader reader;
        reader.load_text(text);
        const auto fast = reader.read<RoadmapChange>();
        ASSERT_TRUE(fast.ok()) << text << ": " << fast.error().message;
        EXPECT_EQ(*fast, read(text).value()) << text;
    }
    json::FastReader reader;
    reader.load_text(R"({"kind":"Move"})");
    // Just the start is compared, so the list of expected kinds is left open for this reader.
    EXPECT_TRUE(reader.read<RoadmapChange>().error().message.starts_with("unknown variant `Move`"));
}

}  // namespace
}  // namespace proposals
