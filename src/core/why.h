// Why a ticket is stuck: the facts the team board shows under a stuck row (blocked by another
// ticket, long in its status, quiet, waiting for a reply, overdue, due soon, at risk), each with
// what holds it up in turn, and the choice of the fewest facts that explain a row. Only written,
// never read; nothing here fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/json/decode.h"
#include "core/json/tagged.h"

namespace why {

using Id = std::uint64_t;

namespace facts {

// Ticket `issue` is blocked by the open ticket `by`, whose status is `status` (empty: not known).
struct BlockedBy {
    Id issue = 0;
    Id by = 0;
    std::string status;
    bool operator==(const BlockedBy&) const = default;
};
// `days` working days in a status whose slow threshold is `usual`.
struct InStatus {
    Id issue = 0;
    std::string status;
    std::uint32_t days = 0;
    std::uint32_t usual = 0;
    bool operator==(const InStatus&) const = default;
};
struct Quiet {
    Id issue = 0;
    std::uint32_t days = 0;
    bool operator==(const Quiet&) const = default;
};
struct AwaitingReply {
    Id issue = 0;
    std::uint32_t days = 0;
    bool operator==(const AwaitingReply&) const = default;
};
// `due` is "YYYY-MM-DD"; `days` the working days since.
struct Overdue {
    Id issue = 0;
    std::string due;
    std::uint32_t days = 0;
    bool operator==(const Overdue&) const = default;
};
struct DueSoon {
    Id issue = 0;
    std::string due;
    bool operator==(const DueSoon&) const = default;
};
// The ticket usually stays `usual` working days in its status, more than it has left.
struct DueRisk {
    Id issue = 0;
    std::string due;
    std::uint32_t usual = 0;
    bool operator==(const DueRisk&) const = default;
};

}  // namespace facts

struct Fact {
    std::variant<facts::BlockedBy, facts::InStatus, facts::Quiet, facts::AwaitingReply, facts::Overdue, facts::DueSoon,
                 facts::DueRisk>
        value;
    bool operator==(const Fact&) const = default;
};

// A fact and, below a blocked-by fact, what holds up the blocker.
struct Why {
    Fact fact;
    std::vector<Why> then;
    bool operator==(const Why&) const = default;
};

// The fewest fact indices that share at least one index with every path (empty paths ignored),
// ascending; among sets of one size the lexicographically first. Up to 12 candidate indices every
// subset is tried; beyond that, greedily the index in most unexplained paths (the smaller on ties).
std::vector<std::size_t> smallest(std::span<const std::vector<std::size_t>> paths);

}  // namespace why

template <>
constexpr auto json::fields<why::facts::BlockedBy>() {
    using why::facts::BlockedBy;
    return json::record("BlockedBy", json::required("issue", &BlockedBy::issue), json::required("by", &BlockedBy::by),
                        json::required("status", &BlockedBy::status))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<why::facts::InStatus>() {
    using why::facts::InStatus;
    return json::record("InStatus", json::required("issue", &InStatus::issue), json::required("status", &InStatus::status),
                        json::required("days", &InStatus::days), json::required("usual", &InStatus::usual))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<why::facts::Quiet>() {
    using why::facts::Quiet;
    return json::record("Quiet", json::required("issue", &Quiet::issue), json::required("days", &Quiet::days))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<why::facts::AwaitingReply>() {
    using why::facts::AwaitingReply;
    return json::record("AwaitingReply", json::required("issue", &AwaitingReply::issue),
                        json::required("days", &AwaitingReply::days))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<why::facts::Overdue>() {
    using why::facts::Overdue;
    return json::record("Overdue", json::required("issue", &Overdue::issue), json::required("due", &Overdue::due),
                        json::required("days", &Overdue::days))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<why::facts::DueSoon>() {
    using why::facts::DueSoon;
    return json::record("DueSoon", json::required("issue", &DueSoon::issue), json::required("due", &DueSoon::due))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<why::facts::DueRisk>() {
    using why::facts::DueRisk;
    return json::record("DueRisk", json::required("issue", &DueRisk::issue), json::required("due", &DueRisk::due),
                        json::required("usual", &DueRisk::usual))
        .tagged_by("kind");
}

template <>
constexpr auto json::union_of<why::Fact>() {
    return json::tagged_union("Fact", "kind", &why::Fact::value,
                              {"blockedBy", "inStatus", "quiet", "awaitingReply", "overdue", "dueSoon", "dueRisk"});
}

// {"fact": ..., "then": [...]}. The chain below a fact is at most three tickets deep.
template <>
struct json::Codec<why::Why> {
    static Value encode(const why::Why& why) {
        Value then = Value::array();
        for (const why::Why& below : why.then) then.push(encode(below));
        Value out = Value::object();
        out.push("fact", json::encode(why.fact));
        out.push("then", std::move(then));
        return out;
    }
};
