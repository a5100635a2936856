// The rule ranking of the free slots: the held-back rule on exact instants, each ticket's facts,
// and the order of the classes. Now is Wednesday 4 March 2026, 10:00 in Warsaw: the previous
// working day is Tuesday 3 March and the recent window runs from Friday 27 February.
#include "core/briefing/ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/local_clock.h"
#include "support/plan_cache.h"

namespace core_briefing_ranking_test {

using namespace std::chrono_literals;
using habits::HabitKind;
using support::Ticket;

// The parsed time is dereferenced unchecked, so `when` must be a valid date-time with an offset,
// such as the `Z` texts below. The last field of the entry stays empty.
habits::Entry entry(HabitKind kind, std::uint64_t ticket, const char* when) { return {kind, ticket, *workdays::parse(when), std::nullopt}; }
// Drops the offset and keeps the moment, so times written with different offsets compare as equal
// when they name the same instant.
briefing::Instant instant(const char* when) { return workdays::parse(when)->instant; }

// Two limits meet here: how far apart two skips may lie to form a pair, and how long the pair then
// holds the ticket, counted from its later skip.
TEST(HeldBack, TwoSkipsAtMostFourteenDaysApartHoldForFourteenDays) {
    struct Case {
        std::string label;
        std::vector<habits::Entry> entries;
        const char* now;
        bool held;
    };
    // Skips on 1 and 15 March at 10:00 are exactly 14 days apart and still pair, so the hold runs
    // to 29 March 10:00, with that instant already free. One second more between them and no pair
    // forms. The first case lists the newer skip first, so the result must not depend on log
    // order. In the three-skip case the pair of 1 and 11 February holds until 25 February, and 3
    // March is 20 days after its neighbour, so nothing holds on 4 March.
    const Case cases[] = {
        {"14 days apart, a second before the end",
         {entry(HabitKind::Skipped, 1, "2026-03-15T10:00:00Z"), entry(HabitKind::Skipped, 1, "2026-03-01T10:00:00Z")}, "2026-03-29T09:59:59Z", true},
        {"14 days apart, at the end",
         {entry(HabitKind::Skipped, 1, "2026-03-01T10:00:00Z"), entry(HabitKind::Skipped, 1, "2026-03-15T10:00:00Z")}, "2026-03-29T10:00:00Z", false},
        {"14 days and a second apart",
         {entry(HabitKind::Skipped, 1, "2026-03-01T10:00:00Z"), entry(HabitKind::Skipped, 1, "2026-03-15T10:00:01Z")}, "2026-03-16T10:00:00Z", false},
        {"10 days apart", {entry(HabitKind::Skipped, 1, "2026-02-01T10:00:00Z"), entry(HabitKind::Skipped, 1, "2026-02-11T10:00:00Z")},
         "2026-02-20T10:00:00Z", true},
        {"a third skip 20 days later holds nothing again",
         {entry(HabitKind::Skipped, 1, "2026-02-01T10:00:00Z"), entry(HabitKind::Skipped, 1, "2026-02-11T10:00:00Z"),
          entry(HabitKind::Skipped, 1, "2026-03-03T10:00:00Z")},
         "2026-03-04T10:00:00Z", false},
        {"one skip", {entry(HabitKind::Skipped, 1, "2026-03-01T10:00:00Z")}, "2026-03-02T10:00:00Z", false},
        {"other kinds and tickets",
         {entry(HabitKind::Picked, 1, "2026-03-01T10:00:00Z"), entry(HabitKind::Skipped, 2, "2026-03-01T11:00:00Z"),
          entry(HabitKind::Skipped, 1, "2026-03-01T12:00:00Z")},
         "2026-03-02T10:00:00Z", false},
    };
    for (const Case& c : cases) EXPECT_EQ(briefing::held_back(habits::Log(c.entries), 1, instant(c.now)), c.held) << c.label;
}

// Members are initialised in the order of declaration: the Warsaw zone is in place before `now` is
// built from a text that has no offset. Keep `zone` above `now`.
class Ranking : public ::testing::Test {
protected:
    testing_clock::Zone zone{testing_clock::kWarsaw};
    // The holiday, Friday 6 March, lies after `now`, so it takes no day out of the working days
    // counted back from 4 March.
    testing_clock::WithCalendar calendar{testing_clock::holidays_on({2026y / 3 / 6})};
    workdays::Timestamp now = testing_clock::local("2026-03-04T10:00:00");
    // Ids that `order` hands to the ranking as standing; empty unless a test fills it before
    // calling `order`.
    std::set<std::uint64_t> standing;

