// The start of the road of a proposal about one of the team's synced tickets (an estimate, story
// points, a hand-off, a nudge, a field change): the synced cache, never a fetch; the ticket among
// its synced tickets; the call's Mask; the agent's reason in real names, trimmed and measured. The
// order of these steps decides which refusal the agent reads, so every such tool takes them here.
#pragma once

#include <string>
#include <string_view>

#include "core/model/cache.h"
#include "core/result.h"
#include "team/mask/mask.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

class Call;

struct TeamTicket {
    const model::Cache* cache = nullptr;  // the call's; lives as long as the call
    const model::Issue* ticket = nullptr;
    mask::Mask mask;
    std::string why;  // unmasked and trimmed
};

// `noun` names what the tool proposes in the refusal of a ticket that is not synced ("an estimate").
core::Result<TeamTicket, ToolError> team_ticket(Call& call, model::Id issue, std::string_view noun, std::string_view why);

}  // namespace mcp
