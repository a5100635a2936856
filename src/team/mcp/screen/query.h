// A screen's search text as the screen reads and echoes it: trimmed of white space at both ends and
// held to 1000 characters, before it is masked or compared. The agent may pass any text; a longer
// one is no search a person typed, and echoing it whole would fill the answer.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/utf8.h"

namespace mcp::screen {

inline constexpr std::size_t kQueryCharacters = 1000;

inline std::string_view echoed_query(std::string_view query) {
    return utf8::first_characters(utf8::trimmed(query), kQueryCharacters);
}

}  // namespace mcp::screen
