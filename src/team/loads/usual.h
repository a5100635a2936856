// A person's load: open tickets held now, the usual number over the recorded days (the backfilled
// ones filling the gaps), and the figures of everybody the team views list. Pure: the load record
// and the cache come read.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "core/model/cache.h"
#include "team/loads/load_file.h"

namespace loads {

// Fewer counts than this give no usual load; only this many of the newest take part.
inline constexpr std::size_t kMinDays = 5;
inline constexpr std::size_t kNewestDays = 20;

struct Seen {
    std::optional<std::uint32_t> usual;
    std::uint64_t recorded = 0;  // dates of "days" with an entry for the person
    std::uint32_t now = 0;
    bool operator==(const Seen&) const = default;
};

// The nearest-rank median of the counts; none for fewer than kMinDays.
std::optional<std::uint32_t> median(std::vector<std::uint32_t> counts);

// The median of the person's counts on the newest kMinDays..kNewestDays dates that have one, a
// recorded count before a backfilled one of the same date.
std::optional<std::uint32_t> usual(const LoadFile& load, Id person);

// Clearly more than usual: now >= usual + 3 and 2 x now >= 3 x usual, in 64 bits (in 32 a count
// near 2^32 would wrap).
bool overloaded(std::uint32_t now, std::uint32_t usual);
// Room for more: the pending hand-offs are fewer than usual - now, which may be negative.
bool room(std::uint32_t handed, std::uint32_t now, std::uint32_t usual);

// Whether the ticket counts as open and held by the person.
bool open_now(const model::Issue& ticket, const model::Cache& cache, Id person);
// Each person's open tickets in the cache (0 for those holding none).
std::map<Id, std::uint32_t> count_open(const std::set<Id>& people, const model::Cache& cache);

// The figures of everyone in the recorded or backfilled days and of `extra`, by ascending id.
std::map<Id, Seen> seen(std::span<const Id> extra, const LoadFile& load, const model::Cache& cache);

}  // namespace loads
