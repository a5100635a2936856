// The log-comment switch removes a property by moving the last one into its place; the order it
// leaves is what clients see.
#include "team/mcp/schema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/writer.h"

namespace team_mcp_schema_test {

TEST(Schema, RemovingMovesTheLastPropertyIntoThePlace) {
    struct Case {
        std::string removed;
        std::string left;
    };
    const std::vector<Case> cases = {
        {"b", R"({"a":1,"d":4,"c":3})"},
        {"d", R"({"a":1,"b":2,"c":3})"},
        {"a", R"({"d":4,"b":2,"c":3})"},
        {"x", R"({"a":1,"b":2,"c":3,"d":4})"},
    };
    for (const Case& c : cases) {
        json::Value properties = json::object({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
        mcp::remove_moving_last(properties, c.removed);
        EXPECT_EQ(json::dump(properties), c.left) << c.removed;
    }
}

TEST(Schema, AssigneeOrNoneKeepsTypeFirst) {
    EXPECT_EQ(json::dump(mcp::assignee_or_none_value()).substr(0, 61),
              R"({"type":["integer","string","null"],"minimum":1,"pattern":"^P)");
}

}  // namespace
