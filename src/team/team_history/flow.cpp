/*
 * Sums up closed rows per project and then measures the open cached tickets against the result.
 * The first pass over the rows counts this week's closes and collects durations; projects with
 * enough rows get their ranks, and only then are the open tickets walked, since "older" needs the
 * p80 of their project. The shared counter turns instants into local dates and counts the days
 * between dates.
 */
#include "team/team_history/flow.h"

#include <algorithm>

#include "core/norms.h"
#include "core/workdays.h"

namespace team_history {

Date monday_of(Date day) {
    const std::chrono::sys_days serial{day};
    // ISO weekdays run from Monday 1 to Sunday 7, so a Thursday goes back 4 - 1 = 3 days and a
    // Sunday 6.
    const unsigned from_monday = std::chrono::weekday{serial}.iso_encoding() - 1;
    return Date{serial - std::chrono::days{from_monday}};
}

std::map<Id, Flow> flow(const std::vector<Closed>& rows, const model::Cache& cache, Date today) {
    workdays::DayCounter counter;
    return flow(rows, cache, today, counter);
}

std::map<Id, Flow> flow(const std::vector<Closed>& rows, const model::Cache& cache, Date today, workdays::DayCounter& counter) {
    const Date monday = monday_of(today);
    std::map<Id, Flow> out;
    std::map<Id, std::vector<std::uint32_t>> days;
    for (const Closed& row : rows) {
        Flow& flow = out[row.project];
        if (!(row.closed < monday) && !(today < row.closed)) ++flow.closed_this_week;
        days[row.project].push_back(counter.between(row.created, row.closed));
    }
    bool any_usual = false;
    for (auto& [project, list] : days) {
        if (list.size() < kFlowRows) continue;
        // The ranks are read by position, so the durations must be ascending.
        std::sort(list.begin(), list.end());
        Flow& flow = out[project];
        flow.median = norms::nearest_rank(list, 50);
        flow.p80 = norms::nearest_rank(list, 80);
        // Setting 0 here makes "older" present together with p80, which the increment in the
        // ticket walk relies on when it dereferences it.
        flow.older = 0;
        any_usual = true;
    }
    if (!any_usual) return out;
    // One walk over the open tickets serves every project.
    for (const auto& [id, issue] : cache.issues) {
        if (!cache.open_status_ids.contains(issue.status.id)) continue;
        const auto found = out.find(issue.project.id);
        if (found == out.end() || !found->second.p80) continue;
        const auto created = workdays::parse(issue.created_on);
        if (!created) continue;
        // A ticket exactly as old as p80 is not older.
        if (counter.between(counter.local_date(created->instant), today) > *found->second.p80) ++*found->second.older;
    }
    return out;
}

std::map<Id, std::string_view> project_names(const model::Cache& cache, const std::vector<Id>& projects) {
    std::map<Id, std::string_view> out;
    if (projects.empty()) return out;
    for (const auto& [id, issue] : cache.issues) {
        // The binary search needs `projects` in ascending order; an unsorted list would lose
        // names.
        if (!std::binary_search(projects.begin(), projects.end(), issue.project.id)) continue;
        // `emplace` keeps the first name found, so later tickets of the project change nothing.
        out.emplace(issue.project.id, issue.project.name);
        if (out.size() == projects.size()) break;
    }
    return out;
}

}  // namespace team_history
