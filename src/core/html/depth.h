// The HTML parser spends time in proportion to the depth of the open elements at every start tag,
// so markup nested thousands deep costs time in the square of its length. Browsers stop nesting
// at a few hundred levels; so does this: tags that would open elements deeper than the limit are
// left out before parsing (with their end tags), and their text stays where it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace html {

inline constexpr std::size_t kMaxDepth = 512;

// The markup with the tags past `limit` levels of nesting removed; `storage` holds the new text
// when one was needed, and the result views either it or `markup`.
std::string_view capped_depth(std::string_view markup, std::string& storage, std::size_t limit = kMaxDepth);

}  // namespace html
