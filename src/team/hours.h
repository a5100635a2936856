// The user's hours on one working day, as far as Velmora's saved week and the pending time
// proposals tell them: what my_day shows and what a log-time proposal is measured against. Pure:
// the week and the proposals are handed in, read once by the caller, so every day of one answer
// is summed from the same files and nothing is read while the proposals file is locked. An
// unknown number stays unknown (null) rather than becoming 0: a day whose logged hours nobody
// saved must never look empty, or a proposal would fill a day that is already full.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/json/value.h"
#include "core/proposals/proposal.h"
#include "core/workdays.h"
#include "team/timesheet.h"

namespace hours {

// How many workdays ahead of today time may be logged (and next-free looks).
inline constexpr int kLogWorkdaysAhead = 5;

struct DayHours {
    workdays::Date day;
    bool workday = false;
    std::optional<double> logged;  // none: not known
    double usual_day = 0;
    double proposed = 0;            // pending log-time hours on the day, rounded to hundredths
    std::optional<double> left;     // none while logged is unknown
    std::optional<std::string> updated_at;
    std::optional<std::string> note;  // for the agent: how far to trust logged
};

// {"day","workday","logged","usualDay","proposed","left","updatedAt","note"}.
json::Value to_json(const DayHours& day);

// The first workday with room, or none and the message listing the days passed over.
struct FreeDay {
    std::optional<workdays::Date> day;
    std::string no_room;
};

// The kLogWorkdaysAhead-th (5th) workday after the day, the day itself not counted.
workdays::Date last_ahead(workdays::Date day);

// The user's hours on `day` as seen on `today`, the pending proposal `left_out` not counted.
DayHours day_hours(const std::optional<timesheet::MyWeek>& week, std::span<const proposals::Proposal> pending,
                   workdays::Date day, workdays::Date today, std::optional<std::uint64_t> left_out);

// The first workday from `from` through last_ahead(from) with room for `asked` hours, `left_out` not
// counted (it is what moves).
FreeDay next_free(const std::optional<timesheet::MyWeek>& week, std::span<const proposals::Proposal> pending,
                  workdays::Date from, std::optional<std::uint64_t> left_out, double asked);

}  // namespace hours
