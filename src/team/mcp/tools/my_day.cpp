// The `my_day` tool: its catalogue entry and its run.
#include "team/mcp/tools/my_day.h"

#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "my_day";

json::Value entry(const CatalogueContext&) {
    json::Value properties = json::object({
        {"date", json::object({{"type", "string"}, {"format", "date"}, {"description", "YYYY-MM-DD; today if left out"}})},
    });
    return tool(kName,
                "The user's own hours on one day as Velmora last loaded them: logged, the usual day length, hours in "
                "pending log-time proposals and what is left. A coming day outside the loaded week counts as nothing "
                "logged yet. Call it before propose_log_time.",
                schema(std::move(properties), {}));
}

ToolResult body(Call&, const DayArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool my_day_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<DayArgs, body>,
};

}  // namespace mcp
