// Reading the reassignment ping-pong from a ticket's history. Values are compared as the server
// stores them in the history: texts, ids written in decimal.
#include "team/bounce.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace bounce {

namespace {

constexpr std::string_view kAssignee = "assigned_to_id";
constexpr std::string_view kStatus = "status_id";

bool counts(const model::Detail& detail) {
    return detail.property == "attr" && (detail.name == kAssignee || detail.name == kStatus);
}

// An optional "+", then decimal digits that fit 64 bits; nothing else.
std::optional<model::Id> user_id(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    model::Id id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// The old value of the first change of the kind, in walking order; none when there is no such
// change, an empty optional inside when that change had no old value.
std::optional<std::optional<std::string_view>> first_old(const std::vector<const model::Journal*>& entries,
                                                         std::string_view name) {
    for (const model::Journal* entry : entries) {
        for (const model::Detail& detail : entry->details) {
            if (counts(detail) && detail.name == name) return detail.old_value;
        }
    }
    return std::nullopt;
}

// The values one kind of change went through, in order, with a set beside them so that a long
// history costs time in proportion to its length. The texts view the ticket, or `start_`.
class Trail {
public:
    void start(std::string value) {
        start_ = std::move(value);
        push(start_);
    }
    // Appends the value unless it repeats the last; true when it was on the trail before.
    bool step(std::string_view value) {
        if (!values_.empty() && values_.back() == value) return false;
        const bool seen = seen_.contains(value);
        push(value);
        return seen;
    }
    const std::vector<std::string_view>& values() const { return values_; }

private:
    void push(std::string_view value) {
        values_.push_back(value);
        seen_.insert(value);
    }

    std::string start_;
    std::vector<std::string_view> values_;
    std::unordered_set<std::string_view> seen_;
};

}  // namespace

std::optional<Bounce> bounce(const model::Issue& issue, const model::Lookups& lookups) {
    if (issue.journals.empty()) return std::nullopt;
    std::vector<const model::Journal*> entries;
    entries.reserve(issue.journals.size());
    for (const model::Journal& entry : issue.journals) entries.push_back(&entry);
    std::stable_sort(entries.begin(), entries.end(), [](const model::Journal* a, const model::Journal* b) { return a->id < b->id; });

    // A trail starts where the ticket stood before its first change of that kind.
    Trail assignees;
    if (const auto old = first_old(entries, kAssignee)) {
        if (*old) assignees.start(std::string(**old));
    } else if (issue.assigned_to) {
        assignees.start(std::to_string(issue.assigned_to->id));
    }
    Trail statuses;
    const auto old_status = first_old(entries, kStatus);
    statuses.start(old_status && *old_status ? std::string(**old_status) : std::to_string(issue.status.id));

    std::uint32_t count = 0;
    for (const model::Journal* entry : entries) {
        bool returned = false;
        for (const model::Detail& detail : entry->details) {
            if (!counts(detail) || !detail.new_value) continue;
            Trail& trail = detail.name == kAssignee ? assignees : statuses;
            if (trail.step(*detail.new_value)) returned = true;
        }
        if (returned) ++count;
    }
    if (count < 2) return std::nullopt;

    Bounce out{count, {}};
    std::unordered_set<std::string_view> named;
    for (const std::string_view text : assignees.values()) {
        const auto id = user_id(text);
        if (!id) continue;
        const auto user = lookups.users.find(*id);
        if (user == lookups.users.end()) continue;
        if (named.insert(user->second).second) out.people.push_back(user->second);
    }
    return out;
}

}  // namespace bounce
