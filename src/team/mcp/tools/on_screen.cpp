// The `on_screen` tool: its catalogue entry and its run.
#include "team/mcp/tools/on_screen.h"

#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "on_screen";

json::Value entry(const CatalogueContext&) {
    // The inside of view is left undescribed: the hand-off prompt gives it whole.
    json::Value properties = json::object({
        {"view", json::object({{"type", "object"}, {"description", "The screen and its filters, as the hand-off prompt gives them"}})},
    });
    return tool(kName,
                "What the Velmora screen the user is looking at shows, with the filters set there, built the way the "
                "screen builds it: its ticket ids, periods, usual days and counts. Use it for questions about the "
                "screen the user is on; for anything else use the other tools. In Velmora's own chat the screen is "
                "already known and view can be left out; other clients pass view as the hand-off prompt gives it. "
                "Each list keeps what fits and a More count says how many it left out.",
                schema(std::move(properties), {}));
}

ToolResult body(Call&, const ScreenArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool on_screen_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<ScreenArgs, body>,
};

}  // namespace mcp
