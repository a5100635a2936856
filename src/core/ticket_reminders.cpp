// The reminders file reader and the quick reminder times. Every moment is made from a local date
// and time of day in the machine's zone; one that the clock skips (a daylight-saving gap) is not
// offered rather than moved, so the agent is never told a time the menu would not show.
#include "core/ticket_reminders.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/local_zone.h"
#include "core/reminders.h"

namespace ticket_reminders {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

constexpr seconds kHour = 3600s;
constexpr seconds kAfternoon = 15h;
constexpr seconds kLastAfternoonOffer = 50399s;  // 13:59:59
constexpr seconds kMorning = 9h;
constexpr seconds kStillAhead = 1800s;

// "9:00", "15:00": the hour without a leading zero, as the menu writes it.
std::string menu_text(const Preset& preset) {
    const seconds clock = local_zone::time_of_day(preset.at);
    return fmt::format("{}:{:02}", clock.count() / 3600, clock.count() / 60 % 60);
}

// "%H:%M": one or two digits of hour (0-23), a colon, one or two digits of minute (0-59).
std::optional<seconds> time_of_day(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view digits, int largest) -> std::optional<int> {
        if (digits.empty() || digits.size() > 2) return std::nullopt;
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value > largest) return std::nullopt;
        return value;
    };
    const auto hour = number(text.substr(0, colon), 23);
    const auto minute = number(text.substr(colon + 1), 59);
    if (!hour || !minute) return std::nullopt;
    return std::chrono::hours{*hour} + std::chrono::minutes{*minute};
}

std::optional<Preset> at(workdays::Date date, seconds clock, PresetKind kind) {
    const auto moment = local_zone::make(date, clock);
    if (!moment) return std::nullopt;
    return Preset{*moment, kind};
}

// One hour on, in the offset in force then, cut down to the minute of that local clock.
Preset in_an_hour(const workdays::Timestamp& now) {
    const workdays::Timestamp later = local_zone::at(now.instant + kHour);
    const auto local = local_zone::local(later);
    const auto cut = std::chrono::floor<std::chrono::minutes>(local) - local;
    return Preset{{later.instant + cut, later.offset}, PresetKind::Hour};
}

}  // namespace

core::Result<ReminderFile, shared::IoError> Store::load() const {
    return shared::load<ReminderFile>(directory_, "reminders");
}

std::vector<Preset> presets(const workdays::Timestamp& now) {
    std::vector<Preset> out;
    const workdays::Date today = local_zone::date(now);
    out.push_back(in_an_hour(now));
    if (local_zone::time_of_day(now) <= kLastAfternoonOffer) {
        if (auto afternoon = at(today, kAfternoon, PresetKind::Afternoon)) out.push_back(*afternoon);
    }
    const workdays::Date next = reminders::next_workday(today);
    const bool monday = std::chrono::weekday{std::chrono::sys_days{next}} == std::chrono::Monday;
    if (auto morning = at(next, kMorning, monday ? PresetKind::MondayMorning : PresetKind::Morning)) {
        out.push_back(*morning);
    }
    const std::chrono::weekday weekday{std::chrono::sys_days{today}};
    if (reminders::is_workday(today) && weekday != std::chrono::Friday) {
        const workdays::Date monday_after{std::chrono::sys_days{today} + std::chrono::days{7 - weekday.iso_encoding() + 1}};
        if (auto next_week = at(monday_after, kMorning, PresetKind::NextWeek)) out.push_back(*next_week);
    }
    return out;
}

std::optional<Preset> learned(const workdays::Timestamp& now, const std::vector<std::string>& usual) {
    std::vector<std::string> offered;
    for (const Preset& preset : presets(now)) {
        if (preset.kind != PresetKind::Hour) offered.push_back(menu_text(preset));
    }
    const auto fresh = std::find_if(usual.begin(), usual.end(), [&](const std::string& text) {
        return std::find(offered.begin(), offered.end(), text) == offered.end();
    });
    if (fresh == usual.end()) return std::nullopt;
    const auto clock = time_of_day(*fresh);
    if (!clock) return std::nullopt;
    const workdays::Date today = local_zone::date(now);
    if (reminders::is_workday(today)) {
        const auto today_at = local_zone::make(today, *clock);
        if (today_at && today_at->instant >= now.instant + kStillAhead) return Preset{*today_at, PresetKind::UsualTime};
    }
    return at(reminders::next_workday(today), *clock, PresetKind::UsualTime);
}

}  // namespace ticket_reminders
