// The `propose_issue` tool: its catalogue entry and its run.
#include "team/mcp/tools/propose_issue.h"

#include <fmt/format.h>

#include "team/mcp/arguments.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "propose_issue";

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId",
         json::object({{"type", "integer"},
                       {"minimum", 1},
                       {"description", "The related ticket; the new ticket goes to its project unless projectId says otherwise"}})},
        {"projectId",
         json::object({{"type", "integer"},
                       {"minimum", 1},
                       {"description", "The project for the new ticket, as projectId in ticket, my_tickets or search_tickets"}})},
        {"parent", json::object({{"type", "boolean"}, {"description", "Make the new ticket a subtask of issueId"}})},
        {"title",
         json::object({{"type", "string"},
                       {"minLength", 1},
                       {"maxLength", kLineLimit},
                       {"description",
                        "The ticket's subject: what is to be done or what is broken, in a few words, the way the "
                        "project's tickets are titled. No ticket id and no person's name."}})},
        {"description",
         json::object({{"type", "string"},
                       {"maxLength", kDescriptionLimit},
                       {"description",
                        "What a teammate needs to start without asking: the context, what to do or how to "
                        "reproduce, and when it is done. Plain text or short markdown lists. Write in the user's "
                        "name, never mention an agent, AI or the app, and leave out what the user did not say."}})},
        {"assigneeId",
         person_property(fmt::format("Who should do it, only when the user named someone: Person-<number>, or the {} "
                                     "user id when the read tools show names",
                                     context.words.name))},
        {"why", why_value()},
    });
    return tool(kName,
                fmt::format("Draft a new {} ticket for the user to create. Accepted, it opens Velmora's new-ticket "
                            "form filled in with it; the user picks the type and any required fields there and "
                            "creates the ticket, which is then public to the project. Use it when the user asks for "
                            "a new ticket or to split one into several, one call per ticket. Pass issueId of the "
                            "ticket it comes from (with parent true for a subtask), or projectId alone for an "
                            "unrelated ticket. A draft with the same project and title replaces the pending one. "
                            "Refer to people by their Person-N token; Velmora writes their name.",
                            context.words.name),
                schema(std::move(properties), {"title", "why"}));
}

ToolResult body(Call&, const IssueArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool propose_issue_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<IssueArgs, body>,
};

}  // namespace mcp
