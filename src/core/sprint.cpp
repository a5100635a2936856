// The sprint rules over cached tickets.
#include "core/sprint.h"

#include "core/reminders.h"

namespace sprint {

Date last_workday(Date date) {
    // A calendar lists finitely many holidays, so the walk ends soon after the last of them; it
    // stops only where dates themselves end.
    for (auto day = std::chrono::sys_days{date}; Date{day}.ok(); day -= std::chrono::days{1}) {
        if (reminders::is_workday(Date{day})) return Date{day};
    }
    return date;
}

}  // namespace sprint
