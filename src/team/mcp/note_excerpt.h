// A comment as one short line for the lists that quote what someone wrote: masked through the
// call's Mask as the ticket shows it, then plain text, entities read, white space collapsed, and cut
// at a word to at most 120 characters with "…" after it. A cut never leaves the beginning of a
// placeholder at the end, where the agent would read half a label or number.
#pragma once

#include <string>
#include <string_view>

#include "team/mask/mask.h"

namespace mcp {

inline constexpr std::size_t kExcerptCharacters = 120;

std::string note_excerpt(const mask::Mask& mask, std::string_view html);

}  // namespace mcp
