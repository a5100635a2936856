// ICU's decoder skips exactly one maximal subpart of an ill-formed sequence per step, which is
// the replacement practice the Unicode standard recommends; its property tables are the
// White_Space list and the case mappings of the Unicode version it was built with.
#include "core/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include <unicode/bytestream.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace utf8 {
namespace {

const std::uint8_t* bytes_of(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

// The character starting at `at` (negative when ill-formed); `at` moves past it.
UChar32 next(std::string_view text, std::size_t& at) {
    UChar32 code = 0;
    U8_NEXT(bytes_of(text), at, text.size(), code);
    return code;
}

bool white_space_at(std::string_view text, std::size_t& at) {
    std::size_t after = at;
    const UChar32 code = next(text, after);
    if (code < 0 || !white_space(static_cast<char32_t>(code))) return false;
    at = after;
    return true;
}

// Moves `end` to where the last character of text[0, end) starts, when it is well-formed and
// white space.
// A well-formed character is a lead byte and at most three trail bytes; reading forward from the
// nearest lead must then end exactly at `end`.
bool white_space_before(std::string_view text, std::size_t& end) {
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && U8_IS_TRAIL(static_cast<std::uint8_t>(text[start]))) --start;
    std::size_t after = start;
    const UChar32 code = next(text.substr(0, end), after);
    if (after != end || code < 0 || !white_space(static_cast<char32_t>(code))) return false;
    end = start;
    return true;
}

// The base letter of a lower-case Polish letter given as its two UTF-8 bytes, else 0.
char polish_letter(unsigned char lead, unsigned char next) {
    switch ((lead << 8) | next) {
        case 0xC485: return 'a';  // ą
        case 0xC487: return 'c';  // ć
        case 0xC499: return 'e';  // ę
        case 0xC582: return 'l';  // ł
        case 0xC584: return 'n';  // ń
        case 0xC3B3: return 'o';  // ó
        case 0xC59B: return 's';  // ś
        case 0xC5BA: return 'z';  // ź
        case 0xC5BC: return 'z';  // ż
        default: return 0;
    }
}

}  // namespace

std::string lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t start = at;
        if (next(bytes, at) < 0) {
            out.append("\xEF\xBF\xBD");
        } else {
            out.append(bytes.data() + start, at - start);
        }
    }
    return out;
}

bool well_formed(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Runs of ASCII, the most of most texts, eight bytes at a time.
        std::uint64_t eight = 0;
        if (bytes.size() - at >= sizeof eight) {
            std::memcpy(&eight, bytes.data() + at, sizeof eight);
            if ((eight & 0x8080808080808080ull) == 0) {
                at += sizeof eight;
                continue;
            }
        }
        if (static_cast<std::uint8_t>(bytes[at]) < 0x80) {
            ++at;
        } else if (next(bytes, at) < 0) {
            return false;
        }
    }
    return true;
}

std::string_view trimmed_start(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && white_space_at(text, begin)) {
    }
    return text.substr(begin);
}

std::string_view trimmed_end(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && white_space_before(text, end)) {
    }
    return text.substr(0, end);
}

std::string_view trimmed(std::string_view text) { return trimmed_end(trimmed_start(text)); }

bool blank(std::string_view text) { return trimmed_start(text).empty(); }

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) next(text, at);
    return count;
}

std::string_view first_characters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) next(text, at);
    return text.substr(0, at);
}

