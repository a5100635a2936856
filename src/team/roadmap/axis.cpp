// Column dates in checked whole-day arithmetic: a weeks value or an anchor far enough out makes
// the affected columns undated instead of wrapping around or leaving the calendar.
#include "team/roadmap/axis.h"

#include <algorithm>

#include "core/sprint.h"

namespace roadmap {

namespace {

using Days = std::int64_t;

Days day_number(Date date) { return std::chrono::sys_days{date}.time_since_epoch().count(); }
Date from_day_number(Days days) { return Date{std::chrono::sys_days{std::chrono::days{days}}}; }

// The dates that can be written "YYYY-MM-DD".
const Days kFirstDay = day_number(std::chrono::year{0} / 1 / 1);
const Days kLastDay = day_number(std::chrono::year{9999} / 12 / 31);

// The start of a column `offset` columns from the anchor, when the column's first and last day
// both lie among the writable dates.
std::optional<Days> column_start(Days anchor, std::int64_t offset, std::int64_t length) {
    Days shift = 0;
    Days start = 0;
    Days last = 0;
    if (__builtin_mul_overflow(offset, length, &shift) || __builtin_add_overflow(anchor, shift, &start) ||
        __builtin_add_overflow(start, length - 1, &last)) {
        return std::nullopt;
    }
    if (start < kFirstDay || last > kLastDay) return std::nullopt;
    return start;
}

}  // namespace

Axis::Axis(const RoadmapFile& file, const std::optional<team::Sprint>& sprint)
    : starts(file.columns.size()), length(7 * static_cast<std::int64_t>(sprint ? std::max<std::uint32_t>(sprint->weeks, 1) : 1)) {
    if (!file.current || !sprint || !file.anchor) return;
    // A later column of the current key is passed over: it has no dates to anchor.
    const auto current = std::find_if(file.columns.begin(), file.columns.end(),
                                      [&](const Column& column) { return !column.later && column.key == *file.current; });
    if (current == file.columns.end()) return;
    const auto k = static_cast<std::int64_t>(current - file.columns.begin());
    const Days anchor = day_number(*file.anchor);
    for (std::size_t j = 0; j < file.columns.size(); ++j) {
        if (file.columns[j].later) continue;
        if (const auto start = column_start(anchor, static_cast<std::int64_t>(j) - k, length)) starts[j] = from_day_number(*start);
    }
}

std::optional<Date> Axis::end(std::size_t i) const {
    if (!starts[i]) return std::nullopt;
    return from_day_number(day_number(*starts[i]) + length - 1);  // kept writable when the start was set
}

std::optional<double> Axis::frac(Date date) const {
    const auto dated = [](const std::optional<Date>& start) { return start.has_value(); };
    const auto first = std::find_if(starts.begin(), starts.end(), dated);
    if (first == starts.end()) return std::nullopt;
    const auto last = std::find_if(starts.rbegin(), starts.rend(), dated);
    const auto n = static_cast<double>(starts.size());
    const auto f = static_cast<std::size_t>(first - starts.begin());
    const auto l = starts.size() - 1 - static_cast<std::size_t>(last - starts.rbegin());
    const Days day = day_number(date);
    if (day < day_number(**first)) return static_cast<double>(f) / n;
    if (day > day_number(**last) + length - 1) return static_cast<double>(l + 1) / n;
    for (std::size_t i = f; i <= l; ++i) {
        if (!starts[i]) continue;
        const Days start = day_number(*starts[i]);
        if (start + length - 1 < day) continue;
        // Negative inside the gap an undated column leaves between two dated ones.
        const auto days = static_cast<double>(day - start);
        return (static_cast<double>(i) + days / static_cast<double>(length)) / n;
    }
    return static_cast<double>(l + 1) / n;
}

std::optional<Date> last_day(const Axis& axis, std::size_t i) {
    const auto end = axis.end(i);
    if (!end) return std::nullopt;
    return sprint::last_workday(*end);
}

}  // namespace roadmap
