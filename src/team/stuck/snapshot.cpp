// The board snapshot: standing and not-delayed tickets left out, stalls made rows, unowned rows.
#include "team/stuck/snapshot.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/workdays.h"
#include "team/absence.h"
#include "team/not_delayed.h"
#include "team/standing.h"
#include "team/stuck/words.h"

namespace stuck {

namespace {

using Date = std::chrono::year_month_day;

bool due_kind(stuck::StallKind kind) {
    return kind == stuck::StallKind::Overdue || kind == stuck::StallKind::DueSoon || kind == stuck::StallKind::DueRisk;
}

bool listed(const std::vector<Id>& ids, Id id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

StuckRow stall_row(stuck::Stall& stall, const team::TeamSettings& team, const model::Cache& cache,
                   const std::map<Id, absence::Absent>& absent, Date today, std::string_view base_url) {
    StuckRow row;
    row.id = stall.issue;
    if (const auto ticket = cache.issues.find(stall.issue); ticket != cache.issues.end()) {
        row.subject = std::string(ticket->second.subject);
    }
    row.person = stall.person;
    row.blocked = stall.kind == stuck::StallKind::Blocked;
    row.quiet = stall.kind == stuck::StallKind::Quiet;
    row.due_kind = due_kind(stall.kind);
    row.reason = std::move(stall.text);
    row.days = stall.days;
    row.because = std::move(stall.because);

    const team::Teammate* mate = team.person(stall.person);
    const std::string_view login = mate ? std::string_view(mate->login) : std::string_view();
    const std::string link = fmt::format("{}/issues/{}", base_url, row.id);
    // An absence that starts later does not count yet.
    if (const auto away = absent.find(stall.person); away != absent.end() && away->second.from <= today) {
        row.absent_until = away->second.until;
    }
    std::optional<stuck::DueWords> words;
    if (row.due_kind && stall.due) {
        if (const auto due = dates::parse(stall.due->due)) {
            const auto since = workdays::parse(stall.due->since);
            words = stuck::due_words(*due, since ? workdays::local_date(since->instant) : today, today, lang::Lang::Pl);
        }
    }
    row.stuck = stall.stuck && !row.absent_until;
    if (!row.blocked && !row.absent_until) {
        row.nudge = words ? stuck::due_nudge(login, row.id, row.subject, words->brief, link)
                          : stuck::nudge(login, row.id, row.subject, row.days, link);
    }
    row.due = std::move(stall.due);
    return row;
}

StuckRow unowned_row(const model::Issue& ticket, const stuck::Context& context) {
    StuckRow row;
    row.id = ticket.id;
    row.subject = std::string(ticket.subject);
    row.reason = fmt::format("{}, created by {}", ticket.project.name, ticket.author.name);
    row.days = context.days_since(ticket.created_on, {});
    return row;
}

}  // namespace

Snapshot snapshot(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides,
                  model::Instant now, std::string_view base_url) {
    const Date today = workdays::local_date(now);
    const std::map<Id, standing::Standing> standing = standing::all(cache, sides.standing, today);
    std::map<Id, absence::Absent> absent;
    for (const auto& [person, days] : sides.absences) {
        if (auto away = absence::absent(days, today)) absent.emplace_hint(absent.end(), person, *away);
    }

    std::vector<const model::Issue*> candidates;
    candidates.reserve(cache.issues.size());
    for (const auto& [id, ticket] : cache.issues) {
        if (standing.contains(id) || not_delayed::marked(sides.not_delayed, ticket)) continue;
        candidates.push_back(&ticket);
    }
    const stuck::Tickets tickets(std::move(candidates));

    Snapshot out;
    const stuck::Context context{team, cache, sides.absences, now, lang::Lang::En};
    std::vector<stuck::Stall> stalls = stuck::stalls(tickets, context);
    out.stalls.reserve(stalls.size());
    for (stuck::Stall& stall : stalls) out.stalls.push_back(stall_row(stall, team, cache, absent, today, base_url));

    for (const model::Issue* ticket : tickets) {
        if (ticket->assigned_to || !cache.open_status_ids.contains(ticket->status.id)) continue;
        if (!listed(team.projects, ticket->project.id) || listed(team.backlog, ticket->project.id)) continue;
        out.unowned.push_back(unowned_row(*ticket, context));
    }
    std::stable_sort(out.unowned.begin(), out.unowned.end(), [](const StuckRow& a, const StuckRow& b) {
        return a.days != b.days ? a.days > b.days : a.id < b.id;
    });
    return out;
}

}  // namespace stuck
