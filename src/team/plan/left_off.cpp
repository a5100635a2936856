// A habit entry's day and a journal's day are local dates; they are compared as instants against
// the local start of today, which the clock's days only ever follow forwards, so a long log costs
// no zone lookup per entry.
#include "team/plan/left_off.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "core/local_zone.h"

namespace plan {

namespace {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

bool today_touched(const habits::Log& log, Instant today_start, Instant tomorrow_start) {
    for (const habits::Entry& entry : log.entries()) {
        switch (entry.kind) {
            case habits::HabitKind::Skipped:
            case habits::HabitKind::Picked:
            case habits::HabitKind::Opened:
            case habits::HabitKind::Acted:
                if (today_start <= entry.at.instant && entry.at.instant < tomorrow_start) return true;
                break;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

std::optional<LeftOff> left_off(const habits::Log& log, const model::Cache& cache, std::uint64_t user_id,
                                const workdays::Timestamp& now, const briefing::UserFacts* facts) {
    const workdays::Date today = local_zone::date(now);
    const Instant today_start = local_zone::day_start(today).instant;
    const Instant tomorrow_start = local_zone::day_start(std::chrono::sys_days{today} + std::chrono::days{1}).instant;
    if (today_touched(log, today_start, tomorrow_start)) return std::nullopt;

    const model::Issue* best = nullptr;
    Instant best_at{};
    // A later pair at an equal moment wins, so only moments below the best are passed over unread.
    const auto consider = [&](Instant at, const model::Issue& ticket) {
        if (at >= today_start || (best && at < best_at)) return;
        best = &ticket;
        best_at = at;
    };
    const auto open_ticket = [&](std::uint64_t id) -> const model::Issue* {
        const auto found = cache.issues.find(id);
        if (found == cache.issues.end() || !cache.open_status_ids.contains(found->second.status.id)) return nullptr;
        return &found->second;
    };

    for (const habits::Entry& entry : log.entries()) {
        if (entry.kind != habits::HabitKind::Picked && entry.kind != habits::HabitKind::Opened &&
            entry.kind != habits::HabitKind::Acted) {
            continue;
        }
        if (entry.at.instant >= today_start || (best && entry.at.instant < best_at)) continue;
        if (const model::Issue* ticket = open_ticket(entry.issue_id)) consider(entry.at.instant, *ticket);
    }
    if (facts != nullptr && facts->user == user_id) {
        // The last of the user's moments before today: the latest, and of equal ones the last in
        // the order the walk below takes.
        const auto before = std::lower_bound(facts->written.begin(), facts->written.end(), today_start,
                                             [](const auto& moment, Instant at) { return moment.first < at; });
        if (before != facts->written.begin()) consider(std::prev(before)->first, *std::prev(before)->second);
    } else {
        for (const auto& [id, ticket] : cache.issues) {
            if (!cache.open_status_ids.contains(ticket.status.id)) continue;
            for (const model::Journal& journal : ticket.journals) {
                if (journal.user.id != user_id) continue;
                if (const auto written = workdays::parse(journal.created_on)) consider(written->instant, ticket);
            }
        }
    }
    if (!best) return std::nullopt;
    return LeftOff{best->subject, best->id};
}

}  // namespace plan
