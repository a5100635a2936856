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

// A paste that lost its escape bytes still ends its colours with the reset code "[0m".
bool bare_colours(std::string_view text) { return text.find("[0m") != std::string_view::npos; }

}  // namespace

bool may_hold_colours(std::string_view text) {
    return text.find('\x1b') != std::string_view::npos || bare_colours(text) || text.find("\xE2\x90\x9B") != std::string_view::npos ||
           text.find("\xEF\xBF\xBD[") != std::string_view::npos ||
           text.find("^[[") != std::string_view::npos || text.find("\\e[") != std::string_view::npos ||
           text.find("\\033[") != std::string_view::npos || text.find("\\x1b[") != std::string_view::npos ||
           text.find("\\u001b[") != std::string_view::npos;
}

std::string colours_blanked(std::string_view text) {
    std::string out(text);
    const bool bare = bare_colours(text);
    for (std::size_t p = 0; p < text.size(); ++p) {
        const std::size_t escape = colour_escape_at(text, p);
        if (escape == 0 && !(bare && text[p] == '[')) continue;
        if (p + escape >= text.size() || text[p + escape] != '[') continue;
        // Parameters are short; a run longer than a code's is no code, and bounds the look ahead.
        std::size_t q = p + escape + 1;
        while (q < text.size() && q - p < 24 && ((text[q] >= '0' && text[q] <= '9') || text[q] == ';')) ++q;
        if (q >= text.size() || !final_letter(text[q])) continue;
        // Without its escape only a colour with its numbers reads as one: "[33m", not "[m" or "[A".
        if (escape == 0 && (text[q] != 'm' || q == p + 1)) continue;
        // A code shows as nothing: between a value and its closing quote it reads as more of the
        // quote, so the value still ends at its quote rather than before a gap ("pw=X\e[0m\"").
        char fill = ' ';
        if (q + 1 < text.size() && (text[q + 1] == '"' || text[q + 1] == '\'') && p > 0 && out[p - 1] != ' ' &&
            out[p - 1] != '\t' && out[p - 1] != '\n')
            fill = text[q + 1];
        for (std::size_t k = p; k <= q; ++k) out[k] = fill;
        p = q;
    }
    return out;
}

}  // namespace secrets
