// What screen rows share: a project's name as a row shows it, and a ticket's assignee through the
// call's Mask. A project's name is taken from the synced ticket of that project with the lowest id:
// tickets fetched on demand are not looked at, so a screen never names a project only because the
// agent once asked for one of its tickets.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "core/model/cache.h"
#include "team/mask/mask.h"
#include "team/team.h"

namespace mcp::screen {

// The synced ticket with the lowest id of each project, found in one walk of the cache. It points
// into the cache, which must outlive it.
class ProjectTickets {
public:
    explicit ProjectTickets(const model::Cache& cache);
    const model::Issue* first(model::Id project) const;

private:
    std::unordered_map<model::Id, const model::Issue*> first_;
};

// The project's name, masked; none when no synced ticket belongs to the project.
std::optional<std::string> project_name(const mask::Mask& mask, const ProjectTickets& projects, model::Id project);

// The ticket's assignee: none without one; a teammate of team.json by the Mask's person name (the
// team's name for them); anyone else by the Mask's reading of the name on the ticket.
std::optional<std::string> assignee(const mask::Mask& mask, const team::TeamSettings& team, const model::Issue& ticket);

}  // namespace mcp::screen
