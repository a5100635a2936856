// ICU's decoder skips exactly one maximal subpart of an ill-formed sequence per step, which is
// the replacement practice the Unicode standard recommends.
#include "core/utf8.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace utf8 {

std::string lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::size_t length = bytes.size();
    std::size_t at = 0;
    while (at < length) {
        const std::size_t start = at;
        UChar32 code = 0;
        U8_NEXT(data, at, length, code);
        if (code < 0) {
            out.append("\xEF\xBF\xBD");
        } else {
            out.append(bytes.data() + start, at - start);
        }
    }
    return out;
}

std::string_view trimmed_end(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::int32_t end = static_cast<std::int32_t>(text.size());
    while (end > 0) {
        std::int32_t previous = end;
        UChar32 c = 0;
        U8_PREV(bytes, 0, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = previous;
    }
    return text.substr(0, static_cast<std::size_t>(end));
}

std::string_view trimmed(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t begin = 0;
    while (begin < length) {
        std::int32_t next = begin;
        UChar32 c = 0;
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        begin = next;
    }
    return trimmed_end(text.substr(static_cast<std::size_t>(begin)));
}

std::string lower(std::string_view text) {
    icu::UnicodeString whole =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    whole.toLower(icu::Locale::getRoot());
    std::string out;
    whole.toUTF8String(out);
    return out;
}

}  // namespace utf8
