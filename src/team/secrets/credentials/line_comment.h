// A comment written after a value on its line: "password: x # prod", "auth_pass x ; vrrp". The
// value ends at the blank before the comment's mark, and the comment is no part of it nor a word
// of prose after it.
#pragma once

#include <cstddef>
#include <string_view>

namespace secrets {

// Whether what follows `at` on its line is a comment: blanks, then "#", ";" or "//", then a blank
// or the line's end. A mark glued to the value ("x;", "x#1") is the value's own.
bool comment_follows(std::string_view text, std::size_t at);

}  // namespace secrets
