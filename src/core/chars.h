// A text as a list of characters (Unicode scalar values) and the character data the privacy guard
// reads of single characters: the Alphabetic, Numeric, White_Space, Uppercase and Lowercase properties and the
// simple case mappings, all from ICU. Matching people in text counts characters, never bytes, so
// the matcher and the name tables work on these lists. Ill-formed UTF-8 becomes U+FFFD on the way
// in; nothing here depends on a locale.
#pragma once

#include <string>
#include <string_view>

namespace chars {

using Chars = std::u32string;

// The text's characters, each maximal ill-formed subpart read as one U+FFFD.
Chars of(std::string_view text);
// The characters as UTF-8.
std::string text(std::u32string_view characters);
void append(std::string& out, char32_t character);

// An ASCII letter or a character with the Unicode Alphabetic property.
bool alphabetic(char32_t c);
// An ASCII digit or a character of the general categories Nd, Nl, No.
bool numeric(char32_t c);
inline bool alphanumeric(char32_t c) { return alphabetic(c) || numeric(c); }
// The Unicode White_Space property.
bool white_space(char32_t c);
// The Unicode Uppercase and Lowercase properties.
bool uppercase(char32_t c);
bool lowercase(char32_t c);

// The first character of the Unicode lowercase mapping (the simple mapping).
char32_t lower(char32_t c);
Chars lower(std::u32string_view characters);
// The text in upper case by the full mapping of the root locale ("ß" becomes "SS").
Chars upper(std::u32string_view characters);
std::string upper(std::string_view text);

// How many characters are alphabetic.
std::size_t count_alphabetic(std::u32string_view characters);

}  // namespace chars
