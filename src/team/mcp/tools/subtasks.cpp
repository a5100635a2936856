// The `subtasks` tool: its catalogue entry and its run. Its argument is the parent's number.
#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/load.h"
#include "team/mcp/schema.h"
#include "team/mcp/server.h"
#include "team/mcp/tools/tools.h"
#include "team/view/ticket.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "subtasks";

json::Value entry(const CatalogueContext& context) {
    return tool(kName,
                fmt::format("Every direct subtask of a ticket with its current status, loaded from {} through "
                            "Velmora, whatever its status or assignee, also outside the team: id, subject, status, "
                            "assignee, due date and estimate. For the subtasks of a subtask, call it again with that "
                            "id.",
                            context.words.name),
                schema(json::object({{"id", ticket_number_value(context.words)}}), {"id"}));
}

// Velmora's copy in "issues" when it is at least as new as the list's: the list is fetched less often.
const model::Issue& newest(const model::Cache& cache, const model::Issue& listed) {
    const auto synced = cache.issues.find(listed.id);
    if (synced != cache.issues.end() && !(synced->second.updated_on < listed.updated_on)) return synced->second;
    return listed;
}

json::Value row(const mask::Mask& mask, const model::Issue& ticket, std::string_view base) {
    json::Value out = json::object({
        {"id", ticket.id},
        {"subject", mask.text(ticket.subject)},
        {"url", view::issue_url(base, ticket.id)},
        {"status", ticket.status.name},
    });
    out.push("assignee", ticket.assigned_to ? json::Value(mask.person_name(ticket.assigned_to->id, ticket.assigned_to->name))
                                            : json::Value());
    out.push("dueDate", ticket.due_date ? json::Value(*ticket.due_date) : json::Value());
    out.push("estimatedHours", ticket.estimated_hours ? json::Value(*ticket.estimated_hours) : json::Value());
    return out;
}

ToolResult body(Call& call, const IdArgs& args) {
    const Server& server = call.server();
    const std::string base = TRY(server.base(call));
    TRY(server.load(call, args.id, on_demand::Kind::Subtasks));
    // Held, because the look for the parent below may read cache.json again.
    const std::shared_ptr<const model::Cache> cache = call.snapshot().cache;
    const on_demand::Subtasks& entry = cache->subtasks.at(args.id);
    if (entry.issues.empty() && !has_loaded(*cache, args.id, on_demand::Kind::Ticket)) {
        // An empty list of a parent nobody knows: the parent may not exist, and that is the answer.
        TRY(server.lookup(call, args.id));
    }
    const mask::Mask mask = TRY(server.mask(call));

    std::vector<const model::Issue*> chosen;
    chosen.reserve(entry.issues.size());
    for (const model::Issue& listed : entry.issues) chosen.push_back(&newest(*cache, listed));
    std::stable_sort(chosen.begin(), chosen.end(), [](const model::Issue* a, const model::Issue* b) { return a->id < b->id; });

    json::Array rows;
    rows.reserve(chosen.size());
    for (const model::Issue* ticket : chosen) rows.push_back(row(mask, *ticket, base));
    json::Value result = json::object({
        {"fetchedAt", model::rfc3339(std::chrono::floor<std::chrono::seconds>(entry.fetched_at))},
        {"id", args.id},
        {"subtasks", json::Value(std::move(rows))},
    });
    return TRY(mask.done(std::move(result)));
}

}  // namespace

constinit const Tool subtasks_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<IdArgs, body>,
};

}  // namespace mcp
