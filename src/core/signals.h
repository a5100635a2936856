// How the user answered the suggestions Velmora showed (signals.json in the shared directory, one
// signal per answer), and what the proposals tool learns from it: how often each kind of proposal
// is accepted, and how the hours and estimates the user kept compare with those proposed. Velmora
// is the file's only writer; the server reads it whole, without a lock, and one bad entry never
// spoils the others.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/json/decode.h"
#include "core/result.h"
#include "core/shared_file.h"
#include "core/workdays.h"

namespace signals {

using Id = std::uint64_t;
using Date = std::chrono::year_month_day;

enum class Feature { Proposal, Picker, Notice, Draft };
enum class Outcome { Accepted, Dismissed };

struct Signal {
    Feature feature = Feature::Proposal;
    std::string kind;  // for proposals, the action's kind ("logTime", "estimate", ...)
    Outcome outcome = Outcome::Accepted;
    Id issue_id = 0;
    workdays::Timestamp at;
    bool edited = false;
    std::optional<double> value;      // hours for "logTime" and "estimate"
    std::optional<double> suggested;
    std::optional<Date> on;           // for "logTime", the day the hours were for
    bool operator==(const Signal&) const = default;

    // The date of "at" in the offset written with it.
    Date date() const;
};

// The file: its entries are read one by one, and those that are not signals are left out.
struct File {
    std::uint32_t version = 1;
    std::vector<Signal> entries;
    bool operator==(const File&) const = default;
};

// The signals that were read, in file order.
class Log {
public:
    // signals.json of the directory; empty when the file does not exist, an error when it is
    // there but unreadable as a whole.
    static core::Result<Log, shared::IoError> load(const std::filesystem::path& directory);

    std::vector<Signal> signals;
};

// The answers of one kind.
struct Rate {
    std::string kind;
    std::uint64_t answered = 0;
    std::uint64_t accepted = 0;
    bool operator==(const Rate&) const = default;
};

// Per kind, the answers to the feature's suggestions dated on or after `since`: most answered
// first, then by kind.
std::vector<Rate> rates(const Log& log, Feature feature, Date since);

// The proposals of one kind dated on or after `since` that carry an amount above 0, as (ticket,
// amount), in log order, accepted or not.
std::vector<std::pair<Id, double>> proposed(const Log& log, std::string_view kind, Date since);

// The hours logged over the hours proposed, per ticket and day before today (proposals of one
// day summed), as their median.
std::optional<double> hours_ratio(const Log& log, const std::map<Id, std::map<Date, double>>& logged, Date today,
                                  Date since);

// The tickets' estimates over the proposed estimates, in log order; tickets without an estimate
// (or not among `tickets`, found by id) are left out.
template <class Tickets>
std::vector<double> estimate_ratio(const Log& log, Date since, const Tickets& tickets) {
    std::vector<double> out;
    for (const auto& [id, amount] : proposed(log, "estimate", since)) {
        const auto found = tickets.find(id);
        if (found == tickets.end() || !found->second.estimated_hours) continue;
        const double estimate = *found->second.estimated_hours;
        out.push_back(estimate == 0 ? 0.0 : estimate / amount);
    }
    return out;
}

// The median of at least three values, to two decimal places (halves away from zero).
std::optional<double> median(std::vector<double> values);

}  // namespace signals

template <>
constexpr auto json::variants<signals::Feature>() {
    using signals::Feature;
    return json::enumeration<Feature>("Feature", {{"proposal", Feature::Proposal},
                                                  {"picker", Feature::Picker},
                                                  {"notice", Feature::Notice},
                                                  {"draft", Feature::Draft}});
}

template <>
constexpr auto json::variants<signals::Outcome>() {
    using signals::Outcome;
    return json::enumeration<Outcome>("Outcome", {{"accepted", Outcome::Accepted}, {"dismissed", Outcome::Dismissed}});
}

template <>
constexpr auto json::fields<signals::Signal>() {
    using signals::Signal;
    return json::record("Signal",
        json::required("feature", &Signal::feature),
        json::required("kind", &Signal::kind),
        json::required("outcome", &Signal::outcome),
        json::required("issueId", &Signal::issue_id),
        json::required("at", &Signal::at),
        json::defaulted("edited", &Signal::edited),
        json::defaulted("value", &Signal::value),
        json::defaulted("suggested", &Signal::suggested),
        json::defaulted("on", &Signal::on));
}

namespace signals {

// "entries": an array whose elements are each read as a signal or left out.
struct EntriesCodec {
    static constexpr std::string_view expecting() { return "a sequence"; }
    template <class N>
    static bool decode(N node, std::vector<Signal>& out, json::Context& context) {
        using Ops = json::NodeOps<N>;
        if (Ops::kind(node) != json::Kind::Array) return json::wrong_type(node, expecting(), context);
        if (!json::enter(node, context)) return false;
        out.clear();
        Ops::elements(node, [&](N item) {
            const json::Kind kind = Ops::kind(item);
            if (kind != json::Kind::Object && kind != json::Kind::Array) return true;
            json::Context own;
            own.depth = context.depth;
            Signal signal;
            if (json::Codec<Signal>::decode(item, signal, own)) out.push_back(std::move(signal));
            return true;
        });
        --context.depth;
        return true;
    }
    static json::Value encode(const std::vector<Signal>& entries) { return json::Codec<std::vector<Signal>>::encode(entries); }
};

}  // namespace signals

template <>
constexpr auto json::fields<signals::File>() {
    using signals::File;
    return json::record("File",
        json::required("version", &File::version),
        json::defaulted("entries", &File::entries).with_codec<signals::EntriesCodec>())
        .object_only();
}
