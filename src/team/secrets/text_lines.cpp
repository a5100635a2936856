#include "team/secrets/text_lines.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/utf8.h"

namespace secrets {
namespace line_reading {

// The elements that start a line of their own where a reader sees them.
constexpr std::array<std::string_view, 16> kBreakingTags = {"br", "p",  "li",  "div", "pre",   "tr",    "ul", "ol",
                                                            "dd", "dt", "h1",  "h2",  "h3",    "h4",    "blockquote", "table"};
// A tag is never longer: a "<" with no ">" within the reach is no tag.
constexpr std::size_t kTagReach = 200;

bool blank(std::string_view text, Span line) {
    for (std::size_t p = line.start; p < line.end; ++p)
        if (text[p] != ' ' && text[p] != '\t' && text[p] != '\r') return false;
    return true;
}

}  // namespace line_reading

std::size_t line_break_tag_end(std::string_view text, std::size_t at) {
    using namespace line_reading;
    if (at >= text.size() || text[at] != '<') return at;
    std::size_t p = at + 1;
    if (p < text.size() && text[p] == '/') ++p;
    const std::size_t name = p;
    while (p < text.size() && (utf8::ascii_letter(text[p]) || utf8::ascii_digit(text[p]))) ++p;
    std::string written(text.substr(name, p - name));
    for (char& c : written) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (std::find(kBreakingTags.begin(), kBreakingTags.end(), written) == kBreakingTags.end()) return at;
    if (p < text.size() && text[p] != '>' && text[p] != ' ' && text[p] != '/') return at;
    const std::size_t close = text.substr(0, std::min(text.size(), at + kTagReach)).find('>', p);
    if (close == std::string_view::npos) return at;
    return close + 1;
}

std::vector<Span> text_lines(std::string_view text) {
    using namespace line_reading;
    std::vector<Span> lines;
    const auto keep = [&](std::size_t start, std::size_t end) {
        if (end > start && text[end - 1] == '\r') --end;
        if (end > start && !blank(text, Span{start, end})) lines.push_back(Span{start, end});
    };
    std::size_t start = 0;
    for (std::size_t p = 0; p < text.size();) {
        if (text[p] == '\n') {
            keep(start, p);
            start = ++p;
            continue;
        }
        if (text[p] == '<') {
            const std::size_t end = line_break_tag_end(text, p);
            if (end != p) {
                keep(start, p);
                start = p = end;
                continue;
            }
        }
        ++p;
    }
    keep(start, text.size());
    return lines;
}

}  // namespace secrets
