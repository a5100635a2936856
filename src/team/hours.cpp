// The arithmetic of the user's hours on a day and of the first day with room. Reads nothing.
#include "team/hours.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "core/calendar.h"
#include "core/dates.h"
#include "core/local_zone.h"
#include "core/reminders.h"

namespace hours {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Goes through sys_days so that the end of a month or year carries over: 31 January gives 1
// February.
workdays::Date next_date(workdays::Date date) { return workdays::Date(sys_days(date) + days(1)); }

// To hundredths, halves away from zero.
double hundredths(double value) { return std::round(value * 100) / 100; }

bool same_day(const proposals::LocalDate& stored, workdays::Date day) {
    return stored.year == int(day.year()) && stored.month == unsigned(day.month()) && stored.day == unsigned(day.day());
}

// How far the agent may trust the logged hours; none when they come from a week saved today.
std::optional<std::string> note(const std::optional<timesheet::MyWeek>& week, bool assumed, bool known,
                                workdays::Date day, workdays::Date today) {
    const std::string day_text = dates::format(day);
    if (!week) return "Velmora has not saved this week's hours yet; open My time in Velmora to load them.";
    // Tested before `known`, because day_hours fills an assumed day with 0 and so it counts as
    // known too; later, this warning would be lost.
    if (assumed) return fmt::format("Assumes nothing is logged yet on {}.", day_text);
    if (!known) {
        return fmt::format("Velmora keeps hours only for the week of {}; ask the user what is logged on {}.",
                           week->monday, day_text);
    }
    // The saved instant is turned into a local date before it is compared with today. A timestamp
    // that does not parse falls through to the "Hours as of" note.
    const auto updated = workdays::parse(week->updated_at);
    if (updated && sys_days(local_zone::date(local_zone::at(updated->instant))) >= sys_days(today)) return std::nullopt;
    return fmt::format("Hours as of {}; open My time in Velmora to refresh.", week->updated_at);
}

}  // namespace

json::Value to_json(const DayHours& day) {
    auto optional_number = [](const std::optional<double>& value) { return value ? json::Value(*value) : json::Value(); };
    auto optional_text = [](const std::optional<std::string>& value) { return value ? json::Value(*value) : json::Value(); };
    json::Value object = json::Value::object();
    object.push("day", dates::format(day.day));
    object.push("workday", day.workday);
    object.push("logged", optional_number(day.logged));
    object.push("usualDay", day.usual_day);
    object.push("proposed", day.proposed);
    object.push("left", optional_number(day.left));
    object.push("updatedAt", optional_text(day.updated_at));
    object.push("note", optional_text(day.note));
    return object;
}

// Steps day by day and counts only workdays. With Monday to Friday all workdays, a Friday gives
// the next Friday: the weekend is passed over, then Monday to Friday count 1 to 5.
workdays::Date last_ahead(workdays::Date day) {
    int counted = 0;
    while (counted < kLogWorkdaysAhead) {
        day = next_date(day);
        if (reminders::is_workday(day)) ++counted;
    }
    return day;
}

DayHours day_hours(const std::optional<timesheet::MyWeek>& week, std::span<const proposals::Proposal> pending,
                   workdays::Date day, workdays::Date today, std::optional<std::uint64_t> left_out) {
    DayHours hours;
    hours.day = day;
    hours.workday = reminders::is_workday(day);
    bool assumed = false;
    if (week) {
        // Saved days are matched as text, so they have to be written the way dates::format writes
        // them.
        const std::string day_text = dates::format(day);
        for (const timesheet::LoggedDay& entry : week->days) {
            if (entry.day == day_text) {
                hours.logged = entry.logged;
                break;
            }
        }
        // Only a day after today may be taken as empty. Today or a past day without an entry stays
        // unknown, and without a saved week so does every day.
        if (!hours.logged && sys_days(day) > sys_days(today)) {
            hours.logged = 0.0;
            assumed = true;
        }
        hours.updated_at = week->updated_at;
    }
    hours.usual_day = week && week->usual_day ? *week->usual_day : calendar::day_hours();

    double proposed = 0;
    for (const proposals::Proposal& proposal : pending) {
        const auto* log_time = std::get_if<proposals::Action::LogTime>(&proposal.action.value);
        if (log_time == nullptr || !same_day(log_time->spent_on, day)) continue;
        // A proposal being moved must not use up room with its own hours.
        if (left_out && proposal.id == *left_out) continue;
        proposed += log_time->hours;
    }
    // Rounding drops the binary residue of the sum, so 0.1 + 0.2 compares as 0.3.
    hours.proposed = hundredths(proposed);

    if (hours.logged) {
        // A usual day of 8 with 5.5 logged and 1.25 proposed leaves 1.25; 8 logged and 1 proposed
        // leaves 0, not -1. A day off has no room whatever is logged.
        hours.left = hours.workday ? hundredths(std::max(0.0, hours.usual_day - *hours.logged - hours.proposed)) : 0.0;
    }
    hours.note = note(week, assumed, hours.logged.has_value(), day, today);
    return hours;
}

FreeDay next_free(const std::optional<timesheet::MyWeek>& week, std::span<const proposals::Proposal> pending,
                  workdays::Date from, std::optional<std::uint64_t> left_out, double asked) {
    const workdays::Date last = last_ahead(from);
    std::string checked;
    for (workdays::Date day = from; sys_days(day) <= sys_days(last); day = next_date(day)) {
        if (!reminders::is_workday(day)) continue;
        // `from` also stands in for today, so with a saved week later days lacking an entry count
        // as empty, while `from` itself stays unknown.
        const DayHours room = day_hours(week, pending, day, from, left_out);
        // Unknown room never fits, and an exact fit does: 2 hours asked go into 2 left.
        if (room.left && asked <= *room.left) return FreeDay{day, {}};
        if (!checked.empty()) checked += ", ";
        checked += room.left ? fmt::format("{} {} h", dates::format(day), *room.left)
                             : fmt::format("{} unknown", dates::format(day));
    }
    return FreeDay{std::nullopt,
                   fmt::format("No workday in the next {} has room for {} h; days checked: {}", kLogWorkdaysAhead, asked, checked)};
}

}  // namespace hours
