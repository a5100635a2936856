// The learned model: scores, training, precision, bounds, the order by score and exploration,
// against numbers worked out apart from this code (today Wednesday 4 March 2026, in Warsaw), and
// the features of real tickets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/learn/fill.h"
#include "core/learn/store.h"
#include "helpers/local_clock.h"
#include "support/plan_cache.h"

namespace core_learn_model_test {

using learn::Date;
using learn::Features;
using learn::Store;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

Date date(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }
const Date kToday = date(2026, 3, 4);

learn::Example example(Date on, std::uint64_t id, Features x, std::optional<std::size_t> rank, std::optional<learn::Outcome> outcome) {
    learn::Example out;
    out.on = on;
    out.issue_id = id;
    out.x = std::make_shared<const Features>(std::move(x));
    out.rank = rank;
    out.outcome = outcome;
    return out;
}

// The tolerance is relative, so small and large numbers are held to the same twelve digits or so.
// An expected 0 would demand an exact match, and a NaN result fails because it compares false.
void expect_near(double got, double expected, const std::string& what) {
    EXPECT_LE(std::abs(got - expected), 1e-12 * std::abs(expected)) << what << ": " << got << " against " << expected;
}

// E1 and E2 of the worked example.
Store golden_store() {
    Store store;
    // From 4 March this example is 14 days old and decays to 0.5, the next one is 28 days old and
    // decays to 0.25. With their outcome weights they count 1.5 and 0.25 in training.
    store.examples.push_back(example(date(2026, 2, 18), 101, {{"project:3", 1}, {"status:2", 1}}, 0, learn::Outcome{true, 3}));
    store.examples.push_back(example(date(2026, 2, 4), 102, {{"project:3", 1}, {"recent_hours", 0.5}}, 1, learn::Outcome{false, 1}));
    return store;
}

// Candidates in rule order, where the position is the rank, and their features looked up by ticket
// id.
struct Golden {
    std::vector<briefing::Entry> candidates;
    learn::FeatureMaps maps;
};

Golden golden_candidates() {
    Golden out;
    // 205 and 206 repeat the features of the two examples plus tracker:1, which the training never
    // saw. 207 shares only the project, and 208 has no known feature at all.
    const std::pair<std::uint64_t, Features> tickets[] = {
        {205, {{"project:3", 1}, {"status:2", 1}, {"tracker:1", 1}}},
        {206, {{"project:3", 1}, {"recent_hours", 0.5}, {"tracker:1", 1}}},
        {207, {{"project:3", 1}, {"status:1", 1}}},
        {208, {{"status:9", 1}}},
    };
    for (const auto& [id, x] : tickets) {
        out.candidates.push_back(briefing::Entry{std::nullopt, id, 0, std::nullopt, briefing::Kind::Fill, 5});
        out.maps.emplace(id, std::make_shared<const Features>(x));
    }
    return out;
}

// Follows the update step by step to pin down its terms. E1 starts at score 0, so p = 0.5 and g =
// 3 * 0.5 * (0.5 - 1) = -0.75, which lifts the bias and both its weights to 0.075. E2 then scores
// 0.075 + 0.075 - 0.5 ln 2, about -0.197.
TEST(LearnModel, TheFirstEpochByHand) {
    // One epoch of the same arithmetic, written out.
    Store store = golden_store();
    double bias = 0;
    std::map<std::string, double> w;
    for (const learn::Example& e : store.examples) {
        double score = bias;
        for (const auto& [k, v] : *e.x) score += v * w[k];
        // The rank takes its share of the score here, so that a ticket picked because it stood
        // high does not credit its features for it. Rank 0 costs nothing since ln 1 is 0.
        score -= 0.5 * std::log(static_cast<double>(*e.rank) + 1);
        const double p = 1 / (1 + std::exp(-score));
        const double g = e.outcome->weight * learn::decay(e.on, kToday) * (p - (e.outcome->acted ? 1 : 0));
        bias -= 0.1 * g;
        // The weights are pulled towards 0 by the factor 0.01 while the bias is not. Both updates
        // use the g computed before either changed.
        for (const auto& [k, v] : *e.x) w[k] -= 0.1 * (0.01 * w[k] + v * g);
        if (e.issue_id == 101) {
            // Exact equality holds because these factors are sums of a few powers of two, which a
            // double stores without rounding.
            EXPECT_EQ(g, -0.75);
            EXPECT_DOUBLE_EQ(bias, 0.075);
        } else {
            expect_near(score, 0.15 - 0.5 * std::log(2.0), "E2 score");
            EXPECT_NEAR(p, 0.45101424, 1e-8);
        }
    }
    EXPECT_NEAR(bias, 0.06372464, 1e-8);
    EXPECT_NEAR(w["project:3"], 0.06364964, 1e-8);
    EXPECT_NEAR(w["recent_hours"], -0.00563768, 1e-8);
}

TEST(LearnModel, TrainPrecisionScoresBoundsAndExplorationOfTheWorkedExample) {
    Store store = golden_store();
    store.bias = 7;
    store.weights = {{"stale", 1}};  // whatever the file held goes
    store.train(kToday);
    expect_near(store.bias, 0.4928166975773877, "bias");
    // Only keys seen in labelled examples get a weight.
    ASSERT_EQ(store.weights.size(), 3u);
    expect_near(store.weights.at("project:3"), 0.47928751215431714, "w project:3");
    expect_near(store.weights.at("recent_hours"), -0.14462091984057893, "w recent_hours");
    expect_near(store.weights.at("status:2"), 0.775629013449775, "w status:2");

    // The expected values are 1 plus, for each labelled example holding the key, its decayed
    // weight times the squared value times p(1 - p). For status:2 only E1 counts: p is about
    // 0.8517, so 1 + 1.5 * 0.8517 * 0.1483 gives about 1.1895.
    const Features precision = store.precision(kToday);
    ASSERT_EQ(precision.size(), 3u);
    expect_near(precision.at("project:3"), 1.2474475195765846, "precision project:3");
    expect_near(precision.at("recent_hours"), 1.0144879216511062, "precision recent_hours");
    expect_near(precision.at("status:2"), 1.1894958329721594, "precision status:2");

    const Golden golden = golden_candidates();
    const std::vector<learn::Scored> scored = store.scored(golden.candidates, golden.maps);
    // A score is the bias plus the weighted features, less half the logarithm of rank + 1. For 208
    // no weight applies: 0.4928 - 0.5 ln 4 gives -0.2003.
    const std::pair<std::uint64_t, double> scores[] = {
        {205, 1.7477332231814797}, {206, 0.5532201595314428}, {207, 0.42279806539764997}, {208, -0.20033048298255757}};
    // The upper bound adds the root of the summed v * v / precision, where a key without a
    // precision divides by 1. For 208 that is 1, so -0.2003 becomes 0.7997. Little known means a
    // wide bound, which is what makes a ticket worth exploring.
    const double bounds[] = {3.3732575202712436, 1.984326960303541, 1.7650487610787977, 0.7996695170174424};
    ASSERT_EQ(scored.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(scored[i].id, scores[i].first);
        expect_near(scored[i].score, scores[i].second, "score");
        // The rank must be the candidate's position, the same one that went into its score.
        const learn::Bound bound = store.bound(*golden.maps.at(scores[i].first), i, precision);
        expect_near(bound.upper, bounds[i], "bound");
        expect_near(bound.upper - bound.width, scores[i].second, "bound less width");
    }

    // Only the tickets that would miss the free slots are eligible; with three slots that is 208
    // alone.
    EXPECT_EQ(store.explore(scored, golden.candidates, golden.maps, 3, kToday), std::optional<std::uint64_t>(208));
    EXPECT_EQ(store.explore(scored, golden.candidates, golden.maps, 2, kToday), std::nullopt);  // fewer than 3 free
    EXPECT_EQ(store.explore(std::span(scored).first(3), golden.candidates, golden.maps, 3, kToday), std::nullopt);  // none below

    // A model day divisible by 4: the explored ticket takes the last free slot.
    const learn::Day explored = store.day(date(2026, 3, 5), learn::Mode::Model, scored, golden.candidates, golden.maps, 3);
    EXPECT_EQ(explored.order, (std::vector<std::uint64_t>{205, 206, 208, 207}));
    EXPECT_EQ(explored.explored, std::optional<std::uint64_t>(208));
    EXPECT_FALSE(explored.checked);
    // Even but not divisible by 4: the model's order as it stands.
    const learn::Day plain = store.day(date(2026, 3, 11), learn::Mode::Model, scored, golden.candidates, golden.maps, 3);
    EXPECT_EQ(plain.order, (std::vector<std::uint64_t>{205, 206, 207, 208}));
    EXPECT_EQ(plain.explored, std::nullopt);
    // Odd: a comparison day, the seed half the day number.
    const learn::Day checked = store.day(kToday, learn::Mode::Rules, scored, golden.candidates, golden.maps, 3);
    EXPECT_TRUE(checked.checked);
    // Both sides rank the four alike, so whoever leads, the merged order is unchanged and only the
    // credit is split.
    EXPECT_EQ(checked.order, (std::vector<std::uint64_t>{205, 206, 207, 208}));
    EXPECT_EQ(checked.model.size() + checked.rules.size(), 4u);
    // Cold, and rules on an even day: the rule order unchanged.
    EXPECT_TRUE(store.day(date(2026, 3, 5), learn::Mode::Cold, scored, golden.candidates, golden.maps, 3).order.empty());
    EXPECT_TRUE(store.day(date(2026, 3, 5), learn::Mode::Rules, scored, golden.candidates, golden.maps, 3).order.empty());
}

TEST(LearnModel, ExplorationTakesTheFirstOfEqualBoundsAndNeverAnOverflowedOne) {
    Store store;  // no weights: every score is the rank term alone
    Golden golden;
    // Tickets 1 to 3 get no feature map and are scored by rank alone. They fill the three free
    // slots, which leaves 4 to 6 to choose from.
    for (std::uint64_t id = 1; id <= 6; ++id) {
        golden.candidates.push_back(briefing::Entry{std::nullopt, id, 0, std::nullopt, briefing::Kind::Fill, 5});
    }
    golden.maps.emplace(4, std::make_shared<const Features>(Features{{"a", 4}}));
    golden.maps.emplace(5, std::make_shared<const Features>(Features{{"b", 4}}));
    // An infinite value makes the bound infinite. It would beat the others if it were not
    // excluded.
    golden.maps.emplace(6, std::make_shared<const Features>(Features{{"c", std::numeric_limits<double>::infinity()}}));
    std::vector<learn::Scored> scored = store.scored(golden.candidates, golden.maps);
    // Ticket 4's bound (rank 3) beats ticket 5's (rank 4); turn 5's rank-free score equal to 4's.
    EXPECT_EQ(store.explore(scored, golden.candidates, golden.maps, 3, kToday), std::optional<std::uint64_t>(4));
    // Swapping the candidates swaps their ranks, so the choice must follow the position and not
    // the id. Scores depend on rank and have to be computed again.
    std::swap(golden.candidates[3], golden.candidates[4]);
    scored = store.scored(golden.candidates, golden.maps);
    EXPECT_EQ(scored[3].id, 5u);
    EXPECT_EQ(store.explore(scored, golden.candidates, golden.maps, 3, kToday), std::optional<std::uint64_t>(5));

    // Five free slots and exactly five scored: nothing below them.
    golden.candidates.pop_back();
    scored = store.scored(golden.candidates, golden.maps);
    EXPECT_EQ(store.explore(scored, golden.candidates, golden.maps, 5, kToday), std::nullopt);
}

TEST(LearnModel, ScoresOfAnEmptyModelFollowTheRuleOrderAndTheLargestRankStaysFinite) {
    const Store store;
    EXPECT_EQ(store.logit({}, 0), 0.0);
    EXPECT_EQ(store.logit({{"unknown", 3}}, 0), 0.0);  // a key without a weight weighs 0
    EXPECT_EQ(store.logit({}, 2), -0.5 * std::log(3.0));
    // The rank has to become a double before 1 is added. In integers the sum would wrap to 0 and
    // the logarithm to minus infinity; as a double it is 2^64, and half of 64 ln 2 is 22.18.
    expect_near(store.logit({}, std::numeric_limits<std::uint64_t>::max()), -22.18070977791825, "largest rank");
    EXPECT_EQ(store.bound({{"unknown", 2}}, 0, {}).width, 2.0);  // divided by 1
    EXPECT_EQ(store.bound({}, 0, {}).width, 0.0);

    Golden golden = golden_candidates();
    const std::vector<learn::Scored> scored = store.scored(golden.candidates, golden.maps);
    // With no weights only the rank term remains. It falls with each place, so sorting by score
    // changes nothing.
    for (std::size_t j = 0; j < scored.size(); ++j) EXPECT_EQ(scored[j].id, golden.candidates[j].id);
}

// NaN compares false with everything, which breaks the ordering a sort needs, so the scores must
// be placed by a total order. From the top that is positive NaN, infinity, the finite numbers,
// minus infinity and negative NaN.
TEST(LearnModel, ScoredPlacesEveryScoreByTheTotalOrder) {
    Store store;
    store.weights = {{"w", 1}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<std::uint64_t, double> values[] = {{1, 1}, {2, -nan}, {3, nan}, {4, -inf}, {5, 0.0}, {6, -0.0}, {7, inf}, {8, 1}};
    Golden golden;
    for (const auto& [id, value] : values) {
        golden.candidates.push_back(briefing::Entry{std::nullopt, id, 0, std::nullopt, briefing::Kind::Fill, 5});
        golden.maps.emplace(id, std::make_shared<const Features>(Features{{"w", value}}));
    }
    store.bias = 0;
    // Ranks lower every score but the two infinities, NaNs and zeros keep their side: compare ids.
    std::vector<std::uint64_t> order;
    for (const learn::Scored& one : store.scored(golden.candidates, golden.maps)) order.push_back(one.id);
    // The finite scores, rank term included: ticket 1 has 1, ticket 8 has 1 - 0.5 ln 8 = -0.04,
    // ticket 5 has -0.80 and ticket 6 has -0.90.
    EXPECT_EQ(order, (std::vector<std::uint64_t>{3, 7, 1, 8, 5, 6, 4, 2}));
}

// Training written with the text-keyed maps, as the arithmetic reads: the interned training must
// give the same bits.
void train_by_maps(Store& store, Date today) {
    store.bias = 0;
    store.weights.clear();
    // The weights change after each example, so the result depends on the order of the examples
    // and on the 20 rounds; a different order would give other bits.
    for (int epoch = 0; epoch < 20; ++epoch) {
        for (const learn::Example& e : store.examples) {
            if (!e.outcome) continue;
            double score = store.bias;
            for (const auto& [k, v] : *e.x) {
                // A key not met before weighs 0 in the score; its weight is created by the update
                // below.
                const auto w = store.weights.find(k);
                score += v * (w == store.weights.end() ? 0.0 : w->second);
            }
            score -= e.rank ? 0.5 * std::log(static_cast<double>(*e.rank) + 1.0) : 0.0;
            const double p = 1.0 / (1.0 + std::exp(-score));
            const double g = e.outcome->weight * learn::decay(e.on, today) * (p - (e.outcome->acted ? 1.0 : 0.0));
            // Floating-point results depend on how an expression is grouped. Rewriting these steps
            // in an equal algebraic form could change the last bits and fail the comparison.
            store.bias -= 0.1 * g;
            for (const auto& [k, v] : *e.x) {
                double& w = store.weights[k];
                w -= 0.1 * (0.01 * w + v * g);
            }
        }
    }
}

TEST(LearnModel, InternedTrainingEqualsTheMapsBitForBit) {
    // The fixed seed lets a failure be repeated with the same build.
    std::mt19937_64 random(42);
    Store store;
    for (int i = 0; i < 400; ++i) {
        Features x;
        const int keys = 1 + static_cast<int>(random() % 8);
        // A key drawn twice is kept once with its first value, since emplace does not overwrite.
        // With 120 possible keys over 400 examples, most weights are shared and updated many
        // times.
        for (int k = 0; k < keys; ++k) x.emplace(fmt::format("k{}:{}", random() % 3, random() % 40), static_cast<double>(random() % 100) / 37.0);
        std::optional<learn::Outcome> outcome;
        // About a fifth stay unlabelled, and below about a third get no rank, so both skipping
        // branches of the training are used.
        if (random() % 5 != 0) outcome = learn::Outcome{random() % 2 == 0, 1.0 / static_cast<double>(1 + random() % 4)};
        std::optional<std::size_t> rank;
        if (random() % 3 != 0) rank = random() % 300;
        store.examples.push_back(example(Date{std::chrono::sys_days{kToday} - std::chrono::days{static_cast<int>(random() % 59)}}, i, std::move(x), rank, outcome));
    }
    // The copy is taken before training, so both ways start from the same examples.
    Store by_maps = store;
    store.train(kToday);
    train_by_maps(by_maps, kToday);
    // Bits are compared because == would let 0.0 pass for -0.0.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(store.bias), std::bit_cast<std::uint64_t>(by_maps.bias));
    // Equal sizes, together with the lookup of each key below, prove that both hold the same keys.
    ASSERT_EQ(store.weights.size(), by_maps.weights.size());
    for (const auto& [key, weight] : by_maps.weights) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(store.weights.at(key)), std::bit_cast<std::uint64_t>(weight)) << key;
    }
}

