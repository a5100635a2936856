// Working-day counts in closed form: the weekdays of a range come from whole weeks, and only the
// holidays and skipped days in range are visited one by one, so a count across centuries costs
// no more than its holidays. The day-by-day definition stays in the tests as the oracle.
#include "core/workdays.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include <fmt/format.h>

#include "core/calendar.h"
#include "core/dates.h"

namespace workdays {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Days counted from Monday 29 December 1969, so that a week starts at every multiple of 7.
std::int64_t monday_serial(sys_days date) { return date.time_since_epoch().count() + 3; }

// The Mondays to Fridays before a day (on this serial scale); only differences are meaningful.
std::int64_t weekdays_before(std::int64_t serial) {
    const std::int64_t weeks = floor_div(serial, 7);
    return 5 * weeks + std::min<std::int64_t>(serial - 7 * weeks, 5);
}

bool weekday(Date date) {
    const unsigned iso = std::chrono::weekday{sys_days{date}}.iso_encoding();
    return iso <= 5;
}

using dates::digits;

}  // namespace

std::uint32_t workdays_between_except(Date first, Date last, std::span<const Date> skip) {
    if (!(first < last)) return 0;
    return workdays_between_in(*calendar::current(), first, last, skip);
}

std::uint32_t workdays_between_in(const calendar::Calendar& calendar, Date first, Date last, std::span<const Date> skip) {
    if (!(first < last)) return 0;
    const sys_days after_first = sys_days{first} + days{1};
    const sys_days end = sys_days{last};

    std::int64_t count = weekdays_before(monday_serial(end) + 1) - weekdays_before(monday_serial(after_first));
    calendar::for_each_holiday(calendar, Date{after_first}, last, [&count](Date holiday) {
        if (weekday(holiday)) --count;
    });

    std::vector<Date> skipped(skip.begin(), skip.end());
    std::sort(skipped.begin(), skipped.end());
    skipped.erase(std::unique(skipped.begin(), skipped.end()), skipped.end());
    for (Date date : skipped) {
        const sys_days day{date};
        if (day >= after_first && day <= end && weekday(date) && !calendar.is_holiday(date)) --count;
    }
    return static_cast<std::uint32_t>(std::max<std::int64_t>(count, 0));
}

std::uint32_t workdays_between(Date first, Date last) { return workdays_between_except(first, last, {}); }

std::vector<Date> workdays_back(Date start, std::uint32_t n) {
    std::vector<Date> out;
    if (!start.ok()) return out;
    out.reserve(std::min<std::uint32_t>(n, 4096));
    const auto calendar = calendar::current();  // one snapshot for the whole walk
    const sys_days first{std::chrono::year::min() / std::chrono::January / 1};
    for (sys_days day{start}; out.size() < n; day -= days{1}) {
        const Date date{day};
        if (weekday(date) && !calendar->is_holiday(date)) out.push_back(date);
        if (day == first) break;
    }
    return out;
}

