// The user's habit log as Velmora appends it (habits.json in the shared directory; the server
// only reads it): what the user did with which ticket and when. One entry the server does not
// understand must never cost the others, so entries are kept raw and read one by one.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/json/buffer.h"
#include "core/json/decode.h"
#include "core/json/reader.h"
#include "core/model/issue.h"
#include "core/shared_file.h"
#include "core/workdays.h"

namespace habits {

enum class HabitKind { Skipped, Picked, Nudged, Snoozed, ReminderDone, ReminderAt, Opened, Hidden, Acted };

struct Entry {
    HabitKind kind = HabitKind::Opened;
    std::uint64_t issue_id = 0;
    workdays::Timestamp at;
    std::optional<std::string> extra;  // for reminderAt: the time of day the user chose
    bool operator==(const Entry&) const = default;
};

struct HabitFile {
    std::uint32_t version = 1;
    std::vector<json::Value> entries;
    json::Value others = json::Value::object();  // keys of newer versions, kept unread
    bool operator==(const HabitFile&) const = default;
};

// The entries that parse, in file order, and the raw values that do not, unchanged.
std::pair<std::vector<Entry>, std::vector<json::Value>> split(const std::vector<json::Value>& raw);

// The entries that parsed, in file order, with each ticket's entries found at once: every
// per-ticket question reads that ticket's entries, in log order, and gives what a scan of the
// whole log would.
class Log {
public:
    Log() = default;
    explicit Log(std::vector<Entry> entries);

    // habits.json of the directory: empty when missing; an error when unreadable or not a log.
    // Read in one pass, accepting and refusing exactly what HabitFile and split do.
    static core::Result<Log, shared::IoError> load(const std::filesystem::path& directory);
    // The same from the file's text, padded as json::Buffer pads it (the keeping reads the file).
    static core::Result<Log, json::ReadError> read(json::Buffer& bytes);

    const std::vector<Entry>& entries() const { return entries_; }
    // The positions in entries() of the ticket's entries, ascending.
    std::span<const std::uint32_t> of_ticket(std::uint64_t issue_id) const;

    bool operator==(const Log& other) const { return entries_ == other.entries_; }

private:
    struct Ticket {
        std::uint64_t issue_id = 0;
        std::uint32_t begin = 0, end = 0;  // into positions_
    };
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> positions_;  // grouped by ticket, log order within each
    std::vector<Ticket> tickets_;           // ascending by ticket
};

// What carry finds for one ticket.
struct Carry {
    std::uint32_t days = 0;                    // working days of the window it was skipped or picked on
    std::optional<workdays::Date> first;       // the earliest of them
    bool picked_last_workday = false;          // picked on the previous working day, after the since
                                               // instant and after its last skip
    bool operator==(const Carry&) const = default;
};

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// The entry of that kind and ticket with the latest `at` (the later in the log of two equal ones).
const Entry* last(const Log& log, HabitKind kind, std::uint64_t issue_id);

// The latest time the user wrote a journal entry on the ticket; entries whose time does not read
// are passed over. Only the user's entries are read.
std::optional<Instant> last_journal_by(const model::Issue& ticket, std::uint64_t user_id);

// The working days before the date (the date left out), newest first, at most ten.
std::vector<workdays::Date> workdays_before(workdays::Date date);

// How the ticket was carried over from earlier plans: its skips and picks after `since` (the
// user's last comment on it, when there is one) on the ten working days before today, and whether
// it was picked on the previous working day after its last skip. Dates are local dates of `now`'s
// zone (this computer's), whatever offset an entry was written with.
Carry carry(const Log& log, std::uint64_t issue_id, std::optional<Instant> since, const workdays::Timestamp& now);

// The kinds of the ticket's entries whose local date is `day`, in log order.
std::vector<HabitKind> kinds_on(const Log& log, std::uint64_t issue_id, workdays::Date day);

// The times of day chosen for reminders at least `minimum` times, most often first; equal counts
// in ascending byte order.
std::vector<std::string> usual_times(const std::vector<Entry>& entries, std::size_t minimum);

namespace detail {
// The entries as the one pass alone reads them (none where it says no), and as the strict reader
// and split read them: tests and the fuzz target hold the two to the same answers.
std::optional<std::vector<Entry>> one_pass(json::Buffer& bytes);
core::Result<std::vector<Entry>, json::ReadError> strict(std::string_view text);
}  // namespace detail

}  // namespace habits

template <>
constexpr auto json::variants<habits::HabitKind>() {
    using habits::HabitKind;
    return json::enumeration<HabitKind>("HabitKind", {{"skipped", HabitKind::Skipped},
                                                      {"picked", HabitKind::Picked},
                                                      {"nudged", HabitKind::Nudged},
                                                      {"snoozed", HabitKind::Snoozed},
                                                      {"reminderDone", HabitKind::ReminderDone},
                                                      {"reminderAt", HabitKind::ReminderAt},
                                                      {"opened", HabitKind::Opened},
                                                      {"hidden", HabitKind::Hidden},
                                                      {"acted", HabitKind::Acted}});
}

template <>
constexpr auto json::fields<habits::Entry>() {
    using habits::Entry;
    return json::record("Entry",
        json::required("kind", &Entry::kind),
        json::required("issueId", &Entry::issue_id),
        json::required("at", &Entry::at),
        // Defaulted rather than optional, so that the array form may stop after `at`.
        json::defaulted("extra", &Entry::extra).omit_default());
}

template <>
constexpr auto json::fields<habits::HabitFile>() {
    using habits::HabitFile;
    return json::record("HabitFile",
        json::required("version", &HabitFile::version),
        json::defaulted("entries", &HabitFile::entries))
        .keeping_rest(&HabitFile::others);
}
