// Decoding a loaded cache, learning its norms, and the two questions tools ask of it.
#include "core/model/cache.h"

#include <utility>

#include "core/json/fast_reader.h"

namespace model {

std::optional<Cache> Cache::decode(json::Buffer& bytes, std::shared_ptr<const calendar::Calendar> calendar) {
    Cache cache;
    cache.gathered = norms::Gathering(calendar);
    bytes.pad();
    // Texts and lists not found as they stand in the file take about a fifth of its size; one
    // block of that size spares the arena growing through small ones.
    cache.arena_.expect(bytes.size() / 5);
    json::Context context;
    context.arena = &cache.arena_;
    context.kept = bytes.text();
    if (!json::read_one_pass(bytes.text(), cache, context)) {
        // The one pass took something it should not refuse, or the file is at fault: the strict
        // reader decides (its records copy every text, so they do not need the bytes).
        auto strict = json::read<Cache>(bytes.text());
        if (!strict) return std::nullopt;
        cache = std::move(*strict);
        // Its stays were gathered in the current calendar: learned again in the one given.
        if (calendar) cache.gathered = norms::Gathering(calendar);
    }
    cache.text_ = std::move(bytes);
    cache.learn_as_read(std::move(calendar));
    return cache;
}

Cache Cache::load(const std::filesystem::path& path) {
    json::Buffer bytes;
    if (!bytes.read_file(path)) return Cache{};
    std::optional<Cache> cache = decode(bytes);
    return cache ? std::move(*cache) : Cache{};
}

Cache Cache::clone() const {
    Cache copy;
    json::copy_fields(*this, copy, copy.arena_);
    copy.norms = norms;
    return copy;
}

void Cache::learn(const Cache& previous, std::shared_ptr<const calendar::Calendar> calendar) {
    // Unchanged tickets keep the norms they have; with the empty snapshot of a fresh load this
    // costs one comparison of the ticket counts.
    if (issues == previous.issues) return;
    norms = norms::compute(issues, std::move(calendar));
    norms.learn_resolved(lookups);
}

void Cache::learn_as_read(std::shared_ptr<const calendar::Calendar> calendar) {
    norms::Gathering gathering = std::exchange(gathered, {});
    // Against the empty snapshot, learning starts exactly when there are tickets.
    if (issues.empty()) return;
    // Only a cache fresh from reading holds the stays of all its tickets and no others.
    if (gathering.tickets() != issues.size()) return learn(Cache{}, std::move(calendar));
    norms = std::move(gathering).norms();
    norms.learn_resolved(lookups);
}

std::set<Id> Cache::closed_status_ids() const {
    if (lookups.closed_status_ids) return *lookups.closed_status_ids;
    std::set<Id> closed;
    for (const auto& [status, name] : lookups.statuses) {
        if (!open_status_ids.contains(status)) closed.insert(closed.end(), status);
    }
    return closed;
}

double Cache::hours_on(Id ticket) const {
    const auto found = my_hours.find(ticket);
    return found == my_hours.end() ? 0.0 : found->second;
}

}  // namespace model
