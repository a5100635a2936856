// Filling the free slots: labels from the habit log and the hours, pruning, the mode, the
// interleaving and the fill with its records. Warsaw's zone; today is Wednesday 4 March 2026
// (day 739 679, odd: a comparison day) unless a case says otherwise.
#include "core/learn/fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/briefing/plan.h"
#include "helpers/local_clock.h"
#include "support/plan_cache.h"

namespace core_learn_fill_test {

using habits::HabitKind;
using learn::Date;
using learn::Features;
using learn::Mode;
using learn::Store;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

Date date(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }
const Date kToday = date(2026, 3, 4);

// The parsed time is dereferenced at once, so the text must be a timestamp that workdays::parse
// accepts.
habits::Entry entry(HabitKind kind, std::uint64_t ticket, const char* when) { return {kind, ticket, *workdays::parse(when), std::nullopt}; }

// An example as the store holds it before its day is judged: no outcome, no rank and no row. The
// features sit behind a shared pointer to const, so copies of an example share one map.
learn::Example example(Date on, std::uint64_t id, Features x = {{"project:1", 1}}) {
    learn::Example out;
    out.on = on;
    out.issue_id = id;
    out.x = std::make_shared<const Features>(std::move(x));
    return out;
}

// Weight 3 is what hours, a pick, an act or a skip give; an opening alone gives 1.
learn::Example labelled(Date on, std::uint64_t id, bool acted, Features x = {{"project:1", 1}}) {
    learn::Example out = example(on, id, std::move(x));
    out.outcome = learn::Outcome{acted, 3};
    return out;
}

// Days are local days here, so the zone is pinned and the calendar has no holidays; otherwise the
// results would depend on the machine and its calendar.
class LearnFill : public ::testing::Test {
protected:
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
};

// The strongest evidence decides: hours logged, then a pick or an act, then a skip, then an
// opening. The order of the entries in the log does not matter, only their kind, ticket and local
// day.
TEST_F(LearnFill, LabelsComeFromTheHoursThenThePicksActsSkipsAndOpenings) {
    struct Case {
        std::string label;
        std::vector<habits::Entry> entries;
        std::string my_days;
        std::optional<learn::Outcome> expected;
    };
    const char* on = "2026-03-03T10:00:00+01:00";
    // Hours of 0 count as no hours, so the skip beside them decides. In the last two cases Warsaw
    // is one hour ahead of UTC: 23:30Z on 2 March is 00:30 on the 3rd and counts, while 22:30Z is
    // still 23:30 on the 2nd and does not.
    const Case cases[] = {
        {"hours", {entry(HabitKind::Skipped, 1, on)}, R"({"1":{"2026-03-03":0.5}})", learn::Outcome{true, 3}},
        {"no hours, a skip", {entry(HabitKind::Skipped, 1, on)}, R"({"1":{"2026-03-03":0}})", learn::Outcome{false, 3}},
        {"a pick over a skip", {entry(HabitKind::Skipped, 1, on), entry(HabitKind::Picked, 1, on)}, "{}", learn::Outcome{true, 3}},
        {"an act over a skip", {entry(HabitKind::Skipped, 1, on), entry(HabitKind::Acted, 1, on)}, "{}", learn::Outcome{true, 3}},
        {"a skip over an opening", {entry(HabitKind::Opened, 1, on), entry(HabitKind::Skipped, 1, on)}, "{}", learn::Outcome{false, 3}},
        {"an opening alone", {entry(HabitKind::Opened, 1, on)}, "{}", learn::Outcome{true, 1}},
        {"a nudge gives none", {entry(HabitKind::Nudged, 1, on)}, "{}", std::nullopt},
        {"another ticket's pick", {entry(HabitKind::Picked, 2, on)}, "{}", std::nullopt},
        {"the day is the local one: 00:30 here", {entry(HabitKind::Picked, 1, "2026-03-02T23:30:00Z")}, "{}", learn::Outcome{true, 3}},
        {"23:30 here the day before", {entry(HabitKind::Picked, 1, "2026-03-02T22:30:00Z")}, "{}", std::nullopt},
    };
    for (const Case& c : cases) {
        const model::Cache cache = support::cache_of({}, true, c.my_days);
        const habits::Log log(c.entries);
        EXPECT_EQ(learn::outcome(log, cache.my_days, 1, date(2026, 3, 3)), c.expected) << c.label;
    }
}

TEST_F(LearnFill, ActiveOnAnyEntryOrAnyHoursThatDay) {
    const model::Cache hours = support::cache_of({}, true, R"({"5":{"2026-03-02":1,"2026-03-03":0}})");
    // A nudge labels no ticket, yet it is enough to make its day active.
    const habits::Log log({entry(HabitKind::Nudged, 9, "2026-03-04T08:00:00+01:00")});
    EXPECT_TRUE(learn::active(log, hours.my_days, date(2026, 3, 4)));
    EXPECT_TRUE(learn::active(log, hours.my_days, date(2026, 3, 2)));
    // The cache has an entry for this day, but of 0 hours, which is no activity.
    EXPECT_FALSE(learn::active(log, hours.my_days, date(2026, 3, 3)));
}

// One start over a store with an example for each rule: label what can be labelled, drop what is
// too old or cannot be, drop the names left without a use, then train anew from what remains.
TEST_F(LearnFill, StartLabelsPrunesAndRetrains) {
    const Date monday = date(2026, 3, 2), tuesday = date(2026, 3, 3);
    // This single opening makes Monday active, so the tickets ignored on Monday become negative
    // examples. Tuesday has neither entries nor hours, and nothing can be concluded from its
    // silence.
    const habits::Log log({entry(HabitKind::Opened, 50, "2026-03-02T11:00:00+01:00")});  // active on Monday only
    const learn::Hours hours;
    Store store;
    store.weights = {{"stale", 1}};
    learn::Example row4 = example(monday, 1);
    // An ignored ticket weighs less with a row recorded: row 4 gives 0.5, and no row gives 1.
    row4.row = 4;
    store.examples.push_back(row4);
    learn::Example no_row = example(monday, 2);
    store.examples.push_back(no_row);
    learn::Example unshown = example(monday, 3);
    // A ticket the user was not shown cannot have been ignored, so the lack of an act says nothing
    // about it.
    unshown.unshown = true;
    store.examples.push_back(unshown);                                     // no label: dropped
    // The only example with tracker:4, so dropping it must also take that key's name out of the
    // store.
    store.examples.push_back(example(tuesday, 1, {{"tracker:4", 1}}));     // an inactive day: dropped
    store.examples.push_back(example(monday, 50));                         // opened that day
    store.examples.push_back(labelled(date(2026, 1, 3), 4, true));         // 60 days: dropped though labelled
    store.examples.push_back(labelled(date(2026, 1, 4), 5, false));        // 59 days: kept
    store.examples.push_back(example(kToday, 6));                          // today's: kept unlabelled
    // The limit for days is 14 back: 18 February is exactly that far from 4 March and stays. A day
    // dated ahead of today stays too.
    store.days = {learn::Day{date(2026, 2, 17), Mode::Model, {}, {}, {}, std::nullopt, false},   // 15 days: dropped
                  learn::Day{date(2026, 2, 18), Mode::Model, {}, {}, {}, std::nullopt, false},
                  learn::Day{date(2026, 3, 20), Mode::Cold, {}, {}, {}, std::nullopt, false}};
    store.names = {{"project:1", "P"}, {"tracker:4", "Bug"}};

    store.start(log, hours, kToday);

    // Only ids and outcomes are compared. Their sequence counts as well: the examples kept must
    // stay in their old order.
    std::vector<std::pair<std::uint64_t, std::optional<learn::Outcome>>> kept;
    for (const learn::Example& e : store.examples) kept.emplace_back(e.issue_id, e.outcome);
    const std::vector<std::pair<std::uint64_t, std::optional<learn::Outcome>>> expected = {
        {1, learn::Outcome{false, 0.5}}, {2, learn::Outcome{false, 1}}, {50, learn::Outcome{true, 1}},
        {5, learn::Outcome{false, 3}}, {6, std::nullopt}};
    EXPECT_EQ(kept, expected);
    ASSERT_EQ(store.days.size(), 2u);
    EXPECT_EQ(store.days[0].on, date(2026, 2, 18));
    EXPECT_EQ(store.days[1].on, date(2026, 3, 20));
    EXPECT_EQ(store.names, (std::map<std::string, std::string, std::less<>>{{"project:1", "P"}}));
    // Training starts from nothing, so a key that no labelled example holds does not survive,
    // while the key they share gets a weight.
    EXPECT_FALSE(store.weights.contains("stale"));
    EXPECT_TRUE(store.weights.contains("project:1"));
}

// A store with `labels` labelled examples of long ago, and one checked day (yesterday) whose
// model side offered `model_items` tickets of which `model_acted` were acted on, the rules side
// likewise. Acted means hours logged that day.
struct Compared {
    Store store;
    model::Cache cache;
};

Compared compared(std::size_t labels, std::size_t model_items, std::size_t model_acted, std::size_t rules_items,
                  std::size_t rules_acted) {
    const Date yesterday = date(2026, 3, 3);
    Compared out;
    // These labels only bring the count up to the threshold. Their date has no day record, so they
    // take no part in the comparison.
    for (std::size_t i = 0; i < labels; ++i) out.store.examples.push_back(labelled(date(2026, 2, 2), 1000 + i, i % 2 == 0));
    learn::Day day{yesterday, Mode::Model, {}, {}, {}, std::nullopt, true};
    std::string my_days;
    // Adds one side's tickets with consecutive ids from `first`, each with an unlabelled example
    // of yesterday. The first `acted` of them get 1 hour and the rest 0, which counts as not
    // acted. For 2 items with 1 acted from id 1, my_days becomes
    // "1":{"2026-03-03":1},"2":{"2026-03-03":0}.
    const auto side = [&](std::vector<std::uint64_t>& ids, std::uint64_t first, std::size_t items, std::size_t acted) {
        for (std::size_t i = 0; i < items; ++i) {
            ids.push_back(first + i);
            out.store.examples.push_back(example(yesterday, first + i));
            fmt::format_to(std::back_inserter(my_days), R"({}"{}":{{"2026-03-03":{}}})", my_days.empty() ? "" : ",", first + i, i < acted ? 1 : 0);
        }
    };
    // The model's ids start at 1 and those of the rules at 500, so the sides stay apart while the
    // model has fewer than 500 items. The duplicates made further down rely on this to find the
    // model's examples.
    side(day.model, 1, model_items, model_acted);
    side(day.rules, 500, rules_items, rules_acted);
    day.model.push_back(9999);  // no example of it: not counted
    out.store.days.push_back(day);
    out.cache = support::cache_of({}, true, "{" + my_days + "}");
    return out;
}

TEST_F(LearnFill, TheModeFromTheLabelledCountAndTheComparison) {
    struct Case {
        std::string label;
        std::size_t labels, model_items, model_acted, rules_items, rules_acted;
        Mode expected;
    };
    // Below 20 labels the store is cold whatever else it holds. From there the model leads unless
    // the comparison speaks clearly against it. Nine items on its side are too few to judge, even
    // against a perfect 20 of 20. With 4 of 10 acted on, 9 of 20 is a lead of 0.05 and not enough;
    // 23 of 50 is 0.06 ahead and hands the day to the rules.
    const Case cases[] = {
        {"19 labelled", 19, 0, 0, 0, 0, Mode::Cold},
        {"20 labelled, no comparison", 20, 0, 0, 0, 0, Mode::Model},
        {"9 model items against 20", 20, 9, 0, 20, 20, Mode::Model},
        {"rates 0.40 and 0.45", 20, 10, 4, 20, 9, Mode::Model},
        {"rates 0.40 and 0.46", 20, 10, 4, 50, 23, Mode::Rules},
    };
    const habits::Log log;
    for (const Case& c : cases) {
        Compared setup = compared(c.labels, c.model_items, c.model_acted, c.rules_items, c.rules_acted);
        EXPECT_EQ(setup.store.mode(log, setup.cache.my_days, kToday), c.expected) << c.label;
    }

    // The same comparison on a day the user was not active, or 15 days back, counts for nothing.
    Compared inactive = compared(20, 10, 0, 10, 10);
    // A cache without hours replaces the one built with the setup, and the log is empty, so
    // yesterday turns inactive.
    EXPECT_EQ(inactive.store.mode(log, support::cache_of({}).my_days, kToday), Mode::Model);
    Compared old = compared(20, 10, 0, 10, 10);
    EXPECT_EQ(old.store.mode(log, old.cache.my_days, date(2026, 3, 17)), Mode::Rules);  // 14 days back
    EXPECT_EQ(old.store.mode(log, old.cache.my_days, date(2026, 3, 18)), Mode::Model);
    old.store.days[0].on = date(2026, 3, 4);  // today: not yet
    EXPECT_EQ(old.store.mode(log, old.cache.my_days, kToday), Mode::Model);

    // An edited file may hold two examples of one ticket on one day: a labelled one not shown
    // before the shown one. The shown one counts the item.
    Compared twice = compared(20, 10, 4, 50, 23);
    std::vector<learn::Example> doubled;
    for (const learn::Example& one : twice.store.examples) {
        // Yesterday's ids under 500 are the model's side; the old labels and the rules' side are
        // copied without a twin.
        if (one.on == date(2026, 3, 3) && one.issue_id < 500) {
            learn::Example unshown = labelled(one.on, one.issue_id, false);
            unshown.unshown = true;
            doubled.push_back(unshown);
        }
        doubled.push_back(one);
    }
    twice.store.examples = std::move(doubled);
    EXPECT_EQ(twice.store.mode(log, twice.cache.my_days, kToday), Mode::Rules);
}

TEST(LearnInterleave, TeamDraftWithTheSeedBreakingTies) {
    const std::vector<std::uint64_t> a = {1, 2, 3}, b = {3, 1, 4};
    // The side with fewer picks goes next, and the seed settles ties. With seed 0 the first side
    // opens and takes 1, then the second takes 3. At the next tie the second side leads: its 3 and
    // 1 are gone, so it takes 4, and the first takes 2. Seed 1 mirrors who leads: 3, 1, 2, 4. The
    // results hold the merged order, then the picks credited to each side.
    EXPECT_EQ(learn::interleave(a, b, 0), (learn::Interleaved{{1, 3, 4, 2}, {1, 2}, {3, 4}}));
    EXPECT_EQ(learn::interleave(a, b, 1), (learn::Interleaved{{3, 1, 2, 4}, {1, 2}, {3, 4}}));
    // A side with nothing left gives its turn away, with the credit.
    const std::vector<std::uint64_t> one = {7}, many = {8, 9, 10};
    EXPECT_EQ(learn::interleave(one, many, 0), (learn::Interleaved{{7, 8, 9, 10}, {7}, {8, 9, 10}}));
    // An id both sides hold is taken once.
    const std::vector<std::uint64_t> same = {7, 8};
    // The first side takes 7, so the second passes over its own 7 and is credited with 8.
    EXPECT_EQ(learn::interleave(same, same, 0), (learn::Interleaved{{7, 8}, {7}, {8}}));
    EXPECT_EQ(learn::interleave({}, {}, 5), learn::Interleaved{});
}

// Tickets 1 to 4 of the user, ranked by the rules in id order (all in status since the same
// moment); ticket 3 alone in status 3.
class LearnFillPlan : public LearnFill {
protected:
    // With equal ages the rules leave the tickets in id order, so any other order in a test must
    // come from the model. Ticket 3 differs only in its status, the one feature the taught store
    // knows how to reward.
    model::Cache cache = support::cache_of({{.id = 1, .status = 1}, {.id = 2, .status = 1}, {.id = 3, .status = 3}, {.id = 4, .status = 1}});
    habits::Log log;
    std::set<std::uint64_t> standing;
    accepted::Map accepted;
    // Members are initialized in the order they are declared, so this one must stay below the
    // cache, log, standing and accepted maps that its initializer uses.
    briefing::RankContext context{briefing::fill_pool(cache, accepted), cache, log, cache.my_days, standing};

