/*
 * Walks the pending proposals, keeps the hand-offs that would still change who holds an open
 * ticket, and adds one to the new assignee's count for each.
 */
#include "team/loads/handed.h"

#include <limits>
#include <variant>

namespace loads {

std::map<std::uint64_t, std::uint32_t> handed_to(const std::vector<proposals::Proposal>& pending, const model::Cache& cache) {
    std::map<std::uint64_t, std::uint32_t> out;
    for (const proposals::Proposal& proposal : pending) {
        const auto* hand_off = std::get_if<proposals::Action::HandOff>(&proposal.action.value);
        if (hand_off == nullptr) continue;
        const auto ticket = cache.issues.find(proposal.issue_id);
        if (ticket == cache.issues.end() || !cache.open_status_ids.contains(ticket->second.status.id)) continue;
        if (ticket->second.assigned_to && ticket->second.assigned_to->id == hand_off->assignee_id) continue;
        // The entry is made only after all the checks, so a person with no counted hand-off is
        // absent from the map.
        std::uint32_t& count = out[hand_off->assignee_id];
        if (count < std::numeric_limits<std::uint32_t>::max()) ++count;
    }
    return out;
}

}  // namespace loads
