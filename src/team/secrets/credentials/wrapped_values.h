// A credential that its writer's line width or a copy from a terminal broke over two lines: the
// value ends its line with no blank before the break, and the next line starts with the rest of
// it, in the value's own characters. The break is a wrap, not the end of the value, when the line
// was filled to a width (mail at 72 to 76 columns, a terminal at 80), when the value ends in a
// mark that continues it (a hyphen, a backslash, a JSON Web Token's dot before its signature), or
// when the value stands alone on its line and the rest alone on the next, no longer than the
// first part. A line of prose never continues a value: the rest must read as part of a token
// (a digit, a capital inside it, or the value's own punctuation). Both parts are one value, so a
// mask never shows half of it.
#pragma once

#include <cstddef>
#include <string_view>

namespace secrets {

// Where the value at [start, end) ends when it runs on over line breaks; `end` when it does not.
std::size_t wrapped_end(std::string_view text, std::size_t start, std::size_t end);

// A link cut by its line's end inside the value of a query key that names a credential
// ("…?access_token=AbCd…⏎EfGh…&format=csv"): how much of `next`, the line after the link's, is the
// rest of that value; 0 when the link's last value is no credential key's, or when the line does
// not start with the rest of a token that runs to its "&" or its end without a blank.
std::size_t wrapped_link_rest(std::string_view link, std::string_view next);

}  // namespace secrets
