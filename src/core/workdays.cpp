// Stand-in until the calendar work lands.
#include "core/workdays.h"

#include <algorithm>
#include <ctime>

#include <date/date.h>

namespace workdays {

namespace {
bool weekday(std::chrono::sys_days day) {
    const unsigned w = std::chrono::weekday(day).c_encoding();
    return w != 0 && w != 6;
}
}  // namespace

std::uint32_t workdays_between_except(Date first, Date last, std::span<const Date> skip) {
    std::uint32_t count = 0;
    for (std::chrono::sys_days day = std::chrono::sys_days(first) + std::chrono::days(1); day <= std::chrono::sys_days(last);
         day += std::chrono::days(1)) {
        if (weekday(day) && std::find(skip.begin(), skip.end(), Date(day)) == skip.end()) ++count;
    }
    return count;
}

std::uint32_t workdays_between(Date first, Date last) {
    const std::chrono::sys_days from(first);
    const std::chrono::sys_days to(last);
    if (from >= to) return 0;
    // Whole weeks, then the remaining days one by one.
    const auto days = (to - from).count();
    std::uint32_t count = static_cast<std::uint32_t>(days / 7 * 5);
    for (auto day = from + std::chrono::days(days / 7 * 7 + 1); day <= to; day += std::chrono::days(1)) {
        if (weekday(day)) ++count;
    }
    return count;
}

Date local_date(std::chrono::sys_time<std::chrono::microseconds> instant) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(instant));
    std::tm local{};
    localtime_r(&seconds, &local);
    return Date{std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

std::uint32_t working_days_except(std::chrono::sys_time<std::chrono::microseconds> first,
                                  std::chrono::sys_time<std::chrono::microseconds> last, std::span<const Date> skip) {
    return workdays_between_except(local_date(first), local_date(last), skip);
}

std::optional<Timestamp> parse(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS[.frac](Z|+HH:MM|-HH:MM)
    const auto digits = [&](std::size_t at, std::size_t count, int& out) {
        out = 0;
        if (at + count > text.size()) return false;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text[at + i];
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!digits(0, 4, y) || text.size() < 20 || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' || !digits(8, 2, d) ||
        (text[10] != 'T' && text[10] != 't' && text[10] != ' ') || !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, mi) ||
        text[16] != ':' || !digits(17, 2, s)) {
        return std::nullopt;
    }
    const Date date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)), std::chrono::day(static_cast<unsigned>(d))};
    if (!date.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
    std::size_t at = 19;
    std::int64_t micros = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::size_t count = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (count < 6) micros = micros * 10 + (text[at] - '0');
            ++count, ++at;
        }
        if (count == 0) return std::nullopt;
        for (; count < 6; ++count) micros *= 10;
    }
    if (at >= text.size()) return std::nullopt;
    int offset = 0;
    if (text[at] == 'Z' || text[at] == 'z') {
        ++at;
    } else if (text[at] == '+' || text[at] == '-') {
        const int sign = text[at] == '-' ? -1 : 1;
        int oh, om;
        if (!digits(at + 1, 2, oh) || at + 3 >= text.size() || text[at + 3] != ':' || !digits(at + 4, 2, om)) return std::nullopt;
        offset = sign * (oh * 60 + om);
        at += 6;
    } else {
        return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    const auto local = std::chrono::sys_days(date) + std::chrono::hours(h) + std::chrono::minutes(mi) + std::chrono::seconds(s) +
                       std::chrono::microseconds(micros);
    return Timestamp{local - std::chrono::minutes(offset), std::chrono::minutes(offset)};
}

}  // namespace workdays
