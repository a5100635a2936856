// Server::stuck_cache: the three side files of the team board read into the call's own cache.
#include "team/absence.h"
#include "team/mcp/server.h"
#include "team/not_delayed.h"
#include "team/standing.h"

namespace mcp {

model::Cache Server::stuck_cache(model::Cache cache) const {
    cache.standing_overrides = standing::overrides(shared_dir);
    cache.absences = absence::load(data_dir);
    cache.not_delayed = not_delayed::load(data_dir);
    return cache;
}

}  // namespace mcp
