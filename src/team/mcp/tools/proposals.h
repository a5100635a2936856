// The answer of the `proposals` tool, which the Proposals screen also shows: what waits for the
// user in Velmora and how the user answered earlier proposals. Built on the call's one read of
// cache.json and its Mask; the run's end saves what the Mask handed out.
#pragma once

#include "team/mcp/tool.h"

namespace mcp {

class Call;

// `fetchedAt`, `language`, `proposals` (the pending ones, masked), `history`, then `hoursRatio`
// and `estimateRatio` when known; or the tool error: not connected, the proposals file unreadable,
// the pseudonyms not saved.
ToolResult proposals_answer(Call& call);

}  // namespace mcp
