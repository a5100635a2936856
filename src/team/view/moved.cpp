/*
 * Builds the view of one period, then sorts its tickets into kinds. The range becomes two
 * instants, the cache's tickets are gathered as pointers into the cache, and moved::moved groups
 * what happened to them by person. The counting works on that result: each ticket's events give
 * its kind, and a map owned by the caller adds the kinds up over as many people as it is passed
 * before it is written as JSON.
 */
#include "team/view/moved.h"

#include <algorithm>

namespace view {

namespace {

// Whole seconds in UTC: the bounds are local midnights, whose fraction is none.
std::string utc_text(moved::Instant instant) {
    return model::rfc3339(std::chrono::floor<std::chrono::seconds>(instant));
}

}  // namespace

MovedView moved_view(const team::TeamSettings& team, const model::Cache& cache, moved::Range range, std::uint32_t step,
                     std::span<const std::uint64_t> projects, moved::Instant now, const moved::Activity* activity,
                     std::optional<std::uint64_t> only) {
    MovedView view;
    view.period = moved::range_bounds(range, step, team.sprint, now);
    view.from = utc_text(view.period.from);
    view.to = utc_text(view.period.to);

    std::vector<const model::Issue*> issues;
    const auto take = [&](const model::Issue& issue) {
        // An empty project list means no filter, not an empty result.
        if (projects.empty() || std::find(projects.begin(), projects.end(), issue.project.id) != projects.end()) issues.push_back(&issue);
    };
    if (activity != nullptr) {
        // A ticket with nothing in the period has no event in it.
        for (const std::uint32_t at : activity->active_in(view.period)) {
            // The activity names a ticket by its position in the cache's issues, not by its id; a
            // position past the end is passed over.
            if (at < cache.issues.size()) take(std::next(cache.issues.begin(), at)->second);
        }
    } else {
        for (const auto& [id, issue] : cache.issues) take(issue);
    }
    const std::set<std::uint64_t> closed = cache.closed_status_ids();
    const moved::Context context{team, cache, closed, cache.norms, view.period, now};
    view.people = moved::moved(issues, context, only);
    // Summed person by person, so a ticket listed under two people counts twice.
    for (const moved::PersonMoved& person : view.people) view.count += person.tickets.size();
    return view;
}

MovedKind kind_of(const moved::MovedTicket& ticket, const model::Lookups& lookups) {
    for (const moved::Event& event : ticket.events) {
        const auto* status = std::get_if<moved::StatusChanged>(&event);
        if (status == nullptr) continue;
        if (const auto resolved = lookups.resolved()) {
            // The event carries the status as a name, so the resolved id is turned into its name
            // to compare. This comes before the test of finished, so a resolved status that is
            // also a closed one counts as Resolved.
            if (const auto name = lookups.statuses.find(*resolved); name != lookups.statuses.end() && name->second == status->to) {
                return MovedKind::Resolved;
            }
        }
        // The first status event decides; later ones in the same ticket are not read.
        return status->finished ? MovedKind::Closed : MovedKind::Moved;
    }
    return MovedKind::Moved;
}

std::string_view name_of(MovedKind kind) {
    switch (kind) {
        case MovedKind::Closed: return "closed";
        case MovedKind::Moved: return "moved";
        case MovedKind::Resolved: return "resolved";
    }
    return "moved";
}

void count_into(MovedCounts& counts, const moved::PersonMoved& person, const model::Lookups& lookups) {
    // A kind gets its key with its first ticket, so a kind without tickets is absent from the map
    // and the JSON, not 0.
    for (const moved::MovedTicket& ticket : person.tickets) ++counts[kind_of(ticket, lookups)];
}

json::Value to_json(const MovedCounts& counts) {
    json::Value out = json::Value::object();
    for (const auto& [kind, count] : counts) out.push(std::string(name_of(kind)), json::Value(count));
    return out;
}

}  // namespace view
