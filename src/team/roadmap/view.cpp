// Rows, teams and columns of the roadmap as shown. Tickets are found by id in the cache's maps and
// never copied; the row views are built once and then copied into the views of their teams.
#include "team/roadmap/view.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "core/dates.h"

namespace roadmap {

namespace {

using model::Issue;

std::uint32_t count32(std::size_t count) {
    return static_cast<std::uint32_t>(std::min<std::size_t>(count, std::numeric_limits<std::uint32_t>::max()));
}

std::uint32_t add32(std::uint32_t sum, std::uint32_t more) {
    return more > std::numeric_limits<std::uint32_t>::max() - sum ? std::numeric_limits<std::uint32_t>::max() : sum + more;
}

std::optional<std::size_t> column_index(const std::vector<Column>& columns, const std::optional<std::string>& key) {
    if (!key) return std::nullopt;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].key == *key) return i;
    }
    return std::nullopt;
}

// The linked ticket: the cached one, else the one fetched on request.
const Issue* linked_ticket(const model::Cache& cache, Id id) {
    if (const auto found = cache.issues.find(id); found != cache.issues.end()) {
        const auto& [key, ticket] = *found;
        return &ticket;
    }
    if (const auto found = cache.on_demand.find(id); found != cache.on_demand.end()) {
        const auto& [key, fetched] = *found;
        return &fetched.issue;
    }
    return nullptr;
}

// The date at the front of a server timestamp, as written there: the screen shows the same day
// Velmora does, without a change of time zone.
std::optional<Date> date_part(std::string_view timestamp) {
    if (timestamp.size() < 10) return std::nullopt;
    return dates::parse(timestamp.substr(0, 10));
}

std::optional<Date> finish_date(const Issue& ticket) {
    if (ticket.closed_on) {
        if (const auto closed = date_part(std::string_view(*ticket.closed_on))) return closed;
    }
    return date_part(std::string_view(ticket.updated_on));
}

Child child_of(const Issue& ticket, const model::Lookups& lookups) {
    return Child{
        .id = ticket.id,
        .subject = std::string(ticket.subject),
        .status = std::string(ticket.status.name),
        .assignee = ticket.assigned_to ? std::optional<std::string>(std::string(ticket.assigned_to->name)) : std::nullopt,
        .done = lookups.done_for_assignee(ticket.status.id),
    };
}

