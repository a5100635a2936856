// The `team_history` tool: its catalogue entry and its run. It takes no arguments.
#include <vector>

#include "core/day_counter.h"
#include "team/mcp/team_note.h"
#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"
#include "team/team_history/flow.h"
#include "team/team_history/history.h"

namespace mcp {

namespace {

// Answers with one object per project, built from the closed-ticket history and the synced cache.
// The cache and the mask come first, and a failure of either ends the run before anything is
// computed. The history then becomes a list of closed tickets, the list becomes a flow per
// project, and both steps use the same day and the same day counter, so their figures agree on
// what today is. Names are looked up once for the whole set and pass through the mask on the way
// out.
constexpr std::string_view kName = "team_history";

// Sent beside the projects, not in place of them, so that empty or thin figures are not taken for
// a team that closes nothing.
constexpr std::string_view kNotRead =
    "Velmora has not read the team's closed tickets yet; it does on the first sync of a working day.";

json::Value entry(const CatalogueContext&) {
    return tool(kName,
                "How the team's work usually flows, from the last 8 weeks of closed tickets: each project's usual "
                "working days to close, its closes this week and its open tickets older than usual. It has nothing "
                "per person.",
                schema(json::Value::object(), {}));
}

// An absent figure becomes null, which keeps it apart from a real 0: olderThanUsual 0 says that no
// open ticket is older than usual, null that there is no figure.
json::Value optional_number(const std::optional<std::uint32_t>& value) { return value ? json::Value(*value) : json::Value(); }

ToolResult body(Call& call, const NoArgs&) {
    const model::Cache& cache = TRY(call.synced());
    const mask::Mask& mask = TRY(call.mask());
    const team_history::HistoryFile& history = call.history();
    const workdays::Date today = call.today();
    workdays::DayCounter counter;
    const std::vector<team_history::Closed> closed = team_history::rows(history, cache, today, counter);
    const std::map<team_history::Id, team_history::Flow> flows = team_history::flow(closed, cache, today, counter);

    // The ids are the keys of the map, so each project is asked for once.
    std::vector<team_history::Id> ids;
    for (const auto& [project, flow] : flows) ids.push_back(project);
    const auto names = team_history::project_names(cache, ids);
    json::Value projects = json::Value::array();
    for (const auto& [project, flow] : flows) {
        json::Value one = json::Value::object();
        one.push("projectId", json::Value(project));
        const auto name = names.find(project);
        // A project without a known name still gets its row, with a null name beside its id.
        one.push("project", name == names.end() ? json::Value() : json::Value(mask.text(name->second)));
        one.push("medianDays", optional_number(flow.median));
        one.push("p80Days", optional_number(flow.p80));
        one.push("closedThisWeek", json::Value(flow.closed_this_week));
        one.push("olderThanUsual", optional_number(flow.older));
        projects.push(std::move(one));
    }
    json::Value out = json::Value::object();
    out.push("fetchedAt", rows::fetched_at(cache));
    out.push("projects", std::move(projects));
    if (!history.fetched_on) out.push("note", json::Value(kNotRead));
    return team_noted(call, std::move(out));
}

}  // namespace

constinit const Tool team_history_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<NoArgs, body>,
};

}  // namespace mcp
