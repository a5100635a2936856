// The end of every proposal's road: one pending proposal stored in proposals.json for the user to
// accept or dismiss in Velmora, and the answer saying so. The source is the client's name; the
// agent's texts as it sent them are sealed into "masked" (the vault lives only as long as this
// process, and the stored proposal must still carry the real values when the agent is shown it
// again). The store's failure is the tool error.
#pragma once

#include <cstdint>
#include <string>

#include <optional>

#include "core/json/value.h"
#include "core/proposals/action.h"
#include "core/proposals/proposal.h"
#include "core/proposals/revise.h"
#include "core/result.h"
#include "team/mcp/propose/revision.h"
#include "team/mcp/propose/road.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

class Call;

// What a proposal is about: a ticket (0: none, a new ticket for a project alone) and the subject
// Velmora lists it under.
struct About {
    std::uint64_t issue_id = 0;
    std::string subject;
};

// Stores the proposal and answers {"fetchedAt", "id", "replaced", "message"}. The call's pending
// proposals become the file as written.
core::Result<json::Value, ToolError> store(Call& call, About about, std::string why, const json::Value& sent,
                                           proposals::Action action);
// The same about the road's ticket, with the road's reason.
core::Result<json::Value, ToolError> store(Call& call, Road road, const json::Value& sent, proposals::Action action);

// Revises the pending proposal `input.id` in place: the step (revision.h) runs inside the locked
// edit. The call's pending proposals become the file as written.
core::Result<proposals::Revised, ToolError> revise(Call& call, const RevisionInput& input);

// Takes the pending proposal with the id back; none when no known pending proposal has it.
core::Result<std::optional<proposals::Proposal>, ToolError> withdraw(Call& call, std::uint64_t id);

// Whether an entry this build keeps aside (written by a newer Velmora) has the id; false when the
// file does not read.
bool from_newer_build(Call& call, std::uint64_t id);

}  // namespace mcp
