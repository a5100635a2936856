// Each look reads one line on from the value, at most kWraps times, and back over at most
// kLineReach bytes for the line's width.
#include "team/secrets/credentials/wrapped_values.h"

#include <algorithm>
#include <string>

#include "core/utf8.h"

namespace secrets {
namespace wrap_reading {

// A line this long was filled to its writer's width.
constexpr std::size_t kWrapWidth = 60;
constexpr std::size_t kLineReach = 200;
constexpr std::size_t kWraps = 4;
// A block of lines of one width runs on this far at most.
constexpr std::size_t kBlockLines = 64;
constexpr std::size_t kLongestPart = 512;
// A part shorter than this may be a word of its own, not a wrapped value's.
constexpr std::size_t kShortestPart = 4;
constexpr std::size_t kShortestWrapped = 16;
// A continuation's indent is never deeper.
constexpr std::size_t kLongestIndent = 16;
constexpr std::size_t kRandomChanges = 3;

bool alnum(char c) { return utf8::ascii_letter(c) || utf8::ascii_digit(c); }

// The end of the line break at `at` ("\n", "\r\n"), `at` when there is none. A "<br>" reads as a
// line feed already.
std::size_t past_break(std::string_view text, std::size_t at) {
    std::size_t p = at;
    if (p < text.size() && text[p] == '\r') ++p;
    if (p < text.size() && text[p] == '\n') return p + 1;
    return at;
}

// Where the line that holds `at` starts, read back no further than the reach.
std::size_t line_start(std::string_view text, std::size_t at) {
    const std::size_t floor = at > kLineReach ? at - kLineReach : 0;
    const std::size_t feed = text.substr(floor, at - floor).rfind('\n');
    return feed == std::string_view::npos ? floor : floor + feed + 1;
}

// Only blanks and markup between `from` and `to`.
bool blank_or_markup(std::string_view text, std::size_t from, std::size_t to) {
    for (std::size_t p = from; p < to; ++p) {
        if (text[p] == ' ' || text[p] == '\t') continue;
        if (text[p] != '<') return false;
        const std::size_t close = text.substr(0, to).find('>', p);
        if (close == std::string_view::npos) return false;
        p = close;
    }
    return true;
}

// How often the kind of character changes along the word (a lower-case letter, a capital, a
// digit): a random token changes every few characters, a word with a number after it twice.
std::size_t kind_changes(std::string_view word) {
    const auto kind = [](char c) { return utf8::ascii_digit(c) ? 0 : c >= 'A' && c <= 'Z' ? 1 : 2; };
    std::size_t changes = 0;
    for (std::size_t i = 1; i < word.size(); ++i)
        if (alnum(word[i - 1]) && alnum(word[i]) && kind(word[i - 1]) != kind(word[i])) ++changes;
    return changes;
}

// A part that reads as part of a token: a digit, a capital inside it, or a mark of a token's own.
bool token_like(std::string_view part) {
    return std::any_of(part.begin(), part.end(), utf8::ascii_digit) ||
           std::any_of(part.begin() + 1, part.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) ||
           std::any_of(part.begin(), part.end(), [](char c) { return !alnum(c); });
}

}  // namespace wrap_reading

std::size_t wrapped_end(std::string_view text, std::size_t start, std::size_t end) {
    using namespace wrap_reading;
    // The part of the value on the line being read: the value's start, then each rest in turn.
    std::size_t part_start = start;
    bool in_block = false;  // the last part was a line of a block of one width
    std::string own;
    std::size_t own_read = start;
    for (std::size_t wraps = 0; (wraps < kWraps || (in_block && wraps < kBlockLines)) && end > start; ++wraps) {
        const std::string_view value = text.substr(start, end - start);
        std::size_t p = end;
        // A hyphen or backslash the value's own pass left before the break continues it.
        bool mark = value.back() == '-' || value.back() == '\\';
        if (!mark && p < text.size() && (text[p] == '-' || text[p] == '\\') && past_break(text, p + 1) != p + 1) {
            mark = true;
            ++p;
        }
        // A JSON Web Token's header and payload with its signature still to come.
        if (value.starts_with("eyJ")) {
            const std::size_t dots = static_cast<std::size_t>(std::count(value.begin(), value.end(), '.'));
            if (value.back() == '.' && dots == 2) mark = true;
            else if (dots == 1 && p < text.size() && text[p] == '.' && past_break(text, p + 1) != p + 1) {
                mark = true;
                ++p;
            }
        }
        std::size_t next = past_break(text, p);
        if (next == p) break;
        // A quoted mail's lines start with the quote's marks (">", ">>"): the rest follows them.
        const std::size_t quote_line = line_start(text, part_start);
        if (quote_line < text.size() && text[quote_line] == '>') {
            std::size_t marks = quote_line;
            while (marks < part_start && (text[marks] == '>' || text[marks] == ' ')) ++marks;
            const std::string_view quote = text.substr(quote_line, marks - quote_line);
            if (text.substr(next, quote.size()) != quote) break;
            next += quote.size();
        }
        // The value's own characters: letters, digits and the marks it holds, read once each.
        for (; own_read < end; ++own_read) {
            const char c = text[own_read];
            if (!alnum(c) && own.find(c) == std::string::npos && std::string_view("-_+/.~!@#$%^&*:").find(c) != std::string_view::npos)
                own.push_back(c);
        }
        // Base64's two alphabets come whole: a part may hold the mark the other part happens not to.
        if (value.starts_with("eyJ") || own.find_first_of("-_") != std::string::npos) own += "-_";
        if (own.find_first_of("+/") != std::string::npos) own += "+/";
        // The rest indented under the value's line, deeper than that line: a header or a key
        // folded onto the next line.
        bool indented = false;
        {
            std::size_t indent = next;
            while (indent < text.size() && indent - next < kLongestIndent && (text[indent] == ' ' || text[indent] == '\t'))
                ++indent;
            const std::size_t line = line_start(text, part_start);
            std::size_t own_indent = line;
            while (own_indent < part_start && (text[own_indent] == ' ' || text[own_indent] == '\t')) ++own_indent;
            if (indent > next && indent - next > own_indent - line) {
                indented = true;
                next = indent;
            }
        }
        // A next line that starts with one of the value's own separators goes on with it: a JSON
        // Web Token's signature after its dot, a key's groups after a hyphen.
        std::size_t from = next;
        if (!mark && from < text.size() && (text[from] == '.' || text[from] == '-') &&
            own.find(text[from]) != std::string::npos && from + 1 < text.size() && alnum(text[from + 1])) {
            mark = true;
            ++from;
        }
        // A block of lines of one width, the value's alone on its line and each of the next in a
        // token's alphabet: a key or token laid out at 40, 64 or 76 columns runs on to the block's
        // end, whichever of the alphabet's marks a line happens to hold.
        const std::size_t width = end - part_start;
        bool block = false;
        if (!indented && from == next && width >= kShortestWrapped &&
            blank_or_markup(text, line_start(text, part_start), part_start)) {
            std::size_t q = next;
            while (q < text.size() && q - next <= width &&
                   (alnum(text[q]) || std::string_view("+/=_-").find(text[q]) != std::string_view::npos))
                ++q;
            const std::size_t feed = q < text.size() && text[q] == '\r' ? q + 1 : q;
            block = q - next == width && (feed >= text.size() || text[feed] == '\n');
        }
        in_block = block;
        std::size_t rest = from;
        const std::size_t limit = std::min(text.size(), next + kLongestPart + 1);
        if (block) rest = next + width;
        while (!block && rest < limit && (alnum(text[rest]) || own.find(text[rest]) != std::string::npos)) ++rest;
        // Base64's padding only ends the value: "NAME=" on the next line is a key of its own.
        while (!block && rest < limit && text[rest] == '=') ++rest;
        if (rest == limit && limit < text.size()) break;
        // Punctuation that closes a sentence is no part of the rest.
        while (!block && rest > from && std::string_view(".,;!").find(text[rest - 1]) != std::string_view::npos &&
               !(value.starts_with("eyJ") && text[rest - 1] == '.'))
            --rest;
        const std::string_view part = text.substr(from, rest - from);
        if (part.size() < kShortestPart || part.front() == '=' || !alnum(part.front())) break;
        // A name before ":" or "=" starts a key of its own: "msFVE-RecoveryGuid: …".
        if (!block && rest < text.size() && (text[rest] == ':' || text[rest] == '=')) break;
        std::size_t after = rest;
        while (after < text.size() && std::string_view(".,;!)\"'").find(text[after]) != std::string_view::npos) ++after;
        const bool line_ends = after >= text.size() || text[after] == '\r' || text[after] == '\n' || text[after] == '<';
        if (!line_ends && text[after] != ' ' && text[after] != '\t') break;
        if (!token_like(part)) break;
        const std::size_t line = line_start(text, part_start);
        const std::size_t written = width;
        const bool filled = end - line >= kWrapWidth && written >= kShortestWrapped;
        const bool alone = blank_or_markup(text, line, part_start) && line_ends && part.size() <= written &&
                           written >= kShortestWrapped;
        const bool folded = indented && line_ends && written >= kShortestWrapped;
        if (!mark && !filled && !alone && !folded && !block) break;
        // Without a mark, only a part as random as a token's continues it: "Release2024" is a word.
        if (!mark && kind_changes(part) < kRandomChanges) break;
        part_start = next;
        end = rest;
    }
    return end;
}

std::size_t wrapped_link_rest(std::string_view link, std::string_view next) {
    using namespace wrap_reading;
    // The link's last pair: after its "?", an "&" or the ";" of an "&amp;" that HTML writes.
    const std::size_t query = link.find('?');
    if (query == std::string_view::npos) return 0;
    const std::size_t pair = link.find_last_of("?&;");
    const std::size_t equals = link.find('=', pair);
    if (pair < query || equals == std::string_view::npos || equals == pair + 1 || equals + 1 == link.size()) return 0;
    // The rest in a query value's alphabet, then the next pair, the fragment, or the line's end.
    const auto in_value = [](char c) { return alnum(c) || std::string_view("-_.~%").find(c) != std::string_view::npos; };
    std::size_t rest = 0;
    while (rest < next.size() && rest <= kLongestPart && in_value(next[rest])) ++rest;
    std::size_t after = rest;
    while (after < next.size() && (next[after] == ' ' || next[after] == '\t' || next[after] == '\r')) ++after;
    if (after < next.size() && (after > rest || (next[after] != '&' && next[after] != '#'))) return 0;
    // A sentence's full stop after the rest is no part of it.
    if (after == next.size())
        while (rest > 0 && next[rest - 1] == '.') --rest;
    const std::string_view part = next.substr(0, rest);
    if (part.size() < kShortestPart || !alnum(part.front()) || !token_like(part)) return 0;
    // Alone on its line, without a pair after it, only a part as random as a token's goes on.
    if (after == next.size() && kind_changes(part) < kRandomChanges) return 0;
    return rest;
}

}  // namespace secrets
