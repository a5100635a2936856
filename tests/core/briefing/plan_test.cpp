// The day plan proper on hand-made candidates, and the steps around it on small caches: now is
// Wednesday 4 March 2026, 10:00 in Warsaw, and Friday 6 March is a holiday, so the due horizon is
// Monday 9 March.
#include "core/briefing/plan.h"
#include "core/learn/store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "helpers/local_clock.h"
#include "support/cache_text.h"
#include "support/plan_cache.h"

namespace core_briefing_plan_test {

using namespace std::chrono_literals;
using briefing::Candidate;
using briefing::Entry;
using briefing::Kind;

// The text has no offset, so the instant depends on the zone in force: call it while a
// testing_clock::Zone is alive.
briefing::Instant at(const std::string& local) { return testing_clock::local(local).instant; }

// Pins the zone, the holidays and the clock for a test. Inside the tests the name Plan means this
// fixture, which is why the result type is written as briefing::Plan.
class Plan : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the zone has to stand above now,
    // whose local text is read in it.
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::holidays_on({2026y / 3 / 6})};
    workdays::Timestamp now = testing_clock::local("2026-03-04T10:00:00");
    workdays::Date today = 2026y / 3 / 4;

    // Runs the planner at the fixture's fixed now and today, so that a test spells out just the
    // candidates, skips and picks it is about.
    briefing::Plan plan(const std::vector<Candidate>& candidates, const std::vector<briefing::Skip>& skips = {},
                        const std::vector<std::uint64_t>& picks = {}) const {
        return briefing::plan(candidates, skips, picks, now, today, 2);
    }
};

// Sets a reason time and nothing else, so a row made from it can come from the wait alone until
// the test adds another claim.
Candidate waiting_since(std::uint64_t id, const std::string& local) {
    Candidate out;
    out.id = id;
    out.reason_at = at(local);
    return out;
}

// The counterpart with a due date and no reason time: a row made from it is a due row, and it does
// not add to the waiting count.
Candidate due_on(std::uint64_t id, workdays::Date due) {
    Candidate out;
    out.id = id;
    out.due = due;
    return out;
}

// kind, tier, days of each entry in order: "wait/1/2".
std::vector<std::string> shown(const briefing::Plan& plan) {
    // The id goes in front, so ticket 4, due, in tier 1 with 0 days, reads "4:due/1/0". Due dates,
    // promises and the plan's counts are not in the text and need checks of their own.
    std::vector<std::string> out;
    for (const Entry& entry : plan.entries) {
        out.push_back(fmt::format("{}:{}/{}/{}", entry.id, json::encode(entry.kind).as_string(), entry.tier, entry.days));
    }
    return out;
}

// Days are counted by date and not by hours. Ticket 1 waits since Monday 2 March, so Tuesday and
// Wednesday make 2; ticket 4 waits since 23:30 on Tuesday, ten and a half hours before now, and
// still has 1.
TEST_F(Plan, EachCandidatesRowByTheFirstLineThatMatches) {
    Candidate reminded = waiting_since(2, "2026-03-03T09:00:00");
    reminded.reminder_at = at("2026-03-04T09:00:00");
    Candidate promised = waiting_since(3, "2026-03-03T09:00:00");
    promised.promise = promises::Promise{"jutro", "2026-03-03T09:00:00+01:00", 2026y / 3 / 4};
    Candidate carried;
    carried.id = 5;
    carried.carry.picked_last_workday = true;
    const briefing::Plan result = plan({waiting_since(1, "2026-03-02T09:00:00"), reminded, promised,
                                        waiting_since(4, "2026-03-03T23:30:00"), carried});
    // A wait of exactly two working days is tier 1; one day less gives way to a reminder, then a
    // promise (at its day's midnight, so before the reminder of 09:00), then stays a tier-3 wait;
    // a carried ticket leads the tier-3 rows.
    EXPECT_EQ(shown(result), (std::vector<std::string>{"1:wait/1/2", "3:promised/2/0", "2:reminder/2/0", "5:carried/3/0", "4:wait/3/1"}));
    ASSERT_TRUE(result.entries[1].promise);
    EXPECT_EQ(result.entries[1].promise->phrase, "jutro");
    EXPECT_FALSE(result.entries[0].promise);
    // Tickets 1 to 4 have a reason time and all count as waiting, though 2 and 3 are shown as a
    // reminder and a promise.
    EXPECT_EQ(result.waiting, 4u);
    EXPECT_EQ(result.reminders, 1u);
}

