// The checks of a ticket's proposed size, shared by the tools that propose one and by the revising
// of such a proposal: the bound of an estimate and the story points a project's scale allows.
// Pure: they read only the cache handed in, so a revision checks exactly as the first proposal did.
#pragma once

#include <cstdint>

#include "core/model/cache.h"
#include "core/result.h"

namespace mcp {

// The largest estimate in hours; the bound is the rule of mcp::hours with this limit.
inline constexpr double kMaxEstimate = 1000;

// The value when it is exactly one of the project's story-point scale (1, 2, 3, 5, 8, 13, 21 and
// the values the project's cached tickets carry), with no rounding; else "Use one of: {}." with
// the scale, or "This ticket's project does not use story points." when no cached ticket carries a
// sprint or story points at all.
core::Result<double> story_points(const model::Cache& cache, model::Id project, double value);

}  // namespace mcp
