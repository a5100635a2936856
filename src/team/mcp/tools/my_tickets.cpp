// The `my_tickets` tool: the user's open tickets, newest change first, each with whether someone
// waits for the user's move and whether the user keeps a note on it, and beside them every open
// cached ticket that waits for the user. Reads only; the one file a call may write is
// pseudonyms.json, through its mask.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/utf8.h"
#include "team/mcp/team_note.h"
#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/derived.h"
#include "team/mcp/reads.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"
#include "team/notes.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "my_tickets";

json::Value entry(const CatalogueContext&) {
    return tool(kName,
                "Open tickets assigned to the user, newest change first, with status, priority, due date, estimate, "
                "the hours the user already logged, waitingOnYou (someone waits for the user's move, as Velmora "
                "Tray's Your move shows) and hasNote (the user keeps a private note on it). The top-level "
                "waitingOnYou lists every open cached ticket that waits for the user's move, including tickets the "
                "user wrote but is not assigned to.",
                schema(json::Value::object(), {}));
}

// Someone waits for the user's move, unless the user marked the ticket as noted at its newest
// journal entry or later (a mark at entry 0 marks nothing). The rule is kept with the cache; the
// marks are the call's.
bool waits(const Waiting::Ticket& ticket, const accepted::Map& noted) {
    const auto mark = noted.find(ticket.id);
    return mark == noted.end() || mark->second == 0 || mark->second < ticket.newest_journal;
}

json::Value row(const rows::TicketRows& rows, const model::Issue& ticket, bool waiting, const notes::Notes& notes) {
    using enum rows::Column;
    const auto note = notes.find(ticket.id);
    const bool has_note = note != notes.end() && !utf8::blank(note->second.text);
    json::Value out =
        rows.row(ticket, {Id, Subject, Url, Project, ProjectId, Status, Priority, DueDate, EstimatedHours, MyHours, UpdatedOn});
    out.push("waitingOnYou", waiting);
    out.push("hasNote", has_note);
    return out;
}

ToolResult body(Call& call, const NoArgs&) {
    const std::string base = TRY(call.base());
    const model::Cache& cache = TRY(call.synced());
    const mask::Mask& mask = TRY(call.mask());
    const notes::Notes& notes = call.notes();
    const accepted::Map& noted = TRY(call.accepted());

    // Both lists live as long as the call's cache.
    std::shared_ptr<const OpenByAssignee> open;
    const std::vector<const model::Issue*>* mine = nullptr;
    std::vector<model::Id> waiting;  // ascending
    if (cache.me) {
        Derived& derived = call.derived();
        const WaitingUser user = waiting_user(*cache.me, call.team());
        open = derived.open_by_assignee();
        if (const auto found = open->find(user.me.id); found != open->end()) mine = &found->second;
        for (const Waiting::Ticket& ticket : derived.waiting(user)->tickets) {
            if (waits(ticket, noted)) waiting.push_back(ticket.id);
        }
    }
    const auto waits_on_user = [&](model::Id id) { return std::binary_search(waiting.begin(), waiting.end(), id); };
    const rows::TicketRows rows(mask, cache, base);
    json::Value shown = json::Value::array();
    if (mine != nullptr) {
        for (const model::Issue* ticket : *mine) shown.push(row(rows, *ticket, waits_on_user(ticket->id), notes));
    }
    json::Value result = json::Value::object();
    result.push("fetchedAt", rows::fetched_at(cache));
    result.push("tickets", std::move(shown));
    json::Value waiting_ids = json::Value::array();
    for (const model::Id id : waiting) waiting_ids.push(id);
    result.push("waitingOnYou", std::move(waiting_ids));
    return team_noted(call, std::move(result));
}

}  // namespace

constinit const Tool my_tickets_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<NoArgs, body>,
};

}  // namespace mcp
