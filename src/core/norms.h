// How long tickets usually stay in each status of each project, learned from the history of all
// cached tickets each time the cache is loaded, and which status acts as "resolved" when the
// server does not say. Pure computation: no file, no clock (callers pass "now"), no text shown.
// Working days follow the current calendar; dates are the process's local dates.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/day_counter.h"
#include "core/json/decode.h"
#include "core/model/instant.h"
#include "core/model/issue.h"
#include "core/model/lookups.h"

namespace norms {

using Id = std::uint64_t;

// A norm needs this many completed stays before anyone is shown it.
inline constexpr std::uint64_t kMinSamples = 8;

// The completed and running stays of one status in one project.
struct StatusNorm {
    std::vector<std::pair<Id, std::uint64_t>> next;  // where stays ended, ranked (see `ranked`)
    std::vector<std::uint32_t> days;                 // working days of each completed stay, ascending
    std::vector<model::Instant> open;                // when each running stay began (ascending when learned)
    std::uint64_t samples = 0;                       // completed stays
    bool operator==(const StatusNorm&) const = default;
};

// One completed stay while the norms are built.
struct Exit {
    Id to = 0;
    std::uint32_t days = 0;
};

struct StayNote;

// The usual stay in a status beside the ticket's current stay, in working days.
struct Usual {
    std::string status;
    std::uint64_t samples = 0;
    std::uint32_t median = 0;
    std::uint32_t slow = 0;
    std::uint32_t now = 0;

    // Longer when the stay passed the slow threshold; otherwise UpTo only when asked for.
    std::optional<StayNote> note(bool show_up_to) const;

    bool operator==(const Usual&) const = default;
};

// A remark on a stay: within the usual, or longer than the slow threshold.
struct StayNote {
    enum class Kind { UpTo, Longer };
    Kind kind = Kind::UpTo;
    Usual usual;
    bool operator==(const StayNote&) const = default;
};

struct Key {
    Id project = 0;
    Id status = 0;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept {
        return std::hash<std::uint64_t>()(key.project * 0x9E3779B97F4A7C15ull ^ key.status);
    }
};

// For each norm, the local dates (days since 1970-01-01) on which its running stays began, one for
// each of its `open`, in that order. Derived from them where the load reads the zone anyway, so
// that a call judging many tickets asks the zone for none: part of no value, any two compare
// equal. Norms made by hand may have none; their dates are then worked out when asked for.
struct OpenDates {
    std::unordered_map<Key, std::vector<std::int32_t>, KeyHash> days;
    bool operator==(const OpenDates&) const { return true; }
};

struct Norms {
    std::unordered_map<Key, StatusNorm, KeyHash> stays;
    OpenDates open_dates;

    // The norm of a status in a project, only with at least kMinSamples completed stays.
    const StatusNorm* stay(Id project, Id status) const;
    // The usual stay for the ticket's project and status, measured against `now`.
    std::optional<Usual> usual(const model::Issue& ticket, model::Instant now) const;
    // The same for any ticket of the project in the status, without the ticket's own part: no
    // status name and `now` 0. It depends on the day of `now` only, so a caller judging many
    // tickets on one day may keep it.
    std::optional<Usual> usual_in(Id project, Id status, model::Instant now) const;
    // The same, with the local dates and working days of a counter the caller keeps for its call
    // (the current calendar's); `today` is the local date of now.
    std::optional<Usual> usual_in(Id project, Id status, workdays::Date today, workdays::DayCounter& counter) const;
    // The status that tickets are resolved into, learned from the transitions; none without the
    // lookups' closed statuses or without a status that qualifies.
    std::optional<Id> resolved_status(const model::Lookups& lookups) const;
    // Settles the lookups' learned resolved status: cleared when the server or an override names
    // one, kept when Velmora already wrote one, else learned. Returns what it set.
    std::optional<Id> learn_resolved(model::Lookups& lookups) const;