// Ticket 2, due on 10 March, lies one day past the horizon and gets no row. Ticket 5 would be a
// tier-3 wait, but its due date of today lifts it to tier 1 while its kind stays wait. Within tier
// 1 the order is by time: 20 February, then today's midnight for ticket 3, then 09:00 for ticket
// 5.
TEST_F(Plan, DueDatesByTheHorizonAndTodayRaisesAnyRow) {
    Candidate raised = waiting_since(5, "2026-03-04T09:00:00");
    raised.due = today;
    const briefing::Plan result = plan({due_on(1, 2026y / 3 / 9), due_on(2, 2026y / 3 / 10), due_on(3, today), due_on(4, 2026y / 2 / 20), raised});
    EXPECT_EQ(shown(result), (std::vector<std::string>{"4:due/1/0", "3:due/1/0", "5:wait/1/0", "1:due/4/0"}));
    EXPECT_EQ(result.entries[1].due, today);
    EXPECT_EQ(result.entries[3].due, 2026y / 3 / 9);
    EXPECT_EQ(result.entries[2].due, today);
}

// A reminder set for exactly now has come, while one at 15:00 gives neither a row nor a place in
// the reminder count.
TEST_F(Plan, ARemindersTimeMustHaveCome) {
    Candidate later;
    later.id = 1;
    later.reminder_at = at("2026-03-04T15:00:00");
    Candidate now_due;
    now_due.id = 2;
    now_due.reminder_at = now.instant;
    const briefing::Plan result = plan({later, now_due});
    EXPECT_EQ(shown(result), std::vector<std::string>{"2:reminder/2/0"});
    EXPECT_EQ(result.reminders, 1u);
}

// The rows fit a rise of one tier for each step above the default, stopping at tier 1. Ticket 1 is
// a tier-3 wait with 4 against 2 and lands in tier 1; ticket 3 is a tier-4 due row with 3 against
// 2 and lands in tier 3. Ticket 5 lies below the default and stays in tier 4.
TEST_F(Plan, APriorityAboveTheDefaultRaisesTheTier) {
    const auto with_priority = [](Candidate candidate, std::size_t priority, std::size_t standard) {
        // Takes the candidate by value and hands back the changed copy. Both numbers are unsigned,
        // so 300 against 2 on a tier-4 row also checks that the tier stops at 1 and does not wrap
        // below zero.
        candidate.priority = priority;
        candidate.default_priority = standard;
        return candidate;
    };
    const briefing::Plan result = plan({with_priority(waiting_since(1, "2026-03-04T08:00:00"), 4, 2),
                                        with_priority(waiting_since(2, "2026-03-01T08:00:00"), 4, 2),
                                        with_priority(due_on(3, 2026y / 3 / 9), 3, 2),
                                        with_priority(due_on(4, 2026y / 3 / 9), 300, 2),
                                        with_priority(due_on(5, 2026y / 3 / 9), 1, 2)});
    // Priority larger first among equal tiers, then time.
    EXPECT_EQ(shown(result), (std::vector<std::string>{"4:due/1/0", "2:wait/1/3", "1:wait/1/0", "3:due/3/0", "5:due/4/0"}));
}