    // Ranks all tickets of the cache and renders each result as "id/days", so "5/4" is ticket 5
    // with 4 days. Kind and tier are checked on the way, since the rendered text leaves them out.
    std::vector<std::string> order(const model::Cache& cache, const habits::Log& log, const briefing::Plan& plan = {}) const {
        std::vector<const model::Issue*> tickets;
        // The loop binds by reference because the address is kept: a pointer to a per-iteration
        // copy would dangle once that iteration ends.
        for (const auto& [id, ticket] : cache.issues) tickets.push_back(&ticket);
        const briefing::RankContext context{tickets, cache, log, cache.my_days, standing};
        std::vector<std::string> out;
        for (const briefing::Entry& entry : briefing::ranked(plan, context, now)) {
            // These must be EXPECT checks: the ASSERT forms return without a value and do not
            // compile in a function that returns a vector.
            EXPECT_EQ(entry.kind, briefing::Kind::Fill);
            EXPECT_EQ(entry.tier, 5);
            out.push_back(std::to_string(entry.id) + "/" + std::to_string(entry.days));
        }
        return out;
    }
};

TEST_F(Ranking, TheFactsOfOneTicket) {
    const model::Cache cache = support::cache_of({{.id = 1, .priority = 4, .created_on = "2026-02-27T09:00:00Z"}, {.id = 2, .priority = 9}},
                                                 true, R"({"1":{"2026-02-26":5,"2026-03-01":1,"2026-03-02":1.5,"2026-03-04":0,"2026-03-05":7}})");
    const habits::Log log({entry(HabitKind::Opened, 1, "2026-03-03T23:30:00Z"), entry(HabitKind::Picked, 2, "2026-03-02T23:30:00Z")});
    const std::set<std::uint64_t> none;
    // The ticket list stays empty, because `signals` gets its ticket as an argument and draws the
    // other facts from the cache, the log and the hours.
    const briefing::RankContext context{{}, cache, log, cache.my_days, none};

    const briefing::Signals first = briefing::signals(cache.issues.at(1), context, now);
    EXPECT_EQ(first.priority_rank, 3u);
    // The 7 hours on 5 March lie after today and are passed over too, which leaves 2 March as the
    // latest day with work.
    EXPECT_EQ(first.worked_on, 2026y / 3 / 2);  // 0 hours on the 4th are no work, but count
    EXPECT_EQ(first.worked_hours, 1.5);
    // 1 + 1.5 + 0 = 2.5: the 5 hours of 26 February fall a day before the window, those of 5 March
    // after today. Sunday 1 March counts, though it is no working day.
    EXPECT_EQ(first.recent_hours, 2.5);
    EXPECT_EQ(first.status_since, instant("2026-02-27T09:00:00Z"));
    // From Friday 27 February the working days 2, 3 and 4 March are counted; the starting day and
    // the weekend are not.
    EXPECT_EQ(first.status_days, 3u);
    EXPECT_FALSE(first.opened_on);  // 23:30 UTC on the 3rd is the 4th in Warsaw
    EXPECT_EQ(first.above_default, briefing::AboveDefault::Yes);

    const briefing::Signals second = briefing::signals(cache.issues.at(2), context, now);
    EXPECT_FALSE(second.priority_rank);
    EXPECT_FALSE(second.worked_on);
    // The log entry is a pick, not an opening: a picked ticket counts as opened on that day.
    EXPECT_EQ(second.opened_on, 2026y / 3 / 3);  // 23:30 UTC on the 2nd is the 3rd in Warsaw
    // Priority 9 has no rank, so it cannot be compared with the default, and the answer is Unknown
    // rather than No.
    EXPECT_EQ(second.above_default, briefing::AboveDefault::Unknown);
}

TEST_F(Ranking, WorkedAndOpenedFirstThenAboveTheDefaultThenByStatusAge) {
    const model::Cache cache = support::cache_of(
        {
            {.id = 1, .created_on = "2026-02-20T09:00:00Z"},                  // hours today
            {.id = 2, .created_on = "2026-02-20T09:00:00Z"},                  // opened on the previous working day
            {.id = 3, .priority = 3, .created_on = "2026-02-20T09:00:00Z"},   // hours two working days ago, opened since
            {.id = 4, .priority = 4, .created_on = "2026-02-25T09:00:00Z"},   // above the default
            {.id = 5, .priority = 5, .created_on = "2026-02-26T09:00:00Z"},   // above the default, higher
            {.id = 6, .created_on = "2026-02-24T09:00:00Z"},
            {.id = 7, .created_on = "not a time"},
            {.id = 8, .created_on = "2026-02-23T09:00:00Z"},
            {.id = 9, .created_on = "2026-02-23T09:00:00Z"},
            {.id = 10, .priority = 1, .created_on = "2026-02-23T09:00:00Z"},  // hours of 0 only
        },
        true, R"({"1":{"2026-03-04":1},"3":{"2026-03-02":2},"10":{"2026-03-04":0}})");
    const habits::Log log({entry(HabitKind::Opened, 2, "2026-03-03T09:00:00Z"), entry(HabitKind::Opened, 3, "2026-03-03T09:00:00Z")});
    // Tickets 1, 3 and 2 lead through work or opening. Ticket 5 precedes 4 by its higher priority,
    // although its status is younger (4 days against 5). In the last class ticket 7, whose time
    // does not read, shows 0 days yet comes first; 8, 9 and 10 tie at 7 days and follow by id, and
    // 6 closes with 6 days. Ticket 10's entry of 0 hours does not lift it into the first class.
    EXPECT_EQ(order(cache, log), (std::vector<std::string>{"1/8", "3/8", "2/8", "5/4", "4/5", "7/0", "8/7", "9/7", "10/7", "6/6"}));
}

TEST_F(Ranking, NoDefaultPriorityNoPriorityClass) {
    const model::Cache cache = support::cache_of({{.id = 1, .created_on = "2026-02-20T09:00:00Z"}, {.id = 2, .priority = 5}}, true, "{}", "");
    // By status age, 22 days go before 8. The 22 comes from the creation time that `cache_of`
    // fills in when a ticket names none.
    EXPECT_EQ(order(cache, habits::Log()), (std::vector<std::string>{"2/22", "1/8"}));
}

TEST_F(Ranking, PlacedSkippedStandingAndHeldBackTicketsNeverComeOut) {
    const model::Cache cache = support::cache_of({{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}, {.id = 5}});
    // Each of tickets 1 to 4 is barred by a different route: an entry of the plan, a skip of the
    // plan, the standing set, and the log. Ticket 5 has none of these and is the one left.
    briefing::Plan plan;
    plan.entries.push_back({std::nullopt, 1, 0, std::nullopt, briefing::Kind::Picked, 0});
    briefing::Skip skip;
    skip.issue_id = 2;
    plan.skips.push_back(skip);
    standing = {3};
    // Two skips a day apart hold ticket 4 until 14 days after the later one, 17 March 09:00 UTC,
    // well past `now`.
    const habits::Log log({entry(HabitKind::Skipped, 4, "2026-03-02T09:00:00Z"), entry(HabitKind::Skipped, 4, "2026-03-03T09:00:00Z")});
    EXPECT_EQ(order(cache, log, plan), (std::vector<std::string>{"5/22"}));
}

}  // namespace
