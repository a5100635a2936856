// The model: a ticket's features, the score, training, the confidence bound, the order by score,
// exploration and the recording of today's candidates.
//
// Training and precision visit every labelled example twenty times; a weight looked up by its
// text key at each visit would cost most of a call. The keys are numbered once per pass, in byte
// order, so every sum still runs over a map's keys in the map's order and gives the same bits.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "core/learn/store.h"

namespace learn {

namespace {

constexpr int kEpochs = 20;
// The step size of each update; kPenalty pulls weights towards zero, but not the bias.
constexpr double kRate = 0.1;
constexpr double kPenalty = 0.01;

// Kept in f64, so that the largest stored rank cannot wrap to ln 0.
double rank_term(std::uint64_t rank) { return 0.5 * std::log(static_cast<double>(rank) + 1.0); }

// Maps score 0 to 0.5. A very negative score makes the exponential infinite and the result 0, not
// NaN.
double probability(double score) { return 1.0 / (1.0 + std::exp(-score)); }

// The IEEE 754 total order as a signed integer order: negative values have their magnitude bits
// turned around, so -NaN < -inf < ... < -0 < +0 < ... < +inf < +NaN.
std::int64_t total_order(double value) {
    const auto bits = std::bit_cast<std::int64_t>(value);
    // The mask flips all bits but the sign. Thus -0 becomes -1, just below the 0 of +0.
    return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

// The labelled examples with their keys numbered in byte order.
struct Interned {
    struct Row {
        const Example* example;
        double y;
        double weight;  // the outcome's
        double decay;
        double rank;    // the rank term
        // A half-open slice: the row's features are entries begin to end - 1 of both arrays, which
        // grow together.
        std::uint32_t begin, end;  // into keys_of and values
    };
    std::vector<std::string_view> keys;  // by number, ascending bytes
    std::vector<std::uint32_t> keys_of;
    std::vector<double> values;
    std::vector<Row> rows;

    // The first pass collects the distinct keys, the second writes the rows once the numbers are
    // final. Keys and rows point into the examples, which must stay alive and unchanged as long as
    // this object is used.
    Interned(const std::vector<Example>& examples, Date today) {
        std::unordered_map<std::string_view, std::uint32_t> numbers;
        for (const Example& example : examples) {
            if (!example.outcome) continue;
            for (const auto& [key, value] : example.features()) numbers.try_emplace(key, 0);
        }
        keys.reserve(numbers.size());
        for (const auto& [key, number] : numbers) keys.push_back(key);
        std::sort(keys.begin(), keys.end());
        for (std::uint32_t i = 0; i < keys.size(); ++i) numbers[keys[i]] = i;
        for (const Example& example : examples) {
            if (!example.outcome) continue;
            const auto begin = static_cast<std::uint32_t>(keys_of.size());
            for (const auto& [key, value] : example.features()) {
                keys_of.push_back(numbers.find(key)->second);
                values.push_back(value);
            }
            // An example without a rank gets a term of 0, the same as rank 0, since ln 1 is 0.
            rows.push_back(Row{&example, example.outcome->acted ? 1.0 : 0.0, example.outcome->weight, decay(example.on, today),
                               example.rank ? rank_term(*example.rank) : 0.0, begin, static_cast<std::uint32_t>(keys_of.size())});
        }
    }

    // Must stay the same formula as Store::logit, or the model would be trained on other scores
    // than it orders by.
    double score(const Row& row, double bias, const std::vector<double>& w) const {
        double score = bias;
        for (std::uint32_t i = row.begin; i < row.end; ++i) score += values[i] * w[keys_of[i]];
        return score - row.rank;
    }
};

}  // namespace

// A key without a weight adds nothing. With no weights and a zero bias only the rank term is left:
// ranks 0, 1 and 3 score 0, about -0.35 and about -0.69, which is the rule order.
double Store::logit(const Features& x, std::uint64_t rank) const {
    double score = bias;
    for (const auto& [key, value] : x) {
        const auto weight = weights.find(key);
        score += value * (weight == weights.end() ? 0.0 : weight->second);
    }
    return score - rank_term(rank);
}

// Learns from zero on every call, visiting the rows in stored order without shuffling, so the same
// examples and day give the same weights.
void Store::train(Date today) {
    // Cleared before anything can return, so both early exits leave the zero model and not
    // yesterday's.
    bias = 0.0;
    weights.clear();
    const Interned interned(examples, today);
    if (interned.rows.empty()) return;
    std::vector<double> w(interned.keys.size(), 0.0);
    double b = 0.0;
    for (int epoch = 0; epoch < kEpochs; ++epoch) {
        for (const Interned::Row& row : interned.rows) {
            const double p = probability(interned.score(row, b, w));
            // The error scaled by the label's weight and age. For a first row at rank 0 with y =
            // 1, weight 3 and decay 1, p is 0.5 and g is -1.5, so the bias and the weight of a
            // feature of value 1 both rise by 0.15.
            const double g = row.weight * row.decay * (p - row.y);
            b -= kRate * g;
            for (std::uint32_t i = row.begin; i < row.end; ++i) {
                double& weight = w[interned.keys_of[i]];
                // The penalty acts only on keys the row has, so a weight shrinks when one of its
                // examples is visited, not on every step.
                weight -= kRate * (kPenalty * weight + interned.values[i] * g);
            }
        }
    }
    // An `on` far ahead overflows the decay, a huge value a sum: such a model orders nothing, so
    // it falls back to zero, whose order is the rule order.
    const bool finite = std::isfinite(b) && std::all_of(w.begin(), w.end(), [](double v) { return std::isfinite(v); });
    if (!finite) return;
    bias = b;
    for (std::size_t i = 0; i < w.size(); ++i) weights.emplace_hint(weights.end(), std::string(interned.keys[i]), w[i]);
}

// For each key, 1 plus the evidence the labelled examples give about its weight. A row with p =
// 0.5, weight 3, decay 1 and value 1 adds 0.75, making 1.75. It uses the current bias and weights,
// so training has to come first.
Features Store::precision(Date today) const {
    const Interned interned(examples, today);
    std::vector<double> w(interned.keys.size(), 0.0);
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (const auto weight = weights.find(interned.keys[i]); weight != weights.end()) w[i] = weight->second;
    }
    std::vector<double> sums(interned.keys.size(), 1.0);
    for (const Interned::Row& row : interned.rows) {
        const double p = probability(interned.score(row, bias, w));
        const double c = p * (1.0 - p) * row.weight * row.decay;
        for (std::uint32_t i = row.begin; i < row.end; ++i) {
            const double x = interned.values[i];
            sums[interned.keys_of[i]] += c * (x * x);
        }
    }
    Features out;
    for (std::size_t i = 0; i < sums.size(); ++i) out.emplace_hint(out.end(), std::string(interned.keys[i]), sums[i]);
    return out;
}

// The width shrinks as precision grows, and a key no labelled example has keeps precision 1. Two
// features of value 1 with precisions 1 and 4 give the square root of 1.25, about 1.12, which is
// added to the score.
Bound Store::bound(const Features& x, std::uint64_t rank, const Features& precision) const {
    double sum = 0.0;
    for (const auto& [key, value] : x) {
        const auto found = precision.find(key);
        sum += value * value / (found == precision.end() ? 1.0 : found->second);
    }
    const double width = std::sqrt(sum);
    return Bound{logit(x, rank) + width, width};
}

std::vector<Scored> Store::scored(std::span<const briefing::Entry> candidates, const FeatureMaps& maps) const {
    static const Features kNone;
    std::vector<Scored> out;
    out.reserve(candidates.size());
    for (std::size_t j = 0; j < candidates.size(); ++j) {
        const auto x = maps.find(candidates[j].id);
        // The index j serves as the rule rank, so the candidates must come in rule order. A ticket
        // without features is scored on bias and rank alone.
        out.push_back(Scored{candidates[j].id, logit(x == maps.end() || !x->second ? kNone : *x->second, j)});
    }
    // Comparing by total order keeps the sort well defined even if a score is NaN, which plain
    // comparison would not; equal scores stay in rule order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Scored& a, const Scored& b) { return total_order(a.score) > total_order(b.score); });
    return out;
}

// Looks below the tickets that would be shown for the one whose upper bound is highest and beats
// the last shown score, that is, one the model may be underrating.
std::optional<std::uint64_t> Store::explore(std::span<const Scored> scored, std::span<const briefing::Entry> candidates,
                                            const FeatureMaps& maps, std::size_t free, Date today) const {
    static const Features kNone;
    // Needs at least 3 free slots and a ticket beyond them; this also makes the access to
    // scored[free - 1] valid.
    if (free < 3 || scored.size() <= free) return std::nullopt;
    const double threshold = scored[free - 1].score;
    const Features precise = precision(today);
    std::unordered_map<std::uint64_t, std::size_t> rank_of;
    for (std::size_t j = candidates.size(); j-- > 0;) rank_of[candidates[j].id] = j;  // the first place wins
    std::optional<std::uint64_t> best;
    double best_bound = 0.0;
    for (std::size_t i = free; i < scored.size(); ++i) {
        const auto x = maps.find(scored[i].id);
        const auto rank = rank_of.find(scored[i].id);
        const Bound bound = this->bound(x == maps.end() || !x->second ? kNone : *x->second,
                                        rank == rank_of.end() ? 0 : rank->second, precise);
        // An overflowed bound says nothing about the ticket.
        if (!std::isfinite(bound.upper) || !std::isfinite(bound.width)) continue;
        // Written as a negation so that a NaN threshold rejects the ticket too.
        if (!(bound.upper > threshold)) continue;
        if (!best || bound.upper > best_bound) {
            best = scored[i].id;
            best_bound = bound.upper;
        }
    }
    return best;
}

void Store::observe(Date today, const model::Issue& issue, std::shared_ptr<const Features> x, const model::Lookups& lookups,
                    std::uint64_t rank, bool shown, std::optional<std::size_t> row) {
    if (Example* known = find(today, issue.id)) {
        // The only change to an existing example is from unshown to shown; its rank and features
        // stay as first recorded. A later unshown call for a shown ticket changes nothing.
        if (shown && known->unshown) {
            known->unshown = false;
            known->row = row;
        }
        return;
    }
    Example example;
    example.on = today;
    example.issue_id = issue.id;
    example.x = x ? std::move(x) : std::make_shared<const Features>();
    example.unshown = !shown;
    if (shown) example.row = row;
    example.rank = rank;
    examples.push_back(std::move(example));
    // The new example is entered in the index at its position, and indexed_ follows the new size,
    // so both must be updated whenever one is appended here.
    index_.emplace(Key{day_number(today), issue.id}, examples.size() - 1);
    indexed_ = examples.size();

    // These keys must match those made by features, because start drops a name whose key no
    // example has. A newer name replaces the old one.
    names.insert_or_assign(fmt::format("project:{}", issue.project.id), std::string(issue.project.name));
    names.insert_or_assign(fmt::format("tracker:{}", issue.tracker.id), std::string(issue.tracker.name));
    names.insert_or_assign(fmt::format("status:{}", issue.status.id), status_name(issue, lookups));
}

std::size_t Store::labelled() const {
    return static_cast<std::size_t>(std::count_if(examples.begin(), examples.end(), [](const Example& e) { return e.outcome.has_value(); }));
}

std::string status_name(const model::Issue& issue, const model::Lookups& lookups) {
    // The name from the lookups wins; the issue's own is used when the id is not listed there.
    const auto named = lookups.statuses.find(issue.status.id);
    return named != lookups.statuses.end() ? named->second : std::string(issue.status.name);
}

namespace {

std::string_view age_bucket(std::uint32_t status_days) {
    // Upper limits are inclusive: 7 days fall in 3-7, 8 days in 8-30.
    if (status_days <= 2) return "0-2";
    if (status_days <= 7) return "3-7";
    if (status_days <= 30) return "8-30";
    return "31+";
}

}  // namespace

// The key texts are what stored weights and examples are matched by, so changing a format cuts the
// link to what was learned. Apart from the recent hours, a feature is either present with 1.0 or
// absent.
Features features(const model::Issue& issue, const briefing::RankContext& context, const workdays::Timestamp& now) {
    const briefing::Signals facts = briefing::signals(issue, context, now);
    // The weekday follows the user's local date, from 1 for Monday to 7 for Sunday.
    const unsigned weekday = std::chrono::weekday{std::chrono::sys_days{workdays::local_date(now.instant)}}.iso_encoding();
    Features out;
    out.emplace(fmt::format("project:{}", issue.project.id), 1.0);
    out.emplace(fmt::format("tracker:{}", issue.tracker.id), 1.0);
    out.emplace(fmt::format("status:{}", issue.status.id), 1.0);
    out.emplace(fmt::format("age:{}", age_bucket(facts.status_days)), 1.0);
    out.emplace(fmt::format("dow_project:{}:{}", weekday, issue.project.id), 1.0);
    if (facts.above_default == briefing::AboveDefault::No) out.emplace("prio:default_or_below", 1.0);
    if (facts.above_default == briefing::AboveDefault::Yes) out.emplace("prio:above_default", 1.0);
    // Grows by 0.25 per hour up to 1.0: 1 hour gives 0.25, 4 hours or more give 1.0. With no hours
    // the key is left out.
    if (facts.recent_hours > 0) out.emplace("recent_hours", std::min(0.25 * facts.recent_hours, 1.0));
    if (facts.opened_on) out.emplace("opened_yesterday", 1.0);
    return out;
}

}  // namespace learn
