// The Team screen: whichever of its sections is open, the same summary of team.json as stored (the
// projects with their names, the backlog, the sprint, the switch and the three day thresholds).
// The sprint is the one team.json stores, never one read off the tickets' cadence: this screen
// shows the settings, not what the other screens make of them. No list is cut.
#include "core/json/decode.h"
#include "team/mcp/call.h"
#include "team/mcp/screen/builders.h"

namespace mcp::screen {

ToolResult team_screen(Screen& screen, const ask::Team& view) {
    const team::TeamSettings& team = screen.call.team();
    json::Value projects = json::Value::array();
    for (const model::Id id : team.projects) {
        json::Value row = json::Value::object();
        row.push("id", json::Value(id));
        const std::optional<std::string> name = screen.project_name(id);
        row.push("name", name ? json::Value(*name) : json::Value());
        projects.push(std::move(row));
    }
    json::Value out = json::Value::object();
    out.push("section", json::Value(ask::section_name(view.section)));
    out.push("projects", std::move(projects));
    out.push("backlog", json::Codec<std::vector<model::Id>>::encode(team.backlog));
    out.push("sprint", json::Codec<std::optional<team::Sprint>>::encode(team.sprint));
    out.push("noSprints", json::Value(team.no_sprints));
    out.push("waitingDays", json::Value(team.waiting_days));
    out.push("quietDays", json::Value(team.quiet_days));
    out.push("dragDays", json::Value(team.drag_days));
    return out;
}

}  // namespace mcp::screen
