// The `propose_roadmap` tool: its catalogue entry and its run. The change is shown to the agent as
// one flat object for all five kinds; which keys go with which kind is told by its description.
#include "team/mcp/tools/propose_roadmap.h"

#include <fmt/format.h>

#include "team/mcp/arguments.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "propose_roadmap";

json::Value change_value(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"kind", json::object({{"type", "string"}, {"enum", json::Value::array({"move", "reorder", "link", "add", "edit"})}})},
        {"field", json::object({{"type", "string"}, {"enum", json::Value::array({"title", "info", "ac", "pm", "pmBackup"})}})},
        {"value", json::object({{"type", "string"}, {"maxLength", kDescriptionLimit}})},
        {"from", json::object({{"type", "string"}})},
        {"to", json::object({{"type", "string"}})},
        {"team", json::object({{"type", "string"}})},
        {"before", json::object({{"type", json::Value::array({"string", "null"})}})},
        {"issueId", ticket_number_value(context.words)},
        {"title", json::object({{"type", "string"}, {"minLength", 1}, {"maxLength", kLineLimit}})},
    });
    return json::object({
        {"type", "object"},
        {"description",
         "move takes from and to, the first and last column key of the new plan; reorder takes team and before, the "
         "id of the row to go above or null for the end of the team; link takes issueId; add takes team, title and "
         "optionally from, to and issueId; edit takes field and value, the new text, empty to clear any field but "
         "the title, and for pm or pmBackup the person as on_screen shows them"},
        {"properties", std::move(properties)},
        {"required", json::Value::array({"kind"})},
        {"additionalProperties", false},
    });
}

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"rowId",
         json::object({{"type", "string"},
                       {"minLength", 1},
                       {"description", "The row's id as on_screen shows it; leave it out for add"}})},
        {"change", change_value(context)},
        {"why", why_value()},
    });
    return tool(kName,
                fmt::format("Propose one edit of one row of the team's roadmap in Velmora: move its plan to other "
                            "sprint columns, reorder it within a team, link it to a ticket, add a new row, or change "
                            "one field of a row: its title, description, acceptance criteria, PM or PM backup "
                            "(opiekun PM). Call it only when the user asks for that change, one row per proposal, "
                            "and never on your own. Take rowId, the column keys and the team names from on_screen on "
                            "the Roadmap screen. The roadmap stays on this computer and never reaches {}. A new "
                            "proposal for the same row replaces the pending one.",
                            context.words.name),
                schema(std::move(properties), {"change", "why"}));
}

ToolResult body(Call&, const RoadmapArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool propose_roadmap_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<RoadmapArgs, body>,
};

}  // namespace mcp
