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

// A YAML mapping's lines below "kty" at the same indentation ("kty: RSA⏎d: …", "- kty: EC⏎  d: …"):
// the values of its private members, written bare or quoted. Reads the mapping's lines, a key's
// members at most; where it stopped.
std::size_t yaml_members(std::string_view text, std::size_t kty, std::vector<Span>& out) {
    constexpr std::size_t kMostLines = 24;
    // What may stand before the name on its line (an indent, a list's "- ", a block's tags) is
    // read back no further than this: "kty" may stand every few bytes of a line of a megabyte.
    constexpr std::size_t kLongestLead = 512;
    const std::size_t reach = kty > kLongestLead ? kty - kLongestLead : 0;
    const std::size_t feed = text.substr(reach, kty - reach).rfind('\n');
    if (feed == std::string_view::npos && reach > 0) return kty;
    const std::size_t line_start = feed == std::string_view::npos ? 0 : reach + feed + 1;
    std::string_view lead = text.substr(line_start, kty - line_start);
    const std::size_t column = lead.size();
    while (!lead.empty() && (lead.front() == ' ' || lead.front() == '\t')) lead.remove_prefix(1);
    if (!lead.empty() && lead != "- ") return kty;
    std::size_t at = text.find('\n', kty);
    for (std::size_t lines = 0; lines < kMostLines && at != std::string_view::npos; ++lines) {
        const std::size_t start = at + 1;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end - start <= column || text.substr(start, column).find_first_not_of(" \t") != std::string_view::npos ||
            text[start + column] == ' ')
            return at;
        const std::string_view line = text.substr(start + column, end - start - column);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return at;
        const std::string_view name = line.substr(0, colon);
        static constexpr std::string_view kPrivate[] = {"d", "p", "q", "dp", "dq", "qi", "k"};
        if (std::find(std::begin(kPrivate), std::end(kPrivate), name) != std::end(kPrivate)) {
            std::size_t v = colon + 1;
            while (v < line.size() && line[v] == ' ') ++v;
            const bool quoted = v < line.size() && (line[v] == '"' || line[v] == '\'');
            if (quoted) ++v;
            std::size_t e = v;
            while (e < line.size() && (jwk_name_character(line[e]) || line[e] == '-' || line[e] == '+' || line[e] == '/' || line[e] == '=')) ++e;
            if (e - v >= 8) out.push_back(Span{start + column + v, start + column + e});
        }
        at = end < text.size() ? end : std::string_view::npos;
    }
    return at == std::string_view::npos ? text.size() : at;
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
        // No object around it, or one closed before it: a YAML mapping's member.
        if (open == std::string_view::npos || text.substr(done + open, kty - done - open).find('\n') != std::string_view::npos) {
            const std::size_t read = yaml_members(text, kty, out);
            if (read > kty) {
                done = read;
                continue;
            }
            if (open == std::string_view::npos) {
                done = kty;
                continue;
            }
        }
        const std::size_t close = closes.from(kty);
        if (close == std::string_view::npos) break;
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
