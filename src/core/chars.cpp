// ICU answers every property question; the ASCII shortcuts only spare it the common case.
#include "core/chars.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <vector>

namespace chars {

// Never fails: ill-formed UTF-8 becomes U+FFFD and decoding goes on after it. The byte count
// reserved is an upper bound, as each character takes at least one byte.
Chars of(std::string_view text) {
    Chars out;
    out.reserve(text.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t length = text.size();
    std::size_t at = 0;
    while (at < length) {
        UChar32 code = 0;
        U8_NEXT(data, at, length, code);
        out.push_back(code < 0 ? U'\uFFFD' : static_cast<char32_t>(code));
    }
    return out;
}

void append(std::string& out, char32_t character) {
    char buffer[4];
    std::size_t length = 0;
    UBool failed = false;
    U8_APPEND(reinterpret_cast<std::uint8_t*>(buffer), length, 4, static_cast<UChar32>(character), failed);
    // A surrogate or a value above U+10FFFF has no UTF-8 form; the bytes of U+FFFD are written in
    // its place.
    if (failed) {
        out.append("\xEF\xBF\xBD");
        return;
    }
    out.append(buffer, length);
}

std::string text(std::u32string_view characters) {
    std::string out;
    out.reserve(characters.size());
    for (const char32_t c : characters) append(out, c);
    return out;
}

bool alphabetic(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool numeric(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    // Covers decimal digits, letter numbers and other numbers, so "Ⅷ" and "½" are numeric too, not
    // only characters with a digit value.
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_ND_MASK | U_GC_NL_MASK | U_GC_NO_MASK)) != 0;
}

bool white_space(char32_t c) {
    // The range runs from tab to carriage return, with line feed, vertical tab and form feed
    // between.
    if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

bool uppercase(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE); }
bool lowercase(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE); }

// Maps one character to exactly one, so lowering a sequence keeps its length and positions still
// match the original.
char32_t lower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

Chars lower(std::u32string_view characters) {
    Chars out(characters);
    for (char32_t& c : out) c = lower(c);
    return out;
}

// Unlike lower, this may lengthen the text: "ß" becomes "SS". Positions in the result need not
// match those in the input.
Chars upper(std::u32string_view characters) {
    bool ascii = true;
    for (const char32_t c : characters) ascii = ascii && c < 0x80;
    if (ascii) {
        Chars out(characters);
        for (char32_t& c : out) {
            if (c >= 'a' && c <= 'z') c -= 32;
        }
        return out;
    }
    // Through UTF-16, which is what ICU's full case mapping takes.
    std::vector<UChar> wide;
    wide.reserve(characters.size() + 4);
    for (const char32_t c : characters) {
        UChar units[2];
        std::int32_t length = 0;
        // Characters above U+FFFF become two units. The macro checks nothing, so the input must
        // hold no value above U+10FFFF; what `of` returns meets that.
        U16_APPEND_UNSAFE(units, length, static_cast<UChar32>(c));
        wide.insert(wide.end(), units, units + length);
    }
    UErrorCode status = U_ZERO_ERROR;
    // Full uppercasing makes at most three UTF-16 units out of one, so a single call has room
    // enough.
    std::vector<UChar> upper(wide.size() * 3 + 4);
    // The empty locale name is ICU's root locale, so the result does not depend on the machine's
    // language settings, as the Turkish "i" otherwise would.
    const std::int32_t written = u_strToUpper(upper.data(), static_cast<std::int32_t>(upper.size()), wide.data(),
                                              static_cast<std::int32_t>(wide.size()), "", &status);
    // On an ICU error the characters come back as they were, not empty.
    if (U_FAILURE(status)) return Chars(characters);
    Chars out;
    out.reserve(characters.size());
    std::int32_t at = 0;
    while (at < written) {
        UChar32 c = 0;
        U16_NEXT(upper.data(), at, written, c);
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

// The parameter hides the function `text`, hence the qualified call.
std::string upper(std::string_view text) { return chars::text(upper(of(text))); }

std::size_t count_alphabetic(std::u32string_view characters) {
    std::size_t count = 0;
    for (const char32_t c : characters) count += alphabetic(c) ? 1 : 0;
    return count;
}

}  // namespace chars
