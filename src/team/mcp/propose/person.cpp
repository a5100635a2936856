// The person rule of the proposal tools.
#include "team/mcp/propose/person.h"

#include "team/mcp/reads.h"

namespace mcp {

core::Result<ProposedPerson, ToolError> proposed_person(const mask::Mask& mask, const team::TeamSettings& team,
                                                        const model::Cache& cache, const json::Value& given) {
    const model::Id id = TRY(mask.unmask_id(given));
    auto name = person(team, cache, id);
    // The error's own text is not passed on directly: mask.refused words it around what the agent
    // sent, so the id behind a token isn't given away.
    if (!name) return core::fail(ToolError{mask.refused(given, name.error().message)});
    return ProposedPerson{id, std::move(*name)};
}

}  // namespace mcp
