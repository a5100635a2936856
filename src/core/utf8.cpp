// ICU's decoder skips exactly one maximal subpart of an ill-formed sequence per step, which is
// the replacement practice the Unicode standard recommends; its property tables are the
// White_Space list and the case mappings of the Unicode version it was built with.
#include "core/utf8.h"

#include <cstdint>

#include <unicode/locid.h>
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
    if (code < 0 || !u_isUWhiteSpace(code)) return false;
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
    if (after != end || code < 0 || !u_isUWhiteSpace(code)) return false;
    end = start;
    return true;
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

std::string folded(std::string_view text) {
    icu::UnicodeString whole =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    whole.toLower(icu::Locale::getRoot());
    std::string out;
    whole.toUTF8String(out);
    return out;
}

}  // namespace utf8
