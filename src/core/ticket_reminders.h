// The user's ticket reminders as Velmora keeps them (reminders.json in the shared directory; the
// server only reads it), and the quick reminder times of Velmora's reminder menu: in an hour, this
// afternoon, the next workday's morning, next week. The server offers the same moments to the
// agent so that the agent's words land where the menu's would.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/json/decode.h"
#include "core/shared_file.h"
#include "core/workdays.h"

namespace ticket_reminders {

struct Reminder {
    std::uint64_t issue_id = 0;
    workdays::Timestamp at;
    workdays::Timestamp set_at;
    std::string set_in;  // Velmora's own record of where the reminder was set; never interpreted
    std::string subject;
    std::string project;
    std::optional<workdays::Timestamp> notified_at;
    std::optional<workdays::Timestamp> seen_at;
    bool operator==(const Reminder&) const = default;
};

struct ReminderFile {
    std::uint32_t version = 1;
    std::vector<Reminder> reminders;
    bool operator==(const ReminderFile&) const = default;
};

// The reminders file and the habit log live side by side in one directory (the shared one).
class Store {
public:
    explicit Store(std::filesystem::path directory) : directory_(std::move(directory)) {}

    // reminders.json; version 1 without reminders when the file does not exist, an error when it
    // exists but cannot be read or is not a reminders file.
    core::Result<ReminderFile, shared::IoError> load() const;
    // Where the habit log is.
    std::filesystem::path habits() const { return directory_; }

private:
    std::filesystem::path directory_;
};

// Declaration order is the order Velmora's menu knows them by.
enum class PresetKind { Morning, MondayMorning, Hour, Afternoon, NextWeek, UsualTime };

struct Preset {
    workdays::Timestamp at;  // with the local offset in force at that moment
    PresetKind kind = PresetKind::Hour;
    bool operator==(const Preset&) const = default;
};

// The quick times offered at `now` (a local time): Hour, Afternoon, Morning or MondayMorning,
// NextWeek, each only when offered. A local time in a daylight-saving gap leaves its preset out.
std::vector<Preset> presets(const workdays::Timestamp& now);

// The user's usual time as a preset: the first of `usual` (most usual first, "%H:%M" texts) that
// no standard preset already shows, today when it is still at least 30 minutes ahead on a
// workday, else on the next workday.
std::optional<Preset> learned(const workdays::Timestamp& now, const std::vector<std::string>& usual);

}  // namespace ticket_reminders

template <>
constexpr auto json::fields<ticket_reminders::Reminder>() {
    using ticket_reminders::Reminder;
    return json::record("Reminder",
        json::required("issueId", &Reminder::issue_id),
        json::required("at", &Reminder::at),
        json::required("setAt", &Reminder::set_at),
        json::required("setIn", &Reminder::set_in),
        json::required("subject", &Reminder::subject),
        json::required("project", &Reminder::project),
        json::optional("notifiedAt", &Reminder::notified_at),
        json::optional("seenAt", &Reminder::seen_at))
        .object_only();
}

template <>
constexpr auto json::fields<ticket_reminders::ReminderFile>() {
    using ticket_reminders::ReminderFile;
    return json::record("ReminderFile",
        json::required("version", &ReminderFile::version),
        json::defaulted("reminders", &ReminderFile::reminders))
        .object_only();
}