// Ticket 1's skip has no time to compare with, so it holds. Ticket 2's reminder came after its
// skip and still does not lift it: a new reason time does. Ticket 4's reason falls on the very
// instant of its skip, which is not later, so it stays hidden. Picking a hidden ticket does not
// bring it back, as picks 1 and 2 show.
TEST_F(Plan, SkipsHideTheirTicketUnlessSomethingNewHappened) {
    const auto skip = [](std::uint64_t id, std::optional<std::string> when) {
        briefing::Skip out;
        out.issue_id = id;
        // Until tomorrow, so each skip is still in force today and can be undone just by what
        // happened since.
        out.until = 2026y / 3 / 5;
        if (when) out.at = testing_clock::local(*when);
        return out;
    };
    Candidate reminded;
    reminded.id = 2;
    reminded.reminder_at = at("2026-03-04T09:00:00");
    const briefing::Plan result = plan({waiting_since(1, "2026-03-02T09:00:00"), reminded, waiting_since(3, "2026-03-03T12:00:00"),
                                        waiting_since(4, "2026-03-03T12:00:00")},
                                       {skip(1, std::nullopt), skip(2, "2026-03-03T09:00:00"), skip(3, "2026-03-03T11:00:00"),
                                        skip(4, "2026-03-03T12:00:00")},
                                       {1, 2, 3});
    // 3 waited since after its skip, so its skip is lifted.
    EXPECT_EQ(shown(result), (std::vector<std::string>{"3:picked/0/1"}));
    // The skips still in force are returned in the order given, 1, 2 and 4, with the lifted one
    // left out. Hidden tickets also leave the counts, which is why one ticket waits and no
    // reminder is counted.
    ASSERT_EQ(result.skips.size(), 3u);
    EXPECT_EQ(result.skips[2].issue_id, 4u);
    EXPECT_EQ(result.waiting, 1u);
    EXPECT_EQ(result.reminders, 0u);
}

// The limit of five applies to the rows that follow the picks. Seven equal waits give five rows
// and a rest of 2; with three picks in front there are eight rows and the rest is still 2.
TEST_F(Plan, FiveRowsAfterThePicks) {
    std::vector<Candidate> seven;
    for (std::uint64_t id = 1; id <= 7; ++id) seven.push_back(waiting_since(id, "2026-03-02T09:00:00"));
    const briefing::Plan five = plan(seven);
    EXPECT_EQ(five.entries.size(), 5u);
    EXPECT_EQ(five.rest, 2u);

    // Neither 8 nor 9 is among the candidates, yet each pick gets a row with 0 days. The order of
    // the picks is kept, and so is the repeated 9: plan does not remove duplicates.
    const briefing::Plan picked = plan(seven, {}, {9, 8, 9});
    EXPECT_EQ(shown(picked), (std::vector<std::string>{"9:picked/0/0", "8:picked/0/0", "9:picked/0/0", "1:wait/1/2", "2:wait/1/2",
                                                       "3:wait/1/2", "4:wait/1/2", "5:wait/1/2"}));
    EXPECT_EQ(picked.rest, 2u);

    // A picked ticket with a row takes the row's days and due date, and the row goes.
    Candidate due = due_on(8, 2026y / 3 / 9);
    const briefing::Plan with_row = plan({waiting_since(1, "2026-03-02T09:00:00"), due}, {}, {1, 8});
    EXPECT_EQ(shown(with_row), (std::vector<std::string>{"1:picked/0/2", "8:picked/0/0"}));
    EXPECT_EQ(with_row.entries[1].due, 2026y / 3 / 9);
    // Both rows moved up into the picks, so nothing is left over to count.
    EXPECT_EQ(with_row.rest, 0u);
}

// The day alone decides, as the phrase is the same for all four. Ticket 1's promise is for
// tomorrow and not live yet, and ticket 2's is a day too old; the two that remain are ordered by
// their day, the older first.
TEST_F(Plan, PromisesAreLiveFromTheirDayForFiveWorkingDays) {
    const auto promise = [](std::uint64_t id, workdays::Date on) {
        Candidate out;
        out.id = id;
        out.promise = promises::Promise{"tomorrow", "", on};
        return out;
    };
    // 25 February is followed by five working days up to today, the 24th by six.
    const briefing::Plan result = plan({promise(1, 2026y / 3 / 5), promise(2, 2026y / 2 / 24), promise(3, 2026y / 2 / 25), promise(4, today)});
    EXPECT_EQ(shown(result), (std::vector<std::string>{"3:promised/2/0", "4:promised/2/0"}));
}

// The candidates are given as 7, 3, 9, so neither the input order nor the id alone could give this
// result: the carried 9 leads its tier, and the two waits from the same instant follow by
// ascending id.
TEST_F(Plan, TiesGoByIdAndCarriedRowsFirst) {
    Candidate carried;
    carried.id = 9;
    carried.carry.picked_last_workday = true;
    Candidate twin = waiting_since(3, "2026-03-04T09:00:00");
    const briefing::Plan result = plan({waiting_since(7, "2026-03-04T09:00:00"), twin, carried});
    EXPECT_EQ(shown(result), (std::vector<std::string>{"9:carried/3/0", "3:wait/3/0", "7:wait/3/0"}));
}