    bool operator==(const Norms&) const = default;
};


// The stays of tickets taken one ticket at a time, as the tickets are read, then settled into the
// norms of exactly the tickets the reading ended with: a ticket read again replaces its earlier
// reading, and the stays count in ascending ticket id order, as `compute` walks them. Taken while
// a ticket is read, its parts are still in the processor's cache; a walk over a large cache
// afterwards waits on memory at every step.
class Gathering {
public:
    // Working days are counted in the calendar given (the current one when none is).
    Gathering() = default;
    explicit Gathering(std::shared_ptr<const calendar::Calendar> calendar) : calendar_(std::move(calendar)) {}
    void add(Id ticket, const model::Issue& issue);
    // How many different tickets were added.
    std::size_t tickets() const;
    Norms norms() &&;

    // A by-product of reading, part of no value: any two compare equal.
    bool operator==(const Gathering&) const { return true; }

private:
    // One stay of a ticket (whose project the reading holds).
    struct Stay {
        Id status = 0;
        std::int64_t value = 0;  // the next status of a completed stay; when a running one began (µs)
        std::uint32_t days = 0;  // of a completed stay
        std::int32_t date = 0;   // the local date a running stay began on (days since 1970-01-01)
        bool open = false;
    };
    struct Reading {
        Id ticket = 0;
        Id project = 0;
        std::size_t first = 0;  // its stays, counted from the first gathered
        std::uint32_t count = 0;
    };
    static constexpr std::size_t kChunk = 1024;
    void push(Stay stay);
    const Stay& stay(std::size_t index) const { return stays_[index / kChunk][index % kChunk]; }

    // One calendar and one zone reading for all the stays of a load (made at the first ticket).
    std::shared_ptr<const calendar::Calendar> calendar_;
    std::optional<workdays::DayCounter> counter_;
    // In chunks, so that growing never copies what was gathered nor holds twice its room.
    std::vector<std::vector<Stay>> stays_;
    std::size_t count_ = 0;
    std::vector<Reading> readings_;
};

// Learns the norms from tickets given as (id, ticket) pairs in ascending id order (a loaded
// cache's, or a map of them).
template <class Tickets = std::map<Id, model::Issue>>
Norms compute(const Tickets& tickets, std::shared_ptr<const calendar::Calendar> calendar = nullptr) {
    Gathering gathering(std::move(calendar));
    for (const auto& [id, ticket] : tickets) gathering.add(id, ticket);
    return std::move(gathering).norms();
}

// The time text at which the ticket entered its current status: the newest journal that set it,
// else the ticket's creation.
std::string status_since(const model::Issue& ticket);

// The nearest-rank p-th percentile of a non-empty list sorted ascending, p from 1 to 100.
std::uint32_t nearest_rank(std::span<const std::uint32_t> values, std::uint32_t p);

// Kaplan-Meier: the first completed-stay length at which the share of stays still running falls
// to x, counting running stays (`open`, any order) as censored. `day` means nothing when not found.
struct Survival {
    bool found = false;
    std::uint32_t day = 0;
};
Survival survival(std::span<const std::uint32_t> days, std::span<const std::uint32_t> open, double x);

// Counts by id, ordered by count descending, then id ascending.
std::vector<std::pair<Id, std::uint64_t>> ranked(const std::map<Id, std::uint64_t>& counts);

// The id in a journal detail value: decimal digits, optionally after one "+", within 64 bits.
std::optional<Id> id_of(std::string_view text);

}  // namespace norms

// "status", "median", "slow", "samples", "now" in this order.
template <>
constexpr auto json::fields<norms::Usual>() {
    using norms::Usual;
    return json::record("Usual",
        json::required("status", &Usual::status),
        json::required("median", &Usual::median),
        json::required("slow", &Usual::slow),
        json::required("samples", &Usual::samples),
        json::required("now", &Usual::now));
}

// Written as the usual's object led by "kind": "upTo" or "longer". Only ever written.
template <>
struct json::Codec<norms::StayNote> {
    static Value encode(const norms::StayNote& note) {
        Value out = Value::object();
        out.push("kind", Value(note.kind == norms::StayNote::Kind::UpTo ? "upTo" : "longer"));
        Value usual = json::encode(note.usual);
        for (Member& member : usual.as_object()) out.push(std::move(member.key), std::move(member.value));
        return out;
    }
};