    // A plan whose first slots are already taken by entries that are not fills. With five slots in
    // a plan, fixed(2) leaves three free and fixed(5) none. The ids from 900 up cannot be mistaken
    // for tickets 1 to 4.
    static briefing::Plan fixed(std::size_t entries) {
        briefing::Plan plan;
        for (std::size_t i = 0; i < entries; ++i) plan.entries.push_back(briefing::Entry{std::nullopt, 900 + i, 0, std::nullopt, briefing::Kind::Wait, 1});
        return plan;
    }
    static workdays::Timestamp at(const char* when) { return *workdays::parse(when); }
    static std::vector<std::uint64_t> filled(const briefing::Plan& plan) {
        std::vector<std::uint64_t> out;
        for (const briefing::Entry& entry : plan.entries) {
            if (entry.kind == briefing::Kind::Fill) out.push_back(entry.id);
        }
        return out;
    }
    // Twenty labelled examples teaching that the user acts on status 3 and on nothing else.
    static Store taught() {
        // Exactly as many labels as the model needs, so removing one makes the store cold. Even
        // steps are acted on with status 3, odd ones ignored with status 1.
        Store store;
        for (std::uint64_t i = 0; i < 20; ++i) {
            store.examples.push_back(labelled(date(2026, 2, 20), 100 + i, i % 2 == 0, {{i % 2 == 0 ? "status:3" : "status:1", 1}}));
        }
        return store;
    }
};

TEST_F(LearnFillPlan, AColdStoreFillsInTheRuleOrderAndRecordsEveryCandidate) {
    learn::Memory memory;
    briefing::Plan plan = fixed(2);
    // Four candidates compete for three free slots, so ticket 4 is left out but still recorded.
    learn::fill(plan, context, at("2026-03-04T10:00:00+01:00"), briefing::kPlanSize, memory);
    EXPECT_EQ(filled(plan), (std::vector<std::uint64_t>{1, 2, 3}));
    ASSERT_EQ(memory.store.days.size(), 1u);
    // A cold day is recorded with an empty order, which stands for the order of the rules.
    EXPECT_EQ(memory.store.days[0], (learn::Day{kToday, Mode::Cold, {}, {}, {}, std::nullopt, false}));
    ASSERT_EQ(memory.store.examples.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j) {
        const learn::Example& e = memory.store.examples[j];
        EXPECT_EQ(e.issue_id, j + 1);
        EXPECT_EQ(e.on, kToday);
        EXPECT_EQ(e.rank, std::optional<std::size_t>(j));
        // Ranks and rows both count from 0. The fixed entries hold rows 0 and 1, so the fills get
        // rows 2, 3 and 4; the last candidate has a rank but no row.
        EXPECT_EQ(e.unshown, j == 3);
        EXPECT_EQ(e.row, j < 3 ? std::optional<std::size_t>(2 + j) : std::nullopt);
        EXPECT_FALSE(e.outcome);
    }
    EXPECT_EQ(memory.store.names.at("status:3"), "S3");
}

TEST_F(LearnFillPlan, NineteenLabelledStayCold) {
    learn::Memory memory{taught()};
    // Nineteen labels remain, one short of the threshold.
    memory.store.examples.pop_back();
    briefing::Plan plan = fixed(3);
    learn::fill(plan, context, at("2026-03-05T10:00:00+01:00"), briefing::kPlanSize, memory);
    EXPECT_EQ(filled(plan), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(memory.store.days.back().mode, Mode::Cold);
}

TEST_F(LearnFillPlan, TheModelOrdersAnEvenDayAndInterleavesAnOddOne) {
    {
        learn::Memory memory{taught()};
        briefing::Plan plan = fixed(3);
        learn::fill(plan, context, at("2026-03-11T10:00:00+01:00"), briefing::kPlanSize, memory);  // even, not by 4
        // Status 3 has learned a positive weight and lifts ticket 3 to the front. The other three
        // share the same features and keep the order of the rules, and two free slots show 3 and
        // 1.
        EXPECT_EQ(filled(plan), (std::vector<std::uint64_t>{3, 1}));
        EXPECT_EQ(memory.store.days.back().order, (std::vector<std::uint64_t>{3, 1, 2, 4}));
        EXPECT_EQ(memory.store.examples.back().rank, std::optional<std::size_t>(3));
        // Ticket 3 was shown in row 3 though ranked 2nd by the rules.
        const learn::Example* three = memory.store.find(date(2026, 3, 11), 3);
        ASSERT_NE(three, nullptr);
        EXPECT_EQ(three->row, std::optional<std::size_t>(3));
        EXPECT_EQ(three->rank, std::optional<std::size_t>(2));
    }
    {
        learn::Memory memory{taught()};
        briefing::Plan plan = fixed(3);
        learn::fill(plan, context, at("2026-03-04T10:00:00+01:00"), briefing::kPlanSize, memory);  // seed 369 839: the rules first
        // The rules offer 1, 2, 3, 4 and the model 3, 1, 2, 4. The rules open with 1 and the model
        // answers with 3. The model leads the next round: 1 is gone, so it takes 2, and the rules
        // are left with 4. Two slots are free, so 1 and 3 are shown.
        EXPECT_EQ(filled(plan), (std::vector<std::uint64_t>{1, 3}));
        const learn::Day& record = memory.store.days.back();
        EXPECT_TRUE(record.checked);
        EXPECT_EQ(record.order, (std::vector<std::uint64_t>{1, 3, 2, 4}));
    }
}

TEST_F(LearnFillPlan, AnOverflowingExampleFallsBackToTheRuleOrder) {
    learn::Memory memory{taught()};
    // Its age is negative, so the decay, which halves with each 14 days of age, grows instead, and
    // over thousands of years it goes beyond what a double can hold.
    memory.store.examples.push_back(labelled(date(9999, 12, 31), 77, true, {{"status:1", 1}}));
    briefing::Plan plan = fixed(3);
    learn::fill(plan, context, at("2026-03-04T10:00:00+01:00"), briefing::kPlanSize, memory);
    // Without weights the model ranks just as the rules do, so the comparison draft of two equal
    // orders gives that order back. The mode stays Model because it depends on the labels and not
    // on how training ended.
    EXPECT_EQ(filled(plan), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(memory.store.days.back().mode, Mode::Model);
    EXPECT_EQ(memory.store.bias, 0.0);
    EXPECT_TRUE(memory.store.weights.empty());
}

TEST_F(LearnFillPlan, TodaysStoredRecordStandsWithTheWeightsAsLoaded) {
    Store stored = taught();
    // A weight that training on these examples could not produce: if it survives, nothing was
    // trained.
    stored.weights = {{"status:4", 2}};
    stored.examples.push_back(example(date(2026, 3, 2), 2));  // unlabelled, of a day with no activity: left alone
    // A record for today means the day has been decided already. A later fill must follow it, or
    // the plan would change under the user during the day.
    stored.days = {learn::Day{kToday, Mode::Model, {4, 99, 2}, {}, {}, std::nullopt, false}};
    {
        learn::Memory memory{stored};
        briefing::Plan plan = fixed(2);
        learn::fill(plan, context, at("2026-03-04T10:00:00+01:00"), briefing::kPlanSize, memory);
        EXPECT_EQ(filled(plan), (std::vector<std::uint64_t>{4, 2, 1}));  // 99 is no candidate; then the scores
        EXPECT_EQ(memory.store.days, stored.days);
        EXPECT_EQ(memory.store.weights, stored.weights);
        // The four candidates are still recorded for today; learning is what the second fill
        // skips.
        EXPECT_EQ(memory.store.examples.size(), stored.examples.size() + 4);
        // Index 20 is the example added after the twenty taught ones. A start would have dropped
        // it, since its day had no activity.
        EXPECT_FALSE(memory.store.examples[20].outcome);
    }
    // The same record with an empty order must mean the rules' order and not a missing decision.
    stored.days[0].order.clear();
    learn::Memory memory{stored};
    briefing::Plan plan = fixed(2);
    learn::fill(plan, context, at("2026-03-04T10:00:00+01:00"), briefing::kPlanSize, memory);
    EXPECT_EQ(filled(plan), (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(LearnFillPlan, NoFreeSlotLearnsNothingButRecordsEveryCandidateUnshown) {
    Store stored = taught();
    stored.examples.push_back(example(date(2026, 3, 2), 2));
    stored.weights = {{"status:4", 2}};
    learn::Memory memory{stored};
    briefing::Plan plan = fixed(5);
    learn::fill(plan, context, at("2026-03-04T10:00:00+01:00"), briefing::kPlanSize, memory);
    EXPECT_TRUE(filled(plan).empty());
    EXPECT_EQ(plan.entries.size(), 5u);
    // With nothing to fill no decision was made, so today gets no record and a later fill can
    // still make one.
    EXPECT_TRUE(memory.store.days.empty());
    EXPECT_EQ(memory.store.weights, stored.weights);
    // The unlabelled example of 2 March is still there, so nothing was pruned either. The four new
    // ones follow the stored ones in rank order.
    ASSERT_EQ(memory.store.examples.size(), stored.examples.size() + 4);
    for (std::size_t j = 0; j < 4; ++j) {
        const learn::Example& e = memory.store.examples[stored.examples.size() + j];
        EXPECT_TRUE(e.unshown);
        EXPECT_EQ(e.rank, std::optional<std::size_t>(j));
        EXPECT_FALSE(e.row);
    }
}

}  // namespace
