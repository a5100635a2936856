// Loading cache.json for one tool call: read whole through the fast front end, any failure gives
// the empty cache, then the norms are learned against an empty snapshot (nothing learned is ever
// carried from one call to the next).
#include "core/model/cache.h"

#include "core/json/fast_reader.h"
#include "team/store.h"

namespace model {

Cache Cache::load(const std::filesystem::path& path, json::FastReader& reader) {
    Cache cache = store::load_fast<Cache>(path, reader);
    cache.learn(Cache{});
    return cache;
}

Cache Cache::load(const std::filesystem::path& path) {
    json::FastReader reader;
    return load(path, reader);
}

}  // namespace model
