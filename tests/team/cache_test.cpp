// Loading cache.json for a tool call: any fault anywhere gives the empty cache, and the norms and
// the learned resolved status are settled from the file's tickets and lookups.
#include "core/model/cache.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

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

// The norms are taken from the stays gathered as each ticket is read: they must be those of a
// walk over the tickets the reading ended with, whatever the order of the ids in the file and
// when an id comes twice (the later ticket wins, its history with it).
TEST(CacheLoad, NormsGatheredWhileReadingEqualAWalkOverTheTickets) {
    const auto moves = [](std::uint64_t first_journal, std::uint64_t from, std::uint64_t to, int day) {
        return fmt::format(R"({{"id":{},"user":{{"id":5}},"created_on":"2024-02-{:02}T12:00:00Z",)"
                           R"("details":[{{"property":"attr","name":"status_id","old_value":"{}","new_value":"{}"}}]}})",
                           first_journal, day, from, to);
    };
    const auto ticket = [&](std::uint64_t id, const std::string& journals) {
        return fmt::format(R"("{}":{})", id, support::ticket_json(id, R"("journals":[)" + journals + "],"));
    };
    const std::string texts[] = {
        // Ascending ids.
        "{" + ticket(1, moves(1, 1, 2, 6) + "," + moves(2, 2, 3, 9)) + "," + ticket(2, moves(3, 1, 3, 12)) + "}",
        // Descending ids, and a ticket whose journals come out of id order.
        "{" + ticket(9, moves(5, 1, 2, 7)) + "," + ticket(4, moves(8, 2, 3, 20) + "," + moves(7, 1, 2, 8)) + "}",
        // Ticket 3 twice: only the later one counts.
        "{" + ticket(3, moves(1, 1, 2, 6)) + "," + ticket(5, moves(2, 1, 3, 7)) + "," + ticket(3, moves(4, 1, 4, 9) + "," + moves(6, 4, 2, 14)) + "}",
    };
    testing_files::TempDir dir;
    for (const std::string& tickets : texts) {
        const std::string text = R"({"fetchedAt":"2024-02-28T08:00:00Z","issues":)" + tickets + "}";
        testing_files::write_text(dir / "cache.json", text);
        const Cache cache = Cache::load(dir.path() / "cache.json");
        ASSERT_FALSE(cache.issues.empty()) << text;
        EXPECT_FALSE(cache.norms.stays.empty()) << text;
        EXPECT_EQ(cache.norms, norms::compute(cache.issues)) << text;
        Cache walked = *json::read<Cache>(text);
        walked.learn(Cache{});
        EXPECT_EQ(cache.norms, walked.norms) << text;
        EXPECT_EQ(cache, walked) << text;
    }
}

}  // namespace
