// Where the user left off, on Wednesday 4 March 2026 at 10:00 in Warsaw.
#include "team/plan/left_off.h"

#include <gtest/gtest.h>

#include "helpers/local_clock.h"
#include "plan_tickets.h"

namespace team_plan_left_off_test {

using habits::HabitKind;
using plan_tickets::comment;
using plan_tickets::Ticket;

class LeftOff : public ::testing::Test {
protected:
    testing_clock::Zone zone{testing_clock::kWarsaw};
    workdays::Timestamp now = testing_clock::local("2026-03-04T10:00:00");

    static habits::Entry entry(HabitKind kind, std::uint64_t id, const std::string& local) {
        return habits::Entry{kind, id, testing_clock::local(local), std::nullopt};
    }
    std::optional<std::uint64_t> found(const std::vector<habits::Entry>& entries, const std::vector<Ticket>& tickets) const {
        const model::Cache cache = plan_tickets::cache_of(tickets);
        const auto out = plan::left_off(habits::Log(entries), cache, 7, now);
        // What a caller keeps of the cache gives the same place.
        const briefing::UserFacts facts = briefing::user_facts(cache, 7);
        EXPECT_EQ(plan::left_off(habits::Log(entries), cache, 7, now, &facts), out);
        if (!out) return std::nullopt;
        EXPECT_EQ(out->subject, cache.issues.at(out->id).subject);
        return out->id;
    }
};

TEST_F(LeftOff, AnythingDoneTodayMeansNone) {
    const std::vector<Ticket> tickets = {{.id = 1}, {.id = 2}};
    const habits::Entry yesterday = entry(HabitKind::Opened, 1, "2026-03-03T12:00:00");
    struct Case {
        const char* label;
        HabitKind kind;
        const char* local;
        std::optional<std::uint64_t> expected;
    };
    const Case cases[] = {
        {"skipped another ticket today", HabitKind::Skipped, "2026-03-04T08:00:00", std::nullopt},
        {"picked", HabitKind::Picked, "2026-03-04T08:00:00", std::nullopt},
        {"acted, on an uncached ticket", HabitKind::Acted, "2026-03-04T08:00:00", std::nullopt},
        // 23:30 UTC the day before is already today here.
        {"opened just after local midnight", HabitKind::Opened, "2026-03-04T00:30:00", std::nullopt},
        {"opened just before local midnight", HabitKind::Opened, "2026-03-03T23:59:59", 2},
        {"nudged today", HabitKind::Nudged, "2026-03-04T08:00:00", 1},
        {"hidden today", HabitKind::Hidden, "2026-03-04T08:00:00", 1},
    };
    for (const Case& c : cases) {
        const std::uint64_t ticket = c.kind == HabitKind::Acted ? 99 : 2;
        EXPECT_EQ(found({yesterday, entry(c.kind, ticket, c.local)}, tickets), c.expected) << c.label;
    }
}

TEST_F(LeftOff, TheLatestMomentBeforeTodayOnAnOpenCachedTicket) {
    const std::vector<Ticket> tickets = {
        {.id = 1},
        {.id = 2, .journals = "[" + comment(20, 7, "2026-03-03T15:00:00+01:00") + "," + comment(21, 7, "2026-03-04T08:00:00+01:00") + "]"},
        {.id = 3, .status = 5, .journals = "[" + comment(30, 7, "2026-03-03T17:00:00+01:00") + "]"},
        {.id = 4, .journals = "[" + comment(40, 8, "2026-03-03T18:00:00+01:00") + "," + comment(41, 7, "not a time") + "]"},
    };
    // The comment of yesterday afternoon beats the entry of the day before; today's comment, the
    // closed ticket, someone else's comment and an unreadable time do not count.
    EXPECT_EQ(found({entry(HabitKind::Opened, 1, "2026-03-02T16:00:00"), entry(HabitKind::Picked, 99, "2026-03-03T19:00:00")}, tickets), 2u);
    EXPECT_EQ(found({entry(HabitKind::Acted, 1, "2026-03-03T15:30:00")}, tickets), 1u);
    EXPECT_EQ(found({entry(HabitKind::Skipped, 1, "2026-03-03T15:30:00")}, tickets), 2u);
    EXPECT_EQ(found({}, {{.id = 1}, {.id = 3, .status = 5, .journals = tickets[2].journals}}), std::nullopt);
}

TEST_F(LeftOff, OfEqualMomentsTheLaterPairWins) {
    const std::string at = "2026-03-03T15:00:00+01:00";
    const std::vector<Ticket> tickets = {
        {.id = 1},
        {.id = 2, .journals = "[" + comment(20, 7, at) + "]"},
        {.id = 3, .journals = "[" + comment(30, 7, "2026-03-03T14:00:00Z") + "]"},
    };
    // The journal of 3 is the same instant written in UTC: the higher ticket's journal wins, and
    // a journal wins over a habit entry.
    EXPECT_EQ(found({entry(HabitKind::Opened, 1, "2026-03-03T15:00:00")}, tickets), 3u);
    EXPECT_EQ(found({entry(HabitKind::Opened, 1, "2026-03-03T15:00:00"), entry(HabitKind::Picked, 2, "2026-03-03T15:00:00")},
                    {tickets[0], {.id = 2}}),
              2u);
}

}  // namespace
