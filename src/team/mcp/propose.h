// The road's end that every proposal tool shares: the agent's texts as it sent them, and how a
// failure of the proposal store is worded for the agent. A proposal is stored only at the end of
// the road, so every refusal before it leaves proposals.json as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/value.h"
#include "core/model/cache.h"
#include "core/proposals/store.h"
#include "team/mask/mask.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

class Call;

// What a proposal tool about one ticket works on: the call's cache with the ticket in it (synced or
// fetched on demand for this call), and the call's Mask. Both live as long as the call.
struct Road {
    const model::Cache& cache;
    const model::Issue& ticket;
    mask::Mask mask;
};

// The road's first steps by lookup: the ticket waited for, then the call's Mask. Any ticket Velmora
// has or can fetch is accepted, not only the open tickets of the user's team.
core::Result<Road, ToolError> by_lookup(Call& call, std::uint64_t issue_id);

// The store's failure for the agent: a file it cannot read or write is named as such with the
// file layer's own text; the limit and the exhausted ids are worded by the store already.
ToolError store_error(const proposals::StoreError& error);

// "Proposal {id} comes from a newer Velmora. ...": the refusal for an entry this build keeps aside.
std::string newer_velmora(std::uint64_t id);

// The agent's text with its Person-<n> tokens and placeholders turned back into real names and
// values, then trimmed and measured: a limit counts the characters the user will see. The guard's
// refusal comes first, so a token naming nobody is refused before any length.
core::Result<std::string, ToolError> unmasked_required(const mask::Mask& mask, std::string_view name,
                                                       std::string_view text, std::uint64_t limit);
core::Result<std::optional<std::string>, ToolError> unmasked_optional(const mask::Mask& mask, std::string_view name,
                                                                      const std::optional<std::string>& text,
                                                                      std::uint64_t limit);

// The agent's texts in the given order, each trimmed, an absent or blank one left out.
json::Value sent(const std::vector<std::pair<std::string_view, std::optional<std::string_view>>>& texts);

}  // namespace mcp
