// The change of a roadmap proposal: an internally tagged union read from an object (the kind
// wherever it stands) or from an array (the kind first), each kind taking only its own keys.
#include "team/mcp/tools/propose_roadmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/reader.h"
#include "core/json/writer.h"

namespace {

using namespace mcp;

core::Result<ChangeArgs> read_change(const std::string& text) {
    auto value = json::parse(text);
    EXPECT_TRUE(value.ok()) << text;
    return json::decode<ChangeArgs>(*value);
}

TEST(RoadmapChange, ReadsEachKind) {
    struct Case {
        std::string text;
        ChangeArgs expected;
    };
    const std::vector<Case> cases = {
        {R"({"from": "s1", "kind": "move", "to": "s3"})", {MoveChange{"s1", "s3"}}},
        {R"(["move", "s1", "s3"])", {MoveChange{"s1", "s3"}}},
        {R"({"kind": "reorder", "team": "Core"})", {ReorderChange{"Core", std::nullopt}}},
        {R"({"kind": "reorder", "team": "Core", "before": null})", {ReorderChange{"Core", std::nullopt}}},
        {R"(["reorder", "Core", "r2"])", {ReorderChange{"Core", "r2"}}},
        {R"({"kind": "link", "issueId": 7})", {LinkChange{7}}},
        {R"({"kind": "add", "team": "Core", "title": "Import", "to": "s2"})",
         {AddChange{"Core", "Import", std::nullopt, "s2", std::nullopt}}},
        {R"(["add", "Core", "Import", "s1", "s2", 9])", {AddChange{"Core", "Import", "s1", "s2", 9}}},
        {R"({"kind": "edit", "field": "pmBackup", "value": ""})", {EditChange{RowField::PmBackup, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = read_change(c.text);
        ASSERT_TRUE(read.ok()) << read.error().message;
        EXPECT_EQ(*read, c.expected);
    }
}

TEST(RoadmapChange, RefusesWithTheReadersMessage) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {R"({"from": "s1", "to": "s3"})", "missing field `kind`"},
        {"[]", "missing field `kind`"},
        {R"({"kind": "Move"})", "unknown variant `Move`, expected one of `move`, `reorder`, `link`, `add`, `edit`"},
        {R"({"kind": 1})", "invalid type: integer `1`, expected variant identifier"},
        {R"([2, 7])", "invalid type: integer `2`, expected variant identifier"},
        {R"("move")", R"(invalid type: string "move", expected internally tagged enum ChangeArgs)"},
        {"null", "invalid type: null, expected internally tagged enum ChangeArgs"},
        {R"({"kind": "link", "issueId": 7, "team": "Core"})", "unknown field `team`, expected `issueId`"},
        {R"({"kind": "link", "issueId": -3})", "invalid value: integer `-3`, expected u64"},
        {R"({"kind": "link", "issueId": "12"})", R"(invalid type: string "12", expected u64)"},
        {R"({"kind": "move", "from": "s1"})", "missing field `to`"},
        {R"({"kind": "add"})", "missing field `team`"},
        {R"({"kind": "edit", "field": "pmbackup", "value": "x"})",
         "unknown variant `pmbackup`, expected one of `title`, `info`, `ac`, `pm`, `pmBackup`"},
        {R"({"kind": "edit", "field": "title", "value": null})", "invalid type: null, expected a string"},
        {R"(["link"])", "invalid length 0, expected struct LinkChange with 1 element"},
        {R"(["link", 7, 8])", "invalid length 2, expected fewer elements in array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = read_change(c.text);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().message, c.message);
    }
}

TEST(RoadmapChange, WritesTheKindFirst) {
    const ChangeArgs add{AddChange{"Core", "Import", "s1", std::nullopt, 9}};
    EXPECT_EQ(json::dump(json::encode(add)), R"({"kind":"add","team":"Core","title":"Import","from":"s1","issueId":9})");
    auto back = json::decode<ChangeArgs>(json::encode(add));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, add);
}

TEST(RoadmapChange, IsReadInsideTheToolsRecord) {
    auto value = json::parse(R"({"rowId": null, "change": ["link", 12], "why": "linked in the meeting"})");
    ASSERT_TRUE(value.ok());
    auto read = json::decode<RoadmapArgs>(*value);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->row_id, std::nullopt);
    EXPECT_EQ(read->change, ChangeArgs{LinkChange{12}});
    EXPECT_EQ(read->why, "linked in the meeting");
}

}  // namespace
