// The Moved screen: what each teammate moved in one period, teammate by teammate in team.json's
// order, each list cut by the budget in that order, with the headline count and the counts by
// outcome over every moved ticket, cut or not, and, for the sprint periods, the sprint's days.
// The team sprint is worked out once, before anything else: team.json's, else none when sprints
// are off, else the cadence of the team's tickets. A period this computer does not keep ends the
// call before anything is read for it.
#include <chrono>
#include <cstdint>
#include <string>

#include "core/dates.h"
#include "core/json/decode.h"
#include "team/mcp/team_note.h"
#include "team/mcp/call.h"
#include "team/mcp/moved.h"
#include "team/mcp/screen/builders.h"
#include "team/view/moved.h"

namespace mcp::screen {

namespace {

json::Value sprint_block(const team::Sprint& sprint, const moved::Period& period) {
    const workdays::Date first = workdays::local_date(period.from);
    const workdays::Date last = moved::shift(workdays::local_date(period.to), -1);
    json::Value out = json::Value::object();
    out.push("start", json::Value(dates::format(sprint.start)));
    out.push("weeks", json::Value(sprint.weeks));
    out.push("firstDay", json::Value(dates::format(first)));
    out.push("lastDay", json::Value(dates::format(last)));
    return out;
}

}  // namespace

ToolResult moved_screen(Screen& screen, const ask::Moved& view, Budget& budget) {
    Call& call = screen.call;
    const model::Cache& cache = screen.cache;
    const team::TeamSettings team = team::resolved(call.team(), cache, call.today());
    const moved::Instant now = call.now().instant;
    if (auto refused = readable(view.range, view.step, team, now)) return core::fail(ToolError{team_noted(call, std::move(*refused))});

    const auto activity = call.activity();
    const view::MovedView moved = view::moved_view(team, cache, view.range, view.step, view.projects, now, activity.get());
    view::MovedCounts counts;
    json::Value people = json::Value::array();
    std::uint64_t more = 0;
    for (const moved::PersonMoved& person : moved.people) {
        view::count_into(counts, person, cache.lookups);
        Budget::Fitted kept = budget.fit(person.tickets.size(), [&](std::size_t at) {
            return moved_ticket(screen.mask, cache, person.tickets[at], moved.period, screen.base);
        });
        more += kept.more;
        if (kept.rows.as_array().empty()) continue;
        json::Value row = json::Value::object();
        row.push("personId", screen.mask.person_id(person.id));
        row.push("person", json::Value(screen.mask.person_name(person.id, person.name)));
        row.push("tickets", std::move(kept.rows));
        people.push(std::move(row));
    }

    json::Value out = json::Value::object();
    out.push("range", json::encode(view.range));
    out.push("step", json::Value(view.step));
    out.push("from", json::Value(moved.from));
    out.push("to", json::Value(moved.to));
    out.push("count", json::Value(moved.count));
    out.push("counts", view::to_json(counts));
    out.push("people", std::move(people));
    out.push("more", json::Value(more));
    const bool sprint_range = view.range == moved::Range::Sprint || view.range == moved::Range::PreviousSprint;
    if (sprint_range && team.sprint) {
        out.push("sprint", sprint_block(*team.sprint, moved::range_bounds(view.range, view.step, team.sprint, now)));
    }
    return out;
}

}  // namespace mcp::screen
