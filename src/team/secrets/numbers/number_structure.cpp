#include "team/secrets/numbers/number_structure.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/utf8.h"
#include "team/secrets/numbers/number_words.h"
#include "team/secrets/plain_words.h"

namespace secrets {
namespace {

using utf8::ascii_digit;
using utf8::ascii_letter;

// How far a line is read each side of the number, how many lines and bytes above it are read for
// a header, and how far a JSON object is read each side of a key.
constexpr std::size_t kLineReach = 400;
constexpr int kLinesUp = 6;
constexpr std::size_t kUpReach = 1200;
constexpr std::size_t kObjectReach = 300;

struct Line {
    std::size_t start = 0;
    std::size_t end = 0;
};

// The line that holds [start, end), when it ends within reach on both sides.
std::optional<Line> line_of(std::string_view text, std::size_t start, std::size_t end) {
    const std::size_t floor = start > kLineReach ? start - kLineReach : 0;
    const std::size_t open = text.substr(floor, start - floor).rfind('\n');
    if (open == std::string_view::npos && floor > 0) return std::nullopt;
    const std::size_t line_start = open == std::string_view::npos ? 0 : floor + open + 1;
    const std::size_t limit = std::min(text.size(), end + kLineReach);
    const std::size_t close = text.substr(end, limit - end).find('\n');
    if (close == std::string_view::npos && limit < text.size()) return std::nullopt;
    std::size_t line_end = close == std::string_view::npos ? limit : end + close;
    if (line_end > line_start && text[line_end - 1] == '\r') --line_end;
    return Line{line_start, line_end};
}

// The line before `line`, when it starts within reach.
std::optional<Line> line_above(std::string_view text, const Line& line, std::size_t top) {
    if (line.start == 0 || line.start - 1 < top) return std::nullopt;
    const std::size_t end = line.start - 1;
    const std::size_t open = text.substr(top, end - top).rfind('\n');
    if (open == std::string_view::npos && top > 0) return std::nullopt;
    Line above{open == std::string_view::npos ? 0 : top + open + 1, end};
    if (above.end > above.start && text[above.end - 1] == '\r') --above.end;
    return above;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool only_blanks(std::string_view part) { return std::all_of(part.begin(), part.end(), blank); }

std::string reduce(std::string_view word) {
    const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) return utf8::polish_base(utf8::folded(word));
    std::string out(word);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool letter_byte(char c) { return ascii_letter(c) || static_cast<unsigned char>(c) >= 0x80; }

// The words of letters in a header cell or a key, split at anything else and at a capital after
// a small letter ("DocumentNo", "1K-blocks", "pg_database_size", "Nr zamówienia"); at most eight.
std::vector<std::string_view> words_of(std::string_view name) {
    std::vector<std::string_view> words;
    std::size_t p = 0;
    while (p < name.size() && words.size() < 8) {
        while (p < name.size() && !letter_byte(name[p])) ++p;
        std::size_t q = p;
        while (q < name.size() && letter_byte(name[q])) {
            ++q;
            if (q < name.size() && name[q] >= 'A' && name[q] <= 'Z' && name[q - 1] >= 'a' && name[q - 1] <= 'z') break;
        }
        if (q > p) words.push_back(name.substr(p, q - p));
        p = q;
    }
    return words;
}

// What a header or a key names by the table, its last word first: "customer_phone" a contact,
// "user_count" a count, "Nr zamówienia" a document. A word the table has no row for, and a
// personal number's label (read by the rule rows), say nothing.
Governs named_by(std::string_view name) {
    const std::vector<std::string_view> words = words_of(name);
    for (std::size_t k = words.size(); k-- > 0;) {
        const NumberWord* entry = number_word(reduce(words[k]), words[k]);
        if (entry == nullptr) continue;
        switch (entry->names) {
            case Names::Contact:
            case Names::Login: return Governs::Contact;
            case Names::Document:
            case Names::Quantity:
            case Names::Amount:
            case Names::Record: return Governs::Other;
            default: return Governs::Nothing;
        }
    }
    return Governs::Nothing;
}

// "Numer zamówienia⏎601234567", "Order ID:⏎  601234567": a number alone on its line under a short
// line of label words.
Governs label_above(std::string_view text, const Line& line, std::size_t start, std::size_t end) {
    if (!only_blanks(text.substr(line.start, start - line.start)) || !only_blanks(text.substr(end, line.end - end)))
        return Governs::Nothing;
    const std::size_t top = line.start > 80 ? line.start - 80 : 0;
    std::optional<Line> above = line_above(text, line, top);
    // "Nr zamówienia:⏎⏎601234567": one blank line between the label and its number.
    if (above && only_blanks(text.substr(above->start, above->end - above->start))) above = line_above(text, *above, top);
    if (!above || above->end - above->start > 60) return Governs::Nothing;
    std::string_view label = text.substr(above->start, above->end - above->start);
    while (!label.empty() && (blank(label.back()) || label.back() == ':')) label.remove_suffix(1);
    if (label.empty() || std::any_of(label.begin(), label.end(), ascii_digit)) return Governs::Nothing;
    if (words_of(label).size() > 4) return Governs::Nothing;
    return named_by(label);
}

// The name of the key right before a value: "elapsed_ns" in `"elapsed_ns": 601234567`,
// "latency_us" in `latency_us=601234567`. Empty when no key written as code stands there.
std::string_view key_before(std::string_view text, std::size_t start) {
    std::size_t p = start;
    if (p > 0 && (text[p - 1] == '"' || text[p - 1] == '\'')) --p;
    while (p > 0 && start - p < 4 && blank(text[p - 1])) --p;
    if (p == 0 || (text[p - 1] != ':' && text[p - 1] != '=')) return {};
    --p;
    while (p > 0 && start - p < 8 && blank(text[p - 1])) --p;
    if (p > 0 && (text[p - 1] == '"' || text[p - 1] == '\'')) --p;
    const std::size_t close = p;
    while (p > 0 && close - p < 48 && (ascii_letter(text[p - 1]) || ascii_digit(text[p - 1]) || text[p - 1] == '_' || text[p - 1] == '.' || text[p - 1] == '-'))
        --p;
    if (p == close || close - p >= 48) return {};
    return text.substr(p, close - p);
}

// "elapsed_ns", "bytesSent", "seq": a key whose words name a unit, a time taken, traffic or a
// place in a sequence holds a measure. A word of a contact's anywhere in it ("sms_sent_to") wins.
bool measured_key(std::string_view key) {
    if (key.empty() || named_by(key) == Governs::Contact) return false;
    const std::vector<std::string_view> words = words_of(key);
    if (std::any_of(words.begin(), words.end(), [](std::string_view word) { return key_unit(reduce(word)); })) return true;
    std::string joined = reduce(key);
    std::erase_if(joined, [](char c) { return c == '_' || c == '-' || c == '.'; });
    return key_unit(joined);
}

// "http_requests_total{method="GET"} 601234567", "node_memory_MemFree_bytes 601234567 1733565600":
// a sample of the metrics exposition format, a metric's name (with its labels in braces, or with an
// underscore) at the line's start, and its value, with perhaps a timestamp after it.
bool metric_sample(std::string_view text, const Line& line, std::size_t start, std::size_t end) {
    std::string_view head = text.substr(line.start, start - line.start);
    while (!head.empty() && blank(head.front())) head.remove_prefix(1);
    // A sample with its labels is unmistakable quoted in a sentence too ("Z metryk: jvm_…{gc="G1"} 7…"):
    // its name starts after the last blank before the braces.
    if (head.size() >= 2 && head.back() == ' ' && head[head.size() - 2] == '}') {
        const std::size_t open = head.rfind('{');
        const std::size_t blank_before = open == std::string_view::npos ? open : head.substr(0, open).find_last_of(" \t");
        if (blank_before != std::string_view::npos) head.remove_prefix(blank_before + 1);
    }
    if (head.empty() || !blank(head.back())) return false;
    while (!head.empty() && blank(head.back())) head.remove_suffix(1);
    std::string_view name = head;
    bool labels = false;
    if (name.ends_with('}')) {
        const std::size_t open = name.find('{');
        if (open == std::string_view::npos || open == 0) return false;
        name = name.substr(0, open);
        labels = true;
    }
    if (!(ascii_letter(name.front()) || name.front() == '_')) return false;
    if (!std::all_of(name.begin(), name.end(), [](char c) { return ascii_letter(c) || ascii_digit(c) || c == '_' || c == ':'; }))
        return false;
    // Without labels, only a name that says what it measures: "process_resident_memory_bytes".
    if (named_by(name) == Governs::Contact || (!labels && !measured_key(name))) return false;
    std::string_view rest = text.substr(end, line.end - end);
    while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && blank(rest.back())) rest.remove_suffix(1);
    return std::all_of(rest.begin(), rest.end(), ascii_digit);
}

// "-rw-r--r-- 1 root root 601234567 Dec  7 10:00 backup.tar.gz": a line of `ls -l`, whose numbers
// are links, owners and sizes.
bool listing_line(std::string_view line) {
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    if (line.size() < 11 || std::string_view("-dlcbpsDL").find(line[0]) == std::string_view::npos) return false;
    for (std::size_t k = 1; k < 10; ++k)
        if (std::string_view("rwxsStT-").find(line[k]) == std::string_view::npos) return false;
    return blank(line[10]) || std::string_view(".+@").find(line[10]) != std::string_view::npos;
}

// "Po rotacji: -rw-r----- 1 syslog adm 720334981 Mar 12 …": a line of `ls -l` quoted in a sentence,
// its mode after a blank within the line's head and the number among its next four fields.
bool quoted_listing(std::string_view head) {
    for (std::size_t p = 1; p + 11 <= head.size(); ++p) {
        if (!blank(head[p - 1]) || std::string_view("-dl").find(head[p]) == std::string_view::npos) continue;
        if (!listing_line(head.substr(p))) continue;
        std::size_t fields = 0;
        for (std::size_t q = p + 10; q < head.size(); ++q)
            if (blank(head[q]) && q + 1 < head.size() && !blank(head[q + 1])) ++fields;
        return fields <= 4;
    }
    return false;
}

// "601234567\t/var/lib/mysql", "  601234567 access.log": a size or a count at the start of a line
// of `du` or `wc`, the one path or file it measures after it and nothing else.
bool measured_path(std::string_view text, const Line& line, std::size_t start, std::size_t end) {
    if (!only_blanks(text.substr(line.start, start - line.start))) return false;
    if (end >= line.end || !blank(text[end])) return false;
    std::string_view rest = text.substr(end, line.end - end);
    while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && blank(rest.back())) rest.remove_suffix(1);
    if (rest.empty() || rest.find_first_of(" \t") != std::string_view::npos) return false;
    if (rest == "total" || rest == "razem") return true;
    const std::size_t dot = rest.find('.');
    return rest.find('/') != std::string_view::npos || (dot != std::string_view::npos && dot + 1 < rest.size());
}

// Commands whose output is a size or a count, alone or before the path it measures, by the first
// word after the prompt.
constexpr std::array<std::string_view, 7> kMeasuringCommands = {"du", "wc", "stat", "find", "ls", "blockdev", "numfmt"};

// "$ stat -c %s backup.tar.gz⏎601234567": a number alone on its line, right under the command
// that printed it, written after a shell's prompt.
bool under_command(std::string_view text, const Line& line, std::size_t start, std::size_t end) {
    if (!only_blanks(text.substr(line.start, start - line.start))) return false;
    if (!only_blanks(text.substr(end, line.end - end))) return false;
    const std::optional<Line> above = line_above(text, line, line.start > 200 ? line.start - 200 : 0);
    if (!above) return false;
    std::string_view command = text.substr(above->start, above->end - above->start);
    if (!(command.starts_with("$ ") || command.starts_with("# "))) return false;
    command.remove_prefix(2);
    while (!command.empty() && blank(command.front())) command.remove_prefix(1);
    if (command.starts_with("sudo ")) command.remove_prefix(5);
    const std::string_view name = command.substr(0, command.find(' '));
    return std::find(kMeasuringCommands.begin(), kMeasuringCommands.end(), name) != kMeasuringCommands.end();
}

// `docker inspect -f "{{.Size}}" shop:1.4.2⏎601234567`: a number alone on its line under a command
// whose output template names a measure or a record as its last field.
bool under_template(std::string_view text, const Line& line, std::size_t start, std::size_t end) {
    if (!only_blanks(text.substr(line.start, start - line.start)) || !only_blanks(text.substr(end, line.end - end)))
        return false;
    const std::optional<Line> above = line_above(text, line, line.start > 200 ? line.start - 200 : 0);
    if (!above) return false;
    const std::string_view command = text.substr(above->start, above->end - above->start);
    const std::size_t close = command.rfind("}}");
    if (close == std::string_view::npos) return false;
    const std::size_t open = command.substr(0, close).rfind("{{");
    if (open == std::string_view::npos) return false;
    const std::string_view field = command.substr(open + 2, close - open - 2);
    const std::size_t dot = field.rfind('.');
    if (dot == std::string_view::npos) return false;
    return named_by(field.substr(dot + 1)) == Governs::Other || measured_key(field.substr(dot + 1));
}

// "/dev/mapper/vg-data  786432000 601234567 184997433  77% /data": a row of `df`, its sizes between
// the filesystem and the use's percent before the mount point.
bool df_row(std::string_view line, std::size_t start, std::size_t end) {
    std::vector<std::pair<std::size_t, std::size_t>> tokens;
    for (std::size_t p = 0; p < line.size() && tokens.size() < 10;) {
        while (p < line.size() && blank(line[p])) ++p;
        const std::size_t from = p;
        while (p < line.size() && !blank(line[p])) ++p;
        if (p > from) tokens.emplace_back(from, p);
    }
    const auto token = [&](std::size_t k) { return line.substr(tokens[k].first, tokens[k].second - tokens[k].first); };
    const auto digits = [](std::string_view part) { return !part.empty() && std::all_of(part.begin(), part.end(), ascii_digit); };
    // The filesystem (and perhaps its type), three sizes, the percent and the mount point.
    if (tokens.size() < 6 || tokens.size() > 7) return false;
    const std::size_t k = tokens.size() - 2;
    const std::string_view percent = token(k);
    if (percent.size() < 2 || percent.back() != '%' || !digits(percent.substr(0, percent.size() - 1)) ||
        !token(k + 1).starts_with('/'))
        return false;
    for (std::size_t n = k - 3; n < k; ++n)
        if (!digits(token(n))) return false;
    return tokens[k - 3].first <= start && end <= tokens[k - 1].second;
}

// "server accepts handled requests⏎ 601234567 601234568 512345678": a line of numbers alone under a
// line of words alone, each number under the word as far from the line's end as it is, the way
// status pages print their counters. The word over it says what it counts.
Governs counted_row(std::string_view text, const Line& line, std::size_t start, std::size_t end) {
    const auto words_in = [](std::string_view part) {
        std::vector<std::string_view> out;
        for (std::size_t p = 0; p < part.size() && out.size() <= 12;) {
            while (p < part.size() && blank(part[p])) ++p;
            const std::size_t from = p;
            while (p < part.size() && !blank(part[p])) ++p;
            if (p > from) out.push_back(part.substr(from, p - from));
        }
        return out;
    };
    const std::vector<std::string_view> numbers = words_in(text.substr(line.start, line.end - line.start));
    if (numbers.size() < 2 || numbers.size() > 12) return Governs::Nothing;
    // The numbers the stretch [start, end) covers: a run of them read as one is judged whole.
    std::size_t first = numbers.size(), last = 0;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (!std::all_of(numbers[k].begin(), numbers[k].end(), ascii_digit)) return Governs::Nothing;
        const auto at = static_cast<std::size_t>(numbers[k].data() - text.data());
        if (at >= start && at + numbers[k].size() <= end) first = std::min(first, k), last = k;
    }
    if (first == numbers.size()) return Governs::Nothing;
    const std::optional<Line> above = line_above(text, line, line.start > 200 ? line.start - 200 : 0);
    if (!above) return Governs::Nothing;
    const std::vector<std::string_view> words = words_in(text.substr(above->start, above->end - above->start));
    if (words.size() < numbers.size() || words.size() > numbers.size() + 1) return Governs::Nothing;
    if (!std::all_of(words.begin(), words.end(), [](std::string_view word) {
            return std::all_of(word.begin(), word.end(), [](char c) { return ascii_letter(c) || c == '_'; });
        }))
        return Governs::Nothing;
    for (std::size_t k = first; k <= last; ++k)
        if (named_by(words[words.size() - numbers.size() + k]) != Governs::Other) return Governs::Nothing;
    return Governs::Other;
}

