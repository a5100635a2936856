/*
 * Reconstructs a ticket's past holders from its journal in two steps. `Reassigned::of` collects
 * instants and previous assignees from the cache alone, and `Held::dated` turns the instants into
 * local dates through a counter. `holder_on` then answers for a day from that dated list, so the
 * order given to the changes in the first step decides its answers.
 */
#include "team/team_history/held.h"

#include <algorithm>

#include "core/norms.h"
#include "core/workdays.h"

namespace team_history {

std::optional<Reassigned> Reassigned::of(const model::Issue& issue) {
    const auto created = workdays::parse(issue.created_on);
    if (!created) return std::nullopt;
    Reassigned out;
    out.since = created->instant;
    if (issue.assigned_to) out.assignee = issue.assigned_to->id;
    // Only entries that reassign the ticket are read for their time.
    std::vector<std::pair<std::uint64_t, std::pair<model::Instant, std::optional<std::uint64_t>>>> changes;
    for (const model::Journal& journal : issue.journals) {
        const auto detail = std::find_if(journal.details.begin(), journal.details.end(), [](const model::Detail& one) {
            return one.property == "attr" && one.name == "assigned_to_id";
        });
        if (detail == journal.details.end()) continue;
        const auto at = workdays::parse(journal.created_on);
        // Dropping an entry with an unreadable time gives the days just before it to whomever the
        // next entry took the ticket from, or to the present assignee.
        if (!at) continue;
        // Without an old value the previous holder is none, and `backfill` counts such days for
        // nobody.
        changes.push_back({journal.id, {at->instant, detail->old_value ? norms::id_of(*detail->old_value) : std::nullopt}});
    }
    // `holder_on` takes the first change that fits, so the list must run in entry order whatever
    // order the journals arrive in.
    std::stable_sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.changes.reserve(changes.size());
    for (auto& [id, change] : changes) out.changes.push_back(change);
    return out;
}

Holdings holdings(const model::Cache& cache) {
    Holdings out;
    for (const auto& [id, issue] : cache.issues) {
        if (!cache.open_status_ids.contains(issue.status.id)) continue;
        if (auto reassigned = Reassigned::of(issue)) out.push_back(std::move(*reassigned));
    }
    return out;
}

Held Held::dated(const Reassigned& reassigned, workdays::DayCounter& counter) {
    Held held;
    held.assignee = reassigned.assignee;
    held.since = counter.local_date(reassigned.since);
    held.changes.reserve(reassigned.changes.size());
    for (const auto& [at, previous] : reassigned.changes) held.changes.emplace_back(counter.local_date(at), previous);
    return held;
}

std::optional<Held> Held::of(const model::Issue& issue) {
    workdays::DayCounter counter;
    return of(issue, counter);
}

std::optional<Held> Held::of(const model::Issue& issue, workdays::DayCounter& counter) {
    const auto reassigned = Reassigned::of(issue);
    if (!reassigned) return std::nullopt;
    return dated(*reassigned, counter);
}

std::optional<std::uint64_t> Held::holder_on(Date day) const {
    for (const auto& [date, previous] : changes) {
        // With changes on the 3rd from A and on the 8th from B, and C holding it now, the 2nd
        // gives A, the 3rd to 7th give B and the 8th gives C: the day of a change belongs to the
        // new holder.
        if (day < date) return previous;
    }
    return assignee;
}

}  // namespace team_history
