// A value written as a slot to fill in: "AUTH_TOKEN=<an authorization token>", "password: <your
// password>". Angle brackets there hold words for a reader, not an HTML tag, and the key has no
// value: the next line's first word is no value of it either.
#pragma once

#include <string_view>

namespace secrets {

// Whether the text (what stands between a key's ":" or "=" and its line's end) holds an
// angle-bracketed slot rather than only HTML tags.
bool holds_value_slot(std::string_view text);

}  // namespace secrets
