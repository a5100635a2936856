// A YAML block scalar: a key's value written on the lines after an indicator ("|", ">-", "|+2"),
// each more indented than the key. Under a credential's key every line of it is the credential, so
// the reading gives the whole block, never its first line alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "team/secrets/regex.h"

namespace secrets {

// Whether [start, end) is a block scalar's indicator ("|", "&gt;-" in HTML) that ends its line.
// Reads the rest of the line only.
bool block_indicator(std::string_view text, std::size_t start, std::size_t end);

// The lines of the block scalar whose indicator stands at [start, end), from its first line's text
// to its last line's end, or nothing when the value there is no indicator ending its line, or no
// line after it is indented past the key's line. Looks back over the key's own line only (at most
// 200 bytes) and reads each line of the block once; a key inside the block is the block's text, so
// a caller that reads on from the block's end reads every line once.
std::optional<Span> block_scalar(std::string_view text, std::size_t start, std::size_t end);

// A key that opens a block scalar at its line's end, after blanks, a tag ("<pre>") or a sequence's
// "- ": the key as group k, the indicator as group v. What the key holds is the caller's to judge.
const Regex& block_key_regex();

}  // namespace secrets