TEST(LearnModel, AModelThatOverflowsFallsBackToNone) {
    Store far_ahead = golden_store();
    // Dated far ahead, its decay becomes a growth that ends in infinity.
    far_ahead.examples.push_back(example(date(9999, 12, 31), 103, {{"project:3", 1}}, 0, learn::Outcome{true, 3}));
    far_ahead.train(kToday);
    EXPECT_EQ(far_ahead.bias, 0.0);
    EXPECT_TRUE(far_ahead.weights.empty());

    Store huge = golden_store();
    // Here the features overflow: p starts near 0.5, so g is about 50, and 1e308 times that
    // exceeds the largest double, about 1.8e308.
    huge.examples.push_back(example(kToday, 104, {{"big", 1e308}, {"bigger", 1e308}}, 0, learn::Outcome{false, 100}));
    huge.train(kToday);
    // The whole model goes, bias included, though only some of its numbers overflowed.
    EXPECT_EQ(huge.bias, 0.0);
    EXPECT_TRUE(huge.weights.empty());
}

TEST(LearnModel, ObservingRecordsOneExamplePerTicketAndDayWithTheNames) {
    const model::Cache cache = support::cache_of({{.id = 1, .status = 2}, {.id = 2, .status = 9}});
    Store store;
    const auto x = std::make_shared<const Features>(Features{{"project:1", 1}});
    // First recorded as not shown, with rank 3. The calls for the same ticket and day below update
    // this example: they can mark it shown and give it a row, but the first rank stays.
    store.observe(kToday, cache.issues.at(1), x, cache.lookups, 3, false, std::nullopt);
    store.observe(kToday, cache.issues.at(1), x, cache.lookups, 0, true, 6);
    store.observe(kToday, cache.issues.at(1), x, cache.lookups, 0, false, std::nullopt);  // stays shown
    store.observe(kToday, cache.issues.at(2), x, cache.lookups, 1, true, 2);
    ASSERT_EQ(store.examples.size(), 2u);
    EXPECT_FALSE(store.examples[0].unshown);
    EXPECT_EQ(store.examples[0].row, std::optional<std::size_t>(6));
    EXPECT_EQ(store.examples[0].rank, std::optional<std::size_t>(3));
    EXPECT_EQ(store.examples[0].features(), *x);
    EXPECT_EQ(store.examples[1].row, std::optional<std::size_t>(2));
    // Observing records what was offered. The outcome is unknown until later, so nothing counts as
    // labelled yet.
    EXPECT_EQ(store.labelled(), 0u);
    // Status 9 is not in the lookups: the name the ticket carries.
    const std::map<std::string, std::string, std::less<>> names = {
        {"project:1", "P"}, {"status:2", "S2"}, {"status:9", "S9"}, {"tracker:1", "Task"}};
    // The feature map passed in holds only project:1, so the status and tracker names come from
    // the tickets themselves.
    EXPECT_EQ(store.names, names);
}

