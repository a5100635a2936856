// Serving, keeping and dropping the one kept cache, and giving its memory back.
#include "team/mcp/kept_cache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __APPLE__
#include <malloc/malloc.h>
#endif

#include "core/json/spare.h"
#include "team/mcp/derived.h"
#include "team/mcp/kept_file.h"

namespace mcp {

namespace {

// True when a read may serve later calls: a whole regular file, settled when the read began.
bool keepable(const CacheRead& read) { return read.stamp && settled(*read.stamp, read.began); }

}  // namespace

CacheRead KeptCache::serve(const std::filesystem::path& path, const SharedLookups& shared) {
    std::shared_ptr<const calendar::Calendar> calendar = calendar::current();
    if (kept_) {
        if (*calendar == *calendar_ && unchanged(path, *kept_->stamp)) {
            // Someone signed in, or the resolved status was set: rare, so a copy, kept from now on.
            if (!shared.in(kept_->cache->lookups)) {
                auto completed = std::make_shared<model::Cache>(kept_->cache->clone());
                shared.into(completed->lookups);
                kept_->cache = std::move(completed);
                // What was derived came from the other lookups.
                kept_->derived = std::make_shared<Derived>(kept_->cache);
            }
            return *kept_;
        }
    }
    // The tables go on to the next read, which serves them only where its cache has the same
    // people; the cache itself goes before the file is read again.
    std::optional<HandedOn> previous = kept_ ? kept_->derived->hand_on() : std::nullopt;
    drop();
    CacheRead read = read_cache(path, shared);
    read.derived = std::make_shared<Derived>(read.cache);
    read.derived->take_over(std::move(previous));
    if (keepable(read)) {
        kept_ = read;
        calendar_ = std::move(calendar);
    }
    return read;
}

void KeptCache::drop() {
    kept_.reset();
    calendar_.reset();
}

void give_back_memory() {
    json::spare::give_back();
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
#ifdef __APPLE__
    ::malloc_zone_pressure_relief(nullptr, 0);
#endif
}

}  // namespace mcp