// A zone whose clocks change at midnight: 2 November 2025 has no midnight, 15 February 2026 two.
TEST(PlanMidnight, ADayWithoutMidnightSortsFirstAndOfTwoTheEarlierCounts) {
    // A POSIX zone text: three hours behind UTC, two in summer. Summer time starts on the first
    // Sunday of November at 00:00, which jumps to 01:00, and ends on the third Sunday of February
    // at 01:00, which falls back to 00:00.
    const testing_clock::Zone zone("<-03>3<-02>,M11.1.0/0,M2.3.0/1");
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    {
        const workdays::Timestamp now = testing_clock::local("2025-10-31T10:00:00");
        const briefing::Plan result = briefing::plan(std::vector<Candidate>{due_on(1, 2025y / 11 / 1), due_on(2, 2025y / 11 / 2)}, {}, {},
                                                     now, 2025y / 10 / 31, 2);
        // 2 November is the later date and still comes first, since it has no midnight to be
        // ordered by. Ordering by the date alone would put ticket 1 ahead.
        EXPECT_EQ(shown(result), (std::vector<std::string>{"2:due/4/0", "1:due/4/0"}));
    }
    {
        // The earlier midnight is 02:00 UTC: before a reminder at 02:30 UTC, after one at 01:30.
        const workdays::Timestamp now = *workdays::parse("2026-02-16T12:00:00Z");
        Candidate promised;
        promised.id = 5;
        promised.promise = promises::Promise{"monday", "", 2026y / 2 / 15};
        const auto reminder = [](std::uint64_t id, const char* when) {
            Candidate out;
            out.id = id;
            out.reminder_at = workdays::parse(when)->instant;
            return out;
        };
        const briefing::Plan result = briefing::plan(std::vector<Candidate>{promised, reminder(1, "2026-02-15T02:30:00Z"),
                                                                            reminder(2, "2026-02-15T01:30:00Z")},
                                                     {}, {}, now, 2026y / 2 / 16, 2);
        // That day's midnights are 02:00 and 03:00 UTC. With the later one the promise would come
        // after both reminders, so its place between 01:30 and 02:30 shows which was taken.
        EXPECT_EQ(shown(result), (std::vector<std::string>{"2:reminder/2/0", "5:promised/2/0", "1:reminder/2/0"}));
    }
}

// ---- gathering, the fill and the day counts, on small caches --------------------------------

using support::cache_of;
using support::Ticket;

// One journal entry as JSON, where the doubled braces are fmt's way to write a single one. The
// text goes in unescaped, so it must hold no quote or backslash.
std::string note(std::uint64_t id, std::uint64_t user, const std::string& created_on, const std::string& text) {
    return fmt::format(R"({{"id":{},"user":{{"id":{},"name":"U"}},"notes":"{}","created_on":"{}"}})", id, user, text, created_on);
}

// The time stays a text here, unlike in a Candidate. It is gather that reads it, so a test can
// also pass one that does not read.
classify::Reason reason_at(const std::string& when) {
    classify::Reason out;
    out.kind = classify::Kind::Commented;
    out.at = when;
    return out;
}

// Holds what gather draws on besides the cache: the habits, accepted marks, reminders and reasons.
// A test fills them before it calls gather, and each test starts with them empty, as gtest builds
// a new fixture for each.
class Gather : public Plan {
protected:
    habits::Log habits;
    accepted::Map accepted;
    std::vector<ticket_reminders::Reminder> reminders;
    std::map<std::uint64_t, classify::Reason> needing;

