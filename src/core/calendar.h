// The working calendar: which dates are days off and how long a working day is. One calendar is
// current for the whole process; it starts as the built-in default (Polish public holidays, 8
// hours) and is replaced from calendar.json at every tool call for which that file can be read.
// A calendar is never changed in place, only replaced whole, so a snapshot taken with `current`
// keeps describing the calendar it was taken from.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/calendar_file.h"

namespace calendar {

namespace holidays {

// The built-in Polish public holidays (`polish_holiday`).
struct Polish {
    bool operator==(const Polish&) const = default;
};

// No date is a holiday.
struct None {
    bool operator==(const None&) const = default;
};

// Exactly these dates are holidays.
struct Days {
    std::set<Date> dates;
    bool operator==(const Days&) const = default;
};

// The public holidays of one country as fetched: within a year of `years` exactly the dates of
// that year in `dates`; outside them the built-in Polish rules when `code` is "PL", else nothing.
struct Country {
    std::string code;
    std::optional<std::string> region;
    std::set<Date> dates;
    std::set<std::int32_t> years;
    bool operator==(const Country&) const = default;
};

}  // namespace holidays

using Holidays = std::variant<holidays::Polish, holidays::None, holidays::Days, holidays::Country>;

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    bool operator==(const TimeOfDay&) const = default;
};

struct Calendar {
    std::optional<double> hours;  // present only when greater than 0
    Holidays holidays = holidays::Polish{};
    std::optional<TimeOfDay> start;

    // Whether the date is a day off of this calendar; weekends are not its business.
    bool is_holiday(Date date) const;

    bool operator==(const Calendar&) const = default;
};

// The calendar of calendar.json when that file exists and reads; nothing when it is missing or
// cannot be read, so that a broken or half-written file leaves the current calendar in place.
std::optional<Calendar> load_saved(const std::filesystem::path& shared_dir);

// The calendar of calendar.json; a missing or unusable file reads as the empty record, which
// names no holidays. Never fails.
Calendar load(const std::filesystem::path& shared_dir);

// The calendar that a file record describes.
Calendar from_file(const CalendarFile& file);

// The holidays the file's "holidays" choice selects (the "vx" days aside).
Holidays choice_holidays(const CalendarFile& file);
// The country whose public holidays the choice uses: "PL" for "pl", the "country" text for
// "country", nothing otherwise.
std::optional<std::string> public_country(const CalendarFile& file);
// The dates of a "public" record that count in the region: national days always, regional days
// only when the region is one of their counties.
std::set<Date> public_holidays(const PublicFile& file, const std::optional<std::string>& region);

// Makes the calendar the current one.
void set(Calendar calendar);
// The current calendar; the default one (not stored) while none was set.
std::shared_ptr<const Calendar> current();

// The built-in Polish public holidays, Easter-based ones included.
bool polish_holiday(Date date);

// Calls `visit` with every holiday of the calendar from `first` to `last`, both included,
// ascending. Its cost follows the holidays and years in range, not the days.
void for_each_holiday(const Calendar& calendar, Date first, Date last, const std::function<void(Date)>& visit);
std::vector<Date> holidays_between(const Calendar& calendar, Date first, Date last);

// The holidays of the current calendar within 400 days either side of the date, "YYYY-MM-DD",
// ascending.
std::vector<std::string> off_days(Date date);

// The current calendar's working day in hours, 8.0 when it gives none.
double day_hours();

}  // namespace calendar
