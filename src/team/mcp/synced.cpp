// Server::synced: the call's cache completed with what only the shared directory knows, as a
// copy of the call's own that the tool may fill further. A cache that Velmora never synced (or
// that cannot be read) ends the call.
#include <string_view>

#include "core/instance.h"
#include "core/logins.h"
#include "team/mcp/call.h"
#include "team/mcp/server.h"

namespace mcp {

namespace {

constexpr std::string_view kNeverSynced = "Velmora has not synced yet. Open Velmora once and try again.";

}  // namespace

core::Result<model::Cache, ToolError> Server::synced(Call& call) const {
    const model::Cache& read = call.cache();
    if (!read.fetched_at) return core::fail(ToolError{std::string(kNeverSynced)});
    model::Cache cache = read.clone();
    cache.lookups.logins = logins::everyone(shared_dir);
    cache.lookups.resolved_override = instance::resolved_override(shared_dir);
    return cache;
}

}  // namespace mcp