    briefing::Gathered gather(const model::Cache& cache, const std::vector<std::uint64_t>& picks = {}) {
        // The callback stands in for the classification of tickets: a ticket needs the user
        // exactly when the test has put its id into needing. This keeps these tests apart from the
        // rules that find a reason.
        const briefing::Sources sources{cache,
                                        [this](const model::Issue& ticket) -> std::optional<classify::Reason> {
                                            const auto found = needing.find(ticket.id);
                                            if (found == needing.end()) return std::nullopt;
                                            return found->second;
                                        },
                                        reminders, accepted, habits, picks};
        return briefing::gather(sources, now);
    }
    // Appends without replacing, so a second call for the same ticket leaves two reminders in the
    // list and the order of the calls matters.
    void remind(std::uint64_t id, const std::string& local) {
        ticket_reminders::Reminder reminder;
        reminder.issue_id = id;
        reminder.at = testing_clock::local(local);
        reminders.push_back(reminder);
    }
};

// Each ticket has one ground to be taken or left out. Ticket 6 has none, because 30 February is
// not a date; ticket 7 has the promise in its note, where "tomorrow" written on Tuesday 3 March
// means the 4th.
TEST_F(Gather, OneCandidatePerClaimingOpenTicket) {
    const model::Cache cache = cache_of({
        {.id = 1},                                                       // no claim
        {.id = 2, .due = "2026-03-09"},                                  // due
        {.id = 3, .status = 5, .due = "2026-03-09"},                     // not open
        {.id = 4, .status = 4, .due = "2026-03-09"},                     // done for the user: no due date
        {.id = 5, .assignee = 8, .due = "2026-03-09"},                   // not the user's: no due date
        {.id = 6, .priority = 4, .due = "2026-02-30"},                   // a due date that does not read
        {.id = 7, .journals = "[" + note(70, 7, "2026-03-03T09:00:00+01:00", "<p>tomorrow</p>") + "]"},
        {.id = 8, .priority = 4},                                        // needs the user
        {.id = 9, .priority = 9},                                        // needs the user, priority not in the order
    });
    // The reasons cover three cases: 8 has a time that reads, 9 one that does not, and 1 has no
    // other claim, so it becomes a candidate through its reason alone.
    needing[8] = reason_at("2026-03-02T09:00:00+01:00");
    needing[9] = reason_at("not a time");
    needing[1] = reason_at("2026-03-02T09:00:00+01:00");
    accepted[1] = 0;  // a mark of 0 notes nothing
    remind(2, "2026-03-04T09:00:00");
    remind(2, "2026-03-04T09:30:00");
    // Ticket 42 is not in the cache. Its reminder still makes it a candidate, but the pick of it
    // below is dropped.
    remind(42, "2026-03-04T09:00:00");
    const briefing::Gathered gathered = gather(cache, {1, 3, 4, 42, 2});

    std::vector<std::uint64_t> ids;
    for (const Candidate& candidate : gathered.candidates) ids.push_back(candidate.id);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{1, 2, 7, 8, 9, 42}));
    const Candidate& due = gathered.candidates[1];
    EXPECT_EQ(due.due, 2026y / 3 / 9);
    EXPECT_EQ(due.reminder_at, at("2026-03-04T09:30:00"));  // the last reminder of a ticket
    EXPECT_EQ(due.priority, 1u);
    EXPECT_EQ(due.default_priority, 1u);
    ASSERT_TRUE(gathered.candidates[2].promise);
    EXPECT_EQ(gathered.candidates[2].promise->on, 2026y / 3 / 4);
    EXPECT_EQ(gathered.candidates[3].reason_at, workdays::parse("2026-03-02T09:00:00+01:00")->instant);
    // Candidates carry a rank to compare by and not the priority's id: id 4 becomes 3, and id 9,
    // which the order does not have, becomes 0.
    EXPECT_EQ(gathered.candidates[3].priority, 3u);
    // A time that does not read leaves reason_at empty, but ticket 9 stays a candidate and its
    // reason is kept, which makes three reasons with those of 1 and 8.
    EXPECT_FALSE(gathered.candidates[4].reason_at);
    EXPECT_EQ(gathered.candidates[4].priority, 0u);
    EXPECT_EQ(gathered.candidates[5].reminder_at, at("2026-03-04T09:00:00"));
    EXPECT_FALSE(gathered.candidates[5].default_priority);
    EXPECT_EQ(gathered.reasons.size(), 3u);
    // Picks of uncached, closed or done tickets go.
    EXPECT_EQ(gathered.picks, (std::vector<std::uint64_t>{1, 2}));
}

