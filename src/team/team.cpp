// Looking a teammate up; the team's sprint rhythm as the tickets show it.
#include "team/team.h"

#include <algorithm>

#include "core/model/cache.h"
#include "core/sprint.h"

namespace team {

// The pointer leads into `people`, so adding or removing teammates can leave it dangling. Callers
// also use null to tell that an id is not yet taken.
const Teammate* TeamSettings::person(Id id) const {
    for (const Teammate& teammate : people) {
        if (teammate.id == id) return &teammate;
    }
    return nullptr;
}

TeamSettings resolved(TeamSettings settings, const model::Cache& cache, std::chrono::year_month_day today) {
    if (settings.sprint || settings.no_sprints) return settings;
    std::vector<const model::Issue*> tickets;
    for (const auto& [id, ticket] : cache.issues) {
        const auto& projects = settings.projects;
        // Points into the cache rather than copying tickets, which holds as the list lasts only
        // for this call.
        if (std::find(projects.begin(), projects.end(), ticket.project.id) != projects.end()) tickets.push_back(&ticket);
    }
    // Without a cadence the sprint stays unset.
    if (const auto cadence = sprint::cadence(tickets, today)) settings.sprint = Sprint{cadence->start, cadence->weeks};
    return settings;
}

}  // namespace team
