// What a tool derives from the loaded cache alone (no clock, zone, calendar or other file), made
// once per cache and served again while the call's cache is that very value: the kept cache,
// shared and const. No answer can differ from a fresh read's; a cache read anew, or dropped, is
// never matched, and the value follows the next one.
#pragma once

#include <memory>

#include "core/model/cache.h"

namespace mcp {

template <class T>
class KeptDerived {
public:
    // The value of this cache (made by `make(cache)` when it is not held), held as long as the
    // caller holds it.
    template <class Make>
    std::shared_ptr<const T> of(const std::shared_ptr<const model::Cache>& cache, Make&& make) {
        if (value_ && cache_.lock() == cache) return value_;
        value_ = std::make_shared<const T>(make(*cache));
        cache_ = cache;
        return value_;
    }

    // Whether a value is held (for whichever cache), and letting it go.
    bool holds() const { return value_ != nullptr; }
    // Lets the value go with its cache (the idle drop), so its memory can be given back.
    void drop() {
        value_.reset();
        cache_.reset();
    }

private:
    std::weak_ptr<const model::Cache> cache_;
    std::shared_ptr<const T> value_;
};

}  // namespace mcp
