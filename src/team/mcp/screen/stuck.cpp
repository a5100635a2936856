// The Stuck screen: the team board's rows that the screen's project filter and its selected cell
// keep, the user's own noted rows set aside and counted, the rest cut by the budget. The team
// settings are taken as team.json stores them: the board reads no sprint.
#include <cstdint>
#include <optional>
#include <vector>

#include "team/mcp/call.h"
#include "team/mcp/screen/builders.h"
#include "team/mcp/screen/shown_names.h"
#include "team/mcp/screen/stuck_lines.h"

namespace mcp::screen {

namespace {

// The grid's age columns by working days: 0-5, 6-10, 11-20, 21-65, 66 and more.
std::uint32_t age_of(std::uint32_t days) {
    if (days <= 5) return 0;
    if (days <= 10) return 1;
    if (days <= 20) return 2;
    if (days <= 65) return 3;
    return 4;
}

// A cell holds only stuck rows that someone owns: an unowned row, or one that is only due, never.
bool in_cell(const model::Cache& cache, const ask::Cell& cell, const ShownNames* projects, const StuckLine& line) {
    if (line.person == 0 || !line.row.stuck) return false;
    if (cell.person_id && *cell.person_id != line.person) return false;
    if (projects != nullptr) {
        const auto ticket = cache.issues.find(line.row.id);
        const std::string_view name = ticket == cache.issues.end() ? std::string_view() : std::string_view(ticket->second.project.name);
        if (!projects->hold(name)) return false;
    }
    return !cell.age || *cell.age == age_of(line.row.days);
}

}  // namespace

ToolResult stuck_screen(Screen& screen, const ask::Stuck& view, Budget& budget) {
    const accepted::Map& noted = TRY(screen.call.accepted());
    const model::Cache& cache = screen.cache;
    std::optional<ShownNames> cell_projects;  // the cell's projects as the agent names them
    if (view.cell && view.cell->projects) cell_projects.emplace(screen.mask, *view.cell->projects);
    const auto kept = [&](const StuckLine& line) {
        return in_projects(cache, view.projects, line) &&
               (!view.cell || in_cell(cache, *view.cell, cell_projects ? &*cell_projects : nullptr, line));
    };
    // The budget considers at most the first kRows rows shown; only those need their texts.
    std::size_t considered = 0;
    const std::vector<StuckLine> lines = board_lines(screen, noted, [&](const StuckLine& line) {
        return kept(line) && !line.noted && considered++ < Budget::kRows;
    });

    std::vector<const StuckLine*> shown;
    std::uint64_t set_aside = 0;
    for (const StuckLine& line : lines) {
        if (!kept(line)) continue;
        if (line.noted) ++set_aside;
        else shown.push_back(&line);
    }
    const team::TeamSettings& team = screen.call.team();
    Budget::Fitted fitted = budget.fit(shown.size(), [&](std::size_t at) {
        return stuck_row(screen.mask, team, *shown[at], screen.base, Because::Left);
    });

    json::Value out = json::Value::object();
    out.push("rows", std::move(fitted.rows));
    out.push("more", json::Value(fitted.more));
    out.push("total", json::Value(static_cast<std::uint64_t>(shown.size())));
    if (set_aside > 0) out.push("noted", json::Value(set_aside));
    return out;
}

}  // namespace mcp::screen
