/*
 * Decides in one forward scan whether a comment follows a value.
 */
#include "team/secrets/credentials/line_comment.h"

namespace secrets {

bool comment_follows(std::string_view text, std::size_t at) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t p = at;
    while (p < text.size() && blank(text[p])) ++p;
    // Past this check p is inside the text, so text[p] and substr(p, 2) stay in range.
    if (p == at || p >= text.size()) return false;
    if (text[p] == '#' || text[p] == ';') {
        ++p;
    } else if (text.substr(p, 2) == "//") {
        p += 2;
    } else {
        return false;
    }
    // With " #1" p stands at "1", so the answer is false.
    return p >= text.size() || blank(text[p]) || text[p] == '\r' || text[p] == '\n';
}

}  // namespace secrets
