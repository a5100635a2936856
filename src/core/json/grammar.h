// The parts of the JSON grammar that both readers share, so that they cannot drift apart: the
// value of a number already checked against the grammar, and a code point written as UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace json {

// The nearest double to a number that follows the JSON grammar; none when it is too large for a
// double (a number too small for one is zero, keeping its sign).
std::optional<double> number_value(std::string_view number);

// An ASCII digit: the only digits the grammar knows.
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Appends a Unicode scalar value (not a surrogate) as UTF-8.
void append_utf8(std::string& out, std::uint32_t code);

}  // namespace json
