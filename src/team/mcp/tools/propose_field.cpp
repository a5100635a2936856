// The `propose_field` tool: its catalogue entry and its run.
#include "team/mcp/tools/propose_field.h"

#include <fmt/format.h>

#include "team/mcp/call.h"
#include "team/mcp/propose/field_value.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

// Stores a proposal to set one field of a ticket to one value. The run gets the ticket through
// among_team, has field_value check the value asked for against that field, reads what the field
// holds now with field_now, and hands both to store as one action. Each value travels with its
// label, so the proposal carries the old and the new side by side. A failed check returns before
// store is reached.
constexpr std::string_view kName = "propose_field";

// The value is required even though null is one of its types: clearing a field takes an explicit
// null, not a missing key.
json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId", ticket_number_value(context.words)},
        {"field", json::object({{"type", "string"}, {"enum", json::Value::array({"due", "sprint", "priority", "parent", "status"})}})},
        {"value",
         json::object({{"type", json::Value::array({"string", "integer", "null"})},
                       {"description",
                        "due: the day as YYYY-MM-DD; sprint, priority, parent and status: the id of the sprint, "
                        "priority, parent ticket or status; null clears a due date, sprint or parent"}})},
        {"why", why_value()},
    });
    return tool(kName,
                fmt::format("Propose changing one field of a team ticket to one value: due (its due date), sprint, "
                            "priority, parent (the ticket it is a subtask of) or status. Call it only when the user "
                            "asks to change that field, one field per proposal, and never on your own. After the "
                            "user confirms it in Velmora, the ticket changes in {} the way its detail changes it. A "
                            "refusal names the values the ticket can take. A new proposal for the same field of the "
                            "same ticket replaces the pending one.",
                            context.words.name),
                schema(std::move(properties), {"issueId", "field", "value", "why"}));
}

ToolResult body(Call& call, const FieldArgs& args) {
    Road road = TRY(among_team(call, args.issue_id, "a field change", args.why));
    // What counts as a value depends on the field, so both go in together, with the call's day
    // beside them.
    FieldPair next = TRY(field_value(road.mask, road.cache, road.ticket, args.value, args.field, call.today()));
    // Read before road is moved into store, and for the same field as next, so the two pairs can
    // be compared.
    FieldPair now = field_now(road.ticket, args.field);
    // The strings are moved out of next and now, so neither pair may be read after this.
    proposals::Action action{proposals::Action::Set{.field = args.field,
                                                    .value = std::move(next.value),
                                                    .label = std::move(next.label),
                                                    .current = std::move(now.value),
                                                    .current_label = std::move(now.label)}};
    // Only the reason goes through sent; the field and its values travel in the action.
    return store(call, std::move(road), sent({{"why", args.why}}), std::move(action));
}

}  // namespace

constinit const Tool propose_field_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<FieldArgs, body>,
};

}  // namespace mcp
