// The user's habit log as Velmora appends it (habits.json in the shared directory; the server
// only reads it): what the user did with which ticket and when. One entry the server does not
// understand must never cost the others, so entries are kept raw and read one by one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/decode.h"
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

struct Log {
    std::vector<Entry> entries;

    // habits.json of the directory: empty when missing; an error when unreadable or not a log.
    static core::Result<Log, shared::IoError> load(const std::filesystem::path& directory);
};

// The times of day chosen for reminders at least `minimum` times, most often first; equal counts
// in ascending byte order.
std::vector<std::string> usual_times(const std::vector<Entry>& entries, std::size_t minimum);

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
