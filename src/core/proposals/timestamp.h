// The stored times of a proposal, in UTC: "createdAt" to the second, "revisedAt" to the
// millisecond, both RFC 3339 with "Z". The store asks a clock for "now" so tests can fix it.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace proposals {

using Clock = std::function<std::chrono::system_clock::time_point()>;

// The wall clock.
std::chrono::system_clock::time_point system_now();

// 2025-03-04T09:15:02Z
std::string utc_seconds(std::chrono::system_clock::time_point when);
// 2025-03-04T09:20:41.507Z
std::string utc_milliseconds(std::chrono::system_clock::time_point when);

}  // namespace proposals