// Over from the planned end to today: sprint lengths late, rounded up, at least one.
std::uint32_t sprints_late(Date planned_end, Date today, std::int64_t length) {
    const std::int64_t late = (std::chrono::sys_days{today} - std::chrono::sys_days{planned_end}).count();
    const std::int64_t sprints = late / length + (late % length != 0 ? 1 : 0);
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(sprints, 1, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

RowView row_view(const Row& row, const std::vector<Column>& columns, const Axis& axis, const model::Cache& cache, Date today) {
    RowView out;
    out.row = row;
    const auto n = static_cast<double>(columns.size());
    const auto from = column_index(columns, row.from);
    const auto to = column_index(columns, row.to);
    std::optional<Date> planned_end;
    if (from || to) {
        // A plan that names only one column found spans that column alone.
        const std::size_t first = from ? *from : *to;
        const std::size_t last = to ? *to : *from;
        const std::size_t lo = std::min(first, last);
        const std::size_t hi = std::max(first, last);
        out.planned = Bar{static_cast<double>(lo) / n, static_cast<double>(hi + 1) / n};
        planned_end = axis.end(hi);
    }
    if (!row.issue_id) return out;

    const Id id = *row.issue_id;
    const Issue* linked = linked_ticket(cache, id);
    if (linked) out.linked_project = linked->project.id;
    // Progress is known only once the subtasks were fetched: then they are the items, or the
    // ticket itself when it has none.
    std::vector<const Issue*> items;
    if (const auto found = cache.subtasks.find(id); found != cache.subtasks.end()) {
        const auto& [key, subtasks] = *found;
        for (const auto& subtask : subtasks.issues) {
            items.push_back(&subtask);
            out.children.push_back(child_of(subtask, cache.lookups));
        }
        if (items.empty() && linked) items.push_back(linked);
    }
    out.total = count32(items.size());
    out.done = count32(static_cast<std::size_t>(std::count_if(
        items.begin(), items.end(), [&](const Issue* item) { return cache.lookups.done_for_assignee(item->status.id); })));
    out.subtasks_failed = items.empty() && cache.fetches.failed_subtasks.find(id) != cache.fetches.failed_subtasks.end();
    if (items.empty()) {
        out.state = RowState{Planned{}};
        return out;
    }

    std::optional<Date> earliest_start;
    std::optional<Date> latest_finish;
    for (const Issue* item : items) {
        if (const auto created = date_part(std::string_view(item->created_on))) {
            if (!earliest_start || *created < *earliest_start) earliest_start = created;
        }
        if (const auto finished = finish_date(*item)) {
            if (!latest_finish || *finished > *latest_finish) latest_finish = finished;
        }
    }
    const bool all_done = out.done == out.total;
    const std::optional<Date> right = all_done ? latest_finish : std::optional<Date>(today);
    if (earliest_start && right) {
        const auto left_at = axis.frac(*earliest_start);
        const auto right_at = axis.frac(*right);
        if (left_at && right_at) out.actual = Bar{*left_at, *right_at};
    }
    if (all_done) {
        out.finished = latest_finish;
        out.state = RowState{Done{.early = latest_finish && planned_end && *latest_finish < *planned_end}};
        return out;
    }
    if (!planned_end || today <= *planned_end) {
        out.state = RowState{OnTrack{}};
        return out;
    }
    out.state = RowState{Over{.sprints = sprints_late(*planned_end, today, axis.length)}};
    if (out.planned && out.actual) out.overrun = Bar{out.planned->second, out.actual->second};
    return out;
}

RoadmapView view(const RoadmapFile& file, const model::Cache& cache, const std::optional<team::Sprint>& sprint, Date today) {
    const Axis axis(file, sprint);
    RoadmapView out;
    std::vector<RowView> rows;
    rows.reserve(file.rows.size());
    for (const Row& row : file.rows) rows.push_back(row_view(row, file.columns, axis, cache, today));

    // Listed teams first, duplicates kept; then each team a row names first, the empty name too.
    std::vector<std::string> names = file.teams;
    for (const Row& row : file.rows) {
        if (std::find(names.begin(), names.end(), row.team) == names.end()) names.push_back(row.team);
    }
    out.teams.reserve(names.size());
    for (std::string& name : names) {
        TeamView team{.name = std::move(name), .rows = {}};
        for (const RowView& row : rows) {
            if (row.row.team == team.name) team.rows.push_back(row);
        }
        out.teams.push_back(std::move(team));
    }

    out.columns.reserve(file.columns.size());
    for (std::size_t i = 0; i < file.columns.size(); ++i) {
        const Column& column = file.columns[i];
        out.columns.push_back(ColumnView{
            .key = column.key,
            .label = column.label,
            .start = axis.starts[i],
            .end = axis.end(i),
            .last_working_day = last_day(axis, i),
            .later = column.later,
            .current = file.current && *file.current == column.key,
        });
    }
    // Here a later column of the current key is not passed over; it has no dates, so no end.
    if (const auto current = column_index(file.columns, file.current)) out.current_end = last_day(axis, *current);
    out.today = axis.frac(today);

    out.rows = count32(rows.size());
    for (const RowView& row : rows) {
        if (std::holds_alternative<Over>(row.state.value)) out.over = add32(out.over, 1);
        if (std::holds_alternative<Unlinked>(row.state.value)) out.unlinked = add32(out.unlinked, 1);
        out.done = add32(out.done, row.done);
        out.total = add32(out.total, row.total);
    }
    out.current = file.current;
    out.source = file.source;
    return out;
}

}  // namespace roadmap
