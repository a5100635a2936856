// Civil UTC time from the clock's count, without the C library's time_t limits or locale.
#include "core/proposals/timestamp.h"

#include <fmt/format.h>

namespace proposals {
namespace {

// Both stored forms are built here and differ only in the fraction; finer digits are cut, not
// rounded, so 02.999 s becomes 02 without milliseconds.
std::string utc(std::chrono::system_clock::time_point when, bool milliseconds) {
    using namespace std::chrono;
    // Flooring, unlike a cast toward zero, keeps the time of day non-negative before 1970: -1 ms
    // falls on day -1, giving 1969-12-31T23:59:59.999Z.
    const auto millis = floor<std::chrono::milliseconds>(when);
    const auto day = floor<days>(millis);
    const year_month_day date{day};
    const hh_mm_ss<std::chrono::milliseconds> time{millis - day};
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                  time.hours().count(), time.minutes().count(), time.seconds().count());
    // Padded to three digits, since 7 ms must read .007 and not .7.
    if (milliseconds) out += fmt::format(".{:03}", time.subseconds().count());
    out += 'Z';
    return out;
}

}  // namespace

std::chrono::system_clock::time_point system_now() { return std::chrono::system_clock::now(); }

std::string utc_seconds(std::chrono::system_clock::time_point when) { return utc(when, false); }
std::string utc_milliseconds(std::chrono::system_clock::time_point when) { return utc(when, true); }

}  // namespace proposals