// A rule under a header: "-----", "----------+---------", "|---|---|", "=====".
bool rule_line(std::string_view line) {
    std::size_t dashes = 0;
    for (const char c : line) {
        if (c == '-' || c == '=') {
            ++dashes;
        } else if (c != '+' && c != '|' && c != ':' && !blank(c)) {
            return false;
        }
    }
    return dashes >= 3;
}

bool numeric_token(std::string_view token) {
    return !token.empty() && ascii_digit(token.front()) &&
           std::all_of(token.begin(), token.end(), [](char c) { return ascii_digit(c) || c == '.' || c == ',' || c == '%'; });
}

struct Token {
    std::size_t from = 0;  // column, in bytes from the line's start
    std::size_t to = 0;
    std::string_view text;
};

// The line's tokens parted by spaces, or by tabs when the line has any, with their columns. Words
// parted by one space belong to one header ("Mounted on").
std::vector<Token> tokens_of(std::string_view line, bool tabs) {
    std::vector<Token> tokens;
    std::size_t p = 0;
    while (p < line.size() && tokens.size() < 40) {
        while (p < line.size() && (tabs ? line[p] == '\t' : blank(line[p]))) ++p;
        if (p >= line.size()) break;
        std::size_t q = p;
        while (q < line.size()) {
            if (tabs ? line[q] == '\t' : blank(line[q])) break;
            ++q;
        }
        tokens.push_back(Token{p, q, line.substr(p, q - p)});
        p = q;
    }
    return tokens;
}

