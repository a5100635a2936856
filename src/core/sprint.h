// What the cached tickets tell about the team's Easy8 sprints: which story-point values a project
// uses, which sprints a ticket may move to, which sprint ends soon, and the team's sprint cadence.
// Computed on demand from the tickets handed in; nothing is stored and nothing fails: whatever
// cannot be decided is answered with nothing, and the callers fall back.
#pragma once

#include "core/workdays.h"

namespace sprint {

using Date = workdays::Date;

// The latest working day on or before the date (the date itself when it is one); the date when
// no working day precedes it at all.
Date last_workday(Date date);

}  // namespace sprint
