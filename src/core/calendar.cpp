// Building the working calendar from calendar.json, the built-in Polish holidays, and the one
// process-wide slot of the current calendar (guarded by a reader-writer lock; readers copy the
// pointer and let go at once).
#include "core/calendar.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <shared_mutex>

#include "core/dates.h"
#include "core/shared_file.h"

namespace calendar {

namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;

// Guards the pointer in `slot`, not the calendar behind it. That calendar is const, so a reader
// holding its own shared_ptr needs no lock while it reads.
std::shared_mutex slot_mutex;
std::shared_ptr<const Calendar> slot;  // nothing until the first calendar is set

// Rounds down where the built-in division rounds towards zero: -7 / 2 is -3, while floor_div(-7,
// 2) is -4. With a positive divisor floor_mod therefore stays at 0 or above, here 1 instead of -1,
// which keeps the Easter steps in range for negative years too.
int floor_div(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
int floor_mod(int a, int b) { return a - floor_div(a, b) * b; }

// Easter Sunday by the Gregorian computus, in integer arithmetic.
Date easter_sunday(int y) {
    // Worked through for 2024: a = 10, b = 20, c = 24, d = 5, e = 0, g = 6, h = 4, i = 6, k = 0, l
    // = 5, m = 0. That gives month 99 / 25 = 3 and day 127 mod 32 = 31, so Easter is 31 March.
    const int a = floor_mod(y, 19);
    const int b = floor_div(y, 100);
    const int c = floor_mod(y, 100);
    const int d = floor_div(b, 4);
    const int e = floor_mod(b, 4);
    const int g = floor_div(8 * b + 13, 25);
    const int h = floor_mod(19 * a + b - d - g + 15, 30);
    const int i = floor_div(c, 4);
    const int k = floor_mod(c, 4);
    const int l = floor_mod(32 + 2 * e + 2 * i - h - k, 7);
    const int m = floor_div(a + 11 * h + 19 * l, 433);
    const int easter_month = floor_div(h + l - 7 * m + 90, 25);
    const int easter_day = floor_mod(h + l - 7 * m + 33 * easter_month + 19, 32);
    return Date{year{y}, month{static_cast<unsigned>(easter_month)}, day{static_cast<unsigned>(easter_day)}};
}

// Christmas Eve became a public holiday in Poland from 2025 on.
constexpr int kFirstChristmasEveOff = 2025;

// A fixed array spares an allocation for each year visited. Only the first `count` entries are
// holidays, 11 of them before 2025 and 12 from then on, so loops must stop at `count`.
struct PolishYear {
    std::array<Date, 12> dates{};
    std::size_t count = 0;
};

// The Polish public holidays of one year, ascending. The Easter-based days always fall between
// 3 May and 15 August or between 6 January and 1 May, so the order is fixed.
PolishYear polish_year(int y) {
    const auto on = [y](unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; };
    const sys_days easter{easter_sunday(y)};
    PolishYear out;
    // Appends without a bounds check. The array has exactly as many places as a year with
    // Christmas Eve needs, so one more holiday means a larger array, and its place here must keep
    // the dates ascending.
    const auto add = [&out](Date date) { out.dates[out.count++] = date; };
    add(on(1, 1));
    add(on(1, 6));
    // Easter Monday. The sum is made in sys_days because a year_month_day has no day arithmetic,
    // and it carries over the end of a month: 31 March 2024 becomes 1 April.
    add(Date{easter + days{1}});
    add(on(5, 1));
    add(on(5, 3));
    // Corpus Christi, 60 days after Easter Sunday: 30 May in 2024, 19 June in 2025.
    add(Date{easter + days{60}});
    add(on(8, 15));
    add(on(11, 1));
    add(on(11, 11));
    if (y >= kFirstChristmasEveOff) add(on(12, 24));
    add(on(12, 25));
    add(on(12, 26));
    return out;
}

Date first_of(int y) { return Date{year{y}, month{1}, day{1}}; }
Date last_of(int y) { return Date{year{y}, month{12}, day{31}}; }

// The range may begin or end inside this year, so each date is tested against both ends; the order
// of polish_year is kept.
void visit_polish(int y, Date first, Date last, const std::function<void(Date)>& visit) {
    const PolishYear holidays = polish_year(y);
    for (std::size_t i = 0; i < holidays.count; ++i) {
        if (holidays.dates[i] >= first && holidays.dates[i] <= last) visit(holidays.dates[i]);
    }
}

// lower_bound goes straight to the first date in range, and the set's order makes the visit
// ascending. When clamping has left `first` after `last`, the loop stops at once and visits
// nothing.
void visit_set(const std::set<Date>& dates, Date first, Date last, const std::function<void(Date)>& visit) {
    for (auto it = dates.lower_bound(first); it != dates.end() && *it <= last; ++it) visit(*it);
}

// "%H:%M" at the start of the text; whatever follows the minutes is ignored.
std::optional<TimeOfDay> time_of_day(std::string_view text) {
    // Takes one or two digits off the front of `text`, so each call goes on where the last one
    // stopped. No digit at all is a failure, not a zero.
    const auto number = [&text]() -> std::optional<int> {
        std::size_t used = 0;
        int value = 0;
        while (used < 2 && used < text.size() && text[used] >= '0' && text[used] <= '9') {
            value = value * 10 + (text[used] - '0');
            ++used;
        }
        if (used == 0) return std::nullopt;
        text.remove_prefix(used);
        return value;
    };
    const auto hour = number();
    // A third digit ends up here as well: "123:00" reads as 12, the next character is "3" and not
    // ":", and the text is refused.
    if (!hour || text.empty() || text.front() != ':') return std::nullopt;
    text.remove_prefix(1);
    const auto minute = number();
    // "8:5" is accepted as 08:05, and "08:30:15" as 08:30. "24:00" is refused.
    if (!minute || *hour > 23 || *minute > 59) return std::nullopt;
    return TimeOfDay{*hour, *minute};
}

}  // namespace

bool Calendar::is_holiday(Date date) const {
    struct Check {
        Date date;
        bool operator()(const holidays::Polish&) const { return polish_holiday(date); }
        bool operator()(const holidays::None&) const { return false; }
        bool operator()(const holidays::Days& days) const { return days.dates.contains(date); }
        bool operator()(const holidays::Country& country) const {
            // A covered year is answered by the fetched dates alone, even when they leave out a
            // day that the built-in rules have. The built-in rules serve only the years not
            // covered, and only for Poland.
            if (country.years.contains(static_cast<int>(date.year()))) return country.dates.contains(date);
            return country.code == "PL" && polish_holiday(date);
        }
    };
    return std::visit(Check{date}, holidays);
}

// Answers for a single date what polish_year lists for a whole year. The two hold the same rules
// separately, so a change to one must be made in the other, or is_holiday and for_each_holiday
// will disagree.
bool polish_holiday(Date date) {
    const unsigned m = static_cast<unsigned>(date.month());
    const unsigned d = static_cast<unsigned>(date.day());
    const int y = static_cast<int>(date.year());
    switch (m) {
        case 1: return d == 1 || d == 6;
        // May does not return false here as the other fixed months do, because the day 60 days
        // after Easter can fall in May.
        case 5:
            if (d == 1 || d == 3) return true;
            break;
        case 8: return d == 15;
        case 11: return d == 1 || d == 11;
        case 12: return d == 25 || d == 26 || (d == 24 && y >= kFirstChristmasEveOff);
        default: break;
    }
    // Easter Sunday lies between 22 March and 25 April, so the two movable days lie between 23
    // March and 24 June. Other months need no Easter computation.
    if (m < 3 || m > 6) return false;
    const sys_days easter{easter_sunday(y)};
    const sys_days today{date};
    return today == easter + days{1} || today == easter + days{60};
}

std::optional<std::string> public_country(const CalendarFile& file) {
    if (file.holidays == "pl") return std::string("PL");
    // May itself be empty, when the file chooses "country" but names none; choice_holidays then
    // gives no holidays.
    if (file.holidays == "country") return file.country;
    return std::nullopt;
}

std::set<Date> public_holidays(const PublicFile& file, const std::optional<std::string>& region) {
    std::set<Date> dates;
    for (const auto& [year_key, year_days] : file.years) {
        for (const PublicDay& holiday : year_days) {
            // Without a region only the days that name no counties count. A date listed several
            // times for different counties ends up in the set once.
            const bool counts = !holiday.counties ||
                                (region && std::find(holiday.counties->begin(), holiday.counties->end(), *region) !=
                                               holiday.counties->end());
            if (counts) dates.insert(holiday.date);
        }
    }
    return dates;
}

Holidays choice_holidays(const CalendarFile& file) {
    if (!file.holidays) return holidays::None{};
    if (*file.holidays == "days") return holidays::Days{{file.days.begin(), file.days.end()}};
    // An unknown choice text gives no country here and so ends as no holidays, not as the Polish
    // default of a new Calendar.
    const auto code = public_country(file);
    if (!code) return holidays::None{};
    // `years` starts empty, which means nothing is covered yet. If no fetched record fits, "PL"
    // runs wholly on the built-in rules and any other country has no holidays.
    holidays::Country country{.code = *code, .region = file.region, .dates = {}, .years = {}};
    // The fetched record may still belong to a country chosen earlier, so it is used only when its
    // code matches.
    if (file.public_holidays && file.public_holidays->country == country.code) {
        // Each fetched year is marked as covered, even one in which no day counts for the region;
        // such a year has no holidays instead of falling back to the built-in rules.
        for (const auto& entry : file.public_holidays->years) country.years.insert(entry.first);
        country.dates = public_holidays(*file.public_holidays, country.region);
    }
    return country;
}

Calendar from_file(const CalendarFile& file) {
    Calendar calendar;
    // A non-empty "vx" list replaces the user's choice and is not merged with it. An empty list
    // counts as absent.
    if (file.vx && !file.vx->days.empty()) {
        calendar.holidays = holidays::Days{{file.vx->days.begin(), file.vx->days.end()}};
    } else {
        calendar.holidays = choice_holidays(file);
    }
    // Zero, negative and NaN hours all fail this test and leave `hours` unset, so day_hours
    // answers 8.0.
    if (file.working_time && file.working_time->hours && *file.working_time->hours > 0.0) {
        calendar.hours = *file.working_time->hours;
    }
    if (file.working_time && file.working_time->from) {
        std::string_view from = *file.working_time->from;
        // Drops the date part: "2024-03-05T08:30:00" leaves "08:30:00", which reads as 08:30. A
        // text that gives no time leaves `start` empty without rejecting the file.
        if (const std::size_t t = from.find('T'); t != std::string_view::npos) from.remove_prefix(t + 1);
        calendar.start = time_of_day(from);
    }
    return calendar;
}

std::optional<Calendar> load_saved(const std::filesystem::path& shared_dir) {
    // One read decides: a file that is missing, vanishes after a look at its metadata, is no
    // regular file or does not read all leave the current calendar, never an empty one.
    const auto bytes = shared::read_file(shared::data_file(shared_dir, kStem));
    if (!bytes) return std::nullopt;
    const auto file = json::read<CalendarFile>(*bytes);
    if (!file) return std::nullopt;
    return from_file(*file);
}

Calendar load(const std::filesystem::path& shared_dir) {
    auto file = shared::load_or_default<CalendarFile>(shared_dir, kStem);
    return from_file(file ? *file : CalendarFile{});
}

void set(Calendar calendar) {
    // Built before the lock is taken, so that readers wait only for a pointer swap and not for an
    // allocation.
    auto fresh = std::make_shared<const Calendar>(std::move(calendar));
    {
        const std::unique_lock lock(slot_mutex);
        slot.swap(fresh);
    }
    // `fresh` now holds the previous calendar and lets go of it here, outside the lock.
}

std::shared_ptr<const Calendar> current() {
    {
        const std::shared_lock lock(slot_mutex);
        // The copy is made under the lock and shares ownership, so a set() right after cannot free
        // the calendar while the caller uses it.
        if (slot) return slot;
    }
    // Callers never get null. Until the first set() each call makes a new default calendar, so
    // compare contents and not pointers.
    return std::make_shared<const Calendar>();
}

void for_each_holiday(const Calendar& calendar, Date first, Date last, const std::function<void(Date)>& visit) {
    if (first > last) return;
    const int first_year = static_cast<int>(first.year());
    const int last_year = static_cast<int>(last.year());
    struct Walk {
        Date first, last;
        int first_year, last_year;
        const std::function<void(Date)>& visit;
        void operator()(const holidays::Polish&) const {
            for (int y = first_year; y <= last_year; ++y) visit_polish(y, first, last, visit);
        }
        void operator()(const holidays::None&) const {}
        void operator()(const holidays::Days& days) const { visit_set(days.dates, first, last, visit); }
        void operator()(const holidays::Country& country) const {
            if (country.code != "PL") {
                // Only the covered years can hold a holiday.
                for (auto it = country.years.lower_bound(first_year); it != country.years.end() && *it <= last_year; ++it) {
                    // Clamping to the covered year keeps this in step with is_holiday: a date in
                    // the set whose own year is not covered is not visited.
                    visit_set(country.dates, std::max(first, first_of(*it)), std::min(last, last_of(*it)), visit);
                }
                return;
            }
            // Poland may mix fetched and built-in years, so the source is chosen year by year,
            // which also keeps the visits ascending. For 20 December 2024 to 10 January 2025, the
            // first year is cut to 20–31 December and the second to 1–10 January.
            for (int y = first_year; y <= last_year; ++y) {
                if (country.years.contains(y)) {
                    visit_set(country.dates, std::max(first, first_of(y)), std::min(last, last_of(y)), visit);
                } else {
                    visit_polish(y, first, last, visit);
                }
            }
        }
    };
    std::visit(Walk{first, last, first_year, last_year, visit}, calendar.holidays);
}

std::vector<Date> holidays_between(const Calendar& calendar, Date first, Date last) {
    std::vector<Date> dates;
    for_each_holiday(calendar, first, last, [&dates](Date date) { dates.push_back(date); });
    return dates;
}

std::vector<std::string> off_days(Date date) {
    // One snapshot serves the whole walk, so a set() on another thread cannot mix two calendars in
    // the list.
    const auto calendar = current();
    const sys_days middle{date};
    std::vector<std::string> texts;
    for_each_holiday(*calendar, Date{middle - days{400}}, Date{middle + days{400}},
                     [&texts](Date holiday) { texts.push_back(dates::format(holiday)); });
    return texts;
}

double day_hours() { return current()->hours.value_or(8.0); }

}  // namespace calendar
