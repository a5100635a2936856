/*
 * Fills gaps in the daily load record for covered people with too few recorded days. It first
 * picks those people, then turns the cache's open tickets into dated holdings and the history into
 * closed rows, and finally walks the working days before today, counting tickets per holder.
 * Results go only into `load.backfilled`; `load.days` is read and left as it is.
 */
#include "team/team_history/backfill.h"

#include <map>
#include <vector>

#include "core/day_counter.h"
#include "core/workdays.h"
#include "team/loads/usual.h"
#include "team/team_history/held.h"

namespace team_history {

void backfill(loads::LoadFile& load, const HistoryFile& history, const model::Cache& cache, Date today) {
    backfill(load, history, cache, today, nullptr);
}

void backfill(loads::LoadFile& load, const HistoryFile& history, const model::Cache& cache, Date today, const Holdings* held) {
    // The people with too few recorded days; nothing is read of the cache when there are none.
    std::map<Id, std::size_t> recorded;
    for (const auto& [date, counts] : load.days) {
        for (const auto& [person, count] : counts) ++recorded[person];
    }
    std::vector<Id> wanting;
    for (const Id person : history.people) {
        const auto days = recorded.find(person);
        // Somebody with no recorded day has no entry in the map, so a failed lookup counts as too
        // few.
        if (days == recorded.end() || days->second < loads::kMinDays) wanting.push_back(person);
    }
    if (wanting.empty()) return;

    std::optional<Holdings> made;
    // `made` owns the holdings built here and lives to the end of the function, so the pointer
    // stays valid.
    if (held == nullptr) held = &made.emplace(holdings(cache));
    workdays::DayCounter counter;
    std::vector<Held> helds;
    helds.reserve(held->size());
    for (const Reassigned& one : *held) helds.push_back(Held::dated(one, counter));
    const std::vector<Closed> closed = rows(history, cache, today, counter);

    // Each held ticket and row is counted once per day, for its holder that day.
    for (const Date day : workdays::workdays_back(Date{std::chrono::sys_days{today} - std::chrono::days{1}}, kBackfillDays)) {
        std::map<Id, std::uint32_t> counts;
        for (const Held& held : helds) {
            // `holder_on` names a holder even for days before the ticket existed, so those days
            // are skipped first.
            if (day < held.since) continue;
            if (const auto holder = held.holder_on(day)) ++counts[*holder];
        }
        for (const Closed& row : closed) {
            // A row created on the 3rd and closed on the 5th counts on the 3rd and 4th, not on the
            // 5th.
            if (!(day < row.created) && day < row.closed) ++counts[row.assignee];
        }
        const auto recorded_day = load.days.find(day);
        for (const Id person : wanting) {
            if (recorded_day != load.days.end() && recorded_day->second.contains(person)) continue;
            const auto count = counts.find(person);
            // A person without tickets that day gets an explicit 0, so the day still counts as
            // known.
            load.backfilled[day][person] = count == counts.end() ? 0 : count->second;
        }
    }
}

}  // namespace team_history
