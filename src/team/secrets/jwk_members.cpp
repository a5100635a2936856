#include "team/secrets/jwk_members.h"

#include <algorithm>

namespace secrets {
namespace {

const Regex& jwk_member() {
    static const Regex regex(
        R"re((?:"|&quot;)(?:d|p|q|dp|dq|qi|k)(?:"|&quot;)\s*:\s*(?:"|&quot;)(?P<v>[A-Za-z0-9_\-+/]{8,}={0,2})(?:"|&quot;))re");
    return regex;
}

// The next place of a mark from a position on, searched again only once the position has passed
// the place last found: each search starts where the last one ended, so finding every mark of a
// text reads it once, however many marks of another kind stand between.
class NextMark {
public:
    NextMark(std::string_view text, std::string_view mark) : text_(text), mark_(mark) {}

    std::size_t from(std::size_t at) {
        if (!searched_ || (found_ != std::string_view::npos && found_ < at)) {
            found_ = text_.find(mark_, at);
            searched_ = true;
        }
        return found_;
    }

private:
    std::string_view text_;
    std::string_view mark_;
    std::size_t found_ = std::string_view::npos;
    bool searched_ = false;
};

// Where a "kty" member's name is written, written plainly or escaped for HTML.
class KtyMarks {
public:
    explicit KtyMarks(std::string_view text) : plain_(text, "\"kty\""), escaped_(text, "&quot;kty&quot;") {}
    std::size_t from(std::size_t at) { return std::min(plain_.from(at), escaped_.from(at)); }

private:
    NextMark plain_;
    NextMark escaped_;
};

}  // namespace

std::vector<Span> jwk_private_members(std::string_view text, Searcher& searcher) {
    std::vector<Span> out;
    const Regex& regex = jwk_member();
    const int value = regex.group("v");
    std::size_t done = 0;  // objects are read once: the end of the last one
    KtyMarks kty_marks(text);
    NextMark closes(text, "}");
    for (std::size_t kty = kty_marks.from(0); kty != std::string_view::npos; kty = kty_marks.from(kty + 1)) {
        if (kty < done) continue;
        // A key's members are flat: its object opens at the last "{" before "kty" and closes at the
        // first "}" after it.
        const std::size_t open = text.substr(done, kty - done).rfind('{');
        const std::size_t close = closes.from(kty);
        if (close == std::string_view::npos) break;
        if (open == std::string_view::npos) {
            done = kty;
            continue;
        }
        Match match;
        for (std::size_t from = done + open;
             searcher.find(regex, text, from, match, Anchor::None, close);) {
            const Span found = match.span(text, value);
            out.push_back(found);
            from = match.span(text).end;
        }
        done = close + 1;
    }
    return out;
}

}  // namespace secrets
