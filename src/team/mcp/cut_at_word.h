// Shortening a text for the agent: cut at a word, "…" after it. A cut never leaves the beginning of
// a placeholder at its end, where the agent would read half a label or number as if it were whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mcp {

inline constexpr std::string_view kEllipsis = "\u2026";

// The text cut within its first `head` bytes, which must end on a character boundary and leave
// something out: at the white space that ends the head or, failing that, at the last one inside
// it (nothing kept when there is none), white space at the end dropped, "…" appended. At most
// `head` + 3 bytes.
std::string cut_at_word(std::string_view text, std::size_t head);

// The text whole when it has at most `characters` characters, else cut_at_word within them. Cut
// a masked text, never a text before it is masked: a cut there could leave half a name or number
// that the masking no longer recognises.
std::string cut_to(std::string_view text, std::size_t characters);

// The largest head of at most `bytes` bytes that ends on a character boundary.
std::size_t character_head(std::string_view text, std::size_t bytes);

}  // namespace mcp
