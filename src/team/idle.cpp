/*
 * Splits a team's open tickets into moving and idle ones and gives each idle ticket one reason.
 * block filters the tickets, takes each last move from what the caller kept or from last_move,
 * counts the working days since then and tests the reasons in a fixed order. quiet_since_of
 * prepares the last moves of a whole cache for Known; it goes through last_move too, so kept and
 * fresh values follow the same rule. A time that does not parse becomes an empty optional.
 */
#include "team/idle.h"

#include <algorithm>
#include <array>

#include "core/day_counter.h"
#include "team/standing.h"

namespace idle {

namespace {

std::optional<Instant> instant_of(std::string_view text) {
    const auto parsed = workdays::parse(text);
    if (!parsed) return std::nullopt;
    return parsed->instant;
}

std::optional<Instant> last_move(const model::Issue& ticket) {
    return instant_of(stuck::quiet_since(ticket, ticket.assigned_to ? ticket.assigned_to->id : 0).first);
}

// The earliest time among the questions the team's people still owe an answer to.
std::optional<Instant> asked_since(std::span<const std::pair<Id, classify::Reason>> asks) {
    std::optional<Instant> earliest;
    for (const auto& [mate, reason] : asks) {
        using Kind = classify::Kind;
        // Asks of other kinds are no open question here and leave the ticket to the later reasons.
        if (reason.kind != Kind::Mentioned && reason.kind != Kind::Commented && reason.kind != Kind::NeedsReaction) continue;
        const auto at = instant_of(reason.at);
        // An ask whose time does not parse is passed over and does not hide the readable ones.
        if (at && (!earliest || *at < *earliest)) earliest = at;
    }
    return earliest;
}

}  // namespace

QuietSince quiet_since_of(const model::Cache& cache) {
    QuietSince out;
    for (const auto& [id, ticket] : cache.issues) {
        if (cache.open_status_ids.contains(ticket.status.id)) out.emplace(id, last_move(ticket));
    }
    return out;
}

std::optional<IdleBlock> block(std::span<const model::Issue* const> tickets, const model::Cache& cache,
                               const team::TeamSettings& team, Date today, const workdays::Timestamp& now,
                               const Known& known) {
    const std::map<Id, standing::Standing> standing = standing::all(cache, {}, today);
    const std::optional<Id> resolved = cache.lookups.resolved();
    std::array<IdleReason, 5> groups;
    // Each group sits at the index of its kind, so a ticket's kind picks its group below; a
    // further kind needs a larger array.
    for (std::size_t kind = 0; kind < groups.size(); ++kind) groups[kind].kind = static_cast<IdleKind>(kind);
    IdleBlock out;
    workdays::DayCounter counter;
    const Date now_day = counter.local_date(now.instant);
    for (const model::Issue* ticket : tickets) {
        // Tickets dropped by these two tests enter neither `open` nor `moving`.
        if (standing.contains(ticket->id) || !cache.open_status_ids.contains(ticket->status.id)) continue;
        if (std::find(team.projects.begin(), team.projects.end(), ticket->project.id) == team.projects.end()) continue;
        ++out.open;
        std::optional<Instant> since;
        const auto kept = known.quiet ? known.quiet->find(ticket->id) : QuietSince::const_iterator{};
        // A kept entry wins even when it holds no instant; only a ticket absent from the map is
        // worked out again.
        if (known.quiet && kept != known.quiet->end()) since = kept->second;
        else since = last_move(*ticket);
        // The cache carries no absences here: only the working days count.
        const std::uint32_t days = since ? counter.between(counter.local_date(*since), now_day) : 0;
        // An unreadable last move gave 0 days and ends here as moving, so `since` is set for all
        // that follows.
        if (days <= 1) {
            ++out.moving;
            continue;
        }
        const Date since_day = counter.local_date(*since);
        IdleTicket idle{std::string(ticket->subject), Detail{LastChange{since_day}}, ticket->id, ticket->project.id, days};
        IdleKind kind = IdleKind::Quiet;
        const stuck::Facts* facts = known.asked ? known.asked->find(ticket->id) : nullptr;
        const std::vector<Id> blockers = facts ? facts->blockers : stuck::open_blockers(*ticket, cache);
        std::optional<Instant> asked;
        if (blockers.empty()) {
            if (facts) asked = asked_since(facts->asks);
            else asked = asked_since(stuck::asks(*ticket, team.people, cache.lookups));
        }
        // The first match wins: an unowned ticket with an open blocker is Blocked, not Unowned.
        // Acceptance, Unowned and Quiet keep the last change as their detail.
        if (!blockers.empty()) {
            kind = IdleKind::Blocked;
            idle.detail = Detail{BlockedBy{blockers.front()}};
        } else if (asked) {
            kind = IdleKind::Answer;
            idle.detail = Detail{Asked{workdays::local_date(*asked)}};
        } else if (resolved && ticket->status.id == *resolved) {
            kind = IdleKind::Acceptance;
        } else if (!ticket->assigned_to) {
            kind = IdleKind::Unowned;
        }
        IdleReason& group = groups[static_cast<std::size_t>(kind)];
        // With 5 left below the maximum, adding 10 gives the maximum and does not wrap to 4.
        group.days = days > UINT32_MAX - group.days ? UINT32_MAX : group.days + days;  // saturates
        group.tickets.push_back(std::move(idle));
    }
    if (out.open == 0) return std::nullopt;
    for (IdleReason& group : groups) {
        if (group.tickets.empty()) continue;
        std::sort(group.tickets.begin(), group.tickets.end(),
                  [](const IdleTicket& a, const IdleTicket& b) { return a.days != b.days ? a.days > b.days : a.id < b.id; });
        out.reasons.push_back(std::move(group));
    }
    // The groups arrive in enum order, which the stable sort keeps on equal days.
    std::stable_sort(out.reasons.begin(), out.reasons.end(), [](const IdleReason& a, const IdleReason& b) { return a.days > b.days; });
    return out;
}

}  // namespace idle