// A command written after a shell's prompt: "$ nstat -az", "  $ grep … /proc/vmstat".
bool prompt_line(std::string_view line) {
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    return line.starts_with("$ ");
}

// The header of aligned command output or a query's result over the number: the nearest line above
// with no number in it, read at the number's column (or its field, where tabs part the columns).
// The row must be laid out as columns: parted by two spaces or a tab, or under a rule.
Governs column_header(std::string_view text, const Line& line, std::size_t start, std::size_t end) {
    const std::string_view row = text.substr(line.start, line.end - line.start);
    const bool apart_before = start == line.start || blank(text[start - 1]);
    const bool apart_after = end == line.end || blank(text[end]);
    if (!apart_before || !apart_after) return Governs::Nothing;
    // A row parted by "|" is a table's, whose header the delimited reading finds by its cells.
    if (row.find('|') != std::string_view::npos) return Governs::Nothing;
    const bool tabs = row.find('\t') != std::string_view::npos;
    bool columns = tabs || row.find("  ") != std::string_view::npos;
    std::size_t field = 0;
    if (tabs) field = static_cast<std::size_t>(std::count(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(start - line.start), '\t'));
    const std::size_t top = line.start > kUpReach ? line.start - kUpReach : 0;
    Line at = line;
    for (int up = 0; up < kLinesUp; ++up) {
        const std::optional<Line> above = line_above(text, at, top);
        if (!above) return Governs::Nothing;
        at = *above;
        const std::string_view header = text.substr(at.start, at.end - at.start);
        if (only_blanks(header)) return Governs::Nothing;
        // "$ varnishstat -1 -f MAIN.client_req": the command that printed the output heads no column.
        if (prompt_line(header)) return Governs::Nothing;
        if (rule_line(header)) {
            columns = true;
            continue;
        }
        const std::vector<Token> tokens = tokens_of(header, tabs);
        if (std::any_of(tokens.begin(), tokens.end(), [](const Token& token) { return numeric_token(token.text); }))
            continue;  // a row of data above the number
        if (!columns) return Governs::Nothing;
        if (tabs) return field < tokens.size() ? named_by(tokens[field].text) : Governs::Nothing;
        // The header whose column overlaps the number's most; numbers stand right-aligned under
        // short headers and left-aligned under long ones.
        const std::size_t from = start - line.start, to = end - line.start;
        const Token* best = nullptr;
        std::size_t most = 0;
        for (const Token& token : tokens) {
            const std::size_t left = std::max(from, token.from), right = std::min(to, token.to);
            if (right > left && right - left > most) {
                most = right - left;
                best = &token;
            }
        }
        return best ? named_by(best->text) : Governs::Nothing;
    }
    return Governs::Nothing;
}

