// Call::synced: the call's cache, refused while Velmora has never synced. The cache is the call's
// snapshot (read once per call, kept between calls while cache.json is unchanged), whose lookups
// already hold what only the shared directory knows: the logins and the resolved override.
#include <string>

#include "team/mcp/call.h"

namespace mcp {

Part<model::Cache> Call::synced() {
    const model::Cache& cache = this->cache();
    // A missing, unreadable or malformed cache.json is the empty cache, which has no time either.
    if (!cache.fetched_at) return core::fail(ToolError{std::string(kNeverSynced)});
    return std::cref(cache);
}

}  // namespace mcp
