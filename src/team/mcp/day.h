// The user's hours on one working day, as far as Velmora's saved week and the pending time
// proposals tell them: what the my_day tool shows and what a log-time proposal is measured against.
// An unknown number stays unknown (null) rather than becoming 0: a day whose logged hours nobody
// saved must never look empty, or a proposal would fill a day that is already full.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/value.h"
#include "core/workdays.h"

namespace mcp {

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

}  // namespace mcp
