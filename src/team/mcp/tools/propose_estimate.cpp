// The `propose_estimate` and `propose_story_points` tools: their catalogue entries and runs.
#include "team/mcp/tools/propose_estimate.h"

#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kEstimate = "propose_estimate";
constexpr std::string_view kPoints = "propose_story_points";

json::Value estimate_entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId", ticket_number_value(context.words)},
        {"hours", json::object({{"type", "number"}, {"exclusiveMinimum", 0}, {"maximum", 1000}})},
        {"why", why_value()},
    });
    return tool(kEstimate,
                "Propose an estimate in hours for a ticket, only when the user asked you to analyse or estimate it. "
                "Put the reasoning in why.",
                schema(std::move(properties), {"issueId", "hours", "why"}));
}

json::Value points_entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId", ticket_number_value(context.words)},
        {"points",
         json::object({{"type", "number"},
                       {"exclusiveMinimum", 0},
                       {"description", "One of the values the project uses; a refusal names them"}})},
        {"why", why_value()},
    });
    return tool(kPoints,
                "Propose story points for a ticket, only when the user asked you to analyse or estimate it and the "
                "ticket's project uses story points. Put the reasoning in why.",
                schema(std::move(properties), {"issueId", "points", "why"}));
}

ToolResult estimate_body(Call&, const EstimateArgs&) { return not_available(kEstimate); }
ToolResult points_body(Call&, const PointsArgs&) { return not_available(kPoints); }

}  // namespace

constinit const Tool propose_estimate_tool = {
    .name = kEstimate,
    .entry = estimate_entry,
    .run = typed<EstimateArgs, estimate_body>,
};

constinit const Tool propose_story_points_tool = {
    .name = kPoints,
    .entry = points_entry,
    .run = typed<PointsArgs, points_body>,
};

}  // namespace mcp
