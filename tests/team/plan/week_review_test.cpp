// The Friday review of the week, around Friday 6 March 2026 in Warsaw: tickets 210 and 211 closed
// on Tuesday and Thursday with estimates of 4 and 6 hours and 6 and 9 hours logged, and 206 picked
// on Monday and Wednesday and acted on on Tuesday.
#include "team/plan/week_review.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "helpers/local_clock.h"
#include "plan_tickets.h"

namespace team_plan_week_review_test {

using habits::HabitKind;
using plan::WeekReview;
using plan_tickets::Ticket;

// Drives plan::week_review with a log of picks and acts and a small cache, and plan::overrun with
// bare numbers. The Week fixture holds tickets, hours and entries that together give one picked
// ticket, one moved ticket and 50 percent over; a test changes one of them and calls review()
// again to see which of the three figures follows. Local times become moments through
// testing_clock::local, so a Zone has to be in place before any entry is made.
habits::Entry entry(HabitKind kind, std::uint64_t id, const std::string& local) {
    return habits::Entry{kind, id, testing_clock::local(local), std::nullopt};
}

class Week : public ::testing::Test {
protected:
    // Declared before the entries, whose initializers turn local times into moments: members are
    // built in this order, so the zone is in place by then.
    testing_clock::Zone zone{testing_clock::kWarsaw};
    std::vector<Ticket> tickets = {
        {.id = 206},
        {.id = 210, .status = 5, .closed_on = "2026-03-03T12:00:00Z", .estimate = 4},
        {.id = 211, .status = 5, .closed_on = "2026-03-05T12:00:00Z", .estimate = 6},
    };
    // 15 hours logged on 10 estimated: (15 - 10) / 10 is 50 percent over.
    std::string hours = R"("myHours":{"210":6,"211":9})";
    std::vector<habits::Entry> entries = {entry(HabitKind::Picked, 206, "2026-03-02T09:00:00"),
                                          entry(HabitKind::Acted, 206, "2026-03-03T09:00:00"),
                                          entry(HabitKind::Picked, 206, "2026-03-04T09:00:00")};

