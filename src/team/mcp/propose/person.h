// A person the agent names in a proposal (an assignee, the one to nudge) turned into a user id and
// the name Velmora shows: the id as the read tools gave it (a Person-<n> token while people are
// masked, a user id while they show), then a teammate's or a known user's name. A refusal never
// tells a masked agent more than the token it sent.
#pragma once

#include <string>

#include "core/json/value.h"
#include "core/model/cache.h"
#include "core/result.h"
#include "team/mask/mask.h"
#include "team/mcp/tool_outcome.h"
#include "team/team.h"

namespace mcp {

struct ProposedPerson {
    model::Id id = 0;
    std::string name;  // real, not masked
};

core::Result<ProposedPerson, ToolError> proposed_person(const mask::Mask& mask, const team::TeamSettings& team,
                                                        const model::Cache& cache, const json::Value& given);

}  // namespace mcp
