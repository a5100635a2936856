/*
 * Runs RE2 patterns over a text and hands back byte offsets into it. A pattern is rewritten by
 * engine_syntax and compiled once, when its Regex is constructed; a Searcher then applies it to a
 * text. Each search first asks whether the pattern compiled and, if not, sets failed_, which no
 * search clears. So failed() must be read before false or an empty list is taken for "no match".
 */
#include "team/secrets/regex.h"

#include <algorithm>
#include <string>

#include "team/secrets/syntax.h"

namespace secrets {
namespace {

RE2::Options options(std::int64_t memory) {
    RE2::Options options;
    options.set_log_errors(false);  // nothing may reach standard error
    options.set_max_mem(memory);
    return options;
}

// The length of the UTF-8 character starting with `lead`; a stray byte counts as one.
std::size_t character_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

Regex::Regex(std::string_view pattern, std::int64_t memory) : engine_(engine_syntax(pattern), options(memory)) {}

int Regex::group(const char* name) const {
    const auto& names = engine_.NamedCapturingGroups();
    const auto found = names.find(name);
    return found == names.end() ? -1 : found->second;
}

// The offset is a pointer difference, so `text` must be the very buffer that was searched, and the
// group must have taken part.
Span Match::span(std::string_view text, int group) const {
    const re2::StringPiece piece = groups[group];
    const auto start = static_cast<std::size_t>(piece.data() - text.data());
    return {start, start + piece.size()};
}

bool Searcher::find(const Regex& regex, std::string_view text, std::size_t from, Match& match, Anchor anchor,
                    std::size_t to) {
    if (!regex.ok()) {
        failed_ = true;
        return false;
    }
    // Clamping comes first, so the default npos becomes the text's end; from == to still runs,
    // since an empty match may lie there.
    to = std::min(to, text.size());
    if (from > to) return false;
    // RE2's count leaves out the whole match, hence the 1: six groups give 7, cut to 4, the whole
    // match and groups 1 to 3.
    const int count = std::min(Match::kGroups, regex.engine().NumberOfCapturingGroups() + 1);
    return regex.engine().Match(re2::StringPiece(text.data(), text.size()), from, to,
                                anchor == Anchor::Start ? RE2::ANCHOR_START : RE2::UNANCHORED, match.groups.data(),
                                count);
}

bool Searcher::find_whole(const Regex& regex, std::string_view text, std::size_t from, Span& found) {
    if (!regex.ok()) {
        failed_ = true;
        return false;
    }
    if (from > text.size()) return false;
    re2::StringPiece whole;
    if (!regex.engine().Match(re2::StringPiece(text.data(), text.size()), from, text.size(), RE2::UNANCHORED, &whole, 1))
        return false;
    const auto start = static_cast<std::size_t>(whole.data() - text.data());
    found = Span{start, start + whole.size()};
    return true;
}

bool Searcher::contains(const Regex& regex, std::string_view text, std::size_t from, std::size_t to) {
    if (!regex.ok()) {
        failed_ = true;
        return false;
    }
    to = std::min(to, text.size());
    if (from > to) return false;
    return regex.engine().Match(re2::StringPiece(text.data(), text.size()), from, to, RE2::UNANCHORED, nullptr, 0);
}

std::vector<Span> Searcher::spans(const Regex& regex, std::string_view text) {
    std::vector<Span> out;
    Span span;
    std::size_t from = 0;
    while (from <= text.size() && find_whole(regex, text, from, span)) {
        out.push_back(span);
        // An empty match must still move on, or the loop would never end. One at 3 before "ł"
        // (0xC5, two bytes) resumes at 5, not inside the character; one at the text's end steps
        // past it and stops the loop.
        from = span.end > span.start ? span.end
                                     : span.end + (span.end < text.size()
                                                       ? character_length(static_cast<unsigned char>(text[span.end]))
                                                       : 1);
    }
    return out;
}

}  // namespace secrets
