// What the team moved in one period, as the moved views show it: the period written in UTC, the
// teammates with their moved tickets, and how each moved ticket counts (closed, moved, resolved).
// Reads no file and masks nothing; the callers mask what they show.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/json/value.h"
#include "core/model/cache.h"
#include "team/moved/events.h"
#include "team/moved/range.h"
#include "team/team.h"

namespace view {

struct MovedView {
    std::string from;  // the period's bounds, RFC 3339 in UTC with whole seconds and "Z"
    std::string to;
    moved::Period period;  // the same bounds as instants
    std::vector<moved::PersonMoved> people;
    std::uint64_t count = 0;
};

// The period of (range, step) by the team's sprint, and what moved in it over the cache's tickets,
// kept to the projects when any are given. `activity`, when given, is moved::activity_of this
// very cache: only the tickets with something in the period are then read. With `only`, the
// people hold that teammate's entry alone, the same as in the whole view.
MovedView moved_view(const team::TeamSettings& team, const model::Cache& cache, moved::Range range, std::uint32_t step,
                     std::span<const std::uint64_t> projects, moved::Instant now, const moved::Activity* activity = nullptr,
                     std::optional<std::uint64_t> only = std::nullopt);

// How a moved ticket counts: resolved when its status event ends in the resolved status, closed
// when that event entered a closed status, else moved. Ordered as "counts" lists them.
enum class MovedKind { Closed, Moved, Resolved };
MovedKind kind_of(const moved::MovedTicket& ticket, const model::Lookups& lookups);
std::string_view name_of(MovedKind kind);

// The number of tickets of each kind present, as {"closed", "moved", "resolved"} in this order.
using MovedCounts = std::map<MovedKind, std::uint64_t>;
void count_into(MovedCounts& counts, const moved::PersonMoved& person, const model::Lookups& lookups);
json::Value to_json(const MovedCounts& counts);

}  // namespace view
