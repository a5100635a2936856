// The idle block of the History screen: how many of the team's open tickets are moving and, for
// those quiet for two working days or more, why they are idle: blocked by another ticket, waiting
// for an answer, waiting for acceptance, without an owner, or simply quiet. Pure over the tickets
// handed in, the cache, the team settings, the clock, the zone and the current calendar. It reads
// no side file: standing verdicts and absences play no part.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/json/decode.h"
#include "core/json/tagged.h"
#include "core/model/cache.h"
#include "core/workdays.h"
#include "team/stuck/stalls.h"
#include "team/team.h"

namespace idle {

using Id = std::uint64_t;
using Date = workdays::Date;
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// Why a ticket is idle; the order breaks ties between reasons of equal days.
enum class IdleKind : std::uint8_t { Blocked, Answer, Acceptance, Unowned, Quiet };

// The fact behind the kind.
struct Asked {
    Date on;  // the earliest question still open
    bool operator==(const Asked&) const = default;
};
struct BlockedBy {
    Id id = 0;  // the first open blocker
    bool operator==(const BlockedBy&) const = default;
};
struct LastChange {
    Date on;  // the ticket last moved
    bool operator==(const LastChange&) const = default;
};
struct Detail {
    std::variant<Asked, BlockedBy, LastChange> value;
    bool operator==(const Detail&) const = default;
};

struct IdleTicket {
    std::string subject;
    Detail detail;
    Id id = 0;
    Id project = 0;
    std::uint32_t days = 0;  // working days quiet
    bool operator==(const IdleTicket&) const = default;
};

struct IdleReason {
    IdleKind kind = IdleKind::Quiet;
    std::uint32_t days = 0;           // the sum over its tickets
    std::vector<IdleTicket> tickets;  // by days descending, then id
    bool operator==(const IdleReason&) const = default;
};

struct IdleBlock {
    std::vector<IdleReason> reasons;  // by days descending, then kind
    std::uint32_t open = 0;           // the open team tickets looked at
    std::uint32_t moving = 0;         // those not idle
    bool operator==(const IdleBlock&) const = default;
};

// Each open ticket's last move (stuck::quiet_since by its assignee, or 0 without one), read as an
// instant; none where it does not read. Depends on the cache alone.
using QuietSince = std::unordered_map<Id, std::optional<Instant>>;
QuietSince quiet_since_of(const model::Cache& cache);

// What a caller may have kept for this very cache (and, for `asked`, the team's people); what is
// null is found per ticket.
struct Known {
    const QuietSince* quiet = nullptr;
    const stuck::Asked* asked = nullptr;  // stuck::asked_of for the team's people
};

// The block of the open tickets among `tickets` (ascending id, the view's project filter applied)
// that stand not and belong to the team's projects; none when no ticket is looked at.
std::optional<IdleBlock> block(std::span<const model::Issue* const> tickets, const model::Cache& cache,
                               const team::TeamSettings& team, Date today, const workdays::Timestamp& now,
                               const Known& known = {});

}  // namespace idle

template <>
constexpr auto json::variants<idle::IdleKind>() {
    using idle::IdleKind;
    return json::enumeration<IdleKind>("IdleKind", {{"blocked", IdleKind::Blocked},
                                                    {"answer", IdleKind::Answer},
                                                    {"acceptance", IdleKind::Acceptance},
                                                    {"unowned", IdleKind::Unowned},
                                                    {"quiet", IdleKind::Quiet}});
}

template <>
constexpr auto json::fields<idle::Asked>() {
    return json::record("Asked", json::required("on", &idle::Asked::on)).tagged_by("kind");
}
template <>
constexpr auto json::fields<idle::BlockedBy>() {
    return json::record("BlockedBy", json::required("id", &idle::BlockedBy::id)).tagged_by("kind");
}
template <>
constexpr auto json::fields<idle::LastChange>() {
    return json::record("LastChange", json::required("on", &idle::LastChange::on)).tagged_by("kind");
}

// {"kind": "asked", "on": "YYYY-MM-DD"}, {"kind": "blockedBy", "id": 7}, {"kind": "lastChange", "on": ...}
template <>
constexpr auto json::union_of<idle::Detail>() {
    return json::tagged_union("Detail", "kind", &idle::Detail::value, {"asked", "blockedBy", "lastChange"});
}
