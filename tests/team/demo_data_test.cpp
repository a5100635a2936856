// The fabricated demo data under examples/demo reads whole: a broken demo file would silently
// become an empty cache or team, so each is checked to differ from its default.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/instance.h"
#include "core/model/cache.h"
#include "team/team.h"

namespace {

const std::filesystem::path kDemo = std::filesystem::path(VX_SOURCE_DIR) / "examples" / "demo";

std::string text_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(DemoData, CacheTeamAndInstanceAreReadWhole) {
    const model::Cache cache = model::Cache::load(kDemo / "data" / "cache.json");
    EXPECT_NE(cache, model::Cache{});
    EXPECT_TRUE(cache.fetched_at);
    EXPECT_GE(cache.issues.size(), 5u);
    EXPECT_TRUE(cache.me);
    EXPECT_FALSE(cache.norms.stays.empty());
    // "blockers" holds the state of blocking tickets that are not cached themselves.
    for (const auto& [id, blocker] : cache.blockers) {
        EXPECT_FALSE(cache.issues.contains(id)) << id;
        const bool blocks_one = std::any_of(cache.issues.begin(), cache.issues.end(), [&](const auto& entry) {
            return std::ranges::count(model::blocker_ids(entry.second), id) > 0;
        });
        EXPECT_TRUE(blocks_one) << id;
    }

    const auto team = json::read<team::TeamSettings>(text_of(kDemo / "data" / "team.json"));
    ASSERT_TRUE(team.ok()) << team.error().message;
    EXPECT_NE(*team, team::TeamSettings{});
    ASSERT_NE(team->person(cache.me->id), nullptr);

    // The cache belongs to the server that instance.json names.
    EXPECT_EQ(instance::load(kDemo / "shared"), cache.base_url);
}

}  // namespace
