// The board snapshot: standing and not-delayed tickets left out, absences and nudges on the stall
// rows, and the open team tickets nobody owns.
#include "team/stuck/snapshot.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "helpers/local_clock.h"
#include "support/cache_text.h"

namespace team_stuck_snapshot_test {

using namespace std::chrono_literals;
using support::TicketText;

constexpr std::uint64_t kAnna = 7;

class Snapshot : public ::testing::Test {
protected:
    // zone_ and calendar_ are declared before the other members, so they are set up first and
    // taken down last. Project 2 is both a project of the team and its backlog, which lets a test
    // tell the two rules apart.
    Snapshot() : zone_(testing_clock::kWarsaw), calendar_(testing_clock::no_holidays()) {
        team_.people = {{kAnna, "Anna Nowak", "anowak", {}}};
        team_.projects = {1, 2};
        team_.backlog = {2};
    }

    // Thursday 2025-06-05 at noon in Warsaw.
    stuck::Snapshot of(const std::vector<TicketText>& tickets, const std::string& more = "") {
        std::string issues;
        for (const TicketText& ticket : tickets) issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", ticket.id, ticket.json());
        // more goes in right after the open statuses, so it must start with a comma. cache_ is
        // replaced on each call, so a second call in one test sees only the tickets given to it.
        cache_ = support::cache_from(fmt::format(R"({{"openStatusIds":[1]{},"issues":{{{}}}}})", more, issues));
        return stuck::snapshot(team_, cache_, {standing_, absences_, not_delayed_},
                              testing_clock::local("2025-06-05T12:00:00").instant, "https://pm.example");
    }