namespace {

// The lower case of each character written in two UTF-8 bytes (U+0080 to U+07FF: the Latin
// letters of every European language, Greek, Cyrillic), taken from the library once, as the
// character's two bytes or, where the whole text must go to the library, 0. A character goes to
// the library when its full lower case is not one character of at most two bytes ("İ" becomes
// two) or depends on its neighbours: in the root locale that is only the capital sigma, whose
// lower case at a word's end is the final sigma.
class TwoByteLowerCase {
public:
    TwoByteLowerCase() {
        for (UChar32 c = 0x80; c < 0x800; ++c) {
            if (c == 0x03A3) continue;
            icu::UnicodeString one(c);
            one.toLower(icu::Locale::getRoot());
            if (one.countChar32() != 1) continue;
            const UChar32 lower = one.char32At(0);
            if (lower < 0x80 || lower >= 0x800) continue;
            bytes_[c - 0x80] = static_cast<std::uint16_t>(((0xC0 | (lower >> 6)) << 8) | (0x80 | (lower & 0x3F)));
        }
    }
    // The lower case's two bytes, lead byte high, or 0.
    std::uint16_t of(unsigned char lead, unsigned char trail) const {
        return bytes_[(static_cast<unsigned>(lead & 0x1F) << 6 | (trail & 0x3Fu)) - 0x80];
    }

private:
    std::array<std::uint16_t, 0x800 - 0x80> bytes_{};
};

// The text folded without the library when it is ASCII and well-formed two-byte characters that
// fold alone; false, with `out` unspecified, when the library must fold it. Polish and most
// European text fold here: the library's round trip through UTF-16 cost more than the readers that
// ask for the fold.
bool folded_short(std::string_view text, std::string& out) {
    static const TwoByteLowerCase lower;
    out.resize(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            out[at] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
            continue;
        }
        // A lead byte of two (C2 to DF; C0 and C1 would be overlong) and its trail byte.
        if (c < 0xC2 || c > 0xDF || at + 1 >= text.size()) return false;
        const auto trail = static_cast<unsigned char>(text[at + 1]);
        if ((trail & 0xC0) != 0x80) return false;
        const std::uint16_t two = lower.of(c, trail);
        if (two == 0) return false;
        out[at] = static_cast<char>(two >> 8);
        out[at + 1] = static_cast<char>(two & 0xFF);
        ++at;
    }
    return true;
}

}  // namespace

std::string folded(std::string_view text) {
    std::string out;
    if (folded_short(text, out)) return out;
    out.clear();
    icu::UnicodeString whole =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    whole.toLower(icu::Locale::getRoot());
    whole.toUTF8String(out);
    return out;
}

namespace {

// Unicode's stream-safe limit: no combining sequence in any language needs more non-starters.
constexpr std::size_t kLongestCombining = 30;

// The text normalised and appended to `out`; false when the normaliser failed.
bool append_nfc(const icu::Normalizer2& normalizer, std::string_view text, std::string& out) {
    if (text.empty()) return true;
    UErrorCode status = U_ZERO_ERROR;
    icu::StringByteSink<std::string> sink(&out);
    normalizer.normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())), sink, nullptr, status);
    return U_SUCCESS(status);
}

// Where the first combining sequence longer than the limit is cut, if one is.
std::optional<std::size_t> first_cut(const icu::Normalizer2& normalizer, std::string_view text) {
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            run = 0;
            ++at;
            continue;
        }
        const std::size_t start = at;
        const UChar32 c = next(text, at);
        if (c < 0 || normalizer.getCombiningClass(c) == 0) {
            run = 0;
        } else if (++run > kLongestCombining) {
            return start;
        }
    }
    return std::nullopt;
}

}  // namespace

