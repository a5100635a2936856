#include "team/secrets/credentials/key_blocks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace secrets {
namespace {

bool key_character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
           c == '=';
}
bool key_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// Lines of a key's body, however it was pasted, are separated by line feeds (a paragraph or a
// <br> of HTML reads as one) and by the escapes "\n" and "\r" of a string in code or JSON.
std::size_t key_separator_at(std::string_view text, std::size_t at, std::size_t to) {
    if (at >= to) return 0;
    if (text[at] == '\n') return 1;
    if (text[at] == '\\' && at + 1 < to && (text[at + 1] == 'n' || text[at + 1] == 'r')) return 2;
    return 0;
}

enum class KeyLine { Empty, Header, Body, ShortBody, Other };

// Header lines of an encrypted key or a PGP block ("Proc-Type: 4,ENCRYPTED"): a name of letters
// and hyphens, a colon and a space.
bool key_header(std::string_view line) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos || colon == 0 || colon > 24) return false;
    return std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-'; });
}

KeyLine key_word(std::string_view line);

// A body pasted into prose loses its line feeds: its lines stand on one line, a space apart. Every
// word must be a full line of a body; only the last may be short (its padding). Words of prose
// ("PKCS8 Base64") are none.
KeyLine spaced_body(std::string_view line) {
    std::size_t words = 0;
    for (std::size_t p = 0; p < line.size();) {
        const std::size_t word = p;
        while (p < line.size() && !key_blank(line[p])) ++p;
        const KeyLine read = key_word(line.substr(word, p - word));
        const bool last = p == line.size();
        if (last ? read == KeyLine::Other || (read == KeyLine::ShortBody && words == 0)
                 : read != KeyLine::Body || p - word < 16)
            return KeyLine::Other;
        ++words;
        while (p < line.size() && key_blank(line[p])) ++p;
    }
    return KeyLine::Body;
}

bool key_digit(char c) { return c >= '0' && c <= '9'; }

// The length of a time stamp at the start of `line` and the blanks after it: "2024-05-01T10:42:01.123Z",
// "2024-05-01 10:42:01,123" (two stamps, read one at a time), "[10:42:01]". 0 when there is none.
std::size_t stamp_at(std::string_view line) {
    std::size_t p = 0;
    if (p < line.size() && line[p] == '[') ++p;
    const std::size_t start = p;
    bool colon = false, dash = false;
    while (p < line.size() && p - start < 40 &&
           (key_digit(line[p]) || std::string_view("-:.,TZ+").find(line[p]) != std::string_view::npos)) {
        colon = colon || line[p] == ':';
        dash = dash || line[p] == '-';
        ++p;
    }
    if (p - start < 8 || !key_digit(line[start]) || (!colon && !dash)) return 0;
    if (start > 0) {
        if (p >= line.size() || line[p] != ']') return 0;
        ++p;
    }
    if (p < line.size() && !key_blank(line[p])) return 0;
    while (p < line.size() && key_blank(line[p])) ++p;
    return p;
}

// A build log's step and its seconds: "#6 0.245 ".
std::size_t build_step_at(std::string_view line) {
    std::size_t p = 0;
    if (p >= line.size() || line[p] != '#') return 0;
    ++p;
    const std::size_t step = p;
    while (p < line.size() && key_digit(line[p])) ++p;
    if (p == step || p >= line.size() || !key_blank(line[p])) return 0;
    while (p < line.size() && key_blank(line[p])) ++p;
    const std::size_t seconds = p;
    while (p < line.size() && (key_digit(line[p]) || line[p] == '.')) ++p;
    if (p == seconds || (p < line.size() && !key_blank(line[p]))) return 0;
    while (p < line.size() && key_blank(line[p])) ++p;
    return p;
}

// A log line's head that names its time, host and program before ": ", "| " or " - ": "Jan  7
// 10:42:01 srv01 app[812]: ", "10:42:01.123 [main] INFO c.f.App - ". A time of day stands near
// its start.
std::size_t logged_at(std::string_view line) {
    constexpr std::size_t kTimeWithin = 40, kHeadWithin = 100;
    std::size_t time = std::string_view::npos;
    for (std::size_t p = 0; p + 8 <= line.size() && p < kTimeWithin; ++p) {
        const std::string_view at = line.substr(p, 8);
        if (key_digit(at[0]) && key_digit(at[1]) && at[2] == ':' && key_digit(at[3]) && key_digit(at[4]) && at[5] == ':' &&
            key_digit(at[6]) && key_digit(at[7])) {
            time = p + 8;
            break;
        }
    }
    if (time == std::string_view::npos) return 0;
    // The head ends at its last mark: "[main] INFO c.f.App - " has two. A key's line holds none.
    std::size_t head = 0;
    for (std::size_t p = time; p < line.size() && p < kHeadWithin; ++p)
        if ((line[p] == ':' || line[p] == '|' || line[p] == ']' || (line[p] == '-' && key_blank(line[p - 1]))) &&
            (p + 1 == line.size() || key_blank(line[p + 1])))
            head = p + 1;
    return head;
}

