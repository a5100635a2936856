// The start of the road every proposal about one ticket takes: the ticket, the call's Mask and the
// agent's reason in real names, trimmed and measured. Two ways to the ticket: by lookup (any ticket
// Velmora has or fetches on request, waited for), or among the team's synced tickets (never a
// fetch). The order of the steps decides which refusal the agent reads, so every such tool takes
// them here. A proposal is stored only at the road's end (store.h), so every refusal before it
// leaves proposals.json as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/cache.h"
#include "core/result.h"
#include "team/mask/mask.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

class Call;

// The call's cache with the ticket in it, the call's Mask (all three live as long as the call)
// and the agent's reason, unmasked and trimmed.
struct Road {
    const model::Cache& cache;
    const model::Issue& ticket;
    const mask::Mask& mask;
    std::string why;
};

// By lookup: the ticket waited for, then the Mask, then the reason.
core::Result<Road, ToolError> by_lookup(Call& call, std::uint64_t issue_id, std::string_view why);

// Among the team's synced tickets: the synced cache, the ticket (`noun` names what the tool
// proposes in the refusal of a ticket that is not synced: "an estimate"), the Mask, the reason.
core::Result<Road, ToolError> among_team(Call& call, model::Id issue_id, std::string_view noun, std::string_view why);

}  // namespace mcp
