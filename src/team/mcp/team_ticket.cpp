// The first steps of a team-ticket proposal.
#include "team/mcp/team_ticket.h"

#include "team/mcp/arguments.h"
#include "team/mcp/call.h"
#include "team/mcp/propose.h"
#include "team/mcp/reads.h"
#include "team/mcp/server.h"

namespace mcp {

core::Result<TeamTicket, ToolError> team_ticket(Call& call, model::Id issue, std::string_view noun, std::string_view why) {
    const Server& server = call.server();
    const model::Cache& cache = TRY(server.synced(call));
    const model::Issue& ticket = TRY(team_only(cache, issue, noun));
    // Built only once the sync and ticket checks have passed, so a refusal from either returns
    // before the call's mask is asked for.
    mask::Mask mask = TRY(server.mask(call));
    // Must come before the return, which moves the mask away.
    std::string real = TRY(unmasked_required(mask, "why", why, kWhyLimit));
    return TeamTicket{&cache, &ticket, std::move(mask), std::move(real)};
}

}  // namespace mcp
