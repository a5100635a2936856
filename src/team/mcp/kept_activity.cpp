/*
 * Matches the cache by pointer, not content; the weak reference lets an unused cache be freed
 * meanwhile.
 */
#include "team/mcp/kept_activity.h"

namespace mcp {

std::shared_ptr<const moved::Activity> KeptActivity::of(const std::shared_ptr<const model::Cache>& cache) {
    if (activity_ && cache_.lock() == cache) return activity_;
    activity_ = std::make_shared<const moved::Activity>(moved::newest_activities(*cache));
    cache_ = cache;
    return activity_;
}

}  // namespace mcp
