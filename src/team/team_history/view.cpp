/*
 * Builds the whole history view for one day and an optional project filter. Closed rows come first
 * because the usual durations are taken from them; open tickets are then judged against those, and
 * weeks and projects are tallied from both. The idle and sprint blocks are added last from their
 * own modules. `known` may carry results made beforehand; its dates must belong to this very
 * cache, since they are looked up by ticket position.
 */
#include "team/team_history/view.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/day_counter.h"
#include "core/norms.h"
#include "core/reminders.h"
#include "team/team_history/flow.h"

namespace team_history {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

Date plus(Date date, int count) { return Date{sys_days{date} + days{count}}; }


// The last working day of a past week, Sunday back to Monday; Sunday when it has none.
Date week_end(Date monday) {
    // Offset 6 is the Sunday, so the first workday met going down is the last of the week; with a
    // normal Friday that is offset 4.
    for (int back = 6; back >= 0; --back) {
        if (reminders::is_workday(plus(monday, back))) return plus(monday, back);
    }
    return plus(monday, 6);
}

// An open ticket of the view: its row in `open` and the local date it was created.
struct OpenPair {
    const model::Issue* ticket = nullptr;
    Date created;
};

bool wanted(const std::vector<Id>& projects, Id project) {
    // An empty filter means every project.
    return projects.empty() || std::find(projects.begin(), projects.end(), project) != projects.end();
}

// The week index (0 = oldest) a day falls in, or none outside the eight weeks.
std::optional<std::size_t> week_of(Date day, Date start) {
    const auto offset = (sys_days{day} - sys_days{start}).count();
    // Negative offsets must be refused before dividing: -3 / 7 is 0 in integer division and would
    // put an earlier day in the oldest week. Offset 9 gives week 1.
    if (offset < 0 || offset >= 7 * kWeeks) return std::nullopt;
    return static_cast<std::size_t>(offset / 7);
}

}  // namespace