    testing_clock::Zone zone_;
    testing_clock::WithCalendar calendar_;
    team::TeamSettings team_;
    model::Cache cache_;
    // Days away, by person id.
    std::map<std::uint64_t, std::vector<std::chrono::year_month_day>> absences_;
    std::map<std::uint64_t, bool> standing_;
    // By ticket id, the updated_on the ticket had when it was marked as not delayed.
    std::map<std::uint64_t, std::string> not_delayed_;
};

TEST_F(Snapshot, StallRowsCarryNudges) {
    auto overdue = support::last_written(202, 1, kAnna, "2025-06-04");
    overdue.subject = "Overdue ticket";
    overdue.due = "2025-06-02";
    auto blocked = support::last_written(203, 1, kAnna, "2025-05-26");
    // Ticket 9 is not in the cache, and the row counts as blocked all the same.
    blocked.relations = R"([{"issue_id":203,"issue_to_id":9,"relation_type":"blocked"}])";
    auto quiet_and_due = support::last_written(204, 1, kAnna, "2025-05-27");
    quiet_and_due.due = "2025-06-06";
    // The tickets are given in another order than the rows come back: the blocked one, quiet
    // longest, is first, 201 and 204 with 7 working days each follow by id, and the overdue one
    // with 3 days is last.
    const auto board = of({support::last_written(201, 1, kAnna, "2025-05-27"), overdue, blocked, quiet_and_due});
    ASSERT_EQ(board.stalls.size(), 4u);
    const stuck::StuckRow& blocked_row = board.stalls[0];
    EXPECT_EQ(blocked_row.id, 203u);
    EXPECT_TRUE(blocked_row.blocked);
    EXPECT_EQ(blocked_row.nudge, "");  // a blocked row never offers one
    EXPECT_EQ(board.stalls[1].id, 201u);
    EXPECT_TRUE(board.stalls[1].quiet);
    // From Tuesday 27 May to Thursday 5 June is 7 working days: three in the first week and four
    // in the second. The day of the last entry is not counted and today is.
    EXPECT_EQ(board.stalls[1].nudge, "@anowak #201 Ticket 201 czeka na Ciebie od 7 dni roboczych: https://pm.example/issues/201");
    EXPECT_EQ(board.stalls[2].id, 204u);  // quiet, with a due record: the plain nudge still
    EXPECT_TRUE(board.stalls[2].due);
    EXPECT_EQ(board.stalls[2].nudge, "@anowak #204 Ticket 204 czeka na Ciebie od 7 dni roboczych: https://pm.example/issues/204");
    const stuck::StuckRow& overdue_row = board.stalls[3];
    EXPECT_EQ(overdue_row.id, 202u);
    EXPECT_TRUE(overdue_row.due_kind);
    EXPECT_TRUE(overdue_row.stuck);
    EXPECT_EQ(overdue_row.reason, "overdue since Monday");
    // Due on Monday 2 June, so Tuesday, Wednesday and Thursday count.
    EXPECT_EQ(overdue_row.days, 3u);
    EXPECT_EQ(overdue_row.nudge, "@anowak #202 Overdue ticket, po terminie od poniedziałku, https://pm.example/issues/202");
    EXPECT_TRUE(board.unowned.empty());
}

TEST_F(Snapshot, AbsenceTodayQuietsTheRowAndOneStartingLaterDoesNot) {
    const auto ticket = support::last_written(201, 1, kAnna, "2025-05-27");
    // Away today and tomorrow: the row stays on the board, but it is not stuck, offers no nudge
    // and tells the last day of the absence.
    absences_ = {{kAnna, {2025y / 6 / 5, 2025y / 6 / 6}}};
    auto board = of({ticket});
    ASSERT_EQ(board.stalls.size(), 1u);
    EXPECT_FALSE(board.stalls[0].stuck);
    EXPECT_EQ(board.stalls[0].nudge, "");
    EXPECT_EQ(board.stalls[0].absent_until, 2025y / 6 / 6);
    EXPECT_EQ(board.stalls[0].days, 6u);  // today, away, is not counted

    // Away from tomorrow only, so today the row is treated as if there were no absence.
    absences_ = {{kAnna, {2025y / 6 / 6}}};
    board = of({ticket});
    ASSERT_EQ(board.stalls.size(), 1u);
    EXPECT_TRUE(board.stalls[0].stuck);
    EXPECT_FALSE(board.stalls[0].absent_until);
    EXPECT_NE(board.stalls[0].nudge, "");
}

TEST_F(Snapshot, StandingAndNotDelayedTicketsAreInNeitherList) {
    auto overdue = support::last_written(202, 1, kAnna, "2025-06-04");
    overdue.due = "2025-06-02";
    auto unowned = TicketText(301);
    unowned.updated_on = "2025-06-01T10:00:00Z";
    standing_ = {{202, true}};
    // The mark holds only while its text equals the ticket's updated_on, as it does here.
    not_delayed_ = {{301, "2025-06-01T10:00:00Z"}};
    auto board = of({overdue, unowned});
    EXPECT_TRUE(board.stalls.empty());
    EXPECT_TRUE(board.unowned.empty());

    // Synced again with a newer updated_on, the mark no longer holds.
    unowned.updated_on = "2025-06-04T10:00:00Z";
    board = of({overdue, unowned});
    ASSERT_EQ(board.unowned.size(), 1u);
    EXPECT_EQ(board.unowned[0].id, 301u);
}

// Ticket 306 is in a project of the team but in its backlog, 307 is in a project of nobody on the
// team's list, and 308 has a status that is not open, so three rows are left.
TEST_F(Snapshot, UnownedRowsOfTheTeamsProjectsOutsideTheBacklog) {
    auto older = TicketText(305);
    older.created_on = "2025-05-26T09:00:00Z";
    auto same_day_a = TicketText(304);
    same_day_a.created_on = "2025-06-02T09:00:00Z";
    auto same_day_b = TicketText(303);
    same_day_b.created_on = "2025-06-02T11:00:00Z";
    auto in_backlog = TicketText(306).with(&TicketText::project, std::uint64_t{2});
    auto elsewhere = TicketText(307).with(&TicketText::project, std::uint64_t{3});
    auto closed = TicketText(308).with(&TicketText::status, std::uint64_t{5});
    const auto board = of({older, same_day_a, same_day_b, in_backlog, elsewhere, closed});
    ASSERT_EQ(board.unowned.size(), 3u);
    EXPECT_EQ(board.unowned[0].id, 305u);
    // From Monday 26 May to Thursday 5 June: four working days in the first week and four in the
    // second.
    EXPECT_EQ(board.unowned[0].days, 8u);
    EXPECT_EQ(board.unowned[0].reason, "Portal, created by Piotr Zielinski");
    // With no owner there is nobody to address, so the row has no nudge and is never marked stuck
    // here, however old.
    EXPECT_FALSE(board.unowned[0].person);
    EXPECT_FALSE(board.unowned[0].stuck);
    EXPECT_EQ(board.unowned[0].nudge, "");
    // Ticket 303 was created two hours after 304 and still comes first: on the same day the id
    // decides, not the hour.
    EXPECT_EQ(board.unowned[1].id, 303u);
    EXPECT_EQ(board.unowned[2].id, 304u);
}

TEST_F(Snapshot, AnEmptyCacheGivesEmptyLists) {
    const auto board = of({});
    EXPECT_TRUE(board.stalls.empty());
    EXPECT_TRUE(board.unowned.empty());
}

}  // namespace
