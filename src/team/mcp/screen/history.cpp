// The History screen: eight weeks of the team's flow, the projects, the open tickets older than
// usual, one sprint report and the idle tickets. Every number is team_history's, computed once per
// call; the screen only picks (`week`, `only`, `past`), renders, masks and cuts, and sorts nothing.
// Its lists take the shared budget in a fixed order: older, projects, the sprint's lists, then
// the idle tickets, so what the screen puts first gets room first.
#include "team/mcp/call.h"
#include "team/mcp/screen/builders.h"
#include "team/mcp/screen/history.h"

namespace mcp::screen {

namespace {

// Goes out under "note" only when `history.read` is false. The rest of the answer is still written
// beside it, so the note tells the reader how to take the figures about closed tickets.
constexpr const char* kNotRead =
    "Velmora has not read the team's closed tickets yet; it does on the first sync of a working day.";

// Keeps "no number" apart from zero: a missing value becomes an empty json::Value, while a stored
// 0 is written as 0.
json::Value optional_number(const std::optional<std::uint32_t>& number) {
    return number ? json::Value(*number) : json::Value();
}

json::Value week_row(const team_history::WeekRow& week, bool with_ids) {
    json::Value out = json::Value::object();
    out.push("monday", json::encode(week.monday));
    out.push("created", json::Value(week.created));
    out.push("closed", json::Value(week.closed));
    out.push("openAtEnd", json::Value(week.open_at_end));
    // The ids are pushed only for the picked week. Other rows lack the key altogether, which
    // differs from a picked week that has an empty list.
    if (with_ids) out.push("closedIds", json::encode(week.closed_ids));
    return out;
}

json::Value project_row(const mask::Mask& mask, const team_history::ProjectRow& project) {
    json::Value out = json::Value::object();
    out.push("projectId", json::Value(project.project_id));
    out.push("project", project.project ? json::Value(mask.text(*project.project)) : json::Value());
    out.push("closed", json::Value(project.closed));
    out.push("minDays", optional_number(project.min_days));
    out.push("maxDays", optional_number(project.max_days));
    out.push("open", json::Value(project.open));
    out.push("older", json::Value(project.older));
    out.push("perWeek", json::encode(project.per_week));
    return out;
}

json::Value older_row(Screen& screen, const team_history::OpenDot& dot) {
    json::Value out = json::Value::object();
    out.push("id", json::Value(dot.id));
    out.push("subject", json::Value(screen.mask.text(dot.subject)));
    out.push("projectId", json::Value(dot.project));
    const std::optional<std::string> project = screen.project_name(dot.project);
    out.push("project", project ? json::Value(*project) : json::Value());
    out.push("status", json::Value(dot.status));
    out.push("days", json::Value(dot.days));
    return out;
}

}  // namespace

json::Value history_answer(Screen& screen, const ask::History& view, Budget& budget, const team_history::HistoryView& history) {
    // Pointers into `history.open`, in its order, so filtering copies no ticket. `history` must
    // stay alive and unchanged until the rows are rendered below.
    std::vector<const team_history::OpenDot*> older;
    for (const team_history::OpenDot& dot : history.open) {
        // Without `only`, every ticket flagged older passes; with it, the ticket must also belong
        // to that project. The flag comes from the view and is not worked out again here.
        if (dot.older && (!view.only || dot.project == *view.only)) older.push_back(&dot);
    }
    // This call comes first because each fit draws on the same budget. Moving it below another
    // list would change which rows survive, even if the keys kept their order.
    Budget::Fitted older_kept = budget.fit(older.size(), [&](std::size_t i) { return older_row(screen, *older[i]); });

    json::Value weeks = json::Value::array();
    for (std::size_t i = 0; i < history.weeks.size(); ++i) {
        // `week` is a position in `history.weeks`, counted from 0: a pick of 2 gives the third row
        // its closed ids. A pick at or beyond the size matches no row, so all weeks appear with
        // counts only.
        weeks.push(week_row(history.weeks[i], view.week && *view.week == i));
    }

    // The project list is not narrowed by `only`, which picks among the older tickets alone.
    Budget::Fitted projects_kept = budget.fit(history.projects.size(),
                                              [&](std::size_t i) { return project_row(screen.mask, history.projects[i]); });

    const std::optional<sprint_report::SprintReport>& shown = view.past ? history.previous_sprint : history.sprint;
    // `past` swaps in the previous report, but a current sprint must exist either way: with
    // `history.sprint` empty the block is null even if a previous one is there. A null block never
    // reaches the budget, which leaves its room to the idle tickets.
    json::Value sprint = history.sprint && shown ? sprint_report(screen.mask, budget, *shown) : json::Value();
    json::Value idle = history.idle ? idle_block(screen.mask, budget, *history.idle) : json::Value();

    json::Value out = json::Value::object();
    out.push("usual", json::encode(history.usual));
    out.push("older", std::move(older_kept.rows));
    out.push("olderMore", json::Value(older_kept.more));
    // Counts the view's whole open list, before the older flag, `only` or the budget. With 40 open
    // tickets, 12 of them passing the filter and 5 kept, "open" is 40, "older" holds 5 rows and
    // "olderMore" is 7.
    out.push("open", json::Value(static_cast<std::uint64_t>(history.open.size())));
    out.push("closed", json::Value(static_cast<std::uint64_t>(history.closed.size())));
    out.push("weeks", std::move(weeks));
    out.push("projects", std::move(projects_kept.rows));
    out.push("projectsMore", json::Value(projects_kept.more));
    out.push("sprint", std::move(sprint));
    out.push("idle", std::move(idle));
    if (!history.read) out.push("note", json::Value(kNotRead));
    return out;
}

ToolResult history_screen(Screen& screen, const ask::History& view, Budget& budget) {
    // TRY returns the view's error as the tool's result, so nothing is rendered or taken from the
    // budget on failure. The local view outlives the pointers that history_answer keeps into it.
    const team_history::HistoryView history = TRY(screen.call.history_view(view.projects));
    return history_answer(screen, view, budget, history);
}

}  // namespace mcp::screen
