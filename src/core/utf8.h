// Bytes from outside (environment variables, file names) turned into text that is safe to show
// and to write into JSON: every ill-formed sequence becomes U+FFFD instead of passing through.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// The bytes as UTF-8, each maximal ill-formed subpart replaced by one U+FFFD.
std::string lossy(std::string_view bytes);

}  // namespace utf8
