// The end of a tool's run, the same for every tool, so no body can forget a chore of it.
#include "team/mcp/tool.h"

#include "team/mcp/call.h"

namespace mcp {

ToolOutcome end_run(Call& call, ToolResult result) {
    if (!result) return std::move(result).error();
    auto finished = call.finish(std::move(result).value());
    if (!finished) return std::move(finished).error();
    return std::move(finished).value();
}

}  // namespace mcp
