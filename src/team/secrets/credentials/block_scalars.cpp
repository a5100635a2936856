#include "team/secrets/credentials/block_scalars.h"

#include <algorithm>
#include <iterator>

#include "core/utf8.h"

namespace secrets {
namespace {

// How far back the key's line start is looked for: a key further into its line is no YAML key.
constexpr std::size_t kLineReach = 200;

// The indicators that open a block: "|" and ">" as written, and ">" as HTML escapes it.
constexpr std::string_view kIndicators[] = {"|", ">", "&gt;"};

bool blank(char c) { return c == ' ' || c == '\t'; }

// The indicator's length at `at`: "|" or ">" (or "&gt;"), then a chomping and an indentation
// indicator in either order; 0 when there is none.
std::size_t indicator_at(std::string_view text, std::size_t at) {
    const auto opened = std::find_if(std::begin(kIndicators), std::end(kIndicators),
                                     [&](std::string_view one) { return text.substr(at).starts_with(one); });
    if (opened == std::end(kIndicators)) return 0;
    std::size_t p = at + opened->size();
    for (int n = 0; n < 2 && p < text.size() && (text[p] == '-' || text[p] == '+' || (text[p] >= '1' && text[p] <= '9'));
         ++n)
        ++p;
    return p - at;
}

// The indentation of the line that holds `at`: blanks and a sequence's "- " before its first
// word. Nothing when the line starts further back than kLineReach.
std::optional<std::size_t> key_indentation(std::string_view text, std::size_t at) {
    const std::size_t floor = at > kLineReach ? at - kLineReach : 0;
    std::size_t line = at;
    while (line > floor && text[line - 1] != '\n') --line;
    if (line > 0 && text[line - 1] != '\n') return std::nullopt;
    std::size_t p = line;
    while (p < at && (blank(text[p]) || (text[p] == '-' && p + 1 < at && blank(text[p + 1])))) ++p;
    return p - line;
}

// Whether the indicator at `start` follows a key's ":" (after blanks): after "=" a ">" is an
// arrow ("'db_pass' => 'x'"), not a block.
bool after_colon(std::string_view text, std::size_t start) {
    constexpr std::size_t kReach = 80;
    const std::size_t floor = start > kReach ? start - kReach : 0;
    std::size_t p = start;
    while (p > floor && blank(text[p - 1])) --p;
    // An anchor may name the value first: "password: &db |".
    std::size_t name = p;
    while (name > floor && !blank(text[name - 1]) && text[name - 1] != ':' && text[name - 1] != '&') --name;
    if (name > floor && text[name - 1] == '&' && name < p) {
        p = name - 1;
        while (p > floor && blank(text[p - 1])) --p;
    }
    return p > floor && text[p - 1] == ':';
}

// Whether [start, end) is an indicator written after a key's ":".
bool indicator(std::string_view text, std::size_t start, std::size_t end) {
    const std::size_t length = indicator_at(text, start);
    return length != 0 && start + length == end && after_colon(text, start);
}

// The end of the indicator's line (its "\n"), when the indicator ends it.
std::optional<std::size_t> indicator_line_end(std::string_view text, std::size_t start, std::size_t end) {
    if (!indicator(text, start, end)) return std::nullopt;
    std::size_t p = end;
    while (p < text.size() && blank(text[p])) ++p;
    if (p < text.size() && text[p] == '\r') ++p;
    if (p >= text.size() || text[p] != '\n') return std::nullopt;
    return p;
}

}  // namespace

bool block_indicator(std::string_view text, std::size_t start, std::size_t end) {
    return indicator_line_end(text, start, end).has_value();
}

std::optional<Span> block_scalar(std::string_view text, std::size_t start, std::size_t end) {
    const std::optional<std::size_t> p = indicator_line_end(text, start, end);
    if (!p) return std::nullopt;
    const std::optional<std::size_t> indentation = key_indentation(text, start);
    if (!indentation) return std::nullopt;
    std::optional<Span> block;
    for (std::size_t line = *p + 1; line < text.size();) {
        std::size_t q = line;
        while (q < text.size() && blank(text[q])) ++q;
        const std::size_t line_end = std::min(text.find('\n', q), text.size());
        const bool empty = q == line_end || (text[q] == '\r' && q + 1 == line_end);
        if (!empty) {
            if (q - line <= *indentation || text[q] == '<') break;
            // Markup closes the block where its element ends: "    value</pre>".
            const std::size_t tag = text.substr(0, line_end).find('<', q);
            std::size_t text_end = tag == std::string_view::npos ? line_end : tag;
            while (text_end > q && (text[text_end - 1] == '\r' || blank(text[text_end - 1]))) --text_end;
            if (!block) block = Span{q, text_end};
            block->end = text_end;
            if (tag != std::string_view::npos) break;
        }
        line = line_end + 1;
    }
    return block;
}

std::optional<Span> indicator_before(std::string_view text, std::size_t at, std::size_t floor) {
    std::size_t end = at;
    while (end > floor && blank(text[end - 1])) --end;
    if (end == at) return std::nullopt;
    std::size_t start = end;
    while (start > floor && end - start < 2 && std::string_view("-+123456789").find(text[start - 1]) != std::string_view::npos)
        --start;
    if (start > floor && (text[start - 1] == '|' || text[start - 1] == '>')) --start;
    else if (start >= floor + 4 && text.substr(start - 4, 4) == "&gt;") start -= 4;
    else return std::nullopt;
    if (!indicator(text, start, end)) return std::nullopt;
    return Span{start, end};
}

std::optional<Span> FlattenedBlocks::at(std::size_t start, std::size_t end) {
    if (!indicator(text_, start, end) || end >= text_.size() || !blank(text_[end])) return std::nullopt;
    std::size_t p = end;
    while (p < text_.size() && blank(text_[p])) ++p;
    // An indicator among the words already read: the same words follow it, to the same stop.
    if (from_ <= end && end < stop_) {
        if (table_ || p >= stop_) return std::nullopt;
        return Span{p, last_word_end_};
    }
    from_ = end;
    table_ = false;
    std::optional<Span> words;
    for (;;) {
        while (p < text_.size() && blank(text_[p])) ++p;
        if (p >= text_.size() || text_[p] == '\n' || text_[p] == '\r' || text_[p] == '<') break;
        std::size_t word_end = p;
        while (word_end < text_.size() && !blank(text_[word_end]) && text_[word_end] != '\n' && text_[word_end] != '\r' &&
               text_[word_end] != '<')
            ++word_end;
        // "user:" starts the next key; a value may hold ":" inside but does not end with one.
        if (text_[word_end - 1] == ':' && word_end - p > 1) break;
        // Another bar on the line makes the first a table's: "| password: | hasło użytkownika |".
        if (text_.substr(p, word_end - p).find('|') != std::string_view::npos) {
            table_ = true;
            stop_ = word_end;
            return std::nullopt;
        }
        if (!words) words = Span{p, word_end};
        words->end = word_end;
        p = word_end;
    }
    stop_ = p;
    last_word_end_ = words ? words->end : p;
    return words;
}

const Regex& block_key_regex() {
    static const Regex regex(
        R"re((?P<k>[^\s:"'<>|&]{1,64})["']?[ \t]*:[ \t]*)re"
        // An anchor may name the value before its indicator: "password: &db |".
        R"re((?:&[A-Za-z0-9_\-]{1,64}[ \t]+)?(?P<v>(?:\||>|&gt;)[+\-1-9]{0,2})(?:[ \t]*\r?\n|[ \t]*$|[ \t]+[^\s]))re");
    return regex;
}

