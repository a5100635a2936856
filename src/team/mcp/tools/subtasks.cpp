// The `subtasks` tool: its catalogue entry and its run. Its argument is the parent's number.
#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/load.h"
#include "team/mcp/schema.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/tools/tools.h"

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

ToolResult body(Call& call, const IdArgs& args) {
    const std::string base = TRY(call.base());
    TRY(call.load(args.id, on_demand::Kind::Subtasks));
    // Held, because the look for the parent below may read cache.json again.
    const std::shared_ptr<const model::Cache> cache = call.snapshot().cache;
    const on_demand::Subtasks& entry = cache->subtasks.at(args.id);
    if (entry.issues.empty() && !has_loaded(*cache, args.id, on_demand::Kind::Ticket)) {
        // An empty list of a parent nobody knows: the parent may not exist, and that is the answer.
        TRY(call.lookup(args.id));
    }
    const mask::Mask& mask = TRY(call.mask());

    std::vector<const model::Issue*> chosen;
    chosen.reserve(entry.issues.size());
    for (const model::Issue& listed : entry.issues) chosen.push_back(&newest(*cache, listed));
    std::stable_sort(chosen.begin(), chosen.end(), [](const model::Issue* a, const model::Issue* b) { return a->id < b->id; });

    using enum rows::Column;
    const rows::TicketRows rows(mask, *cache, base);
    json::Array shown;
    shown.reserve(chosen.size());
    for (const model::Issue* ticket : chosen) {
        shown.push_back(rows.row(*ticket, {Id, Subject, Url, Status, Assignee, DueDate, EstimatedHours}));
    }
    json::Value result = json::object({
        {"fetchedAt", rows::fetched_at(entry.fetched_at)},
        {"id", args.id},
        {"subtasks", json::Value(std::move(shown))},
    });
    return result;
}

}  // namespace

constinit const Tool subtasks_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<IdArgs, body>,
};

}  // namespace mcp
