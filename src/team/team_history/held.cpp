#include "team/team_history/held.h"

#include <algorithm>

#include "core/norms.h"
#include "core/workdays.h"

namespace team_history {

std::optional<Held> Held::of(const model::Issue& issue) {
    workdays::DayCounter counter;
    return of(issue, counter);
}

std::optional<Held> Held::of(const model::Issue& issue, workdays::DayCounter& counter) {
    const auto created = workdays::parse(issue.created_on);
    if (!created) return std::nullopt;
    Held held;
    held.since = counter.local_date(created->instant);
    if (issue.assigned_to) held.assignee = issue.assigned_to->id;
    // Only entries that reassign the ticket are read for their time.
    std::vector<std::pair<std::uint64_t, std::pair<Date, std::optional<std::uint64_t>>>> changes;
    for (const model::Journal& journal : issue.journals) {
        const auto detail = std::find_if(journal.details.begin(), journal.details.end(), [](const model::Detail& one) {
            return one.property == "attr" && one.name == "assigned_to_id";
        });
        if (detail == journal.details.end()) continue;
        const auto at = workdays::parse(journal.created_on);
        if (!at) continue;
        changes.push_back({journal.id, {counter.local_date(at->instant), detail->old_value ? norms::id_of(*detail->old_value) : std::nullopt}});
    }
    std::stable_sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    held.changes.reserve(changes.size());
    for (auto& [id, change] : changes) held.changes.push_back(change);
    return held;
}

std::optional<std::uint64_t> Held::holder_on(Date day) const {
    for (const auto& [date, previous] : changes) {
        if (day < date) return previous;
    }
    return assignee;
}

}  // namespace team_history
