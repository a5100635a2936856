// The team's sprints as the tickets show them. Here only the rule that puts a sprint's end on a
// working day; it reads the current calendar and changes nothing.
#pragma once

#include <chrono>

namespace sprint {

// The last working day on or before the date (Monday to Friday, not a holiday of the current
// calendar): the date itself when it is one. When no earlier working day exists before the date
// type runs out, the date as given.
std::chrono::year_month_day last_workday(std::chrono::year_month_day date);

}  // namespace sprint