// The mark holds the id of the journal entry up to which the user accepted the ticket. Both
// tickets have entries 30 and 31: a mark of 31 covers the newest, so ticket 1 loses its reason and
// with it its only claim, while a mark of 30 leaves entry 31 open and ticket 2 stays.
TEST_F(Gather, AnAcceptedMarkAtTheNewestJournalDropsTheReason) {
    const std::string journals = "[" + support::journal_text(30, 8, "2026-03-02T09:00:00Z") + "," +
                                 support::journal_text(31, 8, "2026-03-03T09:00:00Z") + "]";
    const model::Cache cache = cache_of({{.id = 1, .journals = journals}, {.id = 2, .journals = journals}});
    needing[1] = reason_at("2026-03-03T09:00:00Z");
    needing[2] = reason_at("2026-03-03T09:00:00Z");
    accepted[1] = 31;
    accepted[2] = 30;
    const briefing::Gathered gathered = gather(cache);
    ASSERT_EQ(gathered.candidates.size(), 1u);
    EXPECT_EQ(gathered.candidates[0].id, 2u);
    EXPECT_EQ(gathered.reasons.count(2), 1u);
}

// Ticket 1 was picked on Tuesday 3 March, the last working day before now, and that alone makes it
// a candidate. Ticket 2 is picked today, which gives it a row in the plan but no candidate.
TEST_F(Gather, CarriedTicketsAndTheirDaysInStatus) {
    const std::string moved = "[" + support::journal_text(10, 8, "2026-02-27T09:00:00Z", support::status_change(1, 2)) + "]";
    const model::Cache cache = cache_of({{.id = 1, .status = 2, .journals = moved}, {.id = 2, .created_on = "bad"}});
    habits = habits::Log({{habits::HabitKind::Picked, 1, testing_clock::local("2026-03-03T09:00:00"), std::nullopt}});
    const briefing::Gathered gathered = gather(cache, {2});
    ASSERT_EQ(gathered.candidates.size(), 1u);
    EXPECT_TRUE(gathered.candidates[0].carry.picked_last_workday);
    briefing::Plan result = briefing::plan(gathered.candidates, {}, gathered.picks, now, today, 2);
    // Has to run after plan, which gives 0 days to a carried row and to a pick without a row. This
    // step takes the days from the ticket's time in its status, so the carried row goes from 0 to
    // 3.
    briefing::count_days(result, gathered.candidates, cache, now);
    // Since Friday 27 February: Monday, Tuesday, Wednesday. A time that does not read is 0.
    EXPECT_EQ(shown(result), (std::vector<std::string>{"2:picked/0/0", "1:carried/3/3"}));
}

// The false makes a cache that does not know who the user is. Ticket 1's due date and reason then
// claim nothing, as both depend on whose ticket it is, while the reminder on 2 and the pick of 1
// still stand.
TEST_F(Gather, WithoutTheUserOnlyRemindersMakeCandidates) {
    const model::Cache cache = cache_of({{.id = 1, .due = "2026-03-04"}, {.id = 2}}, false);
    needing[1] = reason_at("2026-03-02T09:00:00Z");
    remind(2, "2026-03-04T09:00:00");
    const briefing::Gathered gathered = gather(cache, {1});
    ASSERT_EQ(gathered.candidates.size(), 1u);
    EXPECT_EQ(gathered.candidates[0].id, 2u);
    const briefing::Plan result = briefing::plan(gathered.candidates, {}, gathered.picks, now, today, 2);
    EXPECT_EQ(shown(result), (std::vector<std::string>{"1:picked/0/0", "2:reminder/2/0"}));
    EXPECT_EQ(result.waiting, 0u);
    EXPECT_TRUE(briefing::fill_pool(cache, accepted).empty());
}

