// The `my_tickets` tool: its catalogue entry and its run. It takes no arguments.
#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/common_args.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "my_tickets";

json::Value entry(const CatalogueContext&) {
    return tool(kName,
                "Open tickets assigned to the user, newest change first, with status, priority, due date, estimate, "
                "the hours the user already logged, waitingOnYou (someone waits for the user's move, as Velmora "
                "Tray's Your move shows) and hasNote (the user keeps a private note on it). The top-level "
                "waitingOnYou lists every open cached ticket that waits for the user's move, including tickets the "
                "user wrote but is not assigned to.",
                schema(json::Value::object(), {}));
}

ToolResult body(Call&, const NoArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool my_tickets_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<NoArgs, body>,
};

}  // namespace mcp
