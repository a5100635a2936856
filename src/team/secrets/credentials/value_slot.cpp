#include "team/secrets/credentials/value_slot.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/utf8.h"

namespace secrets {
namespace {

// Elements a description's HTML puts around a value on its line. Blocks and cells read as the
// line's ends already; a definition list's term and definition stay as written.
constexpr std::array<std::string_view, 23> kInlineTags = {
    "a",   "abbr", "b",  "code", "em",  "i",  "kbd",  "mark", "s",  "samp", "small", "span",
    "strong", "sub", "sup", "u", "del", "ins", "tt", "font", "dd", "dt", "strike"};


}  // namespace

bool holds_value_slot(std::string_view text) {
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) return false;
        std::size_t p = open + 1;
        if (p < close && text[p] == '/') ++p;
        std::string name;
        for (; p < close && (utf8::ascii_letter(text[p]) || (text[p] >= '0' && text[p] <= '9')); ++p)
            name += static_cast<char>(text[p] >= 'A' && text[p] <= 'Z' ? text[p] - 'A' + 'a' : text[p]);
        if (name.empty() || std::find(kInlineTags.begin(), kInlineTags.end(), name) == kInlineTags.end()) return true;
        // A tag's name is followed by its attributes, "/" or its end; a slot's first word by more words.
        if (p < close && text[p] == ' ' && text.substr(p, close - p).find('=') == std::string_view::npos) return true;
        open = close;
    }
    return false;
}

}  // namespace secrets
