// Working days for reminders: weekends are fixed, holidays come from the current calendar.
#include "core/reminders.h"

#include "core/calendar.h"

namespace reminders {

bool is_workday(workdays::Date date) {
    const std::chrono::weekday weekday{std::chrono::sys_days{date}};
    if (weekday == std::chrono::Saturday || weekday == std::chrono::Sunday) return false;
    return !calendar::current()->is_holiday(date);
}

workdays::Date next_workday(workdays::Date date) {
    // A calendar lists finitely many holidays, so a working day always follows within its span;
    // the walk stops only where dates themselves end.
    for (auto day = std::chrono::sys_days{date} + std::chrono::days{1}; workdays::Date{day}.ok();
         day += std::chrono::days{1}) {
        if (is_workday(workdays::Date{day})) return workdays::Date{day};
    }
    return date;
}

}  // namespace reminders
