// Sprint ends fall back to the nearest working day before them.
#include "core/sprint.h"

#include "core/reminders.h"

namespace sprint {

std::chrono::year_month_day last_workday(std::chrono::year_month_day date) {
    // A calendar lists finitely many holidays, so a working day always comes before long; the
    // walk stops only where dates themselves end.
    for (auto day = std::chrono::sys_days{date}; std::chrono::year_month_day{day}.ok(); day -= std::chrono::days{1}) {
        if (reminders::is_workday(std::chrono::year_month_day{day})) return std::chrono::year_month_day{day};
    }
    return date;
}

}  // namespace sprint
