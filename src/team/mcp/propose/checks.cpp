// The shared checks of the proposal tools' hours, days and reminder times.
#include "team/mcp/propose/checks.h"

#include <chrono>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/local_zone.h"
#include "core/reminders.h"
#include "core/utf8.h"
#include "team/hours.h"

namespace mcp {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Counting goes through sys_days, so month and year ends roll over and a negative count steps
// back: 2024-03-01 plus -1 is 2024-02-29.
workdays::Date plus(workdays::Date date, int count) { return workdays::Date(sys_days(date) + days(count)); }

// Date and time of day come from the same timestamp, so they can't fall on different sides of
// midnight. 34265 seconds into the day become 9, 31 and 5.
proposals::LocalDateTime local_moment(const workdays::Timestamp& moment) {
    const workdays::Date date = local_zone::date(moment);
    const auto seconds = local_zone::time_of_day(moment).count();
    return {.date = local_date(date),
            .hour = static_cast<unsigned>(seconds / 3600),
            .minute = static_cast<unsigned>(seconds / 60 % 60),
            .second = static_cast<unsigned>(seconds % 60)};
}

// Tuples compare from the first member on, so the parts must stay in this order, largest unit
// first.
auto ordered(const proposals::LocalDateTime& moment) {
    return std::tuple(moment.date.year, moment.date.month, moment.date.day, moment.hour, moment.minute, moment.second,
                      moment.nanosecond);
}

// Exactly "YYYY-MM-DDTHH:MM" naming a date that exists and a time of day.
std::optional<proposals::LocalDateTime> read_minutes(std::string_view text) {
    // The length is tested first, which keeps every fixed position read below inside the text.
    // Seconds or a zone suffix make it longer than 16 and are refused.
    if (text.size() != 16 || text[10] != 'T' || text[13] != ':') return std::nullopt;
    const auto date = dates::parse(text.substr(0, 10));
    const int hour = dates::digits(text, 11, 2);
    const int minute = dates::digits(text, 14, 2);
    // 23:59 is the last time taken; 24:00 is refused rather than read as the next day's midnight.
    if (!date || hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
    return proposals::LocalDateTime{
        .date = local_date(*date),
        .hour = static_cast<unsigned>(hour),
        .minute = static_cast<unsigned>(minute)};
}

}  // namespace

proposals::LocalDate local_date(workdays::Date date) {
    return {static_cast<std::int32_t>(int(date.year())), unsigned(date.month()), unsigned(date.day())};
}

core::Result<double> hours(double hours, double max) {
    // Asked as what passes, not what fails, so NaN, for which both comparisons are false, is
    // refused too. With a max of 24, 24 passes and 0 does not.
    if (hours > 0 && hours <= max) return hours;
    return core::fail(fmt::format("hours must be more than 0 and at most {}", max));
}

core::Result<workdays::Date> spent_on(const std::optional<std::string>& text, workdays::Date today) {
    // Only an absent text means today; a blank one goes on to the parse.
    if (!text) return today;
    const auto day = dates::parse(utf8::trimmed(*text));
    if (!day) return core::fail(fmt::format("spentOn must be a date like {} or {}", dates::format(today), kNextFree));
    const workdays::Date oldest = plus(today, -kLogDaysBack);
    const workdays::Date last = hours::last_ahead(today);
    // Today counts as past here, so work can be logged today or on an earlier day even when that
    // day is no workday. Only a coming day has to be one.
    const bool past = sys_days(*day) <= sys_days(today);
    if (past || (reminders::is_workday(*day) && sys_days(*day) <= sys_days(last))) {
        // The bound is inclusive: with 2024-03-01 as today the oldest day is 2024-01-05, and that
        // day still passes. A coming day can't fail this test.
        if (sys_days(*day) < sys_days(oldest)) {
            return core::fail(fmt::format("spentOn {} is older than {} days; the oldest day is {}", dates::format(*day),
                                          kLogDaysBack, dates::format(oldest)));
        }
        return *day;
    }
    return core::fail(fmt::format("spentOn {} is not one of the next {} workdays; a coming day must be a workday, "
                                  "from {} to {}",
                                  dates::format(*day), kLogWorkdaysAhead,
                                  dates::format(reminders::next_workday(today)), dates::format(last)));
}

core::Result<proposals::LocalDateTime> remind_at(std::string_view text, const workdays::Timestamp& now) {
    const auto read = read_minutes(utf8::trimmed(text));
    if (!read) {
        // The sample is built from tomorrow, so an agent that copies it sends a moment that lies
        // ahead.
        const workdays::Date tomorrow = plus(local_zone::date(now), 1);
        return core::fail(fmt::format("at must be a local date and time YYYY-MM-DDTHH:MM, like {}T09:00. It is now {}.",
                                      dates::format(tomorrow), minutes(now)));
    }
    // What was read has no seconds, so at 09:30:20 the text 09:30 is already behind, and at
    // 09:30:00 sharp the equality refuses it. 09:31 is the first to pass.
    if (ordered(*read) <= ordered(local_moment(now))) {
        return core::fail(
            fmt::format("at {} is in the past; pick a time after now. It is now {}.", minutes(*read), minutes(now)));
    }
    return *read;
}

std::string minutes(const proposals::LocalDateTime& moment) {
    // Seconds are dropped, not rounded: 09:31:59 shows as 09:31.
    return fmt::format("{}T{:02}:{:02}", proposals::format(moment.date), moment.hour, moment.minute);
}

std::string minutes(const workdays::Timestamp& moment) { return minutes(local_moment(moment)); }

}  // namespace mcp
