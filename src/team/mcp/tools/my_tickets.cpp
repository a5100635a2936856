// The `my_tickets` tool: the user's open tickets, newest change first, each with whether someone
// waits for the user's move and whether the user keeps a note on it, and beside them every open
// cached ticket that waits for the user. Reads only; the one file a call may write is
// pseudonyms.json, through its mask.
#include <set>
#include <vector>

#include "core/classify.h"
#include "core/utf8.h"
#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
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

// The user as the waiting rule sees them: as a teammate when the team lists them (login, name and
// role rules), else as the cache's "me" without role rules.
struct User {
    model::Me me;
    std::vector<model::RoleRule> roles;
};

User user_of(const model::Me& me, const team::TeamSettings& team) {
    if (const team::Teammate* teammate = team.person(me.id)) {
        return {model::Me{me.id, teammate->login, teammate->name}, teammate->roles};
    }
    return {me, {}};
}

// Someone waits for the user's move, unless the user marked the ticket as noted at its newest
// journal entry or later (a mark at entry 0 marks nothing).
bool waits(const model::Issue& ticket, const User& user, const model::Lookups& lookups, const accepted::Map& noted) {
    if (!classify::needs_you(ticket, user.me, user.roles, lookups)) return false;
    const auto mark = noted.find(ticket.id);
    return mark == noted.end() || mark->second == 0 || mark->second < model::max_journal(ticket);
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

    std::vector<const model::Issue*> mine;
    std::set<model::Id> waiting;
    if (cache.me) {
        const User user = user_of(*cache.me, call.team());
        for (const auto& [key, ticket] : cache.issues) {
            if (!cache.open_status_ids.contains(ticket.status.id)) continue;
            if (ticket.assigned_to && ticket.assigned_to->id == user.me.id) mine.push_back(&ticket);
            if (waits(ticket, user, cache.lookups, noted)) waiting.insert(ticket.id);
        }
    }
    newest_first(mine);
    const rows::TicketRows rows(mask, cache, base);
    json::Value shown = json::Value::array();
    for (const model::Issue* ticket : mine) shown.push(row(rows, *ticket, waiting.contains(ticket->id), notes));
    json::Value result = json::Value::object();
    result.push("fetchedAt", rows::fetched_at(cache));
    result.push("tickets", std::move(shown));
    json::Value waiting_ids = json::Value::array();
    for (const model::Id id : waiting) waiting_ids.push(id);
    result.push("waitingOnYou", std::move(waiting_ids));
    return result;
}

}  // namespace

constinit const Tool my_tickets_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<NoArgs, body>,
};

}  // namespace mcp