// The key of a JSON member whose value is the number at `start`, or empty.
std::string_view json_key(std::string_view text, std::size_t start) {
    std::size_t p = start;
    if (p > 0 && text[p - 1] == '"') --p;
    while (p > 0 && blank(text[p - 1])) --p;
    if (p == 0 || text[p - 1] != ':') return {};
    --p;
    while (p > 0 && blank(text[p - 1])) --p;
    if (p == 0 || text[p - 1] != '"') return {};
    const std::size_t close = p - 1;
    std::size_t open = close;
    while (open > 0 && close - open < 40 && text[open - 1] != '"') --open;
    if (open == 0 || text[open - 1] != '"') return {};
    return text.substr(open, close - open);
}

bool generic_key(std::string_view key) {
    static constexpr std::array<std::string_view, 10> kGeneric = {"number", "value", "id", "nr", "numer",
                                                                 "no", "num", "val", "nummer", "wartosc"};
    const std::string reduced = reduce(key);
    return std::find(kGeneric.begin(), kGeneric.end(), reduced) != kGeneric.end();
}

// Keys beside a generic one that make its value a document's or a measure's.
bool record_sibling(std::string_view key) {
    static constexpr std::array<std::string_view, 14> kRecord = {"status", "state", "date", "data", "created",
                                                                "updated", "issued", "due", "unit", "currency",
                                                                "waluta", "jednostka", "paid", "createdat"};
    std::string reduced = reduce(key);
    std::erase(reduced, '_');
    return std::find(kRecord.begin(), kRecord.end(), reduced) != kRecord.end();
}

