// A screen's search text as the screen reads and echoes it: trimmed of white space at both ends and
// held to 1000 characters. The agent may pass any text; a longer one is no search a person typed,
// and echoing it whole would fill the answer. The echo is masked whole and only then cut, at a word:
// a name or number cut first would be half of one, which the masking no longer recognises.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/utf8.h"
#include "team/mask/mask.h"
#include "team/mcp/cut_at_word.h"

namespace mcp::screen {

inline constexpr std::size_t kQueryCharacters = 1000;

// The text a search compares: trimmed and held to the limit.
inline std::string_view searched_query(std::string_view query) {
    return utf8::first_characters(utf8::trimmed(query), kQueryCharacters);
}

// The text echoed to the agent: trimmed, masked as an echo (no typed value takes a hidden value's
// number), then cut at a word with "…" past the limit.
inline std::string echoed_query(const mask::Mask& mask, std::string_view query) {
    return cut_to(mask.echo(utf8::trimmed(query)), kQueryCharacters);
}

}  // namespace mcp::screen
