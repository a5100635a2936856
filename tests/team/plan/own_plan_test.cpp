// The user's plan around the day plan: reasons and subjects only of the entries, and the tickets in
// progress beside them; now is Wednesday 4 March 2026 at 10:00 in Warsaw.
#include "team/plan/own_plan.h"

#include <gtest/gtest.h>

#include "helpers/local_clock.h"
#include "plan_tickets.h"

namespace team_plan_own_plan_test {

using plan_tickets::Ticket;

class OwnPlan : public ::testing::Test {
protected:
    testing_clock::Zone zone{testing_clock::kWarsaw};
    workdays::Timestamp now = testing_clock::local("2026-03-04T10:00:00");
    accepted::Map accepted;
    habits::Log log;
    team::TeamSettings team;

    plan::TeamPlan own(const model::Cache& cache, std::span<const ticket_reminders::Reminder> reminders = {}) const {
        plan::TeamPlan out = plan::own_plan(team, cache, plan::Inputs{reminders, {}, {}, accepted, log, {}}, now, nullptr);
        // What a caller keeps of the cache for the user gives the same plan.
        if (cache.me) {
            const briefing::UserFacts facts = briefing::user_facts(cache, cache.me->id);
            const plan::TeamPlan kept = plan::own_plan(team, cache, plan::Inputs{reminders, {}, {}, accepted, log, {}, &facts}, now, nullptr);
            EXPECT_EQ(kept.plan, out.plan);
            EXPECT_EQ(kept.week, out.week);
            EXPECT_EQ(kept.in_progress, out.in_progress);
            EXPECT_EQ(kept.left_off, out.left_off);
            EXPECT_EQ(kept.tickets, out.tickets);
            EXPECT_EQ(kept.reasons, out.reasons);
        }
        return out;
    }
};

template <class Map>
std::vector<std::uint64_t> keys(const Map& map) {
    std::vector<std::uint64_t> out;
    for (const auto& [id, value] : map) out.push_back(id);
    return out;
}

TEST_F(OwnPlan, ReasonsAndSubjectsOfTheEntriesAlone) {
    std::vector<Ticket> tickets;
    // Seven tickets Piotr assigned to the user, the older first; and one the user has in progress.
    for (std::uint64_t id = 1; id <= 7; ++id) {
        tickets.push_back({.id = id, .created_on = fmt::format("2026-02-{:02}T09:00:00+01:00", 10 + id), .author = 8});
    }
    tickets.push_back({.id = 20, .status = 2, .created_on = "2026-02-27T09:00:00+01:00"});
    ticket_reminders::Reminder uncached;
    uncached.issue_id = 999;
    uncached.at = testing_clock::local("2026-03-04T09:00:00");
    const model::Cache cache = plan_tickets::cache_of(tickets);
    const plan::TeamPlan plan = own(cache, std::span(&uncached, 1));

    std::vector<std::uint64_t> entries;
    for (const briefing::Entry& entry : plan.plan.entries) entries.push_back(entry.id);
    EXPECT_EQ(entries, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(plan.plan.rest, 3u);  // 6, 7 and the reminder on the uncached ticket
    EXPECT_EQ(keys(plan.reasons), entries);
    EXPECT_EQ(plan.reasons.at(1).text, "Piotr Zielinski assigned it to you");
    EXPECT_EQ(keys(plan.tickets), entries);
    EXPECT_EQ(plan.tickets.at(1), "Ticket 1");
    ASSERT_EQ(plan.in_progress.size(), 3u);  // 6, 7 and 20
    EXPECT_EQ(plan.in_progress[0], (view::InProgressRow{6, "Ticket 6", "New", 12}));
    EXPECT_EQ(plan.in_progress[2], (view::InProgressRow{20, "Ticket 20", "In progress", 3}));
}

TEST_F(OwnPlan, WithoutTheUserOnlyRemindersAndNothingAroundThem) {
    ticket_reminders::Reminder come;
    come.issue_id = 999;
    come.at = testing_clock::local("2026-03-04T09:00:00");
    const model::Cache cache = plan_tickets::cache_of({{.id = 1, .author = 8}, {.id = 2, .status = 2}}, false);
    const plan::TeamPlan plan = own(cache, std::span(&come, 1));
    ASSERT_EQ(plan.plan.entries.size(), 1u);
    EXPECT_EQ(plan.plan.entries[0].kind, briefing::Kind::Reminder);
    EXPECT_TRUE(plan.tickets.empty());
    EXPECT_TRUE(plan.reasons.empty());
    EXPECT_TRUE(plan.in_progress.empty());
    EXPECT_FALSE(plan.left_off);
    EXPECT_FALSE(plan.week);
}

}  // namespace
