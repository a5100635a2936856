// Dates for the roadmap's sprint columns. The file dates no column itself: it names the current
// column and the day it started, and the team's sprint gives the length; every other column is
// counted from there. Columns marked "later", and any column whose dates would leave the years
// 0000 to 9999, stay undated. Built once per view and never changed; reads the current calendar
// only for a column's last working day.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "team/roadmap/file.h"
#include "team/team.h"

namespace roadmap {

struct Axis {
    std::vector<std::optional<Date>> starts;  // one per column of the file, in its order
    std::int64_t length = 7;                  // days per column: a multiple of 7

    Axis() = default;
    // Only the columns' keys and "later", "current" and "anchor" of the file are used, and only
    // the number of weeks of the sprint; without a sprint no column is dated.
    Axis(const RoadmapFile& file, const std::optional<team::Sprint>& sprint);

    // The last day of column i (a valid index); none for an undated column.
    std::optional<Date> end(std::size_t i) const;
    // Where the date falls from 0 (left edge of the first column) to 1 (right edge of the last);
    // none when no column is dated.
    std::optional<double> frac(Date date) const;
};

// The last working day of column i on or before its last day; none for an undated column.
std::optional<Date> last_day(const Axis& axis, std::size_t i);

}  // namespace roadmap