// Putting the marks of a combining sequence in order costs the square of their number, and a
// ticket may hold one of any length. A sequence is therefore normalised up to its 30th mark, as the
// stream-safe format cuts it, and the marks after those are copied as written: no word is made of
// them, so no name or secret is lost by leaving them unnormalised. Text past the run, from the next
// starter on, is normalised again.
std::optional<std::string> nfc(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::nullopt;
    std::optional<std::size_t> cut = first_cut(*normalizer, text);
    if (!cut) {
        const icu::StringPiece piece(text.data(), static_cast<std::int32_t>(text.size()));
        if (normalizer->isNormalizedUTF8(piece, status) && U_SUCCESS(status)) return std::nullopt;
        std::string out;
        if (!append_nfc(*normalizer, text, out)) return std::nullopt;
        return out;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    while (cut) {
        if (!append_nfc(*normalizer, text.substr(done, *cut - done), out)) return std::nullopt;
        // The rest of the run as written, up to the next starter.
        std::size_t at = *cut;
        std::size_t starter = text.size();
        while (at < text.size()) {
            const std::size_t start = at;
            const UChar32 c = next(text, at);
            if (c < 0 || normalizer->getCombiningClass(c) == 0) {
                starter = start;
                break;
            }
        }
        out.append(text, *cut, starter - *cut);
        done = starter;
        cut = first_cut(*normalizer, text.substr(done));
        if (cut) *cut += done;
    }
    if (!append_nfc(*normalizer, text.substr(done), out)) return std::nullopt;
    return out;
}

std::string polish_base(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Each of the nine is two bytes, led by 0xC3, 0xC4 or 0xC5, which never continue a character.
        if (lead >= 0xC3 && lead <= 0xC5 && at + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[at + 1]);
            const char base = polish_letter(lead, next);
            if (base != 0) {
                out.push_back(base);
                ++at;
                continue;
            }
        }
        out.push_back(text[at]);
    }
    return out;
}

Chars decode(std::string_view text) {
    Chars out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const UChar32 code = next(text, at);
        out.push_back(code < 0 ? U'\uFFFD' : static_cast<char32_t>(code));
    }
    return out;
}

void append(std::string& out, char32_t character) {
    std::uint8_t buffer[U8_MAX_LENGTH];
    std::int32_t length = 0;
    UBool failed = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(character), failed);
    if (failed) {
        out.append("\xEF\xBF\xBD");
        return;
    }
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

std::string encode(std::u32string_view characters) {
    std::string out;
    out.reserve(characters.size());
    for (const char32_t c : characters) append(out, c);
    return out;
}

// The ASCII answers spare ICU the common case.
bool alphabetic_beyond_ascii(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); }

bool numeric_beyond_ascii(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_ND_MASK | U_GC_NL_MASK | U_GC_NO_MASK)) != 0;
}

bool white_space(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

// In ASCII only the 26 letters of each case have the property: asked of every letter of every key
// a text names, so answered without the library.
bool uppercase(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z';
    return u_isUUppercase(static_cast<UChar32>(c));
}
bool lowercase(char32_t c) {
    if (c < 0x80) return c >= U'a' && c <= U'z';
    return u_isULowercase(static_cast<UChar32>(c));
}

char32_t lower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

Chars lower(std::u32string_view characters) {
    Chars out(characters);
    for (char32_t& c : out) c = lower(c);
    return out;
}

Chars upper(std::u32string_view characters) {
    // Below U+0180 only "ß" and "ŉ" have an uppercase mapping of more than one character, so there
    // the simple mapping of each character is the full mapping of the text (all Polish names).
    const bool simple = std::all_of(characters.begin(), characters.end(),
                                    [](char32_t c) { return c < 0x180 && c != U'ß' && c != U'ŉ'; });
    if (simple) {
        Chars out(characters);
        for (char32_t& c : out) c = c < 0x80 ? (c >= 'a' && c <= 'z' ? c - 32 : c) : u_toupper(static_cast<UChar32>(c));
        return out;
    }
    icu::UnicodeString whole = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                                             static_cast<std::int32_t>(characters.size()));
    whole.toUpper(icu::Locale::getRoot());
    Chars out(static_cast<std::size_t>(whole.countChar32()), U'\0');
    UErrorCode status = U_ZERO_ERROR;
    whole.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<std::int32_t>(out.size()), status);
    return out;
}

std::size_t count_alphabetic(std::u32string_view characters) {
    return static_cast<std::size_t>(std::count_if(characters.begin(), characters.end(), [](char32_t c) { return alphabetic(c); }));
}

}  // namespace utf8
