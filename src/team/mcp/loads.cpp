// The team's loads as the team_load tool, the person tool and the Daily screen read them: the
// load record of the data directory completed from the closed-ticket history, and the hand-offs
// pending in the shared directory. What derives from the cache alone comes from the process's
// memos of the kept cache.
#include "core/proposals/store.h"
#include "team/loads/handed.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"
#include "team/team_history/backfill.h"

namespace mcp {

const team_history::HistoryFile& Call::history() {
    if (!history_) history_ = team_history::read(process_.data_dir / "history.json");
    return *history_;
}

const loads::LoadFile& Call::load_file() {
    if (!load_file_) {
        loads::LoadFile load = loads::read(process_.data_dir / "loads.json");
        const auto held = process_.holdings.of(snapshot().cache, team_history::holdings);
        team_history::backfill(load, history(), cache(), today(), held.get());
        load_file_ = std::move(load);
    }
    return *load_file_;
}

Part<std::map<std::uint64_t, std::uint32_t>> Call::handed_to() {
    if (!handed_to_) {
        const std::vector<proposals::Proposal>& list = TRY(pending());
        handed_to_ = loads::handed_to(list, cache());
    }
    return std::cref(*handed_to_);
}

std::shared_ptr<const moved::Activity> Call::activity() { return process_.activity.of(snapshot().cache, moved::activity_of); }

}  // namespace mcp
