// The board's lines for the screens.
#include "team/mcp/screen/stuck_lines.h"

#include <algorithm>
#include <chrono>

#include "team/mcp/call.h"
#include "team/mcp/derived.h"

namespace mcp::screen {

std::vector<StuckLine> board_lines(Screen& screen, const accepted::Map& noted, const Shown& written) {
    Call& call = screen.call;
    const team::TeamSettings& team = call.team();
    const team::SideFiles& sides = call.sides();
    // The moment is cut to whole microseconds, the precision the row builder is handed;
    // person_lines does the same, so both count days from an equal instant.
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(call.moment());
    // Whom each open ticket waits for is kept with the cache; the days since are counted per call.
    const std::shared_ptr<const stuck::Asked> asked = call.derived().stuck_asks(team.people);
    // `asked` goes in as a bare pointer, so the local shared_ptr has to live until the rows are
    // built.
    return stuck_rows(team, screen.cache, sides, screen.base, noted, now, written, asked.get());
}

std::vector<StuckLine> person_lines(Screen& screen, const accepted::Map& noted, const Shown& written, std::uint64_t person) {
    Call& call = screen.call;
    const team::TeamSettings& team = call.team();
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(call.moment());
    const std::shared_ptr<const stuck::Asked> asked = call.derived().stuck_asks(team.people);
    const std::shared_ptr<const OpenByAssignee> open = call.derived().open_by_assignee();
    const auto assigned = open->find(person);
    // Someone with no assigned tickets gets an empty span rather than an early return, since
    // tickets of others may still wait on them. The span borrows from the map that `open` keeps
    // alive.
    const std::vector<const model::Issue*> tickets =
        concerned(screen.cache, *asked, assigned == open->end() ? std::span<const model::Issue* const>{} : std::span(assigned->second), person);
    return person_stuck_rows(team, screen.cache, call.sides(), screen.base, noted, now, person, tickets, asked.get(), written);
}

bool in_projects(const model::Cache& cache, std::span<const ask::Id> projects, const StuckLine& line) {
    // Returning before the lookup lets a line pass even when its ticket is not in the cache.
    if (projects.empty()) return true;
    const auto ticket = cache.issues.find(line.row.id);
    // The end check must come first, as `ticket` is dereferenced after it. With projects 3 and 7,
    // a ticket of project 5 fails.
    return ticket != cache.issues.end() && std::find(projects.begin(), projects.end(), ticket->second.project.id) != projects.end();
}

}  // namespace mcp::screen
