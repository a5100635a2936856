// What the process remembers of the numbers it has seen given and shown, behind one shared handle.
#include "team/mask/given.h"

#include <algorithm>
#include <limits>

namespace mask {

void Given::note(const std::map<Id, std::uint64_t>& ids) const {
    for (const auto& [id, number] : ids) state_->owners.try_emplace(number, id);
}

std::optional<Id> Given::owner(std::uint64_t number) const {
    const auto found = state_->owners.find(number);
    if (found == state_->owners.end()) return std::nullopt;
    return found->second;
}

std::uint64_t Given::highest() const { return state_->owners.empty() ? 0 : state_->owners.rbegin()->first; }

void Given::showed(const std::map<std::uint64_t, Id>& numbers) const {
    for (const auto& [number, id] : numbers) {
        const auto [at, added] = state_->shown.try_emplace(number, id);
        if (!added && at->second != id) state_->shown_twice.insert(number);
    }
}

bool Given::shown(std::uint64_t number) const { return state_->shown.contains(number); }

std::optional<Id> Given::shown_as(std::uint64_t number) const {
    const auto found = state_->shown.find(number);
    if (found == state_->shown.end() || state_->shown_twice.contains(number)) return std::nullopt;
    return found->second;
}

void Given::marked(std::uint64_t mark) const {
    if (mark < highest()) doubt();
    // No number is ever handed out at the largest value, so a mark there is damage, not a number
    // anybody was given. Kept, it would refuse every new number in this process even after the
    // user deleted the mark.
    if (mark == std::numeric_limits<std::uint64_t>::max()) return;
    state_->mark = std::max(state_->mark, mark);
}

}  // namespace mask
