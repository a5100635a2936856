// One read of cache.json: the cache with its norms and recorded address, and the status of the
// descriptor read, which is there only when a regular file was read whole.
#include "team/mcp/cache_read.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "scratch_dir.h"
#include "support/tickets.h"

namespace team_mcp_cache_read_test {

TEST(CacheRead, GivesTheCacheTheAddressAndTheFileStatus) {
    struct Case {
        std::string label;
        std::optional<std::string> text;  // none: no file
        bool stamped;
        std::optional<std::string> recorded;
        std::size_t tickets;
    };
    const std::string address = R"("baseUrl":"https://pm.example")";
    const Case cases[] = {
        {"no file", std::nullopt, false, std::nullopt, 0},
        {"a cache", "{" + address + R"(,"issues":{"7":)" + support::ticket_json(7) + "}}", true, "https://pm.example", 1},
        {"tickets that do not read leave the address", "{" + address + R"(,"issues":{"7":{"id":"x"}}})", true,
         "https://pm.example", 0},
        {"not JSON", "{" + address, true, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const auto path = dir / "cache.json";
        if (c.text) write_text(path, *c.text);
        const mcp::CacheRead read = mcp::read_cache(path);
        ASSERT_NE(read.cache, nullptr) << c.label;
        EXPECT_EQ(read.stamp.has_value(), c.stamped) << c.label;
        EXPECT_EQ(read.recorded, c.recorded) << c.label;
        EXPECT_EQ(read.cache->issues.size(), c.tickets) << c.label;
        if (read.stamp) {
            struct stat status {};
            ASSERT_EQ(::stat(path.c_str(), &status), 0);
            EXPECT_EQ(*read.stamp, mcp::FileStamp::of(status)) << c.label;
            EXPECT_LE(read.began, std::chrono::system_clock::now()) << c.label;
        }
    }
    ScratchDir dir;
    EXPECT_FALSE(mcp::read_cache(dir.path()).stamp);  // a directory is not read
}

}  // namespace
