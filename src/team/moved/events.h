// What teammates moved in a period: for each cached ticket, what changed on it inside the period
// (creation, status changes, a hand-off, a due date moved later, comments), the teammate it is
// credited to, and how long it has now stayed in its status. Pure computation over one loaded
// cache, the team settings and the status norms: no file, no clock (now is passed), nothing
// masked. Journals are walked by ascending id; a timestamp that does not parse leaves its ticket
// or journal out of the comparison that needs it, and nothing here fails.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json/value.h"
#include "core/model/cache.h"
#include "core/norms.h"
#include "core/usual_today.h"
#include "team/moved/range.h"
#include "team/team.h"

namespace moved {

using Id = std::uint64_t;

struct Created {
    std::string by;
    std::string at;
    bool operator==(const Created&) const = default;
};

struct StatusStep {
    std::string from;
    std::string to;
    std::string by;
    std::string at;
    bool operator==(const StatusStep&) const = default;
};

// From the status before the period's first change to the one after its last.
struct StatusChanged {
    std::string from;
    std::string to;
    std::string by;
    bool finished = false;  // the last change entered a closed status
    std::vector<StatusStep> steps;
    bool operator==(const StatusChanged&) const = default;
};

// From a teammate to someone else (none: left unassigned).
struct HandedOff {
    std::string from;
    std::optional<std::string> to;
    std::string by;
    std::string at;
    bool operator==(const HandedOff&) const = default;
};

// The due date moved later: dates as the journal holds them.
struct DueMoved {
    std::string from;
    std::string to;
    std::string by;
    std::string at;
    bool operator==(const DueMoved&) const = default;
};

struct Comments {
    std::uint32_t count = 0;
    std::vector<std::string> at;
    bool operator==(const Comments&) const = default;
};

// One kind of change on one ticket; a ticket has at most one of each, in this order.
using Event = std::variant<Created, StatusChanged, HandedOff, DueMoved, Comments>;

// How long an open ticket has been in its current status, in working days.
struct Stay {
    std::uint32_t days = 0;
    std::uint32_t over = 0;
    std::optional<norms::StayNote> norm;
    bool operator==(const Stay&) const = default;
};

struct MovedTicket {
    Id id = 0;
    std::string subject;
    std::string status;
    std::string status_at_start;
    std::vector<Event> events;
    std::string last_at;  // empty when nothing contributed
    std::optional<Stay> stay;
    bool operator==(const MovedTicket&) const = default;
};

struct PersonMoved {
    Id id = 0;
    std::string name;
    std::vector<MovedTicket> tickets;  // ascending id
    bool operator==(const PersonMoved&) const = default;
};

// What every ticket of one computation is measured against. All of it must outlive the call.
struct Context {
    const team::TeamSettings& team;
    const model::Cache& cache;
    const std::set<Id>& closed;  // Cache::closed_status_ids
    const norms::Norms& norms;
    Period period;
    Instant now;
};

struct Found {
    std::vector<Event> events;
    std::string last_at;
    bool operator==(const Found&) const = default;
};

// The ticket's events in the period and the time of the latest entry that made them.
Found events_in(const model::Issue& issue, const Context& context);
// The user assigned at the instant: the old value of the first reassignment at or after it, else
// the current assignee.
std::optional<Id> assignee_at(const model::Issue& issue, Instant at);
// The teammate who wrote the ticket's latest entry in the period.
std::optional<Id> last_teammate_in(const model::Issue& issue, const Context& context);
// The name of the ticket's status at the instant.
std::string status_at(const model::Issue& issue, Instant at, const model::Cache& cache);
// The stay of a ticket in its current status; none for a closed status.
std::optional<Stay> stay_of(const model::Issue& issue, const Context& context);
// The same with the norms of the call's day, for a caller that judges many tickets.
std::optional<Stay> stay_in(const model::Issue& issue, const Context& context, norms::UsualToday& today);

// The teammates who moved something, in team.json order, each with the tickets credited to them.
// With `only`, the entry of that teammate alone (or none): the tickets credited to others are
// told apart before their events are looked for.
std::vector<PersonMoved> moved(const std::vector<const model::Issue*>& issues, const Context& context,
                               std::optional<Id> only = std::nullopt);

// When anything happened on the cache's tickets: each ticket's creation and each of its entries
// whose time parses, by instant, with the ticket's position in the cache's "issues". Depends on
// the cache alone.
struct Activity {
    std::vector<std::pair<Instant, std::uint32_t>> moments;  // ascending instant

    // The positions of the tickets with something in the period, ascending, each once.
    std::vector<std::uint32_t> active_in(const Period& period) const;
};
Activity activity_of(const model::Cache& cache);

// The JSON the views write: each event tagged by "kind", the stay as {"days","over","norm"}.
json::Value to_json(const Event& event);
json::Value to_json(const Stay& stay);

}  // namespace moved
