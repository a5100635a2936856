// Who wrote what in one cache: for each person, the tickets they authored and the journal entries
// they wrote, found by one walk over the cache. A question about one person then reads that
// person's entries and no one else's, instead of every journal of every ticket. Views the cache,
// which must outlive it; depends on nothing else, so it may be kept as long as the cache is.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/model/cache.h"

namespace writings {

struct Entry {
    const model::Issue* ticket = nullptr;
    const model::Journal* journal = nullptr;  // null: the person authored the ticket
};

// Each person's entries in the order of "issues" (ascending ticket id); within a ticket, the
// authorship first, then the journal entries in file order.
using ByPerson = std::unordered_map<std::uint64_t, std::vector<Entry>>;

ByPerson by_person(const model::Cache& cache);

}  // namespace writings
