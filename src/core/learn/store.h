// The learned ranking of the day plan's free slots: the store Velmora keeps of it
// (plan_learn.<key>.json in the shared directory: the model's weights, the examples it learned
// from, the days it filled) and the operations on it. The server only reads the file: a call
// works on a copy of its own (`Memory`) and drops it, so nothing a call learns is ever written.
// A file that does not read whole, a key given twice anywhere in it included, is the empty store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/briefing.h"
#include "core/briefing/ranking.h"
#include "core/dates.h"
#include "core/habits.h"
#include "core/json/buffer.h"
#include "core/json/decode.h"
#include "core/json/strict.h"
#include "core/model/cache.h"
#include "core/workdays.h"

namespace learn {

using Date = workdays::Date;
// A feature key to its value, in the keys' byte order (every sum over it runs in that order).
using Features = std::map<std::string, double, std::less<>>;
// The hours the user logged per ticket per day (the cache's myDays).
using Hours = std::map<std::uint64_t, std::map<Date, double>>;

enum class Mode : std::uint8_t { Cold, Model, Rules };

// What the user did with an offered ticket that day.
struct Outcome {
    bool acted = false;
    double weight = 0;
    bool operator==(const Outcome&) const = default;
};

// One ticket offered to the plan on one day. Its features never change once recorded, so copies
// of the store share them.
struct Example {
    Date on;
    std::uint64_t issue_id = 0;
    std::shared_ptr<const Features> x;
    bool unshown = false;
    std::optional<std::size_t> row;   // the plan row it was shown in (fixed entries counted)
    std::optional<std::size_t> rank;  // its place in that day's rule ranking
    std::optional<Outcome> outcome;   // none until labelled

    const Features& features() const;
    bool operator==(const Example& other) const;
};

// One day on which the free slots were filled.
struct Day {
    Date on;
    Mode mode = Mode::Cold;
    std::vector<std::uint64_t> order;  // the free slots' order; empty: the rule order unchanged
    std::vector<std::uint64_t> model;  // on a comparison day, the ids each side contributed
    std::vector<std::uint64_t> rules;
    std::optional<std::uint64_t> explored;
    bool checked = false;              // a comparison day
    bool operator==(const Day&) const = default;
};

// A ticket with its model score.
struct Scored {
    std::uint64_t id = 0;
    double score = 0;
    bool operator==(const Scored&) const = default;
};

struct Bound {
    double upper = 0;
    double width = 0;
};

// Each candidate's feature map, by ticket id.
using FeatureMaps = std::unordered_map<std::uint64_t, std::shared_ptr<const Features>>;

class Labeller;

struct Store {
    std::uint32_t version = 1;
    double bias = 0;
    Features weights;
    std::vector<Example> examples;
    std::vector<Day> days;
    std::map<std::string, std::string, std::less<>> names;  // readable names of the id keys

    bool operator==(const Store& other) const;

    // ---- the model (model.cpp) ----
    // bias + the weighted features in key order - 0.5 ln(rank + 1).
    double logit(const Features& x, std::uint64_t rank) const;
    // 20 epochs of weighted, decayed logistic regression over the labelled examples, from zero.
    // A model that overflows is reset to zero: its order is the rule order.
    void train(Date today);
    Features precision(Date today) const;
    Bound bound(const Features& x, std::uint64_t rank, const Features& precision) const;
    // The candidates by score, highest first; equal scores keep the rule order.
    std::vector<Scored> scored(std::span<const briefing::Entry> candidates, const FeatureMaps& maps) const;
    // A candidate below the `free` visible slots whose upper bound beats the last visible score.
    std::optional<std::uint64_t> explore(std::span<const Scored> scored, std::span<const briefing::Entry> candidates,
                                         const FeatureMaps& maps, std::size_t free, Date today) const;
    // Records one candidate of today as an example (or marks today's example of it shown).
    void observe(Date today, const model::Issue& issue, std::shared_ptr<const Features> x, const model::Lookups& lookups,
                 std::uint64_t rank, bool shown, std::optional<std::size_t> row);
    std::size_t labelled() const;

    // ---- the fill's steps (fill.cpp) ----
    // Labels the examples of earlier days, prunes old examples, days and names, retrains.
    void start(const habits::Log& habits, const Hours& hours, Date today);
    Mode mode(const habits::Log& habits, const Hours& hours, Date today);
    // The same, asking a labeller the fill shares between them.
    void start(Labeller& labels, Date today);
    Mode mode(Labeller& labels, Date today);
    // Today's day record for the mode, from the scored list and the candidates in rule order.
    Day day(Date today, Mode mode, std::span<const Scored> scored, std::span<const briefing::Entry> candidates,
            const FeatureMaps& maps, std::size_t free) const;

