// The `team_load` tool: its catalogue entry and its run.
#include "team/mcp/tools/team_load.h"

#include <fmt/format.h>

#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "team_load";

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"personId",
         person_property(fmt::format("One teammate, by the id the read tools show: Person-<number>, or the {} user "
                                     "id when they show names",
                                     context.words.name))},
    });
    return tool(kName,
                "Whether each teammate has room for one more ticket against their own usual load: room is true when "
                "their open tickets plus pending hand-offs of open tickets to them stay under their usual count. "
                "With personId, that one person's open tickets now against their usual count and whether that is "
                "clearly more than usual. Never list several people's numbers together.",
                schema(std::move(properties), {}));
}

ToolResult body(Call&, const LoadArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool team_load_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<LoadArgs, body>,
};

}  // namespace mcp
