// The team's loads as the team_load tool, the person tool and the Daily screen read them: the
// load record of the data directory completed from the closed-ticket history, and the hand-offs
// pending in the shared directory.
#include <fmt/format.h>

#include "core/proposals/store.h"
#include "team/loads/handed.h"
#include "team/mcp/server.h"
#include "team/team_history/backfill.h"

namespace mcp {

loads::LoadFile Server::load_file(const model::Cache& cache, workdays::Date today, const team_history::HistoryFile* history,
                                  const team_history::Holdings* held) const {
    loads::LoadFile load = loads::read(data_dir / "loads.json");
    if (history != nullptr) {
        team_history::backfill(load, *history, cache, today, held);
    } else {
        team_history::backfill(load, team_history::read(data_dir / "history.json"), cache, today, held);
    }
    return load;
}

core::Result<std::map<std::uint64_t, std::uint32_t>, ToolError> Server::handed_to(const model::Cache& cache) const {
    auto pending = proposals::list(shared_dir);
    if (!pending) return core::fail(ToolError{fmt::format("The proposals file can't be read: {}", pending.error().message)});
    return loads::handed_to(*pending, cache);
}

}  // namespace mcp