    // The example of the ticket on the day, through an index kept in step with `examples` by
    // observe (rebuilt when the list was changed otherwise).
    Example* find(Date day, std::uint64_t issue_id);

private:
    void index_examples();

    struct Key {
        std::int64_t day = 0;
        std::uint64_t issue_id = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            return std::hash<std::uint64_t>{}(key.issue_id * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(key.day));
        }
    };
    std::unordered_map<Key, std::size_t, KeyHash> index_;   // (day, ticket) -> its first place
    std::size_t indexed_ = 0;                               // examples covered; not the count: stale
    bool index_valid_ = false;
};

// The store a call works on, its own copy.
struct Memory {
    Store store;

    // plan_learn.<key>.json of the shared directory; the empty store when it is missing or does
    // not read (nothing is reported).
    static Memory load(const std::filesystem::path& shared_dir, std::string_view key);
    // The stem of the file for a key.
    static std::string stem(std::string_view key);
    // A store from a file's text, in one pass (the strict reader deciding where that pass says no).
    static core::Result<Store, json::ReadError> read(json::Buffer& bytes);
};

// 0001-01-01 is day 1.
std::int64_t day_number(Date day);
// 2^(-d/14) for the whole days d from `on` to `today`.
double decay(Date on, Date today);
// The whole days from `from` to `to` (negative when `to` is earlier).
std::int64_t days_between(Date from, Date to);

// The ticket's status name as the lookups give it, else as the ticket carries it.
std::string status_name(const model::Issue& issue, const model::Lookups& lookups);
// The ticket's features on the day of `now`.
Features features(const model::Issue& issue, const briefing::RankContext& context, const workdays::Timestamp& now);

}  // namespace learn

template <>
constexpr auto json::variants<learn::Mode>() {
    using learn::Mode;
    return json::enumeration<Mode>("Mode", {{"cold", Mode::Cold}, {"model", Mode::Model}, {"rules", Mode::Rules}});
}

namespace learn::detail {
// An example's features: every key once, shared by the copies of the example.
struct SharedFeatures {
    using Shared = std::shared_ptr<const Features>;
    static constexpr std::string_view expecting() { return "a map"; }
    template <class N>
    static bool decode(N node, Shared& out, json::Context& context) {
        auto read = std::make_shared<Features>();
        if (!json::UniqueKeys<double>::decode(node, *read, context)) return false;
        out = std::move(read);
        return true;
    }
    static json::Value encode(const Shared& x) { return json::UniqueKeys<double>::encode(x ? *x : Features{}); }
};
}  // namespace learn::detail

template <>
constexpr auto json::fields<learn::Outcome>() {
    using learn::Outcome;
    return json::record("Outcome", json::required("acted", &Outcome::acted), json::required("weight", &Outcome::weight));
}

template <>
constexpr auto json::fields<learn::Example>() {
    using learn::Example;
    // Defaulted rather than optional, so that the array form may stop after any of them.
    return json::record("Example",
        json::required("on", &Example::on),
        json::required("issueId", &Example::issue_id),
        json::required("x", &Example::x).with_codec<learn::detail::SharedFeatures>(),
        json::defaulted("unshown", &Example::unshown),
        json::defaulted("row", &Example::row),
        json::defaulted("rank", &Example::rank),
        json::defaulted("outcome", &Example::outcome));
}

template <>
constexpr auto json::fields<learn::Day>() {
    using learn::Day;
    return json::record("Day",
        json::required("on", &Day::on),
        json::required("mode", &Day::mode),
        json::defaulted("order", &Day::order),
        json::defaulted("model", &Day::model),
        json::defaulted("rules", &Day::rules),
        json::defaulted("explored", &Day::explored),
        json::defaulted("checked", &Day::checked));
}

template <>
constexpr auto json::fields<learn::Store>() {
    using learn::Store;
    return json::record("Store",
        json::required("version", &Store::version),
        json::defaulted("bias", &Store::bias),
        json::defaulted("weights", &Store::weights).with_codec<json::UniqueKeys<double>>(),
        json::defaulted("examples", &Store::examples),
        json::defaulted("days", &Store::days),
        json::defaulted("names", &Store::names).with_codec<json::UniqueKeys<std::string>>());
}

// Every record of the store refuses a key given twice, known or not.
template <>
struct json::Codec<learn::Outcome> : json::StrictRecord<learn::Outcome> {};
template <>
struct json::Codec<learn::Example> : json::StrictRecord<learn::Example> {};
template <>
struct json::Codec<learn::Day> : json::StrictRecord<learn::Day> {};
template <>
struct json::Codec<learn::Store> : json::StrictRecord<learn::Store> {};
