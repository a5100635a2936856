// The `ticket` tool: its catalogue entry and its run. Its argument is the ticket number.
#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/common_args.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "ticket";

json::Value entry(const CatalogueContext& context) {
    return tool(kName,
                "One cached ticket in full: description, comments, attachments, estimate, the user's logged hours, "
                "the user's private note, the user's reminders on it, its pending proposals, parentId, the ticket it "
                "is a subtask of, and authorOnTeam, false when the ticket comes from someone outside the user's "
                "team. To list the tickets under it, call subtasks.",
                schema(json::object({{"id", ticket_number_value(context.words)}}), {"id"}));
}

ToolResult body(Call&, const IdArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool ticket_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<IdArgs, body>,
};

}  // namespace mcp
