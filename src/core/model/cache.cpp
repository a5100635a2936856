// The rules on a loaded cache: learning its norms and the two questions tools ask of it.
#include "core/model/cache.h"

#include <utility>

namespace model {

void Cache::learn(const Cache& previous) {
    // Unchanged tickets keep the norms they have; with the empty snapshot of a fresh load this
    // costs one comparison of the ticket counts.
    if (issues == previous.issues) return;
    norms = norms::compute(issues);
    norms.learn_resolved(lookups);
}

void Cache::learn_as_read() {
    norms::Gathering gathering = std::exchange(gathered, {});
    // Against the empty snapshot, learning starts exactly when there are tickets.
    if (issues.empty()) return;
    // Only a cache fresh from reading holds the stays of all its tickets and no others.
    if (gathering.tickets() != issues.size()) return learn(Cache{});
    norms = std::move(gathering).norms();
    norms.learn_resolved(lookups);
}

std::set<Id> Cache::closed_status_ids() const {
    if (lookups.closed_status_ids) return *lookups.closed_status_ids;
    std::set<Id> closed;
    for (const auto& [status, name] : lookups.statuses) {
        if (!open_status_ids.contains(status)) closed.insert(closed.end(), status);
    }
    return closed;
}

double Cache::hours_on(Id ticket) const {
    const auto found = my_hours.find(ticket);
    return found == my_hours.end() ? 0.0 : found->second;
}

}  // namespace model
