// Bytes from outside (environment variables, file names) turned into text that is safe to show
// and to write into JSON: every ill-formed sequence becomes U+FFFD instead of passing through.
// Beside it the few Unicode operations on UTF-8 texts that several rules share.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// The bytes as UTF-8, each maximal ill-formed subpart replaced by one U+FFFD.
std::string lossy(std::string_view bytes);

// The text without the characters of the White_Space property at both ends. A malformed byte
// sequence is not white space, so it stops the trimming where it stands.
std::string_view trimmed(std::string_view text);
// The same at the end only.
std::string_view trimmed_end(std::string_view text);

// The full default lowercase mapping (root locale), as UTF-8; ill-formed bytes become U+FFFD.
std::string lower(std::string_view text);

}  // namespace utf8
