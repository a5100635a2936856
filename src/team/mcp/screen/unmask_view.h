// The agent's screen description in Velmora's terms: the pseudonyms at the three places that hold a
// person turned back into user ids, then read as a View. The agent knows people only as
// "Person-<n>"; everything else in the description is used as it was given. While people are masked
// a user id in those places is refused.
#pragma once

#include "core/json/value.h"
#include "core/result.h"
#include "team/ask/view.h"
#include "team/mask/mask.h"
#include "team/mcp/tool_outcome.h"

namespace mcp::screen {

// The View, or the tool error: the Mask's refusal of a pseudonym as it is, or "The view is not one
// Velmora shows: {}" with the reader's message.
core::Result<ask::View, ToolError> unmask_view(const mask::Mask& mask, const json::Value& view);

}  // namespace mcp::screen
