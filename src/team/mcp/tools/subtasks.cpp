// The `subtasks` tool: its catalogue entry and its run. Its argument is the parent's number.
#include <fmt/format.h>

#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/common_args.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "subtasks";

json::Value entry(const CatalogueContext& context) {
    return tool(kName,
                fmt::format("Every direct subtask of a ticket with its current status, loaded from {} through "
                            "Velmora, whatever its status or assignee, also outside the team: id, subject, status, "
                            "assignee, due date and estimate. For the subtasks of a subtask, call it again with that "
                            "id.",
                            context.words.name),
                schema(json::object({{"id", ticket_number_value(context.words)}}), {"id"}));
}

ToolResult body(Call&, const IdArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool subtasks_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<IdArgs, body>,
};

}  // namespace mcp
