// Loading cache.json for a tool call: any fault anywhere gives the empty cache, and the norms and
// the learned resolved status are settled from the file's tickets and lookups.
#include "core/model/cache.h"

#include <gtest/gtest.h>

#include "core/json/fast_reader.h"
#include "helpers/file_text.h"
#include "helpers/temp_dir.h"
#include "support/tickets.h"

namespace {

using model::Cache;

// One ticket that moved from status 1 to 2, so the norms have something to learn.
std::string one_ticket(const std::string& lookups) {
    const std::string journal =
        R"("journals":[{"id":1,"user":{"id":5},"created_on":"2024-02-07T12:00:00Z",)"
        R"("details":[{"property":"attr","name":"status_id","old_value":"1","new_value":"2"}]}],)";
    return R"({"fetchedAt":"2024-02-08T08:00:00Z","issues":{"1":)" + support::ticket_json(1, journal) +
           R"(},"lookups":)" + lookups + "}";
}

TEST(CacheLoad, AnyFaultGivesTheEmptyCache) {
    testing_files::TempDir dir;
    const std::string valid = one_ticket("{}");
    const std::string faults[] = {
        "",
        " \n",
        "null",
        "[]",
        "{}",
        "\xEF\xBB\xBF" + valid,
        valid + " x",
        valid.substr(0, valid.size() - 1),
        R"({"fetchedAt":"2024-02-08T08:00:00Z","issues":{"1":{"id":1}}})",
        R"({"fetchedAt":"2024-02-08T08:00:00Z","issues":{"01":)" + support::ticket_json(1) + "}}",
        R"({"fetchedAt":"2024-02-08T08:00:00Z","lookups":{"statuses":{"1":null}}})",
    };
    json::FastReader reader;
    for (const std::string& text : faults) {
        testing_files::write_text(dir / "cache.json", text);
        const Cache cache = Cache::load(dir.path() / "cache.json", reader);
        EXPECT_EQ(cache, Cache{}) << text;
        EXPECT_FALSE(cache.fetched_at);
    }
    EXPECT_EQ(Cache::load(dir.path() / "missing.json", reader), Cache{});
    EXPECT_EQ(Cache::load(dir.path(), reader), Cache{});  // a directory

    // The same reader serves a good file after all those.
    testing_files::write_text(dir / "cache.json", valid);
    const Cache cache = Cache::load(dir.path() / "cache.json", reader);
    EXPECT_EQ(cache.issues.size(), 1u);
    EXPECT_EQ(cache.fetched_at, "2024-02-08T08:00:00Z");
    EXPECT_FALSE(cache.norms.stays.empty());
    EXPECT_EQ(Cache::load(dir.path() / "cache.json"), cache);
}

TEST(CacheLoad, SettlesTheLearnedResolvedStatus) {
    struct Case {
        std::string text;
        std::optional<model::Id> learned;
        bool norms;
    };
    const Case cases[] = {
        {R"({"issues":{},"lookups":{"resolved_status_id":4,"learned_resolved_status_id":9}})", 9, false},
        {one_ticket(R"({"resolved_status_id":4,"learned_resolved_status_id":9})"), std::nullopt, true},
        {one_ticket(R"({"resolved_override":6})"), std::nullopt, true},
        {one_ticket(R"({"learned_resolved_status_id":9,"closed_status_ids":[2]})"), 9, true},
        {one_ticket("{}"), std::nullopt, true},
    };
    testing_files::TempDir dir;
    for (const Case& c : cases) {
        testing_files::write_text(dir / "cache.json", c.text);
        const Cache cache = Cache::load(dir.path() / "cache.json");
        EXPECT_EQ(cache.lookups.learned_resolved_status_id, c.learned) << c.text;
        EXPECT_EQ(!cache.norms.stays.empty(), c.norms) << c.text;
    }
}

}  // namespace