    std::optional<WeekReview> review(const std::string& local) const {
        // Log and cache are built anew at each call, so a test can change tickets, hours or
        // entries between two calls.
        return plan::week_review(habits::Log(entries), plan_tickets::cache_of(tickets, true, hours), 7, testing_clock::local(local));
    }
};

TEST_F(Week, FridayFromTwoInTheAfternoon) {
    // Ticket 206 was picked twice but counts once, and Tuesday's act comes after its first pick on
    // Monday: one picked, one moved.
    EXPECT_EQ(review("2026-03-06T14:00:00"), (WeekReview{1, 1, 50}));
    EXPECT_EQ(review("2026-03-06T23:59:59"), (WeekReview{1, 1, 50}));
    // A second too early on Friday, and the afternoons of Thursday and Saturday, give no review at
    // all.
    EXPECT_EQ(review("2026-03-06T13:59:59"), std::nullopt);
    EXPECT_EQ(review("2026-03-05T15:00:00"), std::nullopt);
    EXPECT_EQ(review("2026-03-07T15:00:00"), std::nullopt);
}

TEST_F(Week, OverNeedsTwoClosedEstimatedTicketsOfTheWeek) {
    // Only 210 still has an estimate, and one ticket is too few for an over. The picked and moved
    // counts come from the log and stay.
    tickets[2].estimate.reset();
    EXPECT_EQ(review("2026-03-06T14:00:00"), (WeekReview{1, 1, std::nullopt}));
    tickets[2].estimate = 6;
    tickets[2].closed_on = "2026-03-01T22:59:59Z";  // Sunday, 23:59:59 here
    EXPECT_EQ(review("2026-03-06T14:00:00"), (WeekReview{1, 1, std::nullopt}));
    tickets[2].closed_on = "2026-03-01T23:00:00Z";  // Monday, 00:00 here
    EXPECT_EQ(review("2026-03-06T14:00:00"), (WeekReview{1, 1, 50}));
    // Closed within the week, but assigned to user 8, so it does not count for user 7.
    tickets[2].assignee = 8;
    EXPECT_EQ(review("2026-03-06T14:00:00"), (WeekReview{1, 1, std::nullopt}));
    tickets[2].assignee = 7;
    // closed_on is still set here, so it is the status that takes the ticket out.
    tickets[2].status = 1;  // reopened
    EXPECT_EQ(review("2026-03-06T14:00:00"), (WeekReview{1, 1, std::nullopt}));
    tickets[2].status = 5;
    // Without logged hours 211 drops out; it is not taken as 0 hours, which would give 6 on 10, or
    // -40.
    hours = R"("myHours":{"210":6})";
    EXPECT_EQ(review("2026-03-06T14:00:00"), (WeekReview{1, 1, std::nullopt}));
    // Nothing picked and no over: nothing to review.
    entries.clear();
    EXPECT_EQ(review("2026-03-06T14:00:00"), std::nullopt);
    // 3 hours on 10 estimated is -70, and an over is enough for a review even when nothing was
    // picked.
    hours = R"("myHours":{"210":1,"211":2})";
    EXPECT_EQ(review("2026-03-06T14:00:00"), (WeekReview{0, 0, -70}));
}

TEST_F(Week, APickedTicketMovedByAnActAJournalOrHoursSinceItsFirstPick) {
    // These hours are kept by date, with no time of day: 202's hours on 4 March count for a pick
    // at 18:00 that day, while 203's 0 for the same day does not.
    hours = R"("myDays":{"202":{"2026-03-04":0.5},"203":{"2026-03-03":2,"2026-03-04":0},"204":{"2026-03-05":1}})";
    // Warsaw is an hour ahead of UTC here, so 08:00Z is the very moment of the 09:00 pick and
    // 07:59:59Z is a second before it.
    tickets = {{.id = 201, .journals = "[" + plan_tickets::comment(1, 7, "2026-03-04T08:00:00Z") + "]"},
               {.id = 205, .journals = "[" + plan_tickets::comment(2, 8, "2026-03-05T08:00:00Z") + "," +
                                       plan_tickets::comment(3, 7, "2026-03-04T07:59:59Z") + "]"}};
    entries = {entry(HabitKind::Picked, 201, "2026-03-04T09:00:00"),   // its journal at the pick's moment
               entry(HabitKind::Picked, 202, "2026-03-04T18:00:00"),   // hours that morning
               entry(HabitKind::Picked, 203, "2026-03-04T09:00:00"),   // hours only before, none that day
               entry(HabitKind::Picked, 204, "2026-03-04T09:00:00"),   // hours the day after
               entry(HabitKind::Picked, 205, "2026-03-04T09:00:00"),   // only others wrote since
               entry(HabitKind::Acted, 206, "2026-03-04T08:59:59"),
               entry(HabitKind::Picked, 206, "2026-03-04T09:00:00"),   // acted only before
               entry(HabitKind::Picked, 207, "2026-03-01T09:00:00")};  // last week
    // Six tickets were picked this week, 201 to 206, and 201, 202 and 204 moved. Tickets 202, 203,
    // 204 and 206 are not in the cache and count all the same. None is closed, so there is no
    // over.
    EXPECT_EQ(review("2026-03-06T14:00:00"), (WeekReview{6, 3, std::nullopt}));
}

TEST(WeekOnAClockChange, TheWallClockDecides) {
    // Clocks go forward at 02:00 on the last Friday of March: 14:00 comes 13 hours after midnight.
    const testing_clock::Zone zone("CET-1CEST,M3.5.5/2,M10.5.0/3");
    const habits::Log log({entry(HabitKind::Picked, 206, "2026-03-23T09:00:00")});
    const model::Cache cache = plan_tickets::cache_of({{.id = 206}});
    // Fourteen hours counted from midnight would end at 15:00 on the wall, so a rule that added
    // hours to the day's start would still give nothing at 14:00.
    EXPECT_EQ(plan::week_review(log, cache, 7, testing_clock::local("2026-03-27T13:59:59")), std::nullopt);
    EXPECT_EQ(plan::week_review(log, cache, 7, testing_clock::local("2026-03-27T14:00:00")), (WeekReview{1, 0, std::nullopt}));
}

TEST(Overrun, WholePercentHalvesAwayFromZeroNoNumberAbsentTheEndsClamped) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        double hours, estimated;
        std::optional<std::int64_t> expected;
    };
    // 9 on 8 is 12.5 percent, which goes to 13, and 7 on 8 is -12.5, which goes to -13. Results
    // too large for 64 bits stop at the ends of the range, while infinity over infinity is no
    // number and gives no value.
    const Case cases[] = {
        {15, 10, 50},  {9, 8, 13},           {7, 8, -13},         {5, 10, -50},     {0, 10, -100},
        {1e308, 10, kMax}, {kInfinity, 10, kMax}, {kInfinity, kInfinity, std::nullopt},
        {std::nan(""), 10, std::nullopt}, {-1e308, 10, kMin},
    };
    for (const Case& c : cases) EXPECT_EQ(plan::overrun(c.hours, c.estimated), c.expected) << c.hours << " / " << c.estimated;
}

}  // namespace
