// The `propose_estimate` and `propose_story_points` tools: their catalogue entries and runs.
#include "team/mcp/tools/propose_estimate.h"

#include "team/mcp/call.h"
#include "team/mcp/propose/checks.h"
#include "team/mcp/propose/size_checks.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

// Turns a size given for a ticket, in hours or in story points, into a stored proposal. Both runs
// take the same road: among_team finds the ticket and checks the call, the number is checked, an
// action pairs the new number with the one the ticket holds now, and store writes it. A step that
// fails ends the run with its own error, so nothing is stored before the checks pass. The points
// run also adds the ticket's present points to store's answer.
constexpr std::string_view kEstimate = "propose_estimate";
constexpr std::string_view kPoints = "propose_story_points";

// The 1000 here is a literal of its own, while the run checks against kMaxEstimate; changing one
// does not change the other.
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

// No maximum is given, because the values allowed depend on the ticket's project, which is known
// only in the run.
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

ToolResult estimate_body(Call& call, const EstimateArgs& args) {
    Road road = TRY(among_team(call, args.issue_id, "an estimate", args.why));
    // The mcp:: is needed: the local hours is already in scope in its own initialiser and would
    // hide the function.
    const double hours = TRY(mcp::hours(args.hours, kMaxEstimate));
    proposals::Action action{proposals::Action::Estimate{hours, road.ticket.estimated_hours}};
    return store(call, std::move(road), sent({{"why", args.why}}), std::move(action));
}

// The answer tells what the ticket holds now: its points, null when it is in a sprint without
// points, "unknown" when it shows neither.
json::Value current_points(const model::Issue& ticket) {
    // Presence is tested, not the number, so 0 points answers 0. Points come before the sprint: a
    // ticket in a sprint with 5 points answers 5, not null.
    if (ticket.easy_story_points) return *ticket.easy_story_points;
    if (ticket.easy_sprint) return json::Value();
    return "unknown";
}

ToolResult points_body(Call& call, const PointsArgs& args) {
    Road road = TRY(among_team(call, args.issue_id, "a story-points estimate", args.why));
    const double points = TRY(story_points(road.cache, road.ticket.project.id, args.points));
    const model::Issue& ticket = road.ticket;
    proposals::Action action{proposals::Action::Points{points, ticket.easy_story_points}};
    // Kept in a local because a key is added below; when store fails, TRY returns its error first.
    json::Value answer = TRY(store(call, std::move(road), sent({{"why", args.why}}), std::move(action)));
    answer.push("current", current_points(ticket));
    return answer;
}

}  // namespace

constinit const Tool propose_estimate_tool = {
    .name = kEstimate,
    .entry = estimate_entry,
    .run = typed<EstimateArgs, estimate_body>,
};

// The keys points_entry names must match json::fields<PointsArgs>, which refuses any other key.
constinit const Tool propose_story_points_tool = {
    .name = kPoints,
    .entry = points_entry,
    .run = typed<PointsArgs, points_body>,
};

}  // namespace mcp