// "Jan Kowalski": two capitalised words, as a person's name is written (a product's is not).
bool person_name(std::string_view value) {
    const std::size_t space = value.find(' ');
    if (space == std::string_view::npos || space == 0 || space + 1 >= value.size()) return false;
    const auto capitalised = [](std::string_view word) {
        return word.size() >= 2 && word[0] >= 'A' && word[0] <= 'Z' &&
               std::none_of(word.begin() + 1, word.end(), [](char c) { return (c >= 'A' && c <= 'Z') || ascii_digit(c) || blank(c); });
    };
    return capitalised(value.substr(0, space)) && capitalised(value.substr(space + 1));
}

// Keys beside a generic one that make its value a person's: a person's name, or a type of "mobile".
bool person_sibling(std::string_view key, std::string_view value) {
    static constexpr std::array<std::string_view, 5> kPerson = {"firstname", "lastname", "imie", "nazwisko", "osoba"};
    static constexpr std::array<std::string_view, 10> kPhoneTypes = {"mobile", "phone", "cell", "tel", "komorka",
                                                                    "komorkowy", "home", "work", "landline", "fax"};
    std::string reduced = reduce(key);
    std::erase(reduced, '_');
    if (std::find(kPerson.begin(), kPerson.end(), reduced) != kPerson.end()) return true;
    if (reduced == "name" || reduced == "fullname" || reduced == "person" || reduced == "customer") return person_name(value);
    if (reduced != "type" && reduced != "kind" && reduced != "typ" && reduced != "rodzaj" && reduced != "label") return false;
    return std::find(kPhoneTypes.begin(), kPhoneTypes.end(), reduce(value)) != kPhoneTypes.end();
}

