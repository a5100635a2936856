// The cache a tool works with: refused until Velmora has synced, its lookups completed from the
// shared directory (logins and the resolved override) in every call, also when the loaded cache
// is kept between calls.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "scratch_dir.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"
#ifdef __linux__
#include "helpers/file_opens.h"
#endif

namespace team_mcp_synced_test {

using namespace std::chrono_literals;

// Lays small JSON files in a scratch data directory and shared directory, points a server at them,
// and checks what a call's synced() gives back. A test writes its files first and makes the
// mcp::Call afterwards, so the call meets them as they stand. The table tests take a new Fixture
// for each case, so no file or kept cache passes from one case to the next. The last test holds on
// to one Fixture, because the kept cache belongs to the server and has to outlive the single
// calls.
struct Fixture {
    ScratchDir dir;
    mcp::Process server;

    Fixture() {
        server.data_dir = dir / "data";
        server.shared_dir = dir / "shared";
        // This default names no resolvedStatusId, so a test that leaves instance.json alone
        // expects no override.
        write_text(server.shared_dir / "instance.json", R"({"url":"https://pm.example"})");
    }
    void cache(std::string_view text) const { write_text(server.data_dir / "cache.json", text); }
    void shared(std::string_view name, std::string_view text) const { write_text(server.shared_dir / name, text); }
};

TEST(Synced, RefusesACacheVelmoraNeverSynced) {
    struct Case {
        std::string label;
        std::optional<std::string> cache;
    };
    // A fetchedAt stamp alone is not enough. The malformed text has one but lacks its closing
    // brace, and the last case has one beside an id that is not written as an integer; both get
    // the same answer as a missing file.
    const Case cases[] = {
        {"no cache.json", std::nullopt},
        {"no fetchedAt", R"({"baseUrl":"https://pm.example"})"},
        {"fetchedAt null", R"({"fetchedAt":null})"},
        {"malformed", R"({"fetchedAt":"2024-05-01T10:00:00Z")"},
        {"a ticket id written 102.0",
         R"({"fetchedAt":"2024-05-01T10:00:00Z","issues":{"102":{"id":102.0,"subject":"x"}}})"},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        if (c.cache) fixture.cache(*c.cache);
        mcp::Call call(fixture.server);
        const auto synced = call.synced();
        // Stops here on a success, since the next line reads error().
        ASSERT_FALSE(synced.ok()) << c.label;
        EXPECT_EQ(synced.error().text, mcp::kNeverSynced) << c.label;
    }
}

TEST(Synced, LookupsHoldTheSharedLoginsAndTheInstancesOverride) {
    struct Case {
        std::string label;
        std::string instance;
        std::optional<model::Id> override;
    };
    // Each case also has resolved_override 5 in cache.json, so a 5 in the result would mean the
    // cached value got through. A resolvedStatusId that is not a non-negative integer counts as
    // none and does not make synced() fail.
    const Case cases[] = {
        {"no override in instance.json, one in cache.json", R"({"url":"https://pm.example"})", std::nullopt},
        {"an integer", R"({"url":"https://pm.example","resolvedStatusId":7})", 7},
        {"a fraction", R"({"url":"https://pm.example","resolvedStatusId":7.5})", std::nullopt},
        {"a text", R"({"url":"https://pm.example","resolvedStatusId":"7"})", std::nullopt},
        {"negative", R"({"url":"https://pm.example","resolvedStatusId":-7})", std::nullopt},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        fixture.shared("instance.json", c.instance);
        fixture.shared("logins.json", R"({"5":"anna","6":"piotr"})");
        fixture.shared("people.json", R"([{"id":6,"login":"pnowak","name":"Piotr Nowak"}])");
        fixture.cache(R"({"fetchedAt":"2024-05-01T10:00:00Z","lookups":{"resolved_override":5}})");
        mcp::Call call(fixture.server);
        const auto synced = call.synced();
        ASSERT_TRUE(synced.ok()) << c.label;
        const model::Lookups& lookups = synced->get().lookups;
        EXPECT_EQ(lookups.resolved_override, c.override) << c.label;
        // Both shared files name id 6, and the login from people.json replaces "piotr"; id 5 is
        // only in logins.json and keeps "anna".
        EXPECT_EQ(lookups.logins, (logins::Logins{{5, "anna"}, {6, "pnowak"}})) << c.label;
    }
}

// The kept cache is a value another call saw: a change of logins.json or of the override must
// reach the next call without reading cache.json again.
TEST(Synced, AKeptCacheGetsTheSharedLookupsOfEachCall) {
    Fixture fixture;
    fixture.cache(R"({"baseUrl":"https://pm.example","fetchedAt":"2024-05-01T10:00:00Z"})");
    fixture.shared("logins.json", R"({"5":"anna"})");
    // Lets cache.json grow older than kSettled before the first call; the check of kept.holds()
    // below depends on it.
    std::this_thread::sleep_for(mcp::KeptCache::kSettled + 200ms);
#ifdef __linux__
    // Counting begins after the fixture's own write, so only opens made by the calls are counted.
    testing_files::FileOpens opens(fixture.server.data_dir, "cache.json");
    ASSERT_TRUE(opens.ok());
#endif
    // Each use makes a new Call, as separate tool calls would, and returns the lookups by value,
    // so they outlast that Call.
    const auto lookups = [&fixture] {
        mcp::Call call(fixture.server);
        return call.synced().value().get().lookups;
    };
    EXPECT_EQ(lookups().logins, (logins::Logins{{5, "anna"}}));
    ASSERT_TRUE(fixture.server.kept.holds());

    fixture.shared("logins.json", R"({"5":"anna","9":"ewa"})");
    fixture.shared("instance.json", R"({"url":"https://pm.example","resolvedStatusId":3})");
    const model::Lookups changed = lookups();
    EXPECT_EQ(changed.logins, (logins::Logins{{5, "anna"}, {9, "ewa"}}));
    EXPECT_EQ(changed.resolved_override, 3u);
    // With no file changed, completing the kept cache a second time gives the same lookups.
    EXPECT_EQ(lookups(), changed);

    fixture.shared("instance.json", R"({"url":"https://pm.example"})");
    // The 3 from the call before must not linger in the kept cache once instance.json drops it.
    EXPECT_EQ(lookups().resolved_override, std::nullopt);
    EXPECT_TRUE(fixture.server.kept.holds());
#ifdef __linux__
    // One open serves all four calls above.
    EXPECT_EQ(opens.take(), 1);
#endif
}

}  // namespace
