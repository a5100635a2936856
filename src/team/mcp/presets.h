// The quick reminder times as the catalogue tells them to the agent, in the description of the
// reminder proposal tool.
#pragma once

#include <string>
#include <vector>

#include "core/json/value.h"
#include "core/ticket_reminders.h"

namespace mcp {

// One phrase per preset ("afternoon = today at 15:00"), joined with ", ".
std::string reminder_phrases(const std::vector<ticket_reminders::Preset>& presets);

// agents.json's "logComment" (the whole file as a plain value, apart from the privacy level's
// reading, so that a level Velmora writes in a newer form never switches the comment off): true
// unless it is false.
bool log_comment_of(const json::Value& agents);

}  // namespace mcp