// The extensions of recorded calls and voice messages.
constexpr std::array<std::string_view, 10> kRecordings = {".wav", ".mp3", ".ogg", ".gsm", ".m4a",
                                                          ".amr", ".opus", ".flac", ".wma", ".aac"};

bool name_byte(char c) { return ascii_letter(c) || ascii_digit(c) || std::string_view("-_./").find(c) != std::string_view::npos; }

// A line of a tool's counters: its key first (after blanks or a table's "|"), then
// blanks, a "|", a ":" or a "=" and the number, and after it nothing, a cell's "|" or another
// figure: "pgfault 691002345", "| Com_select | 507711203 |", "IpExtInOctets  730228114  0.0",
// "MAIN.client_req  781223904  121.34 Good client requests received".
struct Keyed {
    std::string_view key;
    std::size_t start = 0;  // the number's, in the text
    std::size_t end = 0;
};

std::optional<Keyed> keyed_line(std::string_view text, const Line& line) {
    const std::string_view row = text.substr(line.start, line.end - line.start);
    const auto code = [](char c) { return ascii_letter(c) || ascii_digit(c) || c == '_' || c == '.'; };
    std::size_t p = 0;
    while (p < row.size() && blank(row[p])) ++p;
    if (p < row.size() && row[p] == '|') ++p;
    while (p < row.size() && blank(row[p])) ++p;
    const std::size_t key_from = p;
    while (p < row.size() && p - key_from <= 64 && code(row[p])) ++p;
    if (p == key_from || p - key_from > 64 || !(ascii_letter(row[key_from]) || row[key_from] == '_') || row[p - 1] == '.')
        return std::nullopt;
    const std::string_view key = row.substr(key_from, p - key_from);
    bool parted = false, mark = false;
    for (; p < row.size(); ++p) {
        if (blank(row[p])) {
            parted = true;
        } else if (!mark && (row[p] == '|' || row[p] == ':' || row[p] == '=')) {
            parted = mark = true;
        } else {
            break;
        }
    }
    const std::size_t number_from = p;
    while (p < row.size() && ascii_digit(row[p])) ++p;
    if (!parted || p == number_from) return std::nullopt;
    const std::size_t number_to = p;
    if (p < row.size()) {
        if (!blank(row[p])) return std::nullopt;
        while (p < row.size() && blank(row[p])) ++p;
        if (p < row.size() && row[p] != '|' && !ascii_digit(row[p])) return std::nullopt;
    }
    const auto base = static_cast<std::size_t>(row.data() - text.data());
    return Keyed{key, base + number_from, base + number_to};
}

// A key written as code names a counter: words joined by "_" or "." ("Com_select",
// "MAIN.client_req"), or two humps of camelCase or more ("IpExtInOctets").
bool code_identifier(std::string_view key) {
    int humps = 0;
    for (std::size_t k = 1; k < key.size(); ++k) {
        const bool joined = (key[k] == '_' || key[k] == '.') && k + 1 < key.size() &&
                            (ascii_letter(key[k - 1]) || ascii_digit(key[k - 1])) &&
                            (ascii_letter(key[k + 1]) || ascii_digit(key[k + 1]));
        if (joined) return true;
        if (key[k] >= 'A' && key[k] <= 'Z' && key[k - 1] >= 'a' && key[k - 1] <= 'z') ++humps;
    }
    return humps >= 2;
}

// A word of a key as a name is written: its first letter a capital, the others small.
std::string capitalised(std::string_view word) {
    std::string out = reduce(word);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

// "pgfault 691002345" under "$ grep … /proc/vmstat": a key of small letters alone is a counter's
// only in a tool's output, a command after a prompt a few lines above, with a line of the same
// shape beside it; and only a key no dictionary knows, as a word or as a name.
bool counter_dump(std::string_view text, const Line& line, std::string_view key) {
    if (key.size() < 4 || !std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'a' && c <= 'z') || ascii_digit(c); }))
        return false;
    const std::size_t top = line.start > kUpReach ? line.start - kUpReach : 0;
    bool prompt = false;
    Line at = line;
    for (int up = 0; up < kLinesUp && !prompt; ++up) {
        const std::optional<Line> above = line_above(text, at, top);
        if (!above || only_blanks(text.substr(above->start, above->end - above->start))) break;
        at = *above;
        prompt = prompt_line(text.substr(at.start, at.end - at.start));
    }
    if (!prompt) return false;
    bool sibling = false;
    if (const std::optional<Line> above = line_above(text, line, top)) sibling = keyed_line(text, *above).has_value();
    if (!sibling && line.end < text.size()) {
        const std::optional<Line> below = line_of(text, line.end + 1, line.end + 1);
        sibling = below && below->start > line.end && keyed_line(text, *below).has_value();
    }
    return sibling && !plain_word(key) && !proper_noun(capitalised(key));
}

}  // namespace