HistoryView view(const HistoryFile& history, const model::Cache& cache, Date today, const std::vector<Id>& projects,
                 const team::TeamSettings& team, const workdays::Timestamp& now, const ViewKnown& known) {
    workdays::DayCounter counter;
    HistoryView out;
    const Date monday = monday_of(today);
    // The current week is the last of the eight, so the start lies 49 days before this Monday, 49
    // to 55 days before today. That is within the 56 days `rows` keeps, so no shown week is cut
    // short.
    const Date start = plus(monday, -7 * (kWeeks - 1));

    // The shown closed rows.
    std::vector<Closed> shown = rows(history, cache, today, counter, known.dates);
    std::erase_if(shown, [&](const Closed& row) { return row.closed < start || !wanted(projects, row.project); });
    out.closed.reserve(shown.size());
    // `out.closed` is filled in the order of `shown`, and the project tally below relies on both
    // sharing an index.
    for (const Closed& row : shown) out.closed.push_back(ClosedDot{row.subject, row.id, row.project, counter.between(row.created, row.closed)});

    // With too few dots `usual` stays none; then no open ticket is marked older and the four-week
    // comparison is left out.
    if (out.closed.size() >= kUsualDots) {
        std::vector<std::uint32_t> sorted;
        sorted.reserve(out.closed.size());
        for (const ClosedDot& dot : out.closed) sorted.push_back(dot.days);
        std::sort(sorted.begin(), sorted.end());
        out.usual = Usual{norms::nearest_rank(sorted, 50), norms::nearest_rank(sorted, 85), static_cast<std::uint32_t>(sorted.size())};
    }

    // The open pairs: open tickets of the people the history covers.
    std::vector<OpenPair> open;
    std::size_t at = 0;
    for (const auto& [id, ticket] : cache.issues) {
        // Counted for every ticket, also the skipped ones, to match the positions in
        // `known.dates`.
        const std::size_t place = at++;
        if (!wanted(projects, ticket.project.id) || !cache.open_status_ids.contains(ticket.status.id)) continue;
        if (!ticket.assigned_to || !history.people.contains(ticket.assigned_to->id)) continue;
        if (known.dates != nullptr) {
            if (const std::optional<Date>& created = known.dates->created[place]) open.push_back(OpenPair{&ticket, *created});
            continue;
        }
        const auto created = workdays::parse(ticket.created_on);
        if (!created) continue;
        open.push_back(OpenPair{&ticket, counter.local_date(created->instant)});
    }
    out.open.reserve(open.size());
    for (const OpenPair& pair : open) {
        const model::Issue& ticket = *pair.ticket;
        const std::uint32_t age = counter.between(pair.created, today);
        // Strictly above p85: with a p85 of 12 days, a ticket of 12 is not older and one of 13 is.
        out.open.push_back(OpenDot{std::string(ticket.subject), std::string(ticket.status.name), ticket.id, ticket.project.id, age,
                                   out.usual && age > out.usual->p85});
    }
    // Longest open first, with the id settling ties. From here on `out.open` no longer lines up
    // with `open`, so the two must not be indexed together.
    std::sort(out.open.begin(), out.open.end(),
              [](const OpenDot& a, const OpenDot& b) { return a.days != b.days ? a.days > b.days : a.id < b.id; });

    if (out.usual) {
        // The comparison day is 28 calendar days back, and ages on it are held against today's
        // p85, not against what was usual then.
        const Date then = plus(today, -28);
        const std::uint32_t p85 = out.usual->p85;
        std::uint32_t older = 0;
        for (const Closed& row : shown) {
            // The ticket must have existed on that day and been closed after it; one closed on the
            // day itself was no longer open.
            if (!(then < row.created) && then < row.closed && counter.between(row.created, then) > p85) ++older;
        }
        for (const OpenPair& pair : open) {
            // These tickets are still open today, so only their creation date has to be tested.
            if (!(then < pair.created) && counter.between(pair.created, then) > p85) ++older;
        }
        out.older_four_weeks_ago = older;
    }

    // The weeks, oldest first.
    out.weeks.resize(kWeeks);
    std::array<Date, kWeeks> ends;
    for (int k = 0; k < kWeeks; ++k) {
        WeekRow& week = out.weeks[static_cast<std::size_t>(k)];
        week.monday = plus(start, 7 * k);
        // The current week is measured at today, because its last working day may still lie ahead.
        ends[static_cast<std::size_t>(k)] = k == kWeeks - 1 ? today : week_end(week.monday);
    }
    for (const Closed& row : shown) {
        if (const auto at = week_of(row.closed, start)) out.weeks[*at].closed_ids.push_back(row.id);
        // A ticket created before the oldest week adds to no week's `created`, yet it still counts
        // in `open_at_end` below.
        if (const auto at = week_of(row.created, start)) ++out.weeks[*at].created;
        for (std::size_t k = 0; k < out.weeks.size(); ++k) {
            // Created by the end day and closed after it. With end days on the 5th and the 12th, a
            // row created on the 3rd and closed on the 12th counts only for the first.
            if (!(ends[k] < row.created) && ends[k] < row.closed) ++out.weeks[k].open_at_end;
        }
    }
    for (const OpenPair& pair : open) {
        if (const auto at = week_of(pair.created, start)) ++out.weeks[*at].created;
        for (std::size_t k = 0; k < out.weeks.size(); ++k) {
            if (!(ends[k] < pair.created)) ++out.weeks[k].open_at_end;
        }
    }
    // Taken from the id list, so the number and the ids cannot differ.
    for (WeekRow& week : out.weeks) week.closed = static_cast<std::uint32_t>(week.closed_ids.size());

    // The projects of the dots.
    std::map<Id, ProjectRow> by_project;
    const auto project_row = [&](Id project) -> ProjectRow& {
        ProjectRow& row = by_project[project];
        // An empty `per_week` marks a row the map has just made; it gets its id and one zero per
        // week before anything indexes into it.
        if (row.per_week.empty()) {
            row.project_id = project;
            row.per_week.assign(kWeeks, 0);
        }
        return row;
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ProjectRow& row = project_row(shown[i].project);
        const std::uint32_t days = out.closed[i].days;
        ++row.closed;
        // The first closed ticket sets both ends of the range, so a project with open tickets only
        // keeps them none.
        row.min_days = row.min_days ? std::min(*row.min_days, days) : days;
        row.max_days = row.max_days ? std::max(*row.max_days, days) : days;
        if (const auto at = week_of(shown[i].closed, start)) ++row.per_week[*at];
    }
    for (const OpenDot& dot : out.open) {
        ProjectRow& row = project_row(dot.project);
        ++row.open;
        if (dot.older) ++row.older;
    }
    std::vector<Id> ids;
    // The map yields ascending ids, which the binary search in `project_names` needs.
    for (const auto& [project, row] : by_project) ids.push_back(project);
    const std::map<Id, std::string_view> names = project_names(cache, ids);
    for (auto& [project, row] : by_project) {
        // The name is copied because `names` only views the cache.
        if (const auto name = names.find(project); name != names.end()) row.project = std::string(name->second);
        // The rows are moved out, so `by_project` must not be read after this loop.
        out.projects.push_back(std::move(row));
    }
    // More older tickets come first, then more closed ones, then the name; rows equal in all three
    // keep their ascending id order.
    std::stable_sort(out.projects.begin(), out.projects.end(), [](const ProjectRow& a, const ProjectRow& b) {
        if (a.older != b.older) return a.older > b.older;
        if (a.closed != b.closed) return a.closed > b.closed;
        return a.project < b.project;  // none before any name
    });

    std::vector<const model::Issue*> tickets;
    for (const auto& [id, ticket] : cache.issues) {
        // Only the project filter applies here: closed tickets and those of people outside the
        // history are handed on too.
        if (wanted(projects, ticket.project.id)) tickets.push_back(&ticket);
    }
    out.idle = idle::block(tickets, cache, team, today, now, known.idle);
    // A projects filter that leaves out the project the sprint was found on shows no sprint.
    if (auto sprints = sprint_report::block(cache, team, now, known.trails); sprints && wanted(projects, sprints->current.project)) {
        out.sprint = std::move(sprints->current);
        out.previous_sprint = std::move(sprints->previous);
        out.cadence = sprints->cadence;
    }
    // Tells a history that was never fetched, including a missing or malformed file, from one that
    // was read and has no rows.
    out.read = history.fetched_on.has_value();
    return out;
}

}  // namespace team_history
