// What the process remembers of the numbers it has seen given and shown, behind one shared handle.
#include "team/mask/given.h"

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

void Given::showed(const std::set<std::uint64_t>& numbers) const { state_->shown.insert(numbers.begin(), numbers.end()); }

bool Given::shown(std::uint64_t number) const { return state_->shown.contains(number); }

}  // namespace mask
