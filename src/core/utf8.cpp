// ICU's decoder skips exactly one maximal subpart of an ill-formed sequence per step, which is
// the replacement practice the Unicode standard recommends.
#include "core/utf8.h"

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

}  // namespace utf8
