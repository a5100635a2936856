// The story-point check over the cache's synced tickets.
#include "team/mcp/propose/size_checks.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/sprint.h"

namespace mcp {

core::Result<double> story_points(const model::Cache& cache, model::Id project, double value) {
    std::vector<const model::Issue*> tickets;
    tickets.reserve(cache.issues.size());
    for (const auto& [id, ticket] : cache.issues) tickets.push_back(&ticket);
    const auto scale = sprint::story_points(tickets, project);
    if (!scale) return core::fail("This ticket's project does not use story points.");
    if (std::find(scale->begin(), scale->end(), value) != scale->end()) return value;
    // fmt writes each value in its shortest decimal form: 13, 0.5.
    return core::fail(fmt::format("Use one of: {}.", fmt::join(*scale, ", ")));
}

}  // namespace mcp
