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

}  // namespace local_zone
