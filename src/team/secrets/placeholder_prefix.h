// Whether a text could be the start of a placeholder, so that a text cut for length never ends
// inside one and shows the agent half a label or a number it cannot use.
#pragma once

#include <string_view>

namespace secrets {

// True when the text is the beginning of (or equal to) a label, a one-way placeholder, or a
// numbered placeholder still without its "]"; the empty text is the beginning of every one.
bool placeholder_prefix(std::string_view text);
// "[", then the beginning of a kind name, or a whole kind name, a space and digits.
bool partial_number(std::string_view text);

}  // namespace secrets
