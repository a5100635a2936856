// Each cached ticket's newest activity (moved::newest_activities), computed once per loaded cache
// and served again while the call's cache is that very value: the kept cache, shared and const.
// It depends on the cache's tickets alone (no clock, zone, calendar or other file), so no answer
// can differ from a fresh read's; a cache read anew, or dropped, is never matched, and the memo
// follows the next one.
#pragma once

#include <memory>

#include "core/model/cache.h"
#include "team/moved/events.h"

namespace mcp {

class KeptActivity {
public:
    // The activity of this cache, held as long as the caller holds the cache.
    std::shared_ptr<const moved::Activity> of(const std::shared_ptr<const model::Cache>& cache);

private:
    std::weak_ptr<const model::Cache> cache_;
    std::shared_ptr<const moved::Activity> activity_;
};

}  // namespace mcp
