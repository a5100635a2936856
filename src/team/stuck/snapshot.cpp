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
                   const std::map<Id, Date>& away, Date today, std::string_view base_url, bool shown) {
    StuckRow row;
    row.id = stall.issue;
    if (const auto ticket = cache.issues.find(stall.issue); shown && ticket != cache.issues.end()) {
        row.subject = std::string(ticket->second.subject);
    }
    row.person = stall.person;
    row.blocked = stall.kind == stuck::StallKind::Blocked;
    row.quiet = stall.kind == stuck::StallKind::Quiet;
    row.due_kind = due_kind(stall.kind);
    row.reason = std::move(stall.text);
    row.days = stall.days;
    row.because = std::move(stall.because);

    if (const auto until = away.find(stall.person); until != away.end()) row.absent_until = until->second;
    row.stuck = stall.stuck && !row.absent_until;
    if (shown && !row.blocked && !row.absent_until) {
        const team::Teammate* mate = team.person(stall.person);
        const std::string_view login = mate ? std::string_view(mate->login) : std::string_view();
        const std::string link = fmt::format("{}/issues/{}", base_url, row.id);
        std::optional<stuck::DueWords> words;
        if (row.due_kind && stall.due) {
            if (const auto due = dates::parse(stall.due->due)) {
                const auto since = workdays::parse(stall.due->since);
                words = stuck::due_words(*due, since ? workdays::local_date(since->instant) : today, today, lang::Lang::Pl);
            }
        }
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

std::map<Id, Date> away_today(const team::SideFiles& sides, Date today) {
    std::map<Id, Date> out;
    for (const auto& [person, days] : sides.absences) {
        if (const auto away = absence::absent(days, today); away && away->from <= today) out.emplace_hint(out.end(), person, away->until);
    }
    return out;
}

bool on_board(const model::Issue& ticket, const model::Cache& cache, const team::SideFiles& sides, Date today) {
    // Only an open ticket can stand.
    if (cache.open_status_ids.contains(ticket.status.id) && standing::of(cache, sides.standing, ticket, today)) return false;
    return !not_delayed::marked(sides.not_delayed, ticket);
}

std::vector<StuckRow> person_rows(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides,
                                  model::Instant now, std::string_view base_url, Id person,
                                  std::span<const model::Issue* const> concerned, const stuck::Asked* asked) {
    const Date today = workdays::local_date(now);
    std::vector<const model::Issue*> candidates;
    candidates.reserve(concerned.size());
    for (const model::Issue* ticket : concerned) {
        if (on_board(*ticket, cache, sides, today)) candidates.push_back(ticket);
    }
    const stuck::Tickets tickets(std::move(candidates));
    const stuck::Context context{team, cache, sides.absences, now, lang::Lang::En, {}, asked};
    // The ranking of the board kept among the person's stalls; no why-stuck facts are found.
    std::vector<stuck::Stall> stalls = stuck::stalls(tickets, context, [](const stuck::Stall&) { return false; });
    const std::map<Id, Date> away = away_today(sides, today);
    std::vector<StuckRow> out;
    for (stuck::Stall& stall : stalls) {
        if (stall.person == person) out.push_back(stall_row(stall, team, cache, away, today, base_url, true));
    }
    return out;
}

Snapshot snapshot(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides,
                  model::Instant now, std::string_view base_url, const stuck::Wanted& wanted,
                  const stuck::Asked* asked) {
    const Date today = workdays::local_date(now);
    const std::map<Id, Date> away = away_today(sides, today);

    std::vector<const model::Issue*> candidates;
    candidates.reserve(cache.issues.size());
    for (const auto& [id, ticket] : cache.issues) {
        if (on_board(ticket, cache, sides, today)) candidates.push_back(&ticket);
    }
    const stuck::Tickets tickets(std::move(candidates));

    Snapshot out;
    const stuck::Context context{team, cache, sides.absences, now, lang::Lang::En, {}, asked};
    std::vector<bool> shown;  // of each stall, in order
    std::vector<stuck::Stall> stalls = stuck::stalls(tickets, context, [&](const stuck::Stall& stall) {
        shown.push_back(!wanted || wanted(stall));
        return shown.back();
    });
    out.stalls.reserve(stalls.size());
    for (std::size_t at = 0; at < stalls.size(); ++at) {
        out.stalls.push_back(stall_row(stalls[at], team, cache, away, today, base_url, shown[at]));
    }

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
