// What the scanner's passes share about the text they read, kept apart from the scan itself so that
// a pass the scan calls never includes the scan back: where a text came from, a value's span
// without its quotes, a quoted literal, and Unicode white space by bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "team/secrets/regex.h"

namespace secrets {

// Free text, or a value taken out of a link.
enum class Source : std::uint8_t { Text, Link };

// The span of a value without its enclosing quotes, or without trailing ",.);]|" when unquoted.
Span unquote(std::string_view text, std::size_t start, std::size_t end);

// A string literal at `p` (double or single quotes, or their HTML entities) ending before `limit`
// and on its line: its inside and the position after it. A backslash escapes the next character.
std::optional<std::pair<Span, std::size_t>> quoted_at(std::string_view text, std::size_t p, std::size_t limit);

// The byte length of the Unicode white space character at `at`, 0 when there is none.
std::size_t white_space_at(std::string_view text, std::size_t at);

}  // namespace secrets
