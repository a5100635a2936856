// The day counter's table and zone offsets.
#include "core/day_counter.h"

#include <algorithm>
#include <ctime>

namespace workdays {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr std::int64_t kSecondsPerDay = 86400;
// A range past this many days (bogus years in a file) is counted without the table.
constexpr std::int64_t kLongestTable = 366 * 200;

std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

std::int64_t serial(Date date) { return sys_days{date}.time_since_epoch().count(); }
Date date_of(std::int64_t serial) { return Date{sys_days{days{serial}}}; }

bool weekday(std::int64_t serial) { return std::chrono::weekday{sys_days{days{serial}}}.iso_encoding() <= 5; }

}  // namespace

DayCounter::DayCounter() : DayCounter(calendar::current()) {}

DayCounter::DayCounter(std::shared_ptr<const calendar::Calendar> calendar) : calendar_(std::move(calendar)) {}

std::int64_t DayCounter::offset_at(std::int64_t second, bool& known) {
    const std::time_t time = static_cast<std::time_t>(second);
    std::tm local{};
    known = localtime_r(&time, &local) != nullptr;
    return known ? static_cast<std::int64_t>(local.tm_gmtoff) : 0;
}

DayCounter::DayOffset DayCounter::offset_of(std::int64_t day) {
    if (has_last_ && last_day_ == day) return last_offset_;
    auto found = offsets_.find(day);
    if (found == offsets_.end()) {
        // The offset at the start of the next day is also asked once, as that day's start; the
        // day is steady only when both agree (a change exactly at midnight UTC counts as none
        // here, and the instant is then asked itself).
        bool known_start = false, known_end = false;
        const std::int64_t start = offset_at(day * kSecondsPerDay, known_start);
        const std::int64_t end = offset_at((day + 1) * kSecondsPerDay, known_end);
        found = offsets_.emplace(day, DayOffset{start, known_start && known_end && start == end}).first;
    }
    has_last_ = true;
    last_day_ = day;
    last_offset_ = found->second;
    return last_offset_;
}

Date DayCounter::local_date(Instant instant) {
    const std::int64_t second = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
    const DayOffset offset = offset_of(floor_div(second, kSecondsPerDay));
    if (!offset.steady) return workdays::local_date(instant);
    return date_of(floor_div(second + offset.seconds, kSecondsPerDay));
}

bool DayCounter::cover(std::int64_t first, std::int64_t last) {
    const std::int64_t table_end = table_start_ + static_cast<std::int64_t>(before_.size()) - 2;
    if (!before_.empty() && first >= table_start_ && last <= table_end) return true;
    std::int64_t start = before_.empty() ? first : std::min(first, table_start_);
    std::int64_t end = before_.empty() ? last : std::max(last, table_end);
    if (end - start > kLongestTable) return false;
    // Room to grow on either side, so that a walk over spreading dates rebuilds rarely.
    const std::int64_t margin = std::max<std::int64_t>(366, (end - start) / 2);
    start -= margin;
    end += margin;
    std::vector<bool> holiday(static_cast<std::size_t>(end - start + 1), false);
    calendar::for_each_holiday(*calendar_, date_of(start), date_of(end),
                               [&](Date date) { holiday[static_cast<std::size_t>(serial(date) - start)] = true; });
    before_.assign(static_cast<std::size_t>(end - start + 2), 0);
    for (std::int64_t day = start; day <= end; ++day) {
        const std::size_t i = static_cast<std::size_t>(day - start);
        before_[i + 1] = before_[i] + (weekday(day) && !holiday[i] ? 1 : 0);
    }
    table_start_ = start;
    return true;
}

std::uint32_t DayCounter::between(Date first, Date last) {
    if (!(first < last)) return 0;
    const std::int64_t after_first = serial(first) + 1, end = serial(last);
    if (!cover(after_first, end)) return workdays_between_in(*calendar_, first, last);
    return before_[static_cast<std::size_t>(end + 1 - table_start_)] - before_[static_cast<std::size_t>(after_first - table_start_)];
}

}  // namespace workdays
