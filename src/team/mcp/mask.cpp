// The one place a tool call's Mask is built: from what the call read once (level, language, team,
// cache), and sharing the process's vault, so a placeholder keeps its meaning across calls.
#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/server.h"

namespace mcp {

core::Result<mask::Mask, ToolError> Server::mask(Call& call) const {
    // The tables come from the call's store: built once per kept cache and team.json.
    auto made = mask::Mask::make(call.level(), data_dir, call.derived().tables(call.team()), call.lang());
    if (!made) return core::fail(ToolError{std::move(made).error().message});
    made->vault = held;
    return std::move(*made);
}

}  // namespace mcp
