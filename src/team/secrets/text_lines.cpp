/*
 * Cuts a text into spans at its line feeds and drops lines that hold only spaces, tabs and
 * carriage returns. The spans are offsets into the text, so no line is copied.
 */
#include "team/secrets/text_lines.h"

namespace secrets {
namespace line_reading {

bool blank(std::string_view text, Span line) {
    for (std::size_t p = line.start; p < line.end; ++p)
        if (text[p] != ' ' && text[p] != '\t' && text[p] != '\r') return false;
    return true;
}

}  // namespace line_reading

std::vector<Span> text_lines(std::string_view text) {
    using line_reading::blank;
    std::vector<Span> lines;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Taken before the "\r" is cut off, so the next search starts right after the line feed:
        // "a\r\n\nb" gives the spans 0 to 1 and 4 to 5.
        const std::size_t next = end + 1;
        if (end > start && text[end - 1] == '\r') --end;
        if (end > start && !blank(text, Span{start, end})) lines.push_back(Span{start, end});
        start = next;
    }
    return lines;
}

}  // namespace secrets