// The pool leaves out ticket 4, assigned to someone else, ticket 5, whose status is done for the
// user, and ticket 7, which is accepted. What remains is in ascending id, and the ranking is a
// separate step.
TEST_F(Gather, TheRuleFillTakesTheFirstFreeSlotsOfTheRanking) {
    const model::Cache cache = cache_of({{.id = 1}, {.id = 2, .priority = 4}, {.id = 3, .priority = 3}, {.id = 4, .assignee = 8},
                                         {.id = 5, .status = 4}, {.id = 6}, {.id = 7}, {.id = 8}},
                                        true, R"({"6":{"2026-03-04":1.5}})");
    accepted[7] = 100;
    const std::vector<const model::Issue*> pool = briefing::fill_pool(cache, accepted);
    std::vector<std::uint64_t> ids;
    for (const model::Issue* ticket : pool) ids.push_back(ticket->id);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{1, 2, 3, 6, 8}));

    const std::set<std::uint64_t> standing{8};
    const briefing::RankContext context{pool, cache, habits, cache.my_days, standing};
    briefing::Plan result;
    // In these rows the third field is the days and the last the tier, the reverse of the order in
    // shown: 9, 0 and 1 read "9:wait/1/0". Three rows stand and the fill stops at five in all, the
    // pick included, so two slots are free. Ticket 1 is in the plan already and is not filled
    // again.
    result.entries = {Entry{std::nullopt, 1, 0, std::nullopt, Kind::Picked, 0}, Entry{std::nullopt, 9, 0, std::nullopt, Kind::Wait, 1},
                      Entry{std::nullopt, 10, 0, std::nullopt, Kind::Wait, 1}};
    briefing::fill_by_rules(result, context, now);
    // Worked today first, then above the default priority, highest first.
    EXPECT_EQ(shown(result), (std::vector<std::string>{"1:picked/0/0", "9:wait/1/0", "10:wait/1/0", "6:fill/5/22", "2:fill/5/22"}));
}

// Runs the same fill twice from equal plans, once without a memory and once with an empty one, to
// show that a memory with nothing learned changes no row.
TEST_F(Gather, TheFillStepWithALearnedMemoryFillsAndRecordsTheCandidates) {
    const model::Cache cache = cache_of({{.id = 1}, {.id = 2, .priority = 4}, {.id = 3, .priority = 3}, {.id = 6}},
                                        true, R"({"6":{"2026-03-04":1.5}})");
    const std::vector<const model::Issue*> pool = briefing::fill_pool(cache, accepted);
    const std::set<std::uint64_t> standing;
    const briefing::RankContext context{pool, cache, habits, cache.my_days, standing};
    briefing::Plan by_rules;
    by_rules.entries = {Entry{std::nullopt, 1, 0, std::nullopt, Kind::Picked, 0}, Entry{std::nullopt, 9, 0, std::nullopt, Kind::Wait, 1},
                        Entry{std::nullopt, 10, 0, std::nullopt, Kind::Wait, 1}};
    // Copied before either fill, so that both start from the same three rows.
    briefing::Plan learned = by_rules;
    learn::Memory memory;
    briefing::fill_free_slots(by_rules, context, now, nullptr);
    briefing::fill_free_slots(learned, context, now, &memory);
    // A store that knows nothing yet fills as the rules do, and records the day and its candidates.
    EXPECT_EQ(shown(learned), (std::vector<std::string>{"1:picked/0/0", "9:wait/1/0", "10:wait/1/0", "6:fill/5/22", "2:fill/5/22"}));
    // Compares the whole plans, and so also what shown leaves out.
    EXPECT_EQ(learned, by_rules);
    EXPECT_EQ(memory.store.days.size(), 1u);
    // The examples are 2, 3 and 6, the tickets of the pool that had no row yet. Ticket 3 is among
    // them although it got no slot.
    EXPECT_EQ(memory.store.examples.size(), 3u);

    // Without a user nothing is filled, and the memory learns nothing.
    const model::Cache nobody = cache_of({{.id = 2}}, false);
    // The ticket is put into the pool by hand, because fill_pool gives an empty one without a
    // user. The fill step thus has something it could take and must itself decline.
    const std::vector<const model::Issue*> everyone{&nobody.issues.at(2)};
    const briefing::RankContext unknown{everyone, nobody, habits, nobody.my_days, standing};
    briefing::Plan empty;
    learn::Memory untouched;
    briefing::fill_free_slots(empty, unknown, now, &untouched);
    EXPECT_TRUE(empty.entries.empty());
    // Equal to a new store, so not even the day was recorded.
    EXPECT_EQ(untouched.store, learn::Store{});
}

}  // namespace
