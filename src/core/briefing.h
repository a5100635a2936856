// The date rules the day plan shares with the team views. Pure over their input and the current
// calendar: nothing is read, kept or reported.
#pragma once

#include "core/workdays.h"

namespace briefing {

// The second working day after today: a due date up to and including it counts as due now.
workdays::Date due_horizon(workdays::Date today);

}  // namespace briefing
