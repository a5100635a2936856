// The `proposals` tool: its catalogue entry and its run. It takes no arguments.
#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/schema.h"
#include "team/mcp/server.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "proposals";

json::Value entry(const CatalogueContext&) {
    return tool(kName,
                "Proposals still waiting for the user in Velmora, and history: how the user answered earlier "
                "proposals of each kind in the last 8 weeks (quiet marks a kind the user mostly dismisses). "
                "hoursRatio is the median of the hours the user logged over the hours proposed for the same ticket "
                "and day; estimateRatio is the median of a ticket's estimate over the proposed one; each is left out "
                "until there are 3 cases. Call this before proposing so you do not repeat one.",
                schema(json::Value::object(), {}));
}

ToolResult body(Call& call, const NoArgs&) { return call.server().proposals(call); }

}  // namespace

constinit const Tool proposals_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<NoArgs, body>,
};

}  // namespace mcp