// What a line of a log or of code puts around a key's line: a time stamp, a build step, a log's
// level or stream, comment marks ("*", "//", "#"), and the quotes, "+" and "," that join string
// literals. The part of the line left between them.
std::string_view carried(std::string_view line) {
    const auto trim = [&] {
        while (!line.empty() && key_blank(line.front())) line.remove_prefix(1);
        while (!line.empty() && key_blank(line.back())) line.remove_suffix(1);
    };
    trim();
    // A bounded number of rounds: each takes one mark off the front.
    for (int round = 0; round < 8 && !line.empty(); ++round) {
        // A head with a time and a mark after it first: its stamp alone would leave "[main] INFO …".
        std::size_t cut = logged_at(line);
        if (cut == 0) cut = stamp_at(line);
        if (cut == 0) cut = build_step_at(line);
        if (cut == 0) {
            for (const std::string_view word : {"stdout F", "stderr F", "stdout", "stderr", "INFO", "DEBUG", "WARN",
                                                "WARNING", "ERROR", "TRACE", "+"}) {
                if (line.starts_with(word) && (line.size() == word.size() || key_blank(line[word.size()]))) {
                    cut = word.size();
                    break;
                }
            }
        }
        if (cut == 0) {
            for (const std::string_view mark : {"//", "*", "#", ";", "--", ">"}) {
                if (line.starts_with(mark) && (line.size() == mark.size() || key_blank(line[mark.size()]) ||
                                               line.substr(mark.size()).starts_with("/"))) {
                    cut = mark.size();
                    break;
                }
            }
        }
        if (cut == 0 && (line.front() == '"' || line.front() == '\'' || line.front() == '`')) cut = 1;
        if (cut == 0) break;
        line.remove_prefix(std::min(cut, line.size()));
        trim();
    }
    while (!line.empty() && std::string_view("\"'`+,;)\\").find(line.back()) != std::string_view::npos) {
        line.remove_suffix(1);
        trim();
    }
    return line;
}

// The span of a body line in the text, without what carries it.
Span kept_span(std::string_view text, std::size_t from, std::size_t to) {
    const std::string_view kept = carried(text.substr(from, to - from));
    const std::size_t start = static_cast<std::size_t>(kept.data() - text.data());
    return Span{start, start + kept.size()};
}

KeyLine key_line(std::string_view line) {
    line = carried(line);
    if (line.empty()) return KeyLine::Empty;
    if (std::any_of(line.begin(), line.end(), key_blank) &&
        std::all_of(line.begin(), line.end(), [](char c) { return key_character(c) || key_blank(c); }))
        return spaced_body(line);
    return key_word(line);
}

