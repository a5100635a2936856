// The Search screen: the tickets a search in Velmora found, by the ids the description carries.
// It does not search; the query is only echoed. At most the first 20 ids are read, in their order
// (a repeated id each time it stands), so the lists are bounded without the budget.
#include "core/utf8.h"
#include "team/mcp/call.h"
#include "team/mcp/screen/builders.h"
#include "team/mcp/screen/query.h"

namespace mcp::screen {

namespace {

constexpr std::size_t kIds = 20;

json::Value row(Screen& screen, const team::TeamSettings& team, const model::Issue& ticket) {
    json::Value out = json::Value::object();
    out.push("id", json::Value(ticket.id));
    out.push("subject", json::Value(screen.mask.text(ticket.subject)));
    out.push("project", json::Value(screen.mask.text(ticket.project.name)));
    out.push("status", json::Value(ticket.status.name));
    const std::optional<std::string> person = assignee(screen.mask, team, ticket);
    out.push("assignee", person ? json::Value(*person) : json::Value());
    return out;
}

}  // namespace

ToolResult search_screen(Screen& screen, const ask::Search& view) {
    const team::TeamSettings& team = screen.call.team();
    json::Value tickets = json::Value::array();
    json::Value not_cached = json::Value::array();
    const std::size_t count = std::min(view.ids.size(), kIds);
    for (std::size_t i = 0; i < count; ++i) {
        const model::Id id = view.ids[i];
        const auto found = screen.cache.issues.find(id);
        if (found == screen.cache.issues.end()) not_cached.push(json::Value(id));
        else tickets.push(row(screen, team, found->second));
    }
    json::Value out = json::Value::object();
    out.push("query", json::Value(echoed_query(screen.mask, view.query)));
    out.push("tickets", std::move(tickets));
    out.push("notCached", std::move(not_cached));
    return out;
}

}  // namespace mcp::screen
