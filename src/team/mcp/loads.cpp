// The team's loads as the team_load tool, the person tool and the Daily screen read them: the
// load record of the data directory completed from the closed-ticket history, and the hand-offs
// pending in the shared directory. The completed record is kept in the cache's store under the
// files it was read from; history.json as the process keeps it.
#include "core/json/entry.h"
#include "core/proposals/store.h"
#include "team/loads/handed.h"
#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/kept_file.h"
#include "team/mcp/process.h"
#include "team/team_history/backfill.h"

namespace mcp {

const team_history::HistoryFile& Call::history() {
    if (!history_) {
        // A file that does not read is the default history, which serves this call only.
        auto served = process_.history.serve(process_.data_dir / "history.json", [](json::Buffer& bytes) {
            return core::Result<team_history::HistoryFile, json::ReadError>(team_history::parse(bytes.text()));
        }, &history_mark_);
        history_ = served ? std::move(served).value() : std::make_shared<const team_history::HistoryFile>();
    }
    return *history_;
}

const loads::LoadFile& Call::load_file() {
    if (load_file_) return *load_file_;
    const team_history::HistoryFile& read_history = history();
    const std::filesystem::path path = process_.data_dir / "loads.json";
    // The completed record is kept with the cache while loads.json, history.json, the day and the
    // zone are those it was completed from; the backfill reads all four.
    LoadKey key{mark_now(path), history_mark_, today(), zone_rule()};
    if (key.loads.keeps() && key.history.keeps()) {
        if (auto kept = derived().load(key)) return *(load_file_ = std::move(kept));
    }
    key.loads = {};
    loads::LoadFile load;
    if (auto read = read_stamped(path)) {
        if (!*read) {
            key.loads.kind = FileMark::Kind::Missing;
        } else {
            if (auto decoded = json::read<loads::LoadFile>((*read)->bytes.text())) load = std::move(decoded).value();
            if (settled((*read)->stamp, (*read)->began)) key.loads = {FileMark::Kind::Stamped, (*read)->stamp};
        }
    }
    team_history::backfill(load, read_history, cache(), key.today, derived().holdings().get());
    load_file_ = std::make_shared<const loads::LoadFile>(std::move(load));
    if (key.loads.keeps() && key.history.keeps()) derived().keep_load(std::move(key), load_file_);
    return *load_file_;
}

Part<std::map<std::uint64_t, std::uint32_t>> Call::handed_to() {
    if (!handed_to_) {
        const std::vector<proposals::Proposal>& list = TRY(pending());
        handed_to_ = loads::handed_to(list, cache());
    }
    return std::cref(*handed_to_);
}

std::shared_ptr<const moved::Activity> Call::activity() { return derived().activity(); }

}  // namespace mcp