// One line without blanks.
KeyLine key_word(std::string_view line) {
    if (std::all_of(line.begin(), line.end(), key_character)) {
        // A line of a body is random: a digit, a sign or its padding, or capitals among small
        // letters. A word of prose on a line of its own ("Thanks", "Pozdrawiam") is none.
        const auto count = [&](auto test) { return std::count_if(line.begin(), line.end(), test); };
        const bool mark = count([](char c) { return (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '='; }) > 0;
        const bool capitals = count([](char c) { return c >= 'A' && c <= 'Z'; }) >= 2 &&
                              count([](char c) { return c >= 'a' && c <= 'z'; }) >= 1;
        if (line.size() >= 16 || (line.size() >= 4 && (mark || capitals))) return KeyLine::Body;
        return mark ? KeyLine::ShortBody : KeyLine::Other;
    }
    return key_header(line) ? KeyLine::Header : KeyLine::Other;
}

struct KeyWalk {
    std::optional<Span> body;  // from the first body line's start to the last one's end
    std::size_t stop = 0;      // where the walk ended: `to`, or the start of the first other line
};

// Forward over the lines in [from, to): headers, then body lines, blank lines anywhere.
KeyWalk walk_forward(std::string_view text, std::size_t from, std::size_t to) {
    KeyWalk walk;
    std::size_t line = from;
    for (std::size_t p = from; p <= to;) {
        const std::size_t separator = p < to ? key_separator_at(text, p, to) : 0;
        if (p < to && separator == 0) {
            ++p;
            continue;
        }
        const KeyLine read = key_line(text.substr(line, p - line));
        if (read == KeyLine::Other || (read == KeyLine::Header && walk.body) || (read == KeyLine::ShortBody && !walk.body)) {
            walk.stop = line;
            return walk;
        }
        if (read == KeyLine::Body || read == KeyLine::ShortBody) {
            const Span kept = kept_span(text, line, p);
            walk.body = Span{walk.body ? walk.body->start : kept.start, kept.end};
        }
        if (p == to) break;
        p += separator;
        line = p;
    }
    walk.stop = to;
    return walk;
}

// Backward over the lines in [from, to) that end at `to`: body lines, blank lines between.
std::optional<Span> walk_backward(std::string_view text, std::size_t from, std::size_t to) {
    std::optional<Span> body;
    std::size_t line_end = to;
    for (std::size_t p = to; p >= from;) {
        // The separator that ends at p, if any: a line feed or an escape.
        std::size_t separator = 0;
        if (p > from) {
            if (text[p - 1] == '\n') {
                separator = 1;
            } else if (p - from >= 2 && text[p - 2] == '\\' && (text[p - 1] == 'n' || text[p - 1] == 'r')) {
                separator = 2;
            }
        }
        if (p > from && separator == 0) {
            --p;
            continue;
        }
        const KeyLine read = key_line(text.substr(p, line_end - p));
        if (read == KeyLine::Body || read == KeyLine::ShortBody) {
            const Span kept = kept_span(text, p, line_end);
            body = Span{kept.start, body ? body->end : kept.end};
        } else if (read != KeyLine::Empty) {
            break;
        }
        if (p == from) break;
        p -= separator;
        line_end = p;
    }
    // A body has one full line at least.
    if (body && body->end - body->start < 16) return std::nullopt;
    return body;
}

bool full_body(const std::optional<Span>& body) { return body && body->end - body->start >= 16; }

}  // namespace

std::vector<Span> key_blocks(std::string_view text, const std::vector<Span>& starts, const std::vector<Span>& ends) {
    std::vector<Span> out;
    std::size_t done = 0;  // the end of the last block, or of the last marker read
    auto end = ends.begin();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Span start = starts[i];
        if (start.start < done) continue;
        const std::size_t next_start = i + 1 < starts.size() ? starts[i + 1].start : text.size();
        // End markers before this start have no start of their own: the body above each is hidden.
        for (; end != ends.end() && end->start < start.start; ++end) {
            if (end->start < done) continue;
            if (const auto body = walk_backward(text, done, end->start)) out.push_back(Span{body->start, end->end});
            done = end->end;
        }
        const bool paired = end != ends.end() && end->start < next_start;
        const KeyWalk walk = walk_forward(text, start.end, paired ? end->start : next_start);
        if (paired && walk.stop == end->start && walk.body) {
            out.push_back(Span{start.start, end->end});
            done = end->end;
            ++end;
            continue;
        }
        if (full_body(walk.body)) out.push_back(Span{start.start, walk.body->end});
        done = full_body(walk.body) ? walk.body->end : start.end;
    }
    for (; end != ends.end(); ++end) {
        if (end->start < done) continue;
        if (const auto body = walk_backward(text, done, end->start)) out.push_back(Span{body->start, end->end});
        done = end->end;
    }
    return out;
}

bool encoded_key_block(std::string_view text, std::size_t start, std::size_t end) {
    // "-----BEGIN OPENSSH PRIVATE KEY-----" and its line feed fit in 64 characters of base64.
    constexpr std::size_t kRead = 64;
    const auto sextet = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+' || c == '-') return 62;
        if (c == '/' || c == '_') return 63;
        return -1;
    };
    std::string decoded;
    unsigned bits = 0, held = 0;
    for (std::size_t p = start; p < end && p - start < kRead; ++p) {
        const int value = sextet(text[p]);
        if (value < 0) break;
        bits = (bits << 6) | static_cast<unsigned>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            decoded.push_back(static_cast<char>((bits >> held) & 0xFF));
        }
    }
    const std::size_t line_end = decoded.find('\n');
    const std::string_view first = std::string_view(decoded).substr(0, line_end);
    return first.starts_with("-----BEGIN ") && first.find("PRIVATE KEY") != std::string_view::npos;
}

}  // namespace secrets