Date local_date(std::chrono::sys_time<std::chrono::microseconds> instant) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
    const std::time_t time = static_cast<std::time_t>(seconds.time_since_epoch().count());
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return Date{std::chrono::floor<days>(instant)};
    return Date{std::chrono::year{local.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::uint32_t working_days_except(std::chrono::sys_time<std::chrono::microseconds> first,
                                  std::chrono::sys_time<std::chrono::microseconds> last, std::span<const Date> skip) {
    return workdays_between_except(local_date(first), local_date(last), skip);
}

namespace {

// The instant of a whole RFC 3339 date-time to the nanosecond (later digits are read past), with
// the offset its text gave. The whole seconds and the fraction stand apart: 64 bits of nanoseconds
// hold only the years 1677 to 2262, and every four-digit year must read.
struct Exact {
    std::chrono::sys_seconds second;
    std::chrono::nanoseconds fraction{0};  // from 0 to just under a second
    std::chrono::minutes offset{0};
};

std::optional<Exact> parse_exact(std::string_view text) {
    // "YYYY-MM-DDTHH:MM:SS" is the fixed part; a fraction and the offset follow.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[13] != ':' || text[16] != ':') return std::nullopt;
    if (text[10] != 'T' && text[10] != 't' && text[10] != ' ') return std::nullopt;
    const int y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const int h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    const Date date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                    std::chrono::day{static_cast<unsigned>(d)}};
    // A leap second (:60) reads as the second before it.
    if (!date.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;

    std::size_t at = 19;
    std::int64_t nanos = 0;
    if (text[at] == '.') {
        ++at;
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (at - start < 9) nanos = nanos * 10 + (text[at] - '0');
            ++at;
        }
        if (at == start) return std::nullopt;
        for (std::size_t kept = at - start; kept < 9; ++kept) nanos *= 10;
    }
    if (at >= text.size()) return std::nullopt;

    std::chrono::minutes offset{0};
    const char zone = text[at];
    if (zone == 'Z' || zone == 'z') {
        if (at + 1 != text.size()) return std::nullopt;
    } else if (zone == '+' || zone == '-') {
        if (at + 6 != text.size() || text[at + 3] != ':') return std::nullopt;
        const int offset_hours = digits(text, at + 1, 2), offset_minutes = digits(text, at + 4, 2);
        if (offset_hours < 0 || offset_minutes < 0 || offset_hours > 23 || offset_minutes > 59) return std::nullopt;
        offset = std::chrono::minutes{offset_hours * 60 + offset_minutes};
        if (zone == '-') offset = -offset;
    } else {
        return std::nullopt;
    }

    const auto local = sys_days{date} + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{std::min(s, 59)};
    return Exact{local - offset, std::chrono::nanoseconds{nanos}, offset};
}

}  // namespace

std::optional<Timestamp> parse(std::string_view text) {
    const auto exact = parse_exact(text);
    if (!exact) return std::nullopt;
    return Timestamp{exact->second + std::chrono::floor<std::chrono::microseconds>(exact->fraction), exact->offset};
}

std::optional<std::chrono::sys_time<std::chrono::nanoseconds>> parse_nanoseconds(std::string_view text) {
    const auto exact = parse_exact(text);
    if (!exact) return std::nullopt;
    using Nanoseconds = std::chrono::nanoseconds::rep;
    constexpr auto kPerSecond = std::chrono::nanoseconds::period::den;
    std::int64_t seconds = exact->second.time_since_epoch().count();
    Nanoseconds fraction = exact->fraction.count();
    if (seconds < 0 && fraction > 0) {
        // Towards zero first, so that the earliest instants that fit do not overflow on the way.
        ++seconds;
        fraction -= kPerSecond;
    }
    Nanoseconds nanos = 0;
    if (__builtin_mul_overflow(seconds, kPerSecond, &nanos) || __builtin_add_overflow(nanos, fraction, &nanos)) {
        return std::nullopt;  // no such instant to the nanosecond
    }
    return std::chrono::sys_time<std::chrono::nanoseconds>(std::chrono::nanoseconds(nanos));
}

std::string format(const Timestamp& timestamp) {
    const auto local = timestamp.instant + timestamp.offset;
    const auto day = std::chrono::floor<days>(local);
    const Date date{day};
    const std::chrono::hh_mm_ss<std::chrono::microseconds> time{local - day};
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                  time.hours().count(), time.minutes().count(), time.seconds().count());
    if (time.subseconds().count() != 0) out += fmt::format(".{:06}", time.subseconds().count());
    if (timestamp.offset.count() == 0) return out + "Z";
    const auto magnitude = timestamp.offset.count() < 0 ? -timestamp.offset.count() : timestamp.offset.count();
    return out + fmt::format("{}{:02}:{:02}", timestamp.offset.count() < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

}  // namespace workdays
