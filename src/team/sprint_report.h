// How the scope of the team's current Easy8 sprint and of the one before it changed: which tickets
// were in it when it started, which were added or removed while it ran (and where the removed ones
// went), which are closed and which still open at its end. The sprint a ticket was in at a moment
// is rebuilt from its journals, walked in the order the cache holds them. Pure over the cache, the
// team settings, the clock, the zone and the current calendar; nothing fails: what cannot be read
// is left out.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/json/decode.h"
#include "core/model/cache.h"
#include "core/sprint.h"
#include "core/workdays.h"
#include "team/team.h"

namespace sprint_report {

using Id = std::uint64_t;
using Date = workdays::Date;
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// Where a ticket removed from the sprint went.
struct Dropped {
    enum class Kind { Sprint, None, Other };
    Kind kind = Kind::None;
    std::string sprint;  // the name of the sprint it is in, for Kind::Sprint
    bool operator==(const Dropped&) const = default;
};

struct AddedRow {
    std::string subject;
    std::string author;
    std::string status;  // at the cutoff
    Id id = 0;
    Date on;             // the day it entered the sprint
    bool closed = false;   // its status at the cutoff was closed
    bool outside = false;  // its author is neither a teammate nor the user
    bool operator==(const AddedRow&) const = default;
};

struct RemovedRow {
    std::string subject;
    Dropped to;
    Id id = 0;
    Date on;  // the day it left the sprint
    bool operator==(const RemovedRow&) const = default;
};

struct OpenRow {
    std::string subject;
    std::string status;  // at the cutoff
    Id id = 0;
    std::uint32_t age_days = 0;  // working days from its creation to the cutoff
    std::uint32_t sprints = 0;   // distinct sprints it has been in
    bool operator==(const OpenRow&) const = default;
};

struct SprintReport {
    std::string name;
    Id project = 0;  // of the ticket the sprint was found on
    Date from;       // due minus (7 x cadence - 1) days
    Date to;         // the due date
    bool ended = false;
    std::uint32_t start = 0;
    std::uint32_t closed = 0;
    std::uint32_t open = 0;
    std::vector<AddedRow> added;     // by day, then id
    std::vector<RemovedRow> removed;  // by day, then id
    std::vector<OpenRow> open_rows;   // by age descending, then id
    bool operator==(const SprintReport&) const = default;
};

// The current sprint's report, the previous one's when there is one, and the cadence in weeks.
struct Block {
    SprintReport current;
    std::optional<SprintReport> previous;
    std::uint32_t cadence = 0;
    bool operator==(const Block&) const = default;
};

// A ticket's sprints over time, read once from its journals: its creation, its sprint now and each
// sprint change whose time reads, in the cache's journal order. Depends on the ticket alone.
struct Trail {
    struct Change {
        Instant at;
        std::optional<Id> from;
        std::optional<Id> to;
        bool operator==(const Change&) const = default;
    };
    std::optional<Instant> created;
    std::optional<Id> current;
    std::vector<Change> changes;

    // None for a ticket that has never been in a sprint (no sprint now, no sprint change).
    static std::optional<Trail> of(const model::Issue& ticket);
    // The sprint at the instant (sprint_at), and the distinct sprints (sprints).
    std::optional<Id> at(Instant instant) const;
    std::uint32_t count() const;
    bool operator==(const Trail&) const = default;
};
// The trail of every cached ticket that has one, by ticket id.
using Trails = std::unordered_map<Id, Trail>;
Trails trails_of(const model::Cache& cache);

// A numeric change value: trimmed, an optional "+", decimal digits; none otherwise.
std::optional<Id> change_value(std::optional<std::string_view> text);

// The value the field had at the instant: the old value of the earliest change after it (the
// first in journal order on a tie), else `current`. Entries whose time does not read are skipped.
std::optional<Id> value_at(std::span<const model::Journal> journals, std::string_view field, std::optional<Id> current,
                           Instant instant);
// The sprint the ticket was in at the instant; none before its creation or when that does not read.
std::optional<Id> sprint_at(const model::Issue& ticket, Instant instant);
// How many distinct sprints the ticket has been in.
std::uint32_t sprints(const model::Issue& ticket);

// One sprint's report; none when its start or end time does not exist on the local clock.
// `tickets` are the team's tickets in ascending id, `people` the teammates.
std::optional<SprintReport> report(const model::Cache& cache, std::span<const team::Teammate> people,
                                   std::span<const model::Issue* const> tickets, const sprint::Dated& sprint,
                                   std::uint32_t cadence, const workdays::Timestamp& now);

// The team's current and previous sprint reports; none with `noSprints`, without a cadence or
// sprints, or when the current sprint has no report.
// `trails`, when given, are trails_of this very cache.
std::optional<Block> block(const model::Cache& cache, const team::TeamSettings& team, const workdays::Timestamp& now,
                           const Trails* trails = nullptr);

}  // namespace sprint_report

// {"sprint": name}, "none" or "other". Only ever written.
template <>
struct json::Codec<sprint_report::Dropped> {
    static Value encode(const sprint_report::Dropped& dropped) {
        using Kind = sprint_report::Dropped::Kind;
        switch (dropped.kind) {
            case Kind::Sprint: {
                Value out = Value::object();
                out.push("sprint", Value(dropped.sprint));
                return out;
            }
            case Kind::None: return Value("none");
            case Kind::Other: break;
        }
        return Value("other");
    }
};
