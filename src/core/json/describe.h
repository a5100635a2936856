// How record readers name what they found and what they expected ("invalid type: integer `5`,
// expected a string"). One place, so every file and every tool argument words it alike.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace json {

std::string describe_null();
std::string describe_bool(bool value);
std::string describe_unsigned(unsigned long long value);
std::string describe_signed(long long value);
std::string describe_float(double value);
std::string describe_string(std::string_view text);
inline std::string describe_array() { return "sequence"; }
inline std::string describe_object() { return "map"; }

// "`a`", "`a` or `b`", "one of `a`, `b`, `c`".
std::string one_of(std::span<const std::string_view> names);

std::string invalid_type(std::string_view found, std::string_view expected);
std::string invalid_value(std::string_view found, std::string_view expected);
std::string invalid_length(std::size_t length, std::string_view expected);
std::string missing_field(std::string_view name);
std::string duplicate_field(std::string_view name);
std::string unknown_field(std::string_view name, std::span<const std::string_view> expected);
std::string unknown_variant(std::string_view name, std::span<const std::string_view> expected);

// The message without the values it quotes from the text read: the texts, numbers, keys and
// variants that a file held ("invalid type: string, expected u64"). A file's content reaches
// nobody through an error; what was expected, and where, stays (a duplicate field is one of the
// record's own names).
std::string without_values(std::string_view message);

inline constexpr std::string_view kRecursionLimit = "recursion limit exceeded";

}  // namespace json
