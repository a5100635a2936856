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

}  // namespace secrets
