// The two changes the pseudonyms file goes through, kept apart from the locked edit so they can be
// tested without files.
#include "team/mask/pseudonyms.h"

#include <algorithm>
#include <limits>

namespace mask {

namespace {

// Works out which numbers are taken and gives new ones, on a Pseudonyms value in memory. Digits
// found in raw bytes yield a floor, number_all lifts the counter above it and above the stored
// numbers before numbering a list, and merge brings numbers chosen elsewhere into a content that
// may have changed since. Both settle every failure before touching the caller's content. Neither
// gives out kLast, so adding one to a new number cannot wrap to 0.
constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();

}  // namespace

std::string unsaved(std::string_view reason) { return fmt::format("Velmora could not save its pseudonyms: {}", reason); }

std::string unsaved(std::string_view file, std::string_view reason) { return unsaved(fmt::format("{}: {}", file, reason)); }

std::optional<std::uint64_t> largest_digit_run(std::string_view bytes, TooLong too_long) {
    std::optional<std::uint64_t> largest;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes[at] < '0' || bytes[at] > '9') {
            ++at;
            continue;
        }
        std::uint64_t value = 0;
        bool fits = true;
        for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
            const auto digit = static_cast<std::uint64_t>(bytes[at] - '0');
            // Bounds value before multiplying, since the product itself could wrap:
            // 1844674407370955161 can still take a 5, but not a 6.
            if (value > (kLast - digit) / 10) fits = false;
            else value = value * 10 + digit;
        }
        if (!fits) {
            // The whole run is already consumed here, so its tail is not read as a shorter number.
            if (too_long == TooLong::Skipped) continue;
            value = kLast;
        }
        if (!largest || value > *largest) largest = value;
    }
    return largest;
}

std::uint64_t floor_of(std::string_view bytes) { return largest_digit_run(bytes, TooLong::Skipped).value_or(0); }

void raise_next(Pseudonyms& content) {
    for (const auto& [id, number] : content.ids) content.next = std::max(content.next, number == kLast ? kLast : number + 1);
}

bool number_all(Pseudonyms& content, std::uint64_t floor, const std::vector<Id>& list) {
    Pseudonyms changed = content;
    raise_next(changed);
    // With 9 the highest stored number and a floor of 12, numbering starts at 13.
    changed.next = std::max(changed.next, floor == kLast ? kLast : floor + 1);
    for (const Id id : list) {
        // An id listed twice is caught here too, as its first turn put it in the copy.
        if (changed.ids.contains(id)) continue;
        const std::uint64_t number = changed.next == 0 ? 1 : changed.next;
        // The largest value is never handed out, so that "next" can always stand above a number.
        if (number == kLast) return false;
        changed.ids.emplace(id, number);
        changed.next = number + 1;
    }
    content = std::move(changed);
    return true;
}

std::uint64_t highest(const Pseudonyms& content) {
    std::uint64_t out = 0;
    for (const auto& [id, number] : content.ids) out = std::max(out, number);
    return out;
}

Merge merge(Pseudonyms& content, const std::map<Id, std::uint64_t>& fresh, std::uint64_t mark) {
    // Nothing stands above a mark at the largest value: running the call again could never help.
    if (!fresh.empty() && mark == kLast) return Merge::UsedUp;
    std::map<std::uint64_t, Id> owners;
    for (const auto& [id, number] : content.ids) owners.emplace(number, id);
    for (const auto& [id, number] : fresh) {
        const auto given = content.ids.find(id);
        if (given != content.ids.end() && given->second != number) return Merge::Conflict;
        // With a mark of 7, an id the content lacks may bring 8 but not 7.
        if (given == content.ids.end() && number <= mark) return Merge::Conflict;
        const auto owner = owners.find(number);
        if (owner != owners.end() && owner->second != id) return Merge::Conflict;
        if (number == kLast) return Merge::UsedUp;
    }
    // Writing waits for this second pass because a later entry could still have been refused.
    for (const auto& [id, number] : fresh) {
        content.ids[id] = number;
        content.next = std::max(content.next, number + 1);
    }
    return Merge::Done;
}

}  // namespace mask
