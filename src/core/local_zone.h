// This computer's time zone (the one localtime_r uses, so TZ counts): the local offset of an
// instant, and the instant of a local date and time. Daylight saving makes the second partial: a
// local time inside a spring-forward gap has no instant at all, and one inside an autumn overlap
// has two, of which the earlier counts.
#pragma once

#include <chrono>
#include <optional>

#include "core/workdays.h"

namespace local_zone {

// The instant with the offset this zone has at it.
workdays::Timestamp at(std::chrono::sys_time<std::chrono::microseconds> instant);

// The wall clock, with the local offset.
workdays::Timestamp now();

// The local date and time of day of a timestamp, in its own offset.
std::chrono::local_time<std::chrono::microseconds> local(const workdays::Timestamp& timestamp);
workdays::Date date(const workdays::Timestamp& timestamp);
std::chrono::seconds time_of_day(const workdays::Timestamp& timestamp);  // fractions dropped

// The instant at which this zone's clock shows the date and time of day; none in a gap, the
// earlier one in an overlap.
std::optional<workdays::Timestamp> make(workdays::Date date, std::chrono::seconds time_of_day);

// The instant at which the date begins on this zone's clock: its 00:00 (the earlier one in an
// overlap), or, where the clock skips midnight that day, the first instant that shows the date.
// The date is read as is when the C library cannot place it (beyond time_t): 00:00 in UTC.
workdays::Timestamp day_start(workdays::Date date);

}  // namespace local_zone
