// Working-day counts and local dates for many instants in a row, as learning the norms of a whole
// cache needs them: one snapshot of the current calendar serves every count, counts come from a
// table of the working days before each day of the range asked so far, and the zone is asked
// once per UTC day instead of once per instant. Each answer equals the one of workdays.h for the
// snapshot's calendar.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/calendar.h"
#include "core/workdays.h"

namespace workdays {

class DayCounter {
public:
    using Instant = std::chrono::sys_time<std::chrono::microseconds>;

    DayCounter();  // the current calendar
    explicit DayCounter(std::shared_ptr<const calendar::Calendar> calendar);

    // As workdays::local_date.
    Date local_date(Instant instant);
    // As workdays::workdays_between, with the snapshot's holidays.
    std::uint32_t between(Date first, Date last);

    const calendar::Calendar& calendar() const { return *calendar_; }

private:
    // The zone's offset at a UTC day's start, and whether it holds the whole day.
    struct DayOffset {
        std::int64_t seconds = 0;
        bool steady = false;
    };
    DayOffset offset_of(std::int64_t day);
    std::int64_t offset_at(std::int64_t second, bool& known);
    // Makes the table cover the days from `first` to `last` (serial days since the epoch).
    bool cover(std::int64_t first, std::int64_t last);

    std::shared_ptr<const calendar::Calendar> calendar_;
    std::unordered_map<std::int64_t, DayOffset> offsets_;
    std::int64_t last_day_ = 0;
    DayOffset last_offset_;
    bool has_last_ = false;
    // before_[i]: the working days from table_start_ up to (not including) table_start_ + i.
    std::int64_t table_start_ = 0;
    std::vector<std::uint32_t> before_;
};

}  // namespace workdays
