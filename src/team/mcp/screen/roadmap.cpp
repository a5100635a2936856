// The Roadmap screen: the sprint columns, a headline of counts over every row, and the teams with
// their rows and each row's subtasks. `only` picks teams, named as the agent was shown them or as
// Velmora names them, and nothing else: columns and headline always cover the whole roadmap. The sprint rhythm is the one the team works in, so a team.json
// without a sprint falls back on the cadence of the team's tickets (the Team screen, which shows
// the settings, does not). The budget goes team by team: first every subtask list of the team's
// rows, then its row list. Nothing is written.
#include "core/dates.h"
#include "team/mcp/call.h"
#include "team/mcp/screen/builders.h"
#include "team/mcp/screen/shown_names.h"
#include "team/roadmap/view.h"

namespace mcp::screen {

namespace {

json::Value date_or_null(const std::optional<roadmap::Date>& date) {
    return date ? json::Value(dates::format(*date)) : json::Value();
}

json::Value text_or_null(const std::optional<std::string>& text) { return text ? json::Value(*text) : json::Value(); }

json::Value column(const mask::Mask& mask, const roadmap::ColumnView& view) {
    json::Value out = json::Value::object();
    out.push("key", json::Value(view.key));
    out.push("label", json::Value(mask.text(view.label)));
    out.push("from", date_or_null(view.start));
    out.push("to", date_or_null(view.end));
    out.push("current", json::Value(view.current));
    return out;
}

json::Value child(const mask::Mask& mask, const roadmap::Child& view) {
    json::Value out = json::Value::object();
    out.push("id", json::Value(view.id));
    out.push("subject", json::Value(mask.text(view.subject)));
    out.push("status", json::Value(view.status));
    out.push("done", json::Value(view.done));
    out.push("assignee", view.assignee ? json::Value(mask.named(*view.assignee)) : json::Value());
    return out;
}

// A person named in a row: only someone the Mask knows, so with people masked the name of anybody
// else is never written, not even as the word for someone unknown.
void push_person(json::Value& out, std::string_view key, const mask::Mask& mask, const std::string& name) {
    if (name.empty()) return;
    if (std::optional<std::string> known = mask.known_name(name)) out.push(std::string(key), json::Value(std::move(*known)));
}

// The row as written, with the subtasks its list kept (moved in: each row is written once).
json::Value row(const mask::Mask& mask, const roadmap::RowView& view, Budget::Fitted& children) {
    const roadmap::Row& stored = view.row;
    json::Value out = json::Value::object();
    out.push("id", json::Value(stored.id));
    out.push("title", json::Value(mask.text(stored.title)));
    out.push("from", text_or_null(stored.from));
    out.push("to", text_or_null(stored.to));
    out.push("issueId", stored.issue_id ? json::Value(*stored.issue_id) : json::Value());
    out.push("state", json::Codec<roadmap::RowState>::encode(view.state));
    out.push("done", json::Value(view.done));
    out.push("total", json::Value(view.total));
    out.push("finished", date_or_null(view.finished));
    out.push("detected", json::Value(stored.detected));
    out.push("children", std::move(children.rows));
    out.push("childrenMore", json::Value(children.more));
    if (mask.level != mask::Level::Metadata) {
        if (!stored.info.empty()) out.push("info", json::Value(mask.text(stored.info)));
        if (!stored.ac.empty()) out.push("ac", json::Value(mask.text(stored.ac)));
    }
    push_person(out, "pm", mask, stored.pm);
    push_person(out, "pmBackup", mask, stored.pm_backup);
    return out;
}

json::Value headline(const mask::Mask& mask, const roadmap::RoadmapView& view) {
    json::Value out = json::Value::object();
    out.push("rows", json::Value(view.rows));
    out.push("over", json::Value(view.over));
    out.push("unlinked", json::Value(view.unlinked));
    out.push("done", json::Value(view.done));
    out.push("total", json::Value(view.total));
    out.push("current", view.current ? json::Value(mask.text(*view.current)) : json::Value());
    out.push("currentEnd", date_or_null(view.current_end));
    return out;
}

}  // namespace

ToolResult roadmap_screen(Screen& screen, const ask::Roadmap& view, Budget& budget) {
    const mask::Mask& mask = screen.mask;
    // One today for the sprint and the view, and the sprint resolved once, before the view.
    const workdays::Date today = screen.call.today();
    const team::TeamSettings settings = team::resolved(screen.call.team(), screen.cache, today);
    const roadmap::RoadmapView roadmap = roadmap::view(screen.call.roadmap(), screen.cache, settings.sprint, today);

    json::Value columns = json::Value::array();
    for (const roadmap::ColumnView& each : roadmap.columns) columns.push(column(mask, each));

    json::Value teams = json::Value::array();
    std::uint64_t rows_more = 0;
    std::vector<Budget::Fitted> children;
    const ShownNames only(mask, view.only);
    for (const roadmap::TeamView& team : roadmap.teams) {
        if (!view.only.empty() && !only.hold(team.name)) continue;
        // Every row's subtasks take their room before the row list does, also those of rows the
        // list then leaves out.
        children.clear();
        children.reserve(team.rows.size());
        for (const roadmap::RowView& each : team.rows) {
            children.push_back(budget.fit(each.children.size(), [&](std::size_t i) { return child(mask, each.children[i]); }));
        }
        Budget::Fitted kept = budget.fit(team.rows.size(), [&](std::size_t i) { return row(mask, team.rows[i], children[i]); });
        rows_more += kept.more;
        json::Value out = json::Value::object();
        out.push("name", json::Value(mask.text(team.name)));
        out.push("rows", std::move(kept.rows));
        teams.push(std::move(out));
    }

    json::Value out = json::Value::object();
    out.push("columns", std::move(columns));
    out.push("headline", headline(mask, roadmap));
    out.push("teams", std::move(teams));
    out.push("rowsMore", json::Value(rows_more));
    return out;
}

}  // namespace mcp::screen
