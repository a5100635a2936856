// Who held an open ticket on each past day, from its reassignments: enough to rebuild the daily
// open-ticket counts Velmora did not record.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/day_counter.h"
#include "core/model/cache.h"
#include "core/model/instant.h"
#include "core/model/issue.h"

namespace team_history {

// A ticket's reassignments as instants: what Held is made of before the local dates are taken,
// and depending on the cache alone.
struct Reassigned {
    std::optional<std::uint64_t> assignee;
    std::vector<std::pair<model::Instant, std::optional<std::uint64_t>>> changes;  // ascending entry id
    model::Instant since;

    // None when the ticket's creation time does not parse.
    static std::optional<Reassigned> of(const model::Issue& issue);
    bool operator==(const Reassigned&) const = default;
};

// Reassigned::of of every open cached ticket that has one, by ascending id.
using Holdings = std::vector<Reassigned>;
Holdings holdings(const model::Cache& cache);

struct Held {
    using Date = std::chrono::year_month_day;
    std::optional<std::uint64_t> assignee;  // now
    // Each reassignment in ascending entry id: its local date and whom it took the ticket from.
    std::vector<std::pair<Date, std::optional<std::uint64_t>>> changes;
    Date since;  // the local date of the ticket's creation

    // None when the ticket's creation time does not parse.
    static std::optional<Held> of(const model::Issue& issue);
    // The same with local dates from one counter, for many tickets in a row.
    static std::optional<Held> of(const model::Issue& issue, workdays::DayCounter& counter);
    // The reassignments with their local dates.
    static Held dated(const Reassigned& reassigned, workdays::DayCounter& counter);
    // The holder on the day: whom the first reassignment dated after it took the ticket from,
    // else the holder now.
    std::optional<std::uint64_t> holder_on(Date day) const;

    bool operator==(const Held&) const = default;
};

}  // namespace team_history
