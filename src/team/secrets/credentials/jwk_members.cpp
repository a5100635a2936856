#include "team/secrets/credentials/jwk_members.h"

#include <algorithm>

namespace secrets {
namespace {

const Regex& jwk_member() {
    static const Regex regex(
        R"re((?:^|[^A-Za-z0-9_])(?:"|'|&quot;|&#39;)?(?:d|p|q|dp|dq|qi|k)(?:"|'|&quot;|&#39;)?\s*[:=]\s*)re"
        R"re((?:"|'|&quot;|&#39;)(?P<v>[A-Za-z0-9_\-+/]{8,}={0,2})(?:"|'|&quot;|&#39;))re");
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

bool jwk_name_character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Where a "kty" member's name is written, from `from` on: quoted in JSON or in HTML, or as the
// bare name of a YAML mapping or an object of code ("kty: RSA", "{kty: 'oct', k: …}").
std::size_t next_kty(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find("kty", from); at != std::string_view::npos; at = text.find("kty", at + 1)) {
        const bool alone = (at == 0 || !jwk_name_character(text[at - 1])) &&
                           (at + 3 == text.size() || !jwk_name_character(text[at + 3]));
        if (alone) return at;
    }
    return std::string_view::npos;
}

}  // namespace

std::vector<Span> jwk_private_members(std::string_view text, Searcher& searcher) {
    std::vector<Span> out;
    const Regex& regex = jwk_member();
    const int value = regex.group("v");
    std::size_t done = 0;  // objects are read once: the end of the last one
    NextMark closes(text, "}");
    // Each search for a bare "kty" starts past the last one found: the marks are read once.
    for (std::size_t kty = next_kty(text, 0); kty != std::string_view::npos; kty = next_kty(text, kty + 1)) {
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
