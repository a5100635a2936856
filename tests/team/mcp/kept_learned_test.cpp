// The learned store kept between calls: served kept while plan_learn.team.json is unchanged and
// settled, never changed by the calls that work on copies of it, not kept when it does not read,
// dropped when the process idles. Reads are counted by the opens of the file the system reports.
#ifdef __linux__

#include "team/mcp/kept_learned.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "core/briefing/plan.h"
#include "core/learn/fill.h"
#include "helpers/file_opens.h"
#include "helpers/file_text.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "support/plan_cache.h"
#include "team/mcp/process.h"

namespace team_mcp_kept_learned_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Twenty labelled examples: the user acts on status 3, not on status 1.
std::string store_text() {
    std::string examples;
    for (int i = 0; i < 20; ++i) {
        // Doubled braces print as single ones, and the comma goes before every example but the
        // first, so the list stays valid JSON. Even i gives status 3 and acted true: i = 0 is
        // ticket 100 with status 3, i = 1 is ticket 101 with status 1 and acted false.
        fmt::format_to(std::back_inserter(examples), R"({}{{"on":"2026-02-20","issueId":{},"x":{{"status:{}":1}},"outcome":{{"acted":{},"weight":3}}}})",
                       i ? "," : "", 100 + i, i % 2 == 0 ? 3 : 1, i % 2 == 0 ? "true" : "false");
    }
    return R"({"version":1,"bias":0.25,"examples":[)" + examples + "]}";
}

class KeptLearned : public ::testing::Test {
protected:
    fs::path file() const { return dir_ / "plan_learn.team.json"; }
    // Belongs between writing the file and serving it: a store read before its file has settled is
    // not held, and the checks on keeping would fail.
    void settle() { std::this_thread::sleep_for(mcp::KeptCache::kSettled + 200ms); }
    // Taking the count also resets it, so each check covers only the opens since the check before.
    int reads() { return opens_.take(); }

    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
    testing_files::TempDir dir_;
    mcp::Process server_;
    // Has to stay below dir_, because members are built in declaration order and this one needs
    // the directory's path.
    testing_files::FileOpens opens_{dir_.path(), "plan_learn.team.json"};
};

TEST_F(KeptLearned, CallsWorkOnCopiesSoTwoCallsFillAlikeAndTheKeptStoreStaysAsRead) {
    ASSERT_TRUE(opens_.ok());
    testing_files::write_text(file(), store_text());
    settle();
    const auto kept = server_.learned.serve(dir_.path(), mcp::kLearnedKey);
    ASSERT_EQ(kept->examples.size(), 20u);
    // A copy by value, because comparing pointers alone would miss a change made in place to the
    // kept store.
    const learn::Store as_read = *kept;
    EXPECT_EQ(reads(), 1);
    EXPECT_TRUE(server_.learned.holds());

    // Only ticket 3 has the status the examples act on, so its being chosen first shows that the
    // learned store was used.
    const model::Cache cache = support::cache_of({{.id = 1, .status = 1}, {.id = 2, .status = 1}, {.id = 3, .status = 3}});
    const habits::Log log;
    const std::set<std::uint64_t> standing;
    const accepted::Map accepted;
    const briefing::RankContext context{briefing::fill_pool(cache, accepted), cache, log, cache.my_days, standing};
    const workdays::Timestamp now = *workdays::parse("2026-03-11T10:00:00+01:00");
    std::vector<briefing::Plan> plans;
    for (int call = 0; call < 2; ++call) {
        // The fill writes its record of today into this copy. Were that written to the kept store,
        // the second call would start from a different state than the first.
        learn::Memory memory = server_.learned.working_copy(dir_.path(), mcp::kLearnedKey);
        briefing::Plan plan;
        // These three entries take indexes 0 to 2, so entries[3], checked below, exists only once
        // the fill has added to the plan.
        plan.entries.push_back(briefing::Entry{std::nullopt, 900, 0, std::nullopt, briefing::Kind::Wait, 1});
        plan.entries.push_back(briefing::Entry{std::nullopt, 901, 0, std::nullopt, briefing::Kind::Wait, 1});
        plan.entries.push_back(briefing::Entry{std::nullopt, 902, 0, std::nullopt, briefing::Kind::Wait, 1});
        briefing::fill_free_slots(plan, context, now, &memory);
        EXPECT_EQ(memory.store.days.size(), 1u);  // the call's own record of today
        plans.push_back(plan);
    }
    EXPECT_EQ(plans[0], plans[1]);
    EXPECT_EQ(plans[0].entries[3].id, 3u);  // the model's choice
    EXPECT_EQ(reads(), 0);
    // Compares pointers: the same object is still served after both calls.
    EXPECT_EQ(server_.learned.serve(dir_.path(), mcp::kLearnedKey), kept);
    EXPECT_EQ(*kept, as_read);
    EXPECT_EQ(kept->bias, 0.25);
    EXPECT_TRUE(kept->days.empty());

    server_.idle();
    EXPECT_FALSE(server_.learned.holds());
    // Compares contents, not pointers, since the store is built again from the file after idling.
    EXPECT_EQ(*server_.learned.serve(dir_.path(), mcp::kLearnedKey), as_read);
    EXPECT_EQ(reads(), 1);
}

TEST_F(KeptLearned, AStoreThatDoesNotReadIsTheEmptyStoreAndNeverKept) {
    EXPECT_EQ(*server_.learned.serve(dir_.path(), mcp::kLearnedKey), learn::Store{});  // missing
    EXPECT_FALSE(server_.learned.holds());

    // The key "a" appears twice, which makes the whole store unreadable, not just that weight.
    testing_files::write_text(file(), R"({"version":1,"weights":{"a":1,"a":2}})");
    // With the file settled, its recent change can't be the reason the store is not held.
    settle();
    for (int i = 0; i < 2; ++i) {
        // Unlike the habit log, a failed read gives no error here, just an empty store.
        EXPECT_EQ(*server_.learned.serve(dir_.path(), mcp::kLearnedKey), learn::Store{});
        EXPECT_FALSE(server_.learned.holds());
        // One open per call, as nothing is kept. In the first round this also shows that neither
        // the attempt on the missing file nor the writing of it was counted.
        EXPECT_EQ(reads(), 1);
    }

    fs::remove(file());
    fs::create_directory(file());
    EXPECT_EQ(*server_.learned.serve(dir_.path(), mcp::kLearnedKey), learn::Store{});
    EXPECT_FALSE(server_.learned.holds());
}

}  // namespace

#endif