std::string_view counter_key(std::string_view text, std::size_t start, std::size_t end) {
    const std::optional<Line> line = line_of(text, start, end);
    if (!line) return {};
    const std::optional<Keyed> keyed = keyed_line(text, *line);
    if (!keyed || keyed->start != start || keyed->end != end) return {};
    const std::string_view key = keyed->key;
    if (!code_identifier(key) && !counter_dump(text, *line, key)) return {};
    // A person's word in the key makes it someone's: a contact's anywhere ("sms_phone"), a login's
    // last ("crm.customer"), or a name in every word ("jan.kowalski").
    const std::vector<std::string_view> words = words_of(key);
    if (words.empty()) return {};
    bool names_only = true;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const NumberWord* entry = number_word(reduce(words[k]), words[k]);
        if (entry != nullptr && (entry->names == Names::Contact || (k + 1 == words.size() && entry->names == Names::Login)))
            return {};
        // "numer_zapasowy", "office_number": a number's own word or a party's names a phone.
        const std::string word = reduce(words[k]);
        if (party(word) || word == "number" || word == "num" || word == "no") return {};
        names_only = names_only && proper_noun(capitalised(words[k]));
    }
    return names_only ? std::string_view{} : key;
}

bool names_a_caller(std::string_view text, std::size_t start, std::size_t end) {
    // The number stands between the name's separators, not inside a longer word.
    const auto separator = [](char c) { return std::string_view("-_./").find(c) != std::string_view::npos; };
    if ((start > 0 && !separator(text[start - 1])) || (end < text.size() && !separator(text[end]))) return false;
    // The name the number stands in, within reach each side.
    std::size_t from = start, to = end;
    while (from > 0 && start - from < 160 && name_byte(text[from - 1])) --from;
    while (to < text.size() && to - end < 160 && name_byte(text[to])) ++to;
    const std::string name = reduce(text.substr(to > end ? end : to, to - end));
    for (const std::string_view extension : kRecordings) {
        const std::size_t at = name.rfind(extension);
        if (at != std::string::npos && at + extension.size() == name.size()) return true;
    }
    // The path's segment right before the number: "by-phone", "msisdn", "callers".
    if (start == 0 || text[start - 1] != '/') return false;
    const std::string_view head = text.substr(from, start - 1 - from);
    const std::size_t slash = head.rfind('/');
    const std::string_view segment = slash == std::string_view::npos ? head : head.substr(slash + 1);
    return !segment.empty() && named_by(segment) == Governs::Contact;
}

Governs key_siblings(std::string_view text, std::size_t start, std::size_t end) { return KeySiblings(text)(start, end); }

// A generic key ("number", "value", "id") is read from its siblings in the object that holds it:
// a status, an amount, a date or a unit make a record's value; a name, or a type of "mobile", a
// contact's. Only the object's members within reach are read. What the members say does not
// depend on their order, so each is read once and the key's own is left out when they are summed.
Governs KeySiblings::operator()(std::size_t start, std::size_t end) {
    const std::string_view text = text_;
    const std::string_view key = json_key(text, start);
    if (key.empty() || !generic_key(key)) return Governs::Nothing;
    const std::size_t floor = start > kObjectReach ? start - kObjectReach : 0;
    const std::size_t open = text.substr(floor, start - floor).rfind('{');
    if (open == std::string_view::npos) return Governs::Nothing;
    const std::size_t limit = std::min(text.size(), end + kObjectReach);
    std::size_t close = text.substr(end, limit - end).find('}');
    close = close == std::string_view::npos ? limit : end + close;
    read_members(floor + open, close);
    const std::size_t key_at = static_cast<std::size_t>(key.data() - text.data());
    bool record = false;
    for (const Member& member : members_) {
        if (member.name == key_at) continue;
        if (member.contact) return Governs::Contact;
        record = record || member.record;
    }
    return record ? Governs::Other : Governs::Nothing;
}