// The weekday and the days in status depend on the local date and on working days, so both the
// zone and the calendar are fixed.
class LearnFeatures : public ::testing::Test {
protected:
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
};

TEST_F(LearnFeatures, KeysFromTheTicketItsSignalsAndTheWeekday) {
    struct Case {
        std::string label;
        const char* now;
        std::string my_days;       // the ticket's hours
        const char* status_since;  // created, with no journal
        std::string default_priority;
        std::vector<std::string> keys;
        double recent = 0;
    };
    const std::string standard = R"("default_priority_id":2,)";
    // Days in status are working days: from Friday 27 February to Wednesday 4 March is 3, and from
    // 21 January is 30, the last of its band. Weekdays run from 1 for Monday to 7 for Sunday,
    // followed by the project. 23:30Z on Sunday 8 March is already Monday in Warsaw, hence
    // dow_project:1:1. Recent hours are divided by 4, so 2 hours give 0.5, and 0 hours give no
    // key.
    const Case cases[] = {
        {"2 recent hours, 2 days in status, a Wednesday", "2026-03-04T10:00:00+01:00", R"({"1":{"2026-03-03":2}})", "2026-03-02T09:00:00Z",
         standard, {"age:0-2", "dow_project:3:1", "prio:default_or_below", "project:1", "recent_hours", "status:2", "tracker:1"}, 0.5},
        {"4 hours", "2026-03-04T10:00:00+01:00", R"({"1":{"2026-03-03":4}})", "2026-03-02T09:00:00Z", standard,
         {"age:0-2", "dow_project:3:1", "prio:default_or_below", "project:1", "recent_hours", "status:2", "tracker:1"}, 1.0},
        {"0 hours, 3 days", "2026-03-04T10:00:00+01:00", R"({"1":{"2026-03-03":0}})", "2026-02-27T09:00:00Z", standard,
         {"age:3-7", "dow_project:3:1", "prio:default_or_below", "project:1", "status:2", "tracker:1"}},
        {"30 days, no default priority", "2026-03-04T10:00:00+01:00", "{}", "2026-01-21T09:00:00Z", "",
         {"age:8-30", "dow_project:3:1", "project:1", "status:2", "tracker:1"}},
        {"31 days", "2026-03-04T10:00:00+01:00", "{}", "2026-01-20T09:00:00Z", standard,
         {"age:31+", "dow_project:3:1", "prio:default_or_below", "project:1", "status:2", "tracker:1"}},
        {"a Sunday", "2026-03-08T10:00:00+01:00", "{}", "2026-03-06T09:00:00Z", standard,
         {"age:0-2", "dow_project:7:1", "prio:default_or_below", "project:1", "status:2", "tracker:1"}},
        {"a Monday, just after midnight here", "2026-03-08T23:30:00Z", "{}", "2026-03-06T09:00:00Z", standard,
         {"age:0-2", "dow_project:1:1", "prio:default_or_below", "project:1", "status:2", "tracker:1"}},
    };
    for (const Case& c : cases) {
        const model::Cache cache = support::cache_of({{.id = 1, .status = 2, .created_on = c.status_since}}, true, c.my_days, c.default_priority);
        const habits::Log log;
        const std::set<std::uint64_t> standing;
        // The pool is left empty because the features of a single ticket do not depend on the
        // other candidates.
        const briefing::RankContext context{{}, cache, log, cache.my_days, standing};
        const Features x = learn::features(cache.issues.at(1), context, *workdays::parse(c.now));
        std::vector<std::string> keys;
        for (const auto& [key, value] : x) keys.push_back(key);
        // The map yields its keys sorted, so the expected lists are in alphabetical order, and a
        // key too many fails like a missing one.
        EXPECT_EQ(keys, c.keys) << c.label;
        // A case with recent at 0 expects no such key, which the list above has already checked.
        if (c.recent > 0) {
            EXPECT_EQ(x.at("recent_hours"), c.recent) << c.label;
        }
    }
}

TEST_F(LearnFeatures, AboveTheDefaultAndOpenedYesterday) {
    const model::Cache cache = support::cache_of({{.id = 1, .priority = 4}});
    // Opened on 3 March local time, the day before the moment passed to features.
    const habits::Log log({habits::Entry{habits::HabitKind::Opened, 1, *workdays::parse("2026-03-03T15:00:00+01:00"), std::nullopt}});
    const std::set<std::uint64_t> standing;
    const briefing::RankContext context{{}, cache, log, cache.my_days, standing};
    const Features x = learn::features(cache.issues.at(1), context, *workdays::parse("2026-03-04T10:00:00+01:00"));
    EXPECT_TRUE(x.contains("prio:above_default"));
    // The two priority keys exclude each other.
    EXPECT_FALSE(x.contains("prio:default_or_below"));
    EXPECT_EQ(x.at("opened_yesterday"), 1.0);
}

}  // namespace
