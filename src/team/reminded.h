// The full quick-reminder menu: the user's usual time (learned from the habit log) first, when
// there is one, then the standard quick times.
#pragma once

#include <vector>

#include "core/ticket_reminders.h"
#include "core/workdays.h"

namespace reminded {

// An unreadable habit log only costs the usual time; it is never reported.
std::vector<ticket_reminders::Preset> presets_with(const ticket_reminders::Store& store, const workdays::Timestamp& now);

}  // namespace reminded