BlockKey block_key(std::string_view text, Span match) {
    // The key holds no ":", no quote and no blank, so the match's first ":" is the one after it,
    // with blanks and a closing quote between.
    const std::size_t colon = text.substr(0, match.end).find(':', match.start);
    std::size_t key_end = colon;
    while (key_end > match.start && blank(text[key_end - 1])) --key_end;
    if (key_end > match.start && (text[key_end - 1] == '"' || text[key_end - 1] == '\'')) --key_end;
    std::size_t p = colon + 1;
    while (p < match.end && blank(text[p])) ++p;
    // An anchor's name ends at a blank, which "&gt;" never reaches.
    if (p < match.end && text[p] == '&') {
        std::size_t name_end = p + 1;
        while (name_end < match.end && name_end - p <= 64 &&
               (utf8::ascii_letter(text[name_end]) || utf8::ascii_digit(text[name_end]) || text[name_end] == '_' ||
                text[name_end] == '-'))
            ++name_end;
        if (name_end > p + 1 && name_end < match.end && blank(text[name_end])) {
            p = name_end;
            while (p < match.end && blank(text[p])) ++p;
        }
    }
    return {{match.start, key_end}, {p, p + indicator_at(text, p)}};
}

std::vector<std::string_view> block_indicator_triggers() { return {std::begin(kIndicators), std::end(kIndicators)}; }

}  // namespace secrets
