// The one place a tool call's Mask is built: the level is read afresh for every call, and every
// Mask shares the process's vault, so a placeholder keeps its meaning across calls.
#include "team/mask/agents.h"
#include "team/mcp/server.h"

namespace mcp {

core::Result<mask::Mask, ToolError> Server::mask(const team::TeamSettings& team, const model::Cache& cache) const {
    const mask::Level level = mask::Agents::load(data_dir).level;
    auto made = mask::Mask::make(level, data_dir, team, cache);
    if (!made) return core::fail(ToolError{std::move(made).error().message});
    made->vault = held;
    return std::move(*made);
}

}  // namespace mcp
