// The texts of the proposal road: the checks every proposal tool applies to the agent's free texts
// (a reason, a comment, a title), so that each tool words a refusal the same way and points at the
// member to mend; the agent's texts as it sent them; and how a failure of the proposal store is
// worded for the agent. Lengths are counted as limits.h says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/value.h"
#include "core/proposals/store.h"
#include "core/result.h"
#include "team/mask/mask.h"
#include "team/mcp/limits.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

// Trims Unicode white space from both ends; nothing left counts as no value. A refusal
// "{name} must be at most {limit} characters" when more than `limit` characters remain.
core::Result<std::optional<std::string>> text_optional(std::string_view name, std::optional<std::string> value,
                                                       std::uint64_t limit);

// As text_optional, but no value (or white space only) is the refusal "{name} must not be empty".
core::Result<std::string> text_required(std::string_view name, std::optional<std::string> value, std::uint64_t limit);

// The agent's text with its Person-<n> tokens and placeholders turned back into real names and
// values, trimmed. The limit counts the characters of the text as the agent wrote it, tokens and
// placeholders as written: counted after unmasking, a refusal would tell the agent how long the
// name or value it may not see is. The guard's refusal comes first, so a token naming nobody is
// refused before any length.
core::Result<std::string, ToolError> unmasked_required(const mask::Mask& mask, std::string_view name,
                                                       std::string_view text, std::uint64_t limit);
core::Result<std::optional<std::string>, ToolError> unmasked_optional(const mask::Mask& mask, std::string_view name,
                                                                      const std::optional<std::string>& text,
                                                                      std::uint64_t limit);
// As unmasked_optional, for a revised text whose one-way placeholders were given their values
// (secrets/one_way.h): `filled` is unmasked, and the limit counts `written`, the text as the agent
// wrote it, so a refusal tells nothing of how long the values are. A person the stored proposal
// holds in the same place (`held`) goes back as it holds them there.
core::Result<std::optional<std::string>, ToolError> unmasked_filled(const mask::Mask& mask, std::string_view name,
                                                                    std::string_view written, std::string_view filled,
                                                                    std::uint64_t limit,
                                                                    const std::vector<mask::HeldPerson>* held = nullptr);

// The agent's texts in the given order, each trimmed, an absent or blank one left out.
json::Value sent(const std::vector<std::pair<std::string_view, std::optional<std::string_view>>>& texts);

// The store's failure for the agent: a file it cannot read or write is named as such with the
// file layer's own text; the limit and the exhausted ids are worded by the store already.
ToolError store_error(const proposals::StoreError& error);

// "Proposal {id} comes from a newer Velmora. ...": the refusal for an entry this build keeps aside.
std::string newer_velmora(std::uint64_t id);

}  // namespace mcp
