// Loading cache.json for a tool call: any fault anywhere gives the empty cache, and the norms and
// the learned resolved status are settled from the file's tickets and lookups.
#include "core/model/cache.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "helpers/file_text.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "support/tickets.h"

namespace core_model_cache_load_test {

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
    for (const std::string& text : faults) {
        testing_files::write_text(dir / "cache.json", text);
        const Cache cache = Cache::load(dir.path() / "cache.json");
        EXPECT_EQ(cache, Cache{}) << text;
        EXPECT_FALSE(cache.fetched_at);
    }
    EXPECT_EQ(Cache::load(dir.path() / "missing.json"), Cache{});
    EXPECT_EQ(Cache::load(dir.path()), Cache{});  // a directory

    // A good file after all those.
    testing_files::write_text(dir / "cache.json", valid);
    const Cache cache = Cache::load(dir.path() / "cache.json");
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

// A ticket of project 1 created on Monday 5 February 2024 at noon UTC, in the given status.
std::string in_status(std::uint64_t id, const char* status, const std::string& journals) {
    return fmt::format(
        R"({{"id":{},"project":{{"id":1,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},"status":{},)"
        R"("priority":{{"id":2,"name":"Normal"}},"author":{{"id":5,"name":"Anna Kowalska"}},"subject":"Ticket {}",)"
        R"({}"created_on":"2024-02-05T12:00:00Z","updated_on":"2024-02-19T12:00:00Z"}})",
        id, status, id, journals);
}

// A team's flow in February 2024, times at noon UTC: eight tickets created on Monday the 5th in
// New (1), started (2) on the 6th, resolved (3) after 1 to 8 working days, closed (5) on the
// 19th; a ninth started on the 12th and still in progress.
std::string team_flow(const std::string& lookups) {
    const auto change = [](std::uint64_t id, unsigned day, int from, int to) {
        return fmt::format(
            R"({{"id":{},"user":{{"id":5}},"created_on":"2024-02-{:02}T12:00:00Z",)"
            R"("details":[{{"property":"attr","name":"status_id","old_value":"{}","new_value":"{}"}}]}})",
            id, day, from, to);
    };
    const unsigned resolved_on[] = {7, 8, 9, 12, 13, 14, 15, 16};
    std::string issues;
    for (std::uint64_t n = 1; n <= 8; ++n) {
        const std::string journals = fmt::format(R"("journals":[{},{},{}],)", change(n * 10, 6, 1, 2),
                                                 change(n * 10 + 1, resolved_on[n - 1], 2, 3), change(n * 10 + 2, 19, 3, 5));
        issues += fmt::format(R"("{}":{},)", n, in_status(n, R"({"id":5,"name":"Closed"})", journals));
    }
    issues += R"("9":)" + in_status(9, R"({"id":2,"name":"In progress"})", fmt::format(R"("journals":[{}],)", change(90, 12, 1, 2)));
    return R"({"fetchedAt":"2024-02-19T13:00:00Z","issues":{)" + issues + R"(},"lookups":)" + lookups + "}";
}

TEST(CacheLoad, LearnsTheResolvedStatusAndUsualStaysFromTheTickets) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    struct Case {
        std::string lookups;
        std::optional<model::Id> learned;
    };
    const Case cases[] = {
        {R"({"closed_status_ids":[5],"initial_status_id":1})", 3},
        // Without the initial status, entries into 2 from 1 count as worked too, but 2 never
        // leads to a closed status.
        {R"({"closed_status_ids":[5]})", 3},
        {R"({"closed_status_ids":[5],"learned_resolved_status_id":4})", 4},
        {R"({"closed_status_ids":[5],"resolved_status_id":3})", std::nullopt},
        {R"({"initial_status_id":1})", std::nullopt},
    };
    testing_files::TempDir dir;
    for (const Case& c : cases) {
        testing_files::write_text(dir / "cache.json", team_flow(c.lookups));
        const Cache cache = Cache::load(dir.path() / "cache.json");
        ASSERT_EQ(cache.issues.size(), 9u) << c.lookups;
        EXPECT_EQ(cache.lookups.learned_resolved_status_id, c.learned) << c.lookups;
    }

    // In progress: stays of 1 to 8 working days and the ninth ticket's running one, five working
    // days on Monday the 19th: half have left by day 5, four fifths by day 7.
    const Cache cache = Cache::load(dir.path() / "cache.json");
    const model::Instant monday = std::chrono::sys_days(std::chrono::year(2024) / 2 / 19) + std::chrono::hours(12);
    const auto usual = cache.norms.usual(cache.issues.at(9), monday);
    ASSERT_TRUE(usual);
    EXPECT_EQ(json::dump(json::encode(*usual)), R"({"status":"In progress","median":5,"slow":7,"samples":8,"now":5})");
    // New: nine stays, every ticket left it after 1 working day but the ninth after 5.
    EXPECT_EQ(cache.norms.stays.at({1, 1}).days, (std::vector<std::uint32_t>{1, 1, 1, 1, 1, 1, 1, 1, 5}));
    EXPECT_FALSE(cache.norms.usual(cache.issues.at(1), monday));  // closed: only running stays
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
