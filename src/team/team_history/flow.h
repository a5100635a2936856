// How the team's work usually flows, per project, from the merged closed rows of the recent
// history: the usual working days from creation to close, the closes of the current week, and how
// many open tickets have already taken longer than most closed ones did. Pure over its inputs, the
// zone and the current calendar.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/day_counter.h"
#include "core/model/cache.h"
#include "team/team_history/history.h"

namespace team_history {

// The Monday of the week the day falls in.
Date monday_of(Date day);

// Below this many rows a project's usual days say too little to be shown.
inline constexpr std::size_t kFlowRows = 8;

struct Flow {
    // All three present, or none (fewer than kFlowRows rows).
    std::optional<std::uint32_t> median;  // working days, nearest rank 50
    std::optional<std::uint32_t> p80;     // working days, nearest rank 80
    std::optional<std::uint32_t> older;   // the project's open cached tickets older than p80
    std::uint32_t closed_this_week = 0;   // rows closed from this week's Monday to today
    bool operator==(const Flow&) const = default;
};

// The flow of each project of `rows`, by ascending project id. "older" counts every open cached
// ticket of the project whose creation time parses, whoever holds it.
std::map<Id, Flow> flow(const std::vector<Closed>& rows, const model::Cache& cache, Date today);
std::map<Id, Flow> flow(const std::vector<Closed>& rows, const model::Cache& cache, Date today, workdays::DayCounter& counter);

// The name of each of these projects (ascending ids) as the first cached ticket (ascending id) of it gives it;
// a project no cached ticket has is left out. The names view the cache.
std::map<Id, std::string_view> project_names(const model::Cache& cache, const std::vector<Id>& projects);

}  // namespace team_history
