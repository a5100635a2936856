// The rule ranking of the day plan's free slots: the facts each candidate ticket is ranked by
// (shared with the learned ranking), the held-back rule that keeps a ticket skipped again and
// again out of the fill, and the ranked list itself. Pure over its inputs and the current
// calendar; the habit log's per-ticket index answers every question about one ticket.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/briefing.h"
#include "core/habits.h"
#include "core/model/cache.h"
#include "core/workdays.h"

namespace briefing {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// Where the id stands in an ordered list of ids; none when it is not in it.
std::optional<std::size_t> position(const std::vector<std::uint64_t>& order, std::uint64_t id);

// What the caller hands to the ranking, borrowed for the call.
struct RankContext {
    std::vector<const model::Issue*> tickets;  // the candidates for the free slots, in the caller's order
    const model::Cache& cache;                 // its lookups: the priority order and the default priority
    const habits::Log& habits;
    const std::map<std::uint64_t, std::map<workdays::Date, double>>& hours_by_day;  // the cache's myDays
    const std::set<std::uint64_t>& standing;
};

enum class AboveDefault { No, Yes, Unknown };

// The facts of one ticket.
struct Signals {
    std::optional<std::size_t> priority_rank;   // first place of its priority in the order
    std::optional<workdays::Date> worked_on;    // the latest day of the recent window with hours above 0
    double worked_hours = 0;                    // the hours of that day
    double recent_hours = 0;                    // all hours of the window
    std::optional<Instant> status_since;        // when it entered its current status
    std::uint32_t status_days = 0;              // working days since then, up to today
    std::optional<workdays::Date> opened_on;    // the previous working day, when it was opened or picked then
    AboveDefault above_default = AboveDefault::Unknown;
    bool operator==(const Signals&) const = default;
};

// Two skips of the ticket at most 14 days apart, the later less than 14 days before now.
bool held_back(const habits::Log& habits, std::uint64_t issue_id, Instant now);

Signals signals(const model::Issue& ticket, const RankContext& context, const workdays::Timestamp& now);

// The context's tickets best first, each as a "fill" entry: every one not yet in the plan, not
// skipped by its skips, not standing and not held back. Not cut to the free slots.
std::vector<Entry> ranked(const Plan& plan, const RankContext& context, const workdays::Timestamp& now);

}  // namespace briefing
