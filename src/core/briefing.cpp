// The due horizon: two steps to the next working day of the current calendar.
#include "core/briefing.h"

#include "core/reminders.h"

namespace briefing {

workdays::Date due_horizon(workdays::Date today) { return reminders::next_workday(reminders::next_workday(today)); }

}  // namespace briefing
