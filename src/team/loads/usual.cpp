/*
 * Works out what a person usually holds and compares it with what they hold now. newest_first
 * merges the recorded and backfilled days into one walk from the newest date back; usual takes one
 * person's counts from it, and seen takes everybody's in a single pass. Both hand their counts to
 * median, so they share the same limits. overloaded and room then work on plain numbers and need
 * no record.
 */
#include "team/loads/usual.h"

#include <algorithm>
#include <limits>

#include "core/norms.h"

namespace loads {

namespace {

// No entry and a count of 0 differ: 0 takes part in the median, a missing entry does not.
std::optional<std::uint32_t> count_of(const std::map<Id, std::uint32_t>& counts, Id person) {
    const auto count = counts.find(person);
    if (count == counts.end()) return std::nullopt;
    return count->second;
}

// Visits each date of both maps once, newest first, and on it each person with a count: the
// recorded count, else the backfilled one. Stops when `visit` returns false.
template <class Visit>
void newest_first(const LoadFile& load, Visit&& visit) {
    auto recorded = load.days.rbegin();
    auto rebuilt = load.backfilled.rbegin();
    while (recorded != load.days.rend() || rebuilt != load.backfilled.rend()) {
        // The end tests come first, so neither iterator is read past its map. With recorded days 5
        // and 3 and backfilled days 4 and 3, the visits are 5, 4, and then 3 with both maps.
        const bool from_record = rebuilt == load.backfilled.rend() || (recorded != load.days.rend() && recorded->first >= rebuilt->first);
        const Date date = from_record ? recorded->first : rebuilt->first;
        const std::map<Id, std::uint32_t>* written = recorded != load.days.rend() && recorded->first == date ? &recorded->second : nullptr;
        const std::map<Id, std::uint32_t>* filled = rebuilt != load.backfilled.rend() && rebuilt->first == date ? &rebuilt->second : nullptr;
        if (!visit(written, filled)) return;
        // The date came from one of the two iterators, so at least one moves on each round and the
        // loop ends.
        if (written != nullptr) ++recorded;
        if (filled != nullptr) ++rebuilt;
    }
}

}  // namespace

std::optional<std::uint32_t> median(std::vector<std::uint32_t> counts) {
    if (counts.size() < kMinDays) return std::nullopt;
    // The rank is taken by position, so the order matters: 9, 2, 4, 3, 7 becomes 2, 3, 4, 7, 9 and
    // gives 4.
    std::sort(counts.begin(), counts.end());
    return norms::nearest_rank(counts, 50);
}

std::optional<std::uint32_t> usual(const LoadFile& load, Id person) {
    std::vector<std::uint32_t> counts;
    newest_first(load, [&](const std::map<Id, std::uint32_t>* written, const std::map<Id, std::uint32_t>* filled) {
        std::optional<std::uint32_t> count = written != nullptr ? count_of(*written, person) : std::nullopt;
        if (!count && filled != nullptr) count = count_of(*filled, person);
        if (count) counts.push_back(*count);
        // A date without a count for the person adds nothing, so the walk reaches further back
        // until it has enough counts or runs out of dates.
        return counts.size() < kNewestDays;
    });
    return median(std::move(counts));
}

bool overloaded(std::uint32_t now, std::uint32_t usual) {
    const std::uint64_t held = now;
    const std::uint64_t normal = usual;
    // The two limits meet at a usual load of 6, where both ask for 9. Below that the fixed 3
    // decides (usual 4: from 7), above it the half more (usual 10: from 15, while 13 passes only
    // the first test).
    return held >= normal + 3 && 2 * held >= 3 * normal;
}

bool room(std::uint32_t handed, std::uint32_t now, std::uint32_t usual) {
    // With usual 5 and 3 held now, one pending hand-off leaves room and two do not. With 4 held
    // and usual 2 the difference is -2, so there is no room even with none pending; unsigned
    // numbers would wrap here.
    return std::int64_t{handed} < std::int64_t{usual} - std::int64_t{now};
}

bool open_now(const model::Issue& ticket, const model::Cache& cache, Id person) {
    return ticket.assigned_to && ticket.assigned_to->id == person && cache.open_status_ids.contains(ticket.status.id);
}

std::map<Id, std::uint32_t> count_open(const std::set<Id>& people, const model::Cache& cache) {
    std::map<Id, std::uint32_t> out;
    for (const Id person : people) out.emplace(person, 0);
    for (const auto& [id, ticket] : cache.issues) {
        if (!ticket.assigned_to || !cache.open_status_ids.contains(ticket.status.id)) continue;
        const auto count = out.find(ticket.assigned_to->id);
        // Assignees outside `people` are looked up and not inserted, so the result has exactly the
        // people asked for.
        if (count != out.end() && count->second < std::numeric_limits<std::uint32_t>::max()) ++count->second;
    }
    return out;
}

std::map<Id, Seen> seen(std::span<const Id> extra, const LoadFile& load, const model::Cache& cache) {
    std::set<Id> people(extra.begin(), extra.end());
    std::map<Id, std::uint64_t> recorded;
    for (const auto& [date, counts] : load.days) {
        for (const auto& [person, count] : counts) {
            people.insert(person);
            // Counts recorded dates only; somebody known from backfilled days alone can have a
            // usual load and still 0 here.
            ++recorded[person];
        }
    }
    for (const auto& [date, counts] : load.backfilled) {
        for (const auto& [person, count] : counts) people.insert(person);
    }
    // One walk over the dates serves everybody: each person's newest counts, as `usual` takes
    // them, so the work grows with the file and not with people times dates.
    std::map<Id, std::vector<std::uint32_t>> newest;
    const auto take = [&](Id person, std::uint32_t count) {
        std::vector<std::uint32_t>& counts = newest[person];
        if (counts.size() < kNewestDays) counts.push_back(count);
    };
    newest_first(load, [&](const std::map<Id, std::uint32_t>* written, const std::map<Id, std::uint32_t>* filled) {
        if (written != nullptr) {
            for (const auto& [person, count] : *written) take(person, count);
        }
        if (filled != nullptr) {
            for (const auto& [person, count] : *filled) {
                // The backfilled count steps in per person, not per date: a recorded day that
                // lacks somebody still takes that person's backfilled count.
                if (written == nullptr || !written->contains(person)) take(person, count);
            }
        }
        // People reach their limit on different dates, so the walk goes to the end and `take`
        // ignores the surplus.
        return true;
    });
    const std::map<Id, std::uint32_t> open = count_open(people, cache);
    std::map<Id, Seen> out;
    for (const Id person : people) {
        const auto days = recorded.find(person);
        auto counts = newest.find(person);
        std::optional<std::uint32_t> typical = counts == newest.end() ? std::nullopt : median(std::move(counts->second));
        // count_open started every one of `people` at 0, so at() finds each of them.
        out.emplace(person, Seen{typical, days == recorded.end() ? 0 : days->second, open.at(person)});
    }
    return out;
}

}  // namespace loads
