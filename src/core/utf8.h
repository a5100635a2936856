// The one place that knows Unicode text: what counts as white space, what a character is, how two
// texts compare without case, and the character data of single characters (Alphabetic, Numeric,
// White_Space, Uppercase, Lowercase, case mappings) for code that works on a text as a list of
// characters, as matching people's names does. Everything here works on bytes that may be ill-formed and never
// fails: an ill-formed sequence is not white space, counts as one character (as it would once
// replaced by U+FFFD), and is never cut in two.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace utf8 {

// The bytes as UTF-8, each maximal ill-formed subpart replaced by one U+FFFD.
std::string lossy(std::string_view bytes);

// True when the bytes are well-formed UTF-8 throughout: no overlong form, surrogate, code point
// past U+10FFFF or cut sequence.
bool well_formed(std::string_view bytes);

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

// The text with the nine lower-case Polish letters ą ć ę ł ń ó ś ź ż as a c e l n o s z z; every
// other byte as it is (so upper-case Polish letters keep their marks: fold first).
std::string polish_base(std::string_view text);

// The text in Unicode normalisation form C, or none when it already is in it (or is too long for
// the normaliser).
std::optional<std::string> nfc(std::string_view text);

// ---- a text as a list of characters (Unicode scalar values) --------------------------------

using Chars = std::u32string;

// The text's characters, each maximal ill-formed subpart read as one U+FFFD.
Chars decode(std::string_view text);
// The characters as UTF-8.
std::string encode(std::u32string_view characters);
void append(std::string& out, char32_t character);

// ASCII classes of a byte or a character: all that formats made for machines (numbers, keys, ports)
// allow. A byte of a multi-byte character is neither.
constexpr bool ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
constexpr bool ascii_letter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

// Beyond ASCII: the Unicode Alphabetic property; the general categories Nd, Nl, No.
bool alphabetic_beyond_ascii(char32_t c);
bool numeric_beyond_ascii(char32_t c);
// An ASCII letter or a character with the Unicode Alphabetic property. Asked of nearly every
// character the guard reads, so ASCII is answered inline.
inline bool alphabetic(char32_t c) { return c < 0x80 ? ascii_letter(c) : alphabetic_beyond_ascii(c); }
// An ASCII digit or a character of the general categories Nd, Nl, No.
inline bool numeric(char32_t c) { return c < 0x80 ? ascii_digit(c) : numeric_beyond_ascii(c); }
inline bool alphanumeric(char32_t c) {
    return c < 0x80 ? ascii_letter(c) || ascii_digit(c) : alphabetic_beyond_ascii(c) || numeric_beyond_ascii(c);
}
// The Unicode White_Space property.
bool white_space(char32_t c);
// The Unicode Uppercase and Lowercase properties.
bool uppercase(char32_t c);
bool lowercase(char32_t c);

// The first character of the Unicode lowercase mapping (the simple mapping).
char32_t lower(char32_t c);
Chars lower(std::u32string_view characters);
// The characters in upper case by the full mapping of the root locale ("ß" becomes "SS").
Chars upper(std::u32string_view characters);

// How many characters are alphabetic.
std::size_t count_alphabetic(std::u32string_view characters);

}  // namespace utf8
