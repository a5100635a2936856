// The checks the proposal tools share on numbers, days and times the agent passes: the hours of a
// time entry, the day of the work, the moment of a reminder. The agent's dates are read strictly
// (the whole text is the form, nothing before or after once trimmed): a loose reading would turn a
// typo into a day the user never meant. Every refusal names the member and what would pass.
#pragma once

#include <string>
#include <string_view>
#include <optional>

#include "core/proposals/local_time.h"
#include "core/result.h"
#include "core/workdays.h"
#include "team/hours.h"

namespace mcp {

// How far back a time entry may go, how many workdays ahead, and how many hours one may hold.
inline constexpr int kLogDaysBack = 56;
inline constexpr int kLogWorkdaysAhead = hours::kLogWorkdaysAhead;
inline constexpr double kMaxHours = 24;
// The spentOn that asks for the first workday with room (trimmed, case as written); the tools that
// take a day handle it before spent_on.
inline constexpr std::string_view kNextFree = "next-free";

// The hours when more than 0 and at most `max`; else "hours must be more than 0 and at most {max}".
core::Result<double> hours(double hours, double max);

// The day of logged work: today when there is no text, else the trimmed text as "YYYY-MM-DD", at
// most kLogDaysBack days back or a workday among the next kLogWorkdaysAhead. "next-free" is the tool's.
core::Result<workdays::Date> spent_on(const std::optional<std::string>& text, workdays::Date today);

// A reminder's local moment from "YYYY-MM-DDTHH:MM", strictly after `now` (a local timestamp, so
// the current minute is already past); its seconds are zero.
core::Result<proposals::LocalDateTime> remind_at(std::string_view text, const workdays::Timestamp& now);

// The date as a proposal stores it.
proposals::LocalDate local_date(workdays::Date date);

// "YYYY-MM-DDTHH:MM": how the reminder moments and now are shown to the agent.
std::string minutes(const proposals::LocalDateTime& moment);
std::string minutes(const workdays::Timestamp& moment);

}  // namespace mcp
