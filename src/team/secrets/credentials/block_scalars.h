// A YAML block scalar: a key's value written on the lines after an indicator ("|", ">-", "|+2"),
// each more indented than the key. Under a credential's key every line of it is the credential, so
// the reading gives the whole block, never its first line alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "team/secrets/regex.h"

namespace secrets {

// Whether [start, end) is a block scalar's indicator ("|", "&gt;-" in HTML) after a key's ":"
// that ends its line.
// Reads the rest of the line only.
bool block_indicator(std::string_view text, std::size_t start, std::size_t end);

// The lines of the block scalar whose indicator stands at [start, end), from its first line's text
// to its last line's end, or nothing when the value there is no indicator ending its line, or no
// line after it is indented past the key's line. Looks back over the key's own line only (at most
// 200 bytes) and reads each line of the block once; a key inside the block is the block's text, so
// a caller that reads on from the block's end reads every line once.
std::optional<Span> block_scalar(std::string_view text, std::size_t start, std::size_t end);

// The words of a block scalar flattened into one line, as a subject carries it ("password: |
// Xk9 zz7 user: admin"): from the first word after the indicator at [start, end) to the last word
// before the next key of the line ("user:"), the line's end or a tag. Nothing when the indicator
// ends its line or no word follows it. Reads to the next key at most.
std::optional<Span> flattened_block(std::string_view text, std::size_t start, std::size_t end);

// The indicator that ends right before the blanks before `at` ("password: >- value"), no further
// back than `floor`: a value that a raw ">" or "|" stands before is a flattened block's first word.
std::optional<Span> indicator_before(std::string_view text, std::size_t at, std::size_t floor);

// A key that opens a block scalar: the key as group k, the indicator as group v, which ends its
// line or, flattened into one line, stands before the block's words. What the key holds is the
// caller's to judge.
const Regex& block_key_regex();

}  // namespace secrets
