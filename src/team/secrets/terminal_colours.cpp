#include "team/secrets/terminal_colours.h"

#include <array>

namespace secrets {
namespace {

// The escape byte itself, U+FFFD where a sanitiser replaced it, its picture "␛", and the ways
// logs and code write it.
constexpr std::array<std::string_view, 8> kColourEscapes = {"\x1b", "\xEF\xBF\xBD", "\xE2\x90\x9B", "^[",
                                                            "\\e", "\\033", "\\x1b", "\\u001b"};

// The length of the escape written at `at`, 0 when none is.
std::size_t colour_escape_at(std::string_view text, std::size_t at) {
    for (const std::string_view escape : kColourEscapes)
        if (text.substr(at, escape.size()) == escape) return escape.size();
    return 0;
}

bool final_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool may_hold_colours(std::string_view text) {
    return text.find('\x1b') != std::string_view::npos || text.find("\xE2\x90\x9B") != std::string_view::npos ||
           text.find("\xEF\xBF\xBD[") != std::string_view::npos ||
           text.find("^[[") != std::string_view::npos || text.find("\\e[") != std::string_view::npos ||
           text.find("\\033[") != std::string_view::npos || text.find("\\x1b[") != std::string_view::npos ||
           text.find("\\u001b[") != std::string_view::npos;
}

std::string colours_blanked(std::string_view text) {
    std::string out(text);
    for (std::size_t p = 0; p < text.size(); ++p) {
        const std::size_t escape = colour_escape_at(text, p);
        if (escape == 0 || p + escape >= text.size() || text[p + escape] != '[') continue;
        // Parameters are short; a run longer than a code's is no code, and bounds the look ahead.
        std::size_t q = p + escape + 1;
        while (q < text.size() && q - p < 24 && ((text[q] >= '0' && text[q] <= '9') || text[q] == ';')) ++q;
        if (q >= text.size() || !final_letter(text[q])) continue;
        for (std::size_t k = p; k <= q; ++k) out[k] = ' ';
        p = q;
    }
    return out;
}

}  // namespace secrets
