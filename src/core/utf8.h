// The one place that knows Unicode text: what counts as white space, what a character is, how two
// texts compare without case. Everything here works on bytes that may be ill-formed and never
// fails: an ill-formed sequence is not white space, counts as one character (as it would once
// replaced by U+FFFD), and is never cut in two.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// The bytes as UTF-8, each maximal ill-formed subpart replaced by one U+FFFD.
std::string lossy(std::string_view bytes);

// The text without the characters of the Unicode White_Space property at its ends (U+00A0 and
// U+3000 go, U+200B and U+FEFF stay). An ill-formed sequence stops the trimming where it stands.
std::string_view trimmed(std::string_view text);
std::string_view trimmed_start(std::string_view text);  // the start only
std::string_view trimmed_end(std::string_view text);    // the end only

// True when the text holds White_Space characters only (the empty text included).
bool blank(std::string_view text);

// The number of characters (Unicode scalar values), each maximal ill-formed subpart counting one.
std::size_t characters(std::string_view text);

// The first `count` characters of the text, counted as `characters` counts them.
std::string_view first_characters(std::string_view text, std::size_t count);

// The text in the root locale's full lower case (so "Ä" and "ä" fold alike, and "İ" becomes
// "i̇"), each ill-formed subpart replaced by U+FFFD first.
std::string folded(std::string_view text);

}  // namespace utf8
