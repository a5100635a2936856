// The `team_history` tool: its catalogue entry and its run. It takes no arguments.
#include "team/mcp/common_args.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "team_history";

json::Value entry(const CatalogueContext&) {
    return tool(kName,
                "How the team's work usually flows, from the last 8 weeks of closed tickets: each project's usual "
                "working days to close, its closes this week and its open tickets older than usual. It has nothing "
                "per person.",
                schema(json::Value::object(), {}));
}

ToolResult body(Call&, const NoArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool team_history_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<NoArgs, body>,
};

}  // namespace mcp
