// Server::stuck_cache: the call's cache and, beside it, the team board's three side files. The
// cache is the shared snapshot, so the side files stay out of it: nothing is copied.
#include "team/mcp/call.h"
#include "team/mcp/server.h"

namespace mcp {

core::Result<StuckCache, ToolError> Server::stuck_cache(Call& call) const {
    const model::Cache& cache = TRY(synced(call));
    return StuckCache{&cache, team::read_side_files(data_dir, shared_dir)};
}

}  // namespace mcp
