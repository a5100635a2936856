// Hand-offs still waiting for the user's answer, counted per person they would hand a ticket to:
// only open cached tickets not already held by that person count (an unassigned one does).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/model/cache.h"
#include "core/proposals/proposal.h"

namespace loads {

std::map<std::uint64_t, std::uint32_t> handed_to(const std::vector<proposals::Proposal>& pending, const model::Cache& cache);

}  // namespace loads
