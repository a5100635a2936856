// The `my_notes` tool: its catalogue entry and its run. It takes no arguments.
#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/common_args.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "my_notes";

json::Value entry(const CatalogueContext&) {
    return tool(kName, "The user's free notes in Velmora that are not tied to a ticket, newest first.",
                schema(json::Value::object(), {}));
}

ToolResult body(Call&, const NoArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool my_notes_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<NoArgs, body>,
};

}  // namespace mcp
