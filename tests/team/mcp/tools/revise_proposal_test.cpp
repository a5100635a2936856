// The revision keeps every key besides id and why, in the order the agent sent them, null
// included: whether null clears a field or counts as absent depends on the proposal's kind.
#include "team/mcp/tools/revise_proposal.h"

#include <gtest/gtest.h>

#include "core/json/reader.h"
#include "core/json/writer.h"

namespace {

TEST(ReviseArgs, KeepsTheRevisionInOrder) {
    auto value = json::parse(R"({"note": null, "id": 4, "hours": 2.5, "why": "shorter", "statusId": 3})");
    ASSERT_TRUE(value.ok());
    auto read = json::decode<mcp::ReviseArgs>(*value);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->id, 4u);
    EXPECT_EQ(read->why, "shorter");
    EXPECT_EQ(json::dump(read->revision), R"({"note":null,"hours":2.5,"statusId":3})");
}

TEST(ReviseArgs, NoOtherKeysIsAnEmptyRevision) {
    auto read = json::decode<mcp::ReviseArgs>(json::object({{"id", 4}, {"why", "w"}}));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(json::dump(read->revision), "{}");
}

}  // namespace
