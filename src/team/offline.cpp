// Laying Velmora's queued time changes over a saved week. Nothing here writes a file: the sheet
// handed to `present` is the caller's own copy, and the handle itself never changes.
#include "team/offline.h"

#include <algorithm>
#include <limits>

#include "core/dates.h"
#include "core/shared_file.h"
#include "team/store.h"

namespace offline {

namespace {

using timesheet::Kind;
using timesheet::Timesheet;

// A queue that exists but cannot be read or parsed is reported as such, so that a week is never
// shown as complete without its unsent changes; a missing queue is simply empty.
struct ReadQueue {
    Queue queue;
    bool unreadable = false;
};

ReadQueue read_queue(const std::filesystem::path& path) {
    auto bytes = shared::read_file(path);
    if (!bytes) return {Queue{}, bytes.error().kind != shared::IoError::Kind::NotFound};
    auto queue = json::read<Queue>(*bytes);
    if (!queue) return {Queue{}, true};
    return {std::move(queue).value(), false};
}

// The negated queue number of a queued new entry; none for a number without a negative in
// signed 64 bits.
std::optional<std::int64_t> negated(Id id) {
    constexpr Id kLargest = static_cast<Id>(std::numeric_limits<std::int64_t>::max()) + 1;
    if (id > kLargest) return std::nullopt;
    if (id == kLargest) return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(id);
}

std::string activity_name(const Timesheet& sheet, Id activity) {
    for (const timesheet::Entry& entry : sheet.entries) {
        if (entry.activity_id == activity) return entry.activity_name;
    }
    return {};
}

void apply(const timesheet::Add& add, const Queued& change, Timesheet& sheet) {
    if (change.withdrawn) return;
    const auto id = negated(change.id);
    if (!id) return;
    const auto named = sheet.tickets.find(add.issue_id);
    sheet.entries.push_back(timesheet::Entry{
        .id = *id,
        .issue_id = add.issue_id,
        .project_name = named == sheet.tickets.end() ? std::string() : named->second.project,
        .activity_id = add.activity_id,
        .activity_name = activity_name(sheet, add.activity_id),
        .hours = add.hours,
        .spent_on = dates::format(add.spent_on),
        .comments = add.comments,
    });
}

void apply(const timesheet::Set& set, const Queued&, Timesheet& sheet) {
    const auto entry = std::find_if(sheet.entries.begin(), sheet.entries.end(),
                                    [&](const timesheet::Entry& e) { return e.id == set.entry_id; });
    if (entry == sheet.entries.end()) return;
    entry->hours = set.hours;
    if (set.comments) entry->comments = *set.comments;
}

void apply(const timesheet::Delete& remove, const Queued&, Timesheet& sheet) {
    std::erase_if(sheet.entries, [&](const timesheet::Entry& e) { return e.id == remove.entry_id; });
}

std::optional<Id> ticket_of(const Queued& change) {
    if (const auto* add = std::get_if<timesheet::Add>(&change.change.value)) return add->issue_id;
    return key_ticket(change.key);
}

}  // namespace

std::optional<Id> key_ticket(std::string_view key) {
    const std::size_t colon = key.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view digits = key.substr(0, colon);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    Id value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        const Id digit = static_cast<Id>(c - '0');
        if (value > (std::numeric_limits<Id>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

Offline Offline::peek(const std::filesystem::path& data_dir) {
    ReadQueue queue = read_queue(data_dir / "time-queue.json");
    auto saved = store::load<std::vector<Saved>>(data_dir / "timesheets.json");
    return Offline(std::move(saved), std::move(queue.queue), queue.unreadable, false);
}

Offline::Offline(std::vector<Saved> saved, Queue queue, bool queue_unreadable, bool queue_save_failed)
    : saved_(std::move(saved)), queue_(std::move(queue)), queue_unreadable_(queue_unreadable),
      queue_save_failed_(queue_save_failed) {}

std::optional<Saved> Offline::copy(std::chrono::year_month_day monday) const {
    const std::string text = dates::format(monday);
    for (const Saved& saved : saved_) {
        if (saved.sheet.monday == text) return saved;
    }
    return std::nullopt;
}

void Offline::record(const Queued& change, Timesheet& sheet) {
    if (dates::format(change.monday) != sheet.monday) return;
    const auto ticket = ticket_of(change);
    // A name already known is never replaced by the one the change carried when it was queued.
    if (ticket && change.ticket) sheet.tickets.try_emplace(*ticket, *change.ticket);
    std::visit([&](const auto& body) { apply(body, change, sheet); }, change.change.value);
    if (change.failed) {
        sheet.failed.push_back(timesheet::Failed{change.key, *change.failed, change.id, change.gone});
        return;
    }
    // A withdrawn new entry is waiting to be taken back, which the user sees as a deletion.
    const bool withdrawn_add = change.change.kind() == Kind::Add && change.withdrawn;
    sheet.pending.push_back(timesheet::Pending{change.key, withdrawn_add ? Kind::Delete : change.change.kind(), change.id});
}

Timesheet Offline::present(Timesheet sheet, bool offline, std::optional<std::string> as_of) const {
    for (const Queued& change : queue_.changes) record(change, sheet);
    sheet.offline = offline;
    sheet.as_of = std::move(as_of);
    sheet.queue_unreadable = queue_unreadable_;
    sheet.queue_save_failed = queue_save_failed_;
    return sheet;
}

}  // namespace offline
