// The working-day test that reminders, the day plan and the user's day share: Monday to Friday
// and not a holiday of the current working calendar, read afresh at every call.
#pragma once

#include "core/workdays.h"

namespace reminders {

bool is_workday(workdays::Date date);

// The first working day after the date; the date itself when the calendar runs out of dates.
workdays::Date next_workday(workdays::Date date);

}  // namespace reminders
