// The checks every tool applies to the agent's free texts (a reason, a comment, a title), so that
// each tool words a refusal the same way and points at the member to mend. Limits count
// characters, never bytes: a Polish reason must not run out of room twice as fast as an English one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace mcp {

// Trims Unicode white space from both ends; nothing left counts as no value. A refusal
// "{name} must be at most {limit} characters" when more than `limit` characters remain.
core::Result<std::optional<std::string>> optional(std::string_view name, std::optional<std::string> value,
                                                  std::uint64_t limit);

// As optional, but no value (or white space only) is the refusal "{name} must not be empty".
core::Result<std::string> required(std::string_view name, std::optional<std::string> value, std::uint64_t limit);

}  // namespace mcp