// Each member "key": value of the object [open, close), read by its quotes. The members read for
// the same opening brace up to another close are kept as far as their reading saw neither close:
// what lies before both reads alike.
void KeySiblings::read_members(std::size_t open, std::size_t close) {
    if (open == open_ && close == close_) return;
    std::size_t p = open;
    if (open == open_) {
        std::size_t kept = 0;
        while (kept < members_.size() && members_[kept].stable && members_[kept].reach <= close) ++kept;
        members_.resize(kept);
        if (kept > 0) p = members_.back().next;
    } else {
        members_.clear();
    }
    open_ = open;
    close_ = close;
    const std::string_view object = text_.substr(0, close);
    // Once a reading reaches the close, what it and the members after it read may differ under
    // another one.
    bool stable = true;
    while (p < close) {
        const std::size_t q = object.find('"', p);
        if (q == std::string_view::npos) break;
        const std::size_t q2 = object.find('"', q + 1);
        if (q2 == std::string_view::npos) break;
        const std::string_view name = object.substr(q + 1, q2 - q - 1);
        std::size_t v = q2 + 1;
        while (v < close && blank(object[v])) ++v;
        if (v >= close || object[v] != ':') {
            stable = stable && v < close;
            p = q2 + 1;
            continue;
        }
        ++v;
        while (v < close && blank(object[v])) ++v;
        std::string_view value;
        std::size_t next = v;
        std::size_t reach = v + 1;
        if (v >= close) stable = false;
        if (v < close && object[v] == '"') {
            const std::size_t v2 = object.find('"', v + 1);
            if (v2 == std::string_view::npos) stable = false;
            value = object.substr(v + 1, (v2 == std::string_view::npos ? close : v2) - v - 1);
            next = v2 == std::string_view::npos ? close : v2 + 1;
            reach = next;
        }
        p = next;
        // A member's name is looked up once, for both what it may say.
        const Governs named = named_by(name);
        members_.push_back(Member{q + 1, next, reach, stable, person_sibling(name, value) || named == Governs::Contact,
                                  named == Governs::Other || record_sibling(name)});
    }
}

Governs structure_over(std::string_view text, std::size_t start, std::size_t end) {
    const std::optional<Line> line = line_of(text, start, end);
    if (!line) return Governs::Nothing;
    if (listing_line(text.substr(line->start, line->end - line->start)) ||
        quoted_listing(text.substr(line->start, start - line->start)))
        return Governs::Other;
    if (measured_key(key_before(text, start)) || metric_sample(text, *line, start, end)) return Governs::Other;
    // "[601234567] Processing order": a log line's tag in square brackets at its start.
    if (start > line->start && text[start - 1] == '[' && end < line->end && text[end] == ']' &&
        only_blanks(text.substr(line->start, start - 1 - line->start)))
        return Governs::Other;
    if (measured_path(text, *line, start, end) || under_command(text, *line, start, end) ||
        under_template(text, *line, start, end))
        return Governs::Other;
    if (df_row(text.substr(line->start, line->end - line->start), start - line->start, end - line->start))
        return Governs::Other;
    if (const Governs above = label_above(text, *line, start, end); above != Governs::Nothing) return above;
    if (const Governs counted = counted_row(text, *line, start, end); counted != Governs::Nothing) return counted;
    return column_header(text, *line, start, end);
}

namespace {

// The start of a line break that ends at `at` after blanks; npos if none. A "<br>", and the
// edges of blocks, read as line feeds already.
std::size_t break_before(std::string_view text, std::size_t at) {
    while (at > 0 && blank(text[at - 1])) --at;
    if (at > 0 && text[at - 1] == '\n') return at - 1;
    return std::string_view::npos;
}

// The number stands before a line break or at the text's end.
bool break_after(std::string_view text, std::size_t at) {
    while (at < text.size() && blank(text[at])) ++at;
    return at == text.size() || text[at] == '\n';
}

}  // namespace

bool ends_address(std::string_view text, std::size_t start, std::size_t end) {
    if (!break_after(text, end)) return false;
    const std::size_t line = break_before(text, start);
    if (line == std::string_view::npos) return false;
    // The line above, as far as the break before it within reach.
    const std::size_t floor = line > 120 ? line - 120 : 0;
    std::size_t from = floor;
    for (std::size_t p = line; p > floor; --p) {
        if (text[p - 1] == '\n') {
            from = p;
            break;
        }
    }
    const std::string_view town = text.substr(from, line - from);
    // "00-001 Warszawa": a postal code and the town after it.
    for (std::size_t p = 0; p + 7 < town.size(); ++p) {
        if (p > 0 && ascii_digit(town[p - 1])) continue;
        if (ascii_digit(town[p]) && ascii_digit(town[p + 1]) && town[p + 2] == '-' && ascii_digit(town[p + 3]) &&
            ascii_digit(town[p + 4]) && ascii_digit(town[p + 5]) && town[p + 6] == ' ' && letter_byte(town[p + 7]))
            return true;
    }
    return false;
}

std::vector<std::string_view> number_structure_triggers() {
    return {kMeasuringCommands.begin(), kMeasuringCommands.end()};
}

}  // namespace secrets
