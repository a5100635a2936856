// The project names and assignees of screen rows.
#include "team/mcp/screen/rows.h"

namespace mcp::screen {

ProjectTickets::ProjectTickets(const model::Cache& cache) {
    // Ascending ids: the first ticket met of a project is its lowest.
    for (const auto& [id, ticket] : cache.issues) first_.try_emplace(ticket.project.id, &ticket);
}

const model::Issue* ProjectTickets::first(model::Id project) const {
    const auto found = first_.find(project);
    return found == first_.end() ? nullptr : found->second;
}

std::optional<std::string> project_name(const mask::Mask& mask, const ProjectTickets& projects, model::Id project) {
    const model::Issue* ticket = projects.first(project);
    if (ticket == nullptr) return std::nullopt;
    return mask.text(ticket->project.name);
}

std::optional<std::string> assignee(const mask::Mask& mask, const team::TeamSettings& team, const model::Issue& ticket) {
    if (!ticket.assigned_to) return std::nullopt;
    if (const team::Teammate* teammate = team.person(ticket.assigned_to->id)) {
        return mask.person_name(teammate->id, teammate->name);
    }
    return mask.named(ticket.assigned_to->name);
}

}  // namespace mcp::screen
