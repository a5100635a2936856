// The `revise_proposal` tool: its catalogue entry and its run. Every field a proposal of some
// kind may change is offered; the description says which kind takes which.
#include "team/mcp/tools/revise_proposal.h"

#include <fmt/format.h>

#include "team/mcp/arguments.h"
#include "team/mcp/call.h"
#include "team/mcp/schema.h"
#include "team/mcp/server.h"
#include "team/mcp/tools/propose_log_time.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "revise_proposal";

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"id", json::object({{"type", "integer"}, {"minimum", 1}, {"description", "The proposal id"}})},
        {"why", why_value()},
        {"hours",
         json::object({{"type", "number"},
                       {"exclusiveMinimum", 0},
                       {"maximum", 1000},
                       {"description", "logTime: at most 24; estimate: at most 1000"}})},
        {"comment", json::object({{"type", "string"}, {"minLength", 1}, {"maxLength", kLineLimit}})},
        {"spentOn", json::object({{"type", "string"}, {"pattern", kSpentOnPattern}})},
        {"points", json::object({{"type", "number"}, {"exclusiveMinimum", 0}})},
        {"assigneeId", assignee_or_none_value()},
        {"statusId", json::object({{"type", json::Value::array({"integer", "null"})}, {"minimum", 1}})},
        {"note", json::object({{"type", json::Value::array({"string", "null"})}, {"maxLength", kDraftLimit}})},
        {"personId", person_property("nudge: the teammate, like in propose_nudge")},
        {"text",
         json::object({{"type", "string"},
                       {"minLength", 1},
                       {"maxLength", kDraftLimit},
                       {"description",
                        "nudge: at most 1000 characters, like in propose_nudge. No greeting and no name. comment: the "
                        "comment text. note: the note text"}})},
        {"at", json::object({{"type", "string"}, {"description", "reminder: local date and time YYYY-MM-DDTHH:MM"}})},
        {"title",
         json::object({{"type", "string"}, {"minLength", 1}, {"maxLength", kLineLimit}, {"description", "newIssue: the ticket's subject"}})},
        {"description",
         json::object({{"type", "string"}, {"maxLength", kDescriptionLimit}, {"description", "newIssue: the ticket's description"}})},
        {"value",
         json::object({{"type", json::Value::array({"string", "integer", "null"})},
                       {"description", "set: the new value, like in propose_field"}})},
    });
    if (!context.log_comment) remove_moving_last(properties, "comment");
    return tool(kName,
                fmt::format("Change a pending proposal in place; it keeps its id. Send why and only the fields to "
                            "change: logTime takes hours, {}spentOn (a day or next-free, as in propose_log_time); "
                            "estimate takes hours; points takes points; handOff takes assigneeId, statusId, note "
                            "(null clears statusId or note); nudge takes personId, text; comment takes text; "
                            "reminder takes at; note takes text; newIssue takes title, description, assigneeId; set "
                            "takes value (null clears a due date, sprint or parent). A roadmap proposal takes no "
                            "field: withdraw it and call propose_roadmap again. Each value is checked like in the "
                            "matching propose_ tool.",
                            context.log_comment ? "comment, " : ""),
                schema(std::move(properties), {"id", "why"}));
}

ToolResult body(Call& call, const ReviseArgs& args) { return call.server().revise_proposal(call, args); }

}  // namespace

constinit const Tool revise_proposal_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<ReviseArgs, body>,
};

}  // namespace mcp
