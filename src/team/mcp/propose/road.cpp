// The first steps of a proposal about one ticket.
#include "team/mcp/propose/road.h"

#include "team/mcp/call.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/reads.h"

namespace mcp {

// Each TRY returns its refusal at once, so a ticket that can't be had is reported before a faulty
// reason. The Road's references bind to what Looked points at, not to the local Looked, which ends
// here.
core::Result<Road, ToolError> by_lookup(Call& call, std::uint64_t issue_id, std::string_view why) {
    const Looked looked = TRY(call.lookup(issue_id));
    const mask::Mask& mask = TRY(call.mask());
    std::string real = TRY(unmasked_required(mask, "why", why, kWhyLimit));
    return Road{*looked.cache, *looked.ticket, mask, std::move(real)};
}

// With the noun "an estimate", an unsynced ticket 12 is refused as "#12 isn't one of your team's
// open tickets, so an estimate isn't available for it."
core::Result<Road, ToolError> among_team(Call& call, model::Id issue_id, std::string_view noun, std::string_view why) {
    const model::Cache& cache = TRY(call.synced());
    const model::Issue& ticket = TRY(team_only(cache, issue_id, noun));
    const mask::Mask& mask = TRY(call.mask());
    std::string real = TRY(unmasked_required(mask, "why", why, kWhyLimit));
    return Road{cache, ticket, mask, std::move(real)};
}

}  // namespace mcp
