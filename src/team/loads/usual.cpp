#include "team/loads/usual.h"

#include <algorithm>
#include <limits>

#include "core/norms.h"

namespace loads {

namespace {

std::optional<std::uint32_t> count_on(const Days& days, Date date, Id person) {
    const auto day = days.find(date);
    if (day == days.end()) return std::nullopt;
    const auto count = day->second.find(person);
    if (count == day->second.end()) return std::nullopt;
    return count->second;
}

}  // namespace

std::optional<std::uint32_t> median(std::vector<std::uint32_t> counts) {
    if (counts.size() < kMinDays) return std::nullopt;
    std::sort(counts.begin(), counts.end());
    return norms::nearest_rank(counts, 50);
}

std::optional<std::uint32_t> usual(const LoadFile& load, Id person) {
    std::vector<std::uint32_t> counts;
    // Both maps walked newest first together, each date once.
    auto recorded = load.days.rbegin();
    auto rebuilt = load.backfilled.rbegin();
    while (counts.size() < kNewestDays && (recorded != load.days.rend() || rebuilt != load.backfilled.rend())) {
        Date date;
        if (rebuilt == load.backfilled.rend() || (recorded != load.days.rend() && recorded->first >= rebuilt->first)) {
            date = recorded->first;
        } else {
            date = rebuilt->first;
        }
        auto count = count_on(load.days, date, person);
        if (!count) count = count_on(load.backfilled, date, person);
        if (count) counts.push_back(*count);
        if (recorded != load.days.rend() && recorded->first == date) ++recorded;
        if (rebuilt != load.backfilled.rend() && rebuilt->first == date) ++rebuilt;
    }
    return median(std::move(counts));
}

bool overloaded(std::uint32_t now, std::uint32_t usual) {
    const std::uint64_t held = now;
    const std::uint64_t normal = usual;
    return held >= normal + 3 && 2 * held >= 3 * normal;
}

bool room(std::uint32_t handed, std::uint32_t now, std::uint32_t usual) {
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
            ++recorded[person];
        }
    }
    for (const auto& [date, counts] : load.backfilled) {
        for (const auto& [person, count] : counts) people.insert(person);
    }
    const std::map<Id, std::uint32_t> open = count_open(people, cache);
    std::map<Id, Seen> out;
    for (const Id person : people) {
        const auto days = recorded.find(person);
        out.emplace(person, Seen{usual(load, person), days == recorded.end() ? 0 : days->second, open.at(person)});
    }
    return out;
}

}  // namespace loads
