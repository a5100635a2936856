#include "team/secrets/credentials/whole_values.h"

#include <algorithm>

#include "core/utf8.h"

namespace secrets {
namespace {

bool one_of(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

// What a bare value holds inside: letters, digits and the marks other writings stop at.
bool inside_value(char c) { return utf8::ascii_letter(c) || utf8::ascii_digit(c) || one_of(".=:?!_-+~#$^*", c); }

}  // namespace

Span slot_of(std::string_view text, std::size_t start, std::size_t end) {
    if (end <= start || end > text.size()) return Span{start, end};
    const std::size_t limit = std::min(text.size(), end + kSlotReach);
    // A quoted value runs to its closing quote on its line; a quote escaped by a backslash (JSON
    // inside a string) is closed by one escaped alike.
    if (start > 0 && one_of("\"'`", text[start - 1])) {
        const char quote = text[start - 1];
        const bool escaped = start > 1 && text[start - 2] == '\\';
        for (std::size_t p = end; p < limit && text[p] != '\n'; ++p) {
            if (text[p] == '\\') {
                // A run of backslashes escapes what follows it: JSON inside a JSON string doubles them.
                std::size_t run = p;
                while (run < limit && text[run] == '\\') ++run;
                if (escaped && run < limit && text[run] == quote) return Span{start, p};
                p = run;
                continue;
            }
            if (text[p] == quote) return escaped ? Span{start, end} : Span{start, p};
        }
        return Span{start, end};
    }
    // A hash in crypt's or LDAP's format ends where its format does: in a shadow line a ":"
    // parts it from the next field.
    if (text[start] == '$' || text[start] == '{') return Span{start, end};
    std::size_t p = end;
    while (p < limit && inside_value(text[p])) ++p;
    // The marks a sentence puts after a value are the sentence's.
    while (p > end && one_of(".:!?*", text[p - 1])) --p;
    return Span{start, p};
}

Span passphrase_of(std::string_view text, std::size_t start, std::size_t end) {
    constexpr std::size_t kMostWords = 8;
    const Span found{start, end};
    const auto small = [](char c) { return c >= 'a' && c <= 'z'; };
    if (end <= start || end > text.size()) return found;
    if (!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + static_cast<std::ptrdiff_t>(end), small))
        return found;
    // Right after a key's mark, blanks between.
    std::size_t mark = start;
    while (mark > 0 && one_of(" \t", text[mark - 1])) --mark;
    if (mark == 0 || !one_of("=:", text[mark - 1])) return found;
    const std::size_t limit = std::min(text.size(), end + kSlotReach);
    std::size_t phrase_end = end;
    std::size_t words = 0;
    for (std::size_t q = end; q < limit && text[q] != '\r' && text[q] != '\n' && text[q] != '<';) {
        if (text[q] != ' ') return found;
        std::size_t r = q + 1;
        while (r < limit && small(text[r])) ++r;
        if (r == q + 1) {
            // Blanks at the line's end or before a comment close the phrase; anything else is no passphrase.
            while (r < limit && one_of(" \t", text[r])) ++r;
            if (r < limit && !one_of("\r\n<#", text[r])) return found;
            break;
        }
        if (r - q - 1 < 2 || ++words > kMostWords) return found;
        phrase_end = r;
        q = r;
    }
    return words >= 2 ? Span{start, phrase_end} : found;
}

}  // namespace secrets
