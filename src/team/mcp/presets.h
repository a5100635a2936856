// The quick reminder times as the catalogue tells them to the agent, in the description of the
// reminder proposal tool.
#pragma once

#include <string>
#include <vector>

#include "core/ticket_reminders.h"

namespace mcp {

// One phrase per preset ("afternoon = today at 15:00"), joined with ", ".
std::string reminder_phrases(const std::vector<ticket_reminders::Preset>& presets);

}  // namespace mcp
