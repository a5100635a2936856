// Loading cache.json for one tool call: read whole through the fast front end, any failure gives
// the empty cache, then the norms are learned against an empty snapshot (nothing learned is ever
// carried from one call to the next), from the stays gathered while the tickets were read.
#include "core/model/cache.h"

#include "core/json/fast_reader.h"
#include "team/store.h"

namespace model {

Cache Cache::load(const std::filesystem::path& path, json::FastReader& reader) {
    Cache cache = store::load_fast<Cache>(path, reader);
    cache.learn_as_read();
    return cache;
}

Cache Cache::load(const std::filesystem::path& path) {
    Cache cache;
    {
        // The text is given back before the norms are learned, so the two never add up.
        json::FastReader reader;
        cache = store::load_fast<Cache>(path, reader);
    }
    cache.learn_as_read();
    return cache;
}

}  // namespace model
