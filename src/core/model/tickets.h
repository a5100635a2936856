// The tickets of a loaded cache by id: a flat list sorted by id, searched by halving. Read much
// and built once, it costs one block instead of a tree node per ticket, and a walk over it reads
// memory in order. Its use reads like the ordered map it stands for: find, contains, at, and a
// walk in ascending id order over (id, ticket) pairs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/model/issue.h"

namespace model {

using Id = std::uint64_t;

class Tickets {
    template <class Entries>
    static auto lower_bound(Entries& entries, std::uint64_t id) {
        return std::lower_bound(entries.begin(), entries.end(), id, [](const auto& entry, std::uint64_t key) { return entry.first < key; });
    }
    template <class Entries>
    static auto find_in(Entries& entries, std::uint64_t id) {
        const auto place = lower_bound(entries, id);
        return place != entries.end() && place->first == id ? place : entries.end();
    }
    template <class Entries>
    static auto& at_in(Entries& entries, std::uint64_t id) {
        const auto place = find_in(entries, id);
        if (place == entries.end()) throw std::out_of_range("model::Tickets::at");
        return place->second;
    }

public:
    using Entry = std::pair<Id, Issue>;
    using value_type = Entry;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const_iterator find(Id id) const { return find_in(entries_, id); }
    iterator find(Id id) { return find_in(entries_, id); }
    bool contains(Id id) const { return find(id) != end(); }
    const Issue& at(Id id) const { return at_in(entries_, id); }
    Issue& at(Id id) { return at_in(entries_, id); }

    // Adds a ticket unless its id is there already (as a map's emplace does).
    std::pair<iterator, bool> emplace(Id id, const Issue& ticket) {
        const auto place = lower_bound(entries_, id);
        if (place != entries_.end() && place->first == id) return {place, false};
        return {entries_.insert(place, Entry{id, ticket}), true};
    }
    void clear() { entries_.clear(); }

    // For reading: tickets in file order, then `settle` sorts them by id, a later entry of an id
    // replacing the earlier whole.
    Issue& append(Id id) { return entries_.emplace_back(id, Issue{}).second; }
    // Room for that many tickets, so that appending does not move the records read before.
    void reserve(std::size_t count) { entries_.reserve(count); }
    void settle();

    bool operator==(const Tickets&) const = default;

private:
    std::vector<Entry> entries_;
};

inline void Tickets::settle() {
    const auto ascending = [](const Entry& a, const Entry& b) { return a.first < b.first; };
    if (std::adjacent_find(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.first >= b.first; }) ==
        entries_.end()) {
        return;  // the usual file: ids ascending, none twice
    }
    std::stable_sort(entries_.begin(), entries_.end(), ascending);
    // Of equal ids the last read stays.
    auto kept = entries_.begin();
    for (auto at = entries_.begin(); at != entries_.end(); ++at) {
        if (std::next(at) != entries_.end() && std::next(at)->first == at->first) continue;
        *kept++ = *at;
    }
    entries_.erase(kept, entries_.end());
}

}  // namespace model
