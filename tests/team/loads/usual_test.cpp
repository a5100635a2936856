// Usual loads from the recorded and rebuilt days, overload and room in 64 bits, open tickets per
// person, and the pending hand-offs that count against room.
#include <gtest/gtest.h>

#include <limits>

#include <fmt/format.h>

#include "core/dates.h"
#include "support/cache_text.h"
#include "team/loads/handed.h"
#include "team/loads/usual.h"

namespace team_loads_usual_test {

using loads::Date;
using support::TicketText;

Date day(int n) { return Date{std::chrono::sys_days{*dates::parse("2025-06-01")} + std::chrono::days{n}}; }

constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();

TEST(Loads, Median) {
    EXPECT_EQ(loads::median({9, 4, 3, 5, 4}), 4u);
    EXPECT_EQ(loads::median({9, 4, 3, 5}), std::nullopt);
    EXPECT_EQ(loads::median({1, 2, 3, 4, 5, 6}), 3u);
    EXPECT_EQ(loads::median({kMax, kMax, kMax, kMax, kMax}), kMax);
}

TEST(Loads, UsualTakesTheTwentyNewestCountedDays) {
    loads::LoadFile load;
    // 25 days: the five oldest say 100, the twenty newest 1..20.
    for (int n = 0; n < 25; ++n) load.days[day(n)][7] = n < 5 ? 100 : static_cast<std::uint32_t>(n - 4);
    EXPECT_EQ(loads::usual(load, 7), 10u);
    // A newer day recorded without the person falls back to its rebuilt count; the rebuilt count of
    // a recorded day is not used.
    load.days[day(30)][8] = 1;
    load.backfilled[day(30)][7] = 50;
    load.backfilled[day(24)][7] = 90;
    load.backfilled[day(40)][9] = 3;
    EXPECT_EQ(loads::usual(load, 7), 11u);
    EXPECT_EQ(loads::usual(load, 8), std::nullopt);
    EXPECT_EQ(loads::usual(load, 99), std::nullopt);
    // Five more rebuilt days of 9 beside 7's record; the figures of everybody at once agree with
    // each person's own.
    for (int n = 41; n < 46; ++n) load.backfilled[day(n)][9] = 3 + static_cast<std::uint32_t>(n % 2);
    EXPECT_EQ(loads::usual(load, 9), 3u);
    const std::map<loads::Id, loads::Seen> all = loads::seen({}, load, support::cache_from(R"({"issues":{}})"));
    ASSERT_EQ(all.size(), 3u);
    for (const auto& [person, figures] : all) EXPECT_EQ(figures.usual, loads::usual(load, person)) << person;
}

TEST(Loads, OverloadAndRoom) {
    struct Case {
        std::uint32_t now, usual, handed;
        bool overloaded, room;
    };
    const Case cases[] = {
        {7, 4, 0, true, false},  {6, 4, 0, false, false},       {13, 10, 0, false, false},
        {4, 6, 1, false, true},  {4, 6, 2, false, false},       {0, 0, 0, false, false},
        {kMax, kMax, 0, false, false},  // usual + 3 would wrap to 2 in 32 bits
        {kMax, kMax / 2 + 1, 0, true, false},
        {0, kMax, kMax - 1, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loads::overloaded(c.now, c.usual), c.overloaded) << c.now << " " << c.usual;
        EXPECT_EQ(loads::room(c.handed, c.now, c.usual), c.room) << c.now << " " << c.usual << " " << c.handed;
    }
}

model::Cache cache_of(const std::vector<TicketText>& tickets) {
    std::string issues;
    for (const TicketText& ticket : tickets) issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", ticket.id, ticket.json());
    return support::cache_from(fmt::format(R"({{"openStatusIds":[1],"lookups":{{}},"issues":{{{}}}}})", issues));
}

TicketText held(std::uint64_t id, std::optional<std::uint64_t> assignee, std::uint64_t status = 1) {
    TicketText ticket(id);
    ticket.assignee = assignee;
    ticket.status = status;
    return ticket;
}

TEST(Loads, SeenListsRecordedRebuiltAndExtraPeople) {
    const model::Cache cache = cache_of({held(1, 7), held(2, 7), held(3, 7, 5), held(4, 8), held(5, std::nullopt)});
    loads::LoadFile load;
    for (int n = 0; n < 5; ++n) load.days[day(n)][7] = 2;
    load.days[day(0)][20] = 4;
    load.backfilled[day(9)][30] = 1;
    const std::uint64_t team[] = {8, 7};
    std::string seen;
    for (const auto& [person, figures] : loads::seen(team, load, cache)) {
        seen += fmt::format("{}: now {} usual {} recorded {}; ", person, figures.now,
                            figures.usual ? std::to_string(*figures.usual) : "none", figures.recorded);
    }
    EXPECT_EQ(seen, "7: now 2 usual 2 recorded 5; 8: now 1 usual none recorded 0; 20: now 0 usual none recorded 1; "
                    "30: now 0 usual none recorded 0; ");
    EXPECT_TRUE(loads::open_now(cache.issues.at(1), cache, 7));
    EXPECT_FALSE(loads::open_now(cache.issues.at(3), cache, 7));
}

proposals::Proposal hand_off(std::uint64_t ticket, std::uint64_t to) {
    proposals::Proposal proposal;
    proposal.issue_id = ticket;
    proposal.action.value = proposals::Action::HandOff{to, "x", std::nullopt, std::nullopt, std::nullopt};
    return proposal;
}

TEST(Loads, PendingHandOffs) {
    const model::Cache cache = cache_of({held(1, 7), held(2, std::nullopt), held(3, 8, 5), held(4, 8)});
    proposals::Proposal comment;
    comment.issue_id = 4;
    comment.action.value = proposals::Action::Comment{"hi"};
    const std::vector<proposals::Proposal> pending = {
        hand_off(1, 7),   // to the one who holds it already
        hand_off(2, 7),   // unassigned and open
        hand_off(3, 7),   // closed
        hand_off(4, 7),   // Piotr's, to Anna
        hand_off(99, 7),  // not cached
        hand_off(4, 9), comment,
    };
    const auto counts = loads::handed_to(pending, cache);
    EXPECT_EQ(counts, (std::map<std::uint64_t, std::uint32_t>{{7, 2}, {9, 1}}));
    const model::Cache none_open = support::cache_from(R"({"issues":{"4":)" + held(4, 8).json() + "}}");
    EXPECT_TRUE(loads::handed_to(pending, none_open).empty());
}

}  // namespace
