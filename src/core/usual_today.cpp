/*
 * Each project and status pair is looked up in the norms once and then answered from a map, while
 * one day counter turns instants into local dates and working days.
 */
#include "core/usual_today.h"

namespace norms {

// counter_ is declared before today_ and so is ready when today_ is computed from it.
UsualToday::UsualToday(const Norms& norms, model::Instant now) : norms_(norms), today_(counter_.local_date(now)) {}

const std::optional<Usual>& UsualToday::usual_in(Id project, Id status) {
    const Key key{project, status};
    if (const auto found = usual_.find(key); found != usual_.end()) return found->second;
    // An empty result is stored too.
    return usual_.emplace(key, norms_.usual_in(project, status, today_, counter_)).first->second;
}

std::optional<Usual> UsualToday::usual(const model::Issue& ticket) {
    std::optional<Usual> usual = usual_in(ticket.project.id, ticket.status.id);
    if (!usual) return std::nullopt;
    usual->status = ticket.status.name;
    if (const auto since = workdays::parse(status_since(ticket))) usual->now = working_days_since(since->instant);
    return usual;
}

std::uint32_t UsualToday::working_days_since(model::Instant since) { return counter_.between(counter_.local_date(since), today_); }

}  // namespace norms
