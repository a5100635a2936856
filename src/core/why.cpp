// The smallest set of facts that explains a stuck row.
#include "core/why.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace why {

namespace {

// Also keeps the shifts in every_subset valid: its masks are 32 bits wide with one bit per
// candidate, and each further candidate doubles the subsets to try.
constexpr std::size_t kExhaustive = 12;  // 2^12 subsets at most

// Turns each path into a bit mask over positions in `candidates`, so a subset explains a path when
// the two masks share a bit. `candidates` must be ascending, without duplicates, and hold every
// index in the paths.
std::vector<std::size_t> every_subset(std::span<const std::vector<std::size_t>> paths,
                                      const std::vector<std::size_t>& candidates) {
    std::vector<std::uint32_t> masks;
    for (const auto& path : paths) {
        // An empty path would give mask 0, which no subset can meet.
        if (path.empty()) continue;
        std::uint32_t mask = 0;
        for (const std::size_t index : path) {
            // With candidates {3, 7, 9}, the path {7, 9} sets bits 1 and 2, mask 6.
            const auto at = std::lower_bound(candidates.begin(), candidates.end(), index) - candidates.begin();
            mask |= std::uint32_t{1} << at;
        }
        masks.push_back(mask);
    }
    const auto members = [&](std::uint32_t subset) {
        std::vector<std::size_t> out;
        for (std::size_t at = 0; at < candidates.size(); ++at) {
            if (subset & (std::uint32_t{1} << at)) out.push_back(candidates[at]);
        }
        return out;
    };
    std::optional<std::vector<std::size_t>> best;
    const std::uint32_t end = std::uint32_t{1} << candidates.size();
    for (std::uint32_t subset = 0; subset < end; ++subset) {
        // Subsets of equal size must still be compared, as masks do not count up in lexicographic
        // order: positions {1, 2} (6) come before {0, 3} (9), yet {0, 3} wins.
        if (best && static_cast<std::size_t>(std::popcount(subset)) > best->size()) continue;
        if (!std::all_of(masks.begin(), masks.end(), [&](std::uint32_t mask) { return (mask & subset) != 0; })) continue;
        std::vector<std::size_t> chosen = members(subset);
        if (!best || chosen.size() < best->size() || (chosen.size() == best->size() && chosen < *best)) best = std::move(chosen);
    }
    return best ? std::move(*best) : std::vector<std::size_t>{};
}

// Quicker than trying subsets, but the result can be larger than the true minimum.
std::vector<std::size_t> greedy(std::span<const std::vector<std::size_t>> paths, const std::vector<std::size_t>& candidates) {
    std::vector<std::size_t> chosen;
    const auto explained = [&](const std::vector<std::size_t>& path) {
        return path.empty() || std::any_of(path.begin(), path.end(), [&](std::size_t index) {
                   return std::find(chosen.begin(), chosen.end(), index) != chosen.end();
               });
    };
    // Ends because an unexplained path is never empty and its indices are all candidates, so each
    // round finds a count of at least 1 and explains another path.
    while (!std::all_of(paths.begin(), paths.end(), explained)) {
        std::size_t best = 0;
        std::size_t best_count = 0;
        for (const std::size_t candidate : candidates) {
            const auto count = static_cast<std::size_t>(std::count_if(paths.begin(), paths.end(), [&](const auto& path) {
                return !explained(path) && std::find(path.begin(), path.end(), candidate) != path.end();
            }));
            if (count > best_count) {  // candidates ascend, so a tie keeps the smaller index
                best = candidate;
                best_count = count;
            }
        }
        chosen.push_back(best);
    }
    // Indices were added in order of coverage, not of value.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

}  // namespace

std::vector<std::size_t> smallest(std::span<const std::vector<std::size_t>> paths) {
    std::vector<std::size_t> candidates;
    for (const auto& path : paths) candidates.insert(candidates.end(), path.begin(), path.end());
    // Both searches rely on this order: one for its binary search, the other for its ties.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    if (candidates.empty()) return {};
    if (candidates.size() <= kExhaustive) return every_subset(paths, candidates);
    return greedy(paths, candidates);
}

}  // namespace why
