// The History screen's content as a call builds it: the view over the call's own reads, with the
// values that depend on the cache alone (each open ticket's last move, each ticket's sprints) and
// the teammates' open questions kept by the cache's derived store. It reads no
// side file: no standing verdicts, no absences.
#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/process.h"

namespace mcp {

core::Result<team_history::HistoryView, ToolError> Call::history_view(const std::vector<std::uint64_t>& projects) {
    const model::Cache& cache = TRY(synced());
    const team::TeamSettings& settings = team();
    const auto quiet = derived().quiet();
    const auto trails = derived().trails();
    const auto asked = derived().stuck_asks(settings.people);
    const auto dates = derived().dates();
    const team_history::ViewKnown known{{quiet.get(), asked.get()}, trails.get(), dates.get()};
    return team_history::view(history(), cache, today(), projects, settings, now(), known);
}

}  // namespace mcp
