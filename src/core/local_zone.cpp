// The local zone through localtime_r's tm_gmtoff (glibc and macOS both fill it), since the
// standard library of this compiler has no time zones.
#include "core/local_zone.h"

#include <ctime>

namespace local_zone {
namespace {

using std::chrono::microseconds;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_seconds;

// The zone's offset at an instant; 0 when the C library cannot tell (an instant beyond time_t).
seconds offset_at(sys_seconds instant) {
    const std::time_t time = static_cast<std::time_t>(instant.time_since_epoch().count());
    std::tm parts{};
    if (::localtime_r(&time, &parts) == nullptr) return seconds{0};
    return seconds{parts.tm_gmtoff};
}

}  // namespace

workdays::Timestamp at(std::chrono::sys_time<microseconds> instant) {
    const seconds offset = offset_at(std::chrono::floor<seconds>(instant));
    return {instant, std::chrono::duration_cast<minutes>(offset)};
}

workdays::Timestamp now() {
    return at(std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now()));
}

std::chrono::local_time<microseconds> local(const workdays::Timestamp& timestamp) {
    return std::chrono::local_time<microseconds>{timestamp.instant.time_since_epoch() + timestamp.offset};
}

workdays::Date date(const workdays::Timestamp& timestamp) {
    return workdays::Date{std::chrono::floor<std::chrono::days>(local(timestamp))};
}

seconds time_of_day(const workdays::Timestamp& timestamp) {
    const auto clock = local(timestamp);
    return std::chrono::floor<seconds>(clock - std::chrono::floor<std::chrono::days>(clock));
}

std::optional<workdays::Timestamp> make(workdays::Date date, seconds time_of_day) {
    if (!date.ok()) return std::nullopt;
    // The wall-clock reading counted as if it were UTC; an instant that shows it is that minus
    // the offset in force then. Offsets a day either side cover every change of the zone.
    const sys_seconds wall = std::chrono::sys_days{date} + time_of_day;
    std::optional<sys_seconds> earliest;
    for (const seconds offset : {offset_at(wall - std::chrono::days{1}), offset_at(wall + std::chrono::days{1})}) {
        const sys_seconds candidate = wall - offset;
        if (offset_at(candidate) != offset) continue;
        if (!earliest || candidate < *earliest) earliest = candidate;
    }
    if (!earliest) return std::nullopt;
    return at(std::chrono::time_point_cast<microseconds>(*earliest));
}

workdays::Timestamp day_start(workdays::Date date) {
    if (const auto midnight = make(date, seconds{0})) return *midnight;
    // A skipped midnight: the date begins where the clock jumps into it. The local date only grows
    // with the instant within a day either side, so the first second that shows it is found by
    // halving.
    const sys_seconds wall = std::chrono::sys_days{date};
    const auto shows = [&](sys_seconds instant) {
        return workdays::local_date(std::chrono::time_point_cast<microseconds>(instant)) >= date;
    };
    sys_seconds low = wall - std::chrono::days{1};
    sys_seconds high = wall + std::chrono::days{1};
    if (shows(low) || !shows(high)) return at(std::chrono::time_point_cast<microseconds>(wall));
    while (high - low > seconds{1}) {
        const sys_seconds middle = low + (high - low) / 2;
        (shows(middle) ? high : low) = middle;
    }
    return at(std::chrono::time_point_cast<microseconds>(high));
}

}  // namespace local_zone
