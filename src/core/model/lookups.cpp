// The rules on the reference tables.
#include "core/model/lookups.h"

#include <fmt/format.h>

namespace model {

std::optional<Id> Lookups::resolved() const {
    if (resolved_override) return resolved_override;
    if (resolved_status_id) return resolved_status_id;
    return learned_resolved_status_id;
}

bool Lookups::done_for_assignee(Id status) const {
    if (closed_status_ids && closed_status_ids->contains(status)) return true;
    const std::optional<Id> status_resolved = resolved();
    return status_resolved && *status_resolved == status;
}

bool Lookups::bot(Id user, Id project) const {
    // Without membership data for the project nobody can be told a bot.
    if (!members.contains(project)) return false;
    for (const auto& [other_project, users] : members) {
        if (users.contains(user)) return false;
    }
    return !issue_people.contains(user);
}

std::string Lookups::user_name(Id user) const {
    const auto found = users.find(user);
    if (found != users.end()) return found->second;
    return fmt::format("user #{}", user);
}

}  // namespace model
