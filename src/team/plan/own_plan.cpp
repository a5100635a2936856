// The user's plan: the day plan's steps in their order, then the reasons, subjects and tickets in
// progress around it.
#include "team/plan/own_plan.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/day_counter.h"
#include "core/local_zone.h"
#include "core/norms.h"
#include "team/standing.h"

namespace plan {

namespace {

// Gives the rule that decides whether a ticket waits on the user, or an empty one when the cache
// holds no user. A user listed in the team takes login, name and roles from there; anyone else
// keeps the cached identity and has no roles. The user and roles are moved into the returned
// function, but the cache is held by reference, so the function must not outlive it.
briefing::NeedsYou waiting_rule(const team::TeamSettings& team, const model::Cache& cache) {
    if (!cache.me) return {};
    model::Me user = *cache.me;
    std::vector<model::RoleRule> roles;
    if (const team::Teammate* teammate = team.person(user.id)) {
        user = model::Me{user.id, teammate->login, teammate->name};
        roles = teammate->roles;
    }
    return [user = std::move(user), roles = std::move(roles), &cache](const model::Issue& ticket) {
        return classify::needs_you(ticket, user, roles, cache.lookups);
    };
}

// A status start that does not parse counts as 0 days, so such a ticket sorts last in
// `in_progress` rather than failing it.
std::uint32_t days_in_status(const model::Issue& ticket, const workdays::Timestamp& now) {
    const auto since = workdays::parse(norms::status_since(ticket));
    return since ? workdays::working_days_except(since->instant, now.instant, {}) : 0;
}

}  // namespace

TeamPlan own_plan(const team::TeamSettings& team, const model::Cache& cache, const Inputs& inputs, const workdays::Timestamp& now,
                  learn::Memory* memory) {
    TeamPlan out;
    const workdays::Date today = local_zone::date(now);
    if (cache.me) {
        out.left_off = left_off(inputs.habits, cache, cache.me->id, now, inputs.facts);
        out.week = week_review(inputs.habits, cache, cache.me->id, now);
    }

    // A rule supplied by the caller wins; the team's own is built only when that one is empty.
    const briefing::NeedsYou needs_you = inputs.needs_you ? inputs.needs_you : waiting_rule(team, cache);
    briefing::Gathered gathered = briefing::gather(
        briefing::Sources{cache, needs_you, inputs.reminders, inputs.accepted, inputs.habits, inputs.picks, inputs.facts}, now);
    out.plan = briefing::plan(gathered.candidates, inputs.skips, gathered.picks, now, today, team.waiting_days);
    if (cache.me) {
        std::set<std::uint64_t> standing;
        // The end hint makes each insertion cheap when the ids arrive ascending; in another order
        // the set is still right, only slower to build.
        for (const auto& [id, how] : standing::all(cache, {}, today)) standing.insert(standing.end(), id);
        const briefing::RankContext context{briefing::fill_pool(cache, inputs.accepted), cache, inputs.habits, cache.my_days, standing};
        briefing::fill_free_slots(out.plan, context, now, memory);
    }
    // Counted after the free slots are filled, so it works on the plan as that step left it.
    briefing::count_days(out.plan, gathered.candidates, cache, now);

    std::set<std::uint64_t> entries;
    for (const briefing::Entry& entry : out.plan.entries) {
        entries.insert(entry.id);
        // An entry whose ticket is not cached stays in the plan but gets no subject here.
        if (const auto ticket = cache.issues.find(entry.id); ticket != cache.issues.end()) {
            out.tickets.emplace(entry.id, ticket->second.subject);
        }
    }
    // Only the entries' reasons are shown; a promise speaks in the user's own words instead.
    for (auto& [id, reason] : gathered.reasons) {
        if (entries.contains(id)) out.reasons.emplace(id, std::move(reason));
    }
    for (const briefing::Entry& entry : out.plan.entries) {
        if (entry.kind != briefing::Kind::Promised || !entry.promise) continue;
        classify::Reason said;
        said.kind = classify::Kind::Commented;
        if (cache.me) {
            said.who = cache.me->name;
            said.who_id = cache.me->id;
        }
        said.at = entry.promise->said;
        said.text = fmt::format("Your comment: \u201c{}\u201d", entry.promise->phrase);
        // Replaces a reason gathered for the same ticket, which `emplace` would have left in
        // place.
        out.reasons.insert_or_assign(entry.id, std::move(said));
    }
    out.in_progress = in_progress(cache, out.plan, now, inputs.facts);
    return out;
}

// Tickets already in the plan are left out, so the plan must be final before this is called. With
// usable facts their open tickets are walked, otherwise the cache's; both go through the same
// `row` filter.
std::vector<view::InProgressRow> in_progress(const model::Cache& cache, const briefing::Plan& plan, const workdays::Timestamp& now,
                                             const briefing::UserFacts* facts) {
    std::vector<view::InProgressRow> out;
    if (!cache.me) return out;
    // Facts kept for another user are dropped, which falls back to walking the whole cache.
    if (facts != nullptr && facts->user != cache.me->id) facts = nullptr;
    std::set<std::uint64_t> entries;
    for (const briefing::Entry& entry : plan.entries) entries.insert(entry.id);
    workdays::DayCounter counter;
    const workdays::Date today = counter.local_date(now.instant);
    const auto row = [&](const model::Issue& ticket, const briefing::UserFacts::Ticket* kept) {
        if (entries.contains(ticket.id)) return;
        if (!ticket.assigned_to || ticket.assigned_to->id != cache.me->id || cache.lookups.done_for_assignee(ticket.status.id)) return;
        // A kept ticket without an entry date counts 0 days, as an unreadable status start does in
        // `days_in_status`.
        const std::uint32_t days = kept ? (kept->entered_on ? counter.between(*kept->entered_on, today) : 0) : days_in_status(ticket, now);
        out.push_back(view::InProgressRow{ticket.id, ticket.subject, ticket.status.name, days});
    };
    if (facts != nullptr) {
        for (const briefing::UserFacts::Ticket& kept : facts->open) row(*kept.ticket, &kept);
    } else {
        for (const auto& [id, ticket] : cache.issues) {
            if (cache.open_status_ids.contains(ticket.status.id)) row(ticket, nullptr);
        }
    }
    // Longest in status first; equal counts keep the order of the walk, so days 2, 5, 2 become 5,
    // 2, 2 with the first 2 still ahead of the second.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.days > b.days; });
    return out;
}

}  // namespace plan
