// Each object is read from its "{" over at most kObjectReach bytes, each line and each dump once,
// so the pass is linear in the text.
#include "team/secrets/credentials/sibling_fields.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/utf8.h"
#include "team/secrets/credentials/assignments.h"
#include "team/secrets/credentials/call_arguments.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"
#include "team/secrets/text_spans.h"

namespace secrets {
namespace sibling_reading {

constexpr std::size_t kObjectReach = 1024;
constexpr std::size_t kOuterKeyReach = 128;
constexpr std::size_t kDumpRows = 1000;
constexpr std::size_t kItemLines = 6;

// Fields that hold a setting's name, and those that hold its value, in objects and tables.
constexpr std::array<std::string_view, 15> kNameFields = {
    "name", "key", "parametername", "secretname", "variable", "setting", "settingname", "optionname",
    "option_name", "setting_name", "config_key", "param", "property", "parameter", "path"};
constexpr std::array<std::string_view, 9> kValueFields = {
    "value", "secretvalue", "secretstring", "val", "option_value", "setting_value", "config_value", "parametervalue",
    "settingvalue"};

// The attributes of a named block of configuration that give its value ("variable \"db_password\"
// { default = \"x\" }" in Terraform), and the lines a block is read over.
constexpr std::array<std::string_view, 2> kBlockValueFields = {"default", "value"};
constexpr std::size_t kBlockLines = 12;

// A command's option that names a setting and the one that gives its value.
struct OptionPair {
    std::string_view name;
    std::string_view value;
};
constexpr std::array<OptionPair, 4> kOptionPairs = {{
    {"--name", "--value"},
    {"--secret-id", "--secret-string"},
    {"--name", "--secret-string"},
    {"--parameter-name", "--parameter-value"},
}};

// Lower case of ASCII letters only, so offsets in the folded line are the text's.
std::string lower_ascii_text(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool name_char(char c) { return utf8::ascii_letter(c) || utf8::ascii_digit(c) || c == '_' || c == '.' || c == '-' || c == '/'; }

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& table, std::string_view word) {
    const std::string folded = utf8::folded(word);
    return std::find(table.begin(), table.end(), folded) != table.end();
}

// What a name holds when it names a password, a secret or a key, else Nothing.
Holds credential_name(std::string_view name) {
    if (name.empty() || name.size() > 120) return Holds::Nothing;
    const Holds holds = key_holds(name);
    if ((holds != Holds::Password && holds != Holds::Secret && holds != Holds::Key) || key_about_credential(name))
        return Holds::Nothing;
    return holds;
}

// Whether a value written in a field beside such a name is the credential: what a key's value
// would be, no field's own word with a number ("value1", a template's filler), and for a bare
// key's name ("p24_crc_key") only with a credential's shape.
bool field_credential(std::string_view value, std::string_view name, Holds holds, bool quoted) {
    std::string_view letters = value;
    while (!letters.empty() && utf8::ascii_digit(letters.back())) letters.remove_suffix(1);
    if (letters.size() < value.size() && (listed(kValueFields, letters) || listed(kNameFields, letters))) return false;
    if (holds == Holds::Key && !credential_literal(value, true)) return false;
    return key_value_credential(value, name, holds == Holds::Key ? Holds::Secret : holds, quoted);
}

class Fields {
public:
    Fields(std::string_view text, std::vector<SlotValue>& out) : text_(text), out_(out) {}

    // The object at `open`: a name member and a value member, or a value member under a key that
    // names a credential.
    void object(std::size_t open) {
        const std::size_t limit = std::min(text_.size(), open + kObjectReach);
        std::optional<Span> name, value;
        std::size_t p = open + 1;
        while (p < limit) {
            while (p < limit && blank(text_[p])) ++p;
            if (p >= limit || text_[p] == '}') break;
            const auto key = quoted_at(text_, p, limit);
            if (!key) return;
            p = key->second;
            while (p < limit && blank(text_[p])) ++p;
            if (p >= limit || text_[p] != ':') return;
            ++p;
            while (p < limit && blank(text_[p])) ++p;
            if (p >= limit) return;
            const std::string_view key_name = of(key->first);
            if (const auto literal = quoted_at(text_, p, limit)) {
                if (listed(kNameFields, key_name)) name = literal->first;
                if (listed(kValueFields, key_name)) value = literal->first;
                p = literal->second;
            } else if (text_[p] == '{' || text_[p] == '[') {
                p = past_nested(p, limit);
            } else {
                while (p < limit && text_[p] != ',' && text_[p] != '}' && text_[p] != '\n') ++p;
            }
            while (p < limit && blank(text_[p])) ++p;
            if (p < limit && text_[p] == ',') ++p;
        }
        if (!value) return;
        const std::optional<Span> named = name ? name : outer_key(open);
        if (!named) return;
        const std::string_view written = of(*named);
        const Holds holds = credential_name(written);
        if (holds == Holds::Nothing || !field_credential(of(*value), written, holds, true)) return;
        out_.push_back(SlotValue{*value, holds == Holds::Password});
    }

    // "- Key: REDIS_AUTH" and "  Value: x" below it: a YAML item's name and value fields, within the
    // item's next kItemLines lines.
    void yaml_item(const std::vector<Span>& lines, std::size_t at) {
        const auto field = [&](Span line, bool item) -> std::optional<std::pair<Span, Span>> {
            std::size_t p = line.start;
            while (p < line.end && blank(text_[p])) ++p;
            if (item && p + 1 < line.end && text_[p] == '-' && text_[p + 1] == ' ') p += 2;
            while (p < line.end && blank(text_[p])) ++p;
            const std::size_t key = p;
            while (p < line.end && (utf8::ascii_letter(text_[p]) || text_[p] == '_')) ++p;
            if (p == key || p + 1 >= line.end || text_[p] != ':' || !blank(text_[p + 1])) return std::nullopt;
            const Span value = trimmed(Span{p + 1, line.end});
            if (value.end <= value.start) return std::nullopt;
            return std::pair<Span, Span>{Span{key, p}, unquote(text_, value.start, value.end)};
        };
        const auto name = field(lines[at], true);
        if (!name || !listed(kNameFields, of(name->first))) return;
        const Holds holds = credential_name(of(name->second));
        if (holds == Holds::Nothing) return;
        for (std::size_t i = at + 1; i < lines.size() && i <= at + kItemLines; ++i) {
            const std::string_view written = of(trimmed(lines[i]));
            if (written.starts_with("- ")) return;
            const auto value = field(lines[i], false);
            if (!value || !listed(kValueFields, of(value->first))) continue;
            const Span inner = value->second;
            const bool quoted = inner.start > 0 && (text_[inner.start - 1] == '"' || text_[inner.start - 1] == '\'');
            if (field_credential(of(inner), of(name->second), holds, quoted))
                out_.push_back(SlotValue{inner, holds == Holds::Password});
            return;
        }
    }

    // "--name /prod/shop/db_password --value x" on one line.
    void option_pair(Span line) {
        const std::vector<Span> words = words_of(line);
        for (const OptionPair& pair : kOptionPairs) {
            const std::optional<Span> name = option_value(words, pair.name);
            if (!name || credential_name(of(*name)) == Holds::Nothing) continue;
            const std::optional<Span> value = option_value(words, pair.value);
            if (!value) continue;
            const Holds holds = credential_name(of(*name));
            const Span inner = unquote(text_, value->start, value->end);
            if (field_credential(of(inner), of(*name), holds, inner.start != value->start))
                out_.push_back(SlotValue{inner, holds == Holds::Password});
            return;
        }
    }

    // "UPDATE settings SET value = 'x' WHERE name = 'smtp_password';" and "INSERT INTO settings
    // (name, value) VALUES ('smtp_password', 'x');", each on its line.
    void statement(Span line) {
        const std::string folded = lower_ascii_text(of(line));
        const std::size_t update = folded.find("update ");
        if (update != std::string::npos) {
            const std::size_t set = folded.find(" set ", update);
            const std::size_t where = folded.find(" where ", update);
            if (set == std::string::npos || where == std::string::npos || where < set) return;
            const std::vector<std::pair<Span, Span>> assigned = assignments(line.start + set + 5, line.start + where);
            std::vector<std::pair<Span, Span>> named = assignments(line.start + where + 7, line.end);
            // The name may be set beside the value: "SET name = 'smtp_password', value = 'x' WHERE id = 7".
            named.insert(named.begin(), assigned.begin(), assigned.end());
            pair_up(assigned, named);
            return;
        }
        const std::size_t insert = folded.find("insert into ");
        if (insert == std::string::npos) return;
        const std::size_t columns_open = folded.find('(', insert);
        const std::size_t values = folded.find("values", insert);
        if (columns_open == std::string::npos || values == std::string::npos || values < columns_open) return;
        const std::size_t values_open = folded.find('(', values);
        if (values_open == std::string::npos) return;
        const std::vector<Span> columns = listed_items(line.start + columns_open + 1, line.start + values);
        const std::vector<Span> literals = listed_items(line.start + values_open + 1, line.end);
        if (columns.size() != literals.size()) return;
        std::vector<std::pair<Span, Span>> pairs;
        for (std::size_t i = 0; i < columns.size(); ++i) pairs.emplace_back(columns[i], literals[i]);
        pair_up(pairs, pairs);
        // A column named after a credential holds it at its place in the tuple: "(host, login,
        // password) VALUES ('ftp.example.pl', 'shop', 'Borowka')". A bare item is NULL, a
        // parameter or a call, none of them the value itself.
        for (const auto& [column, literal] : pairs) {
            const Holds holds = credential_name(of(column));
            if (holds == Holds::Nothing || literal.end <= literal.start || !quoted_literal(literal)) continue;
            const std::string_view value = of(literal);
            if (field_credential(value, of(column), holds, true) ||
                (holds == Holds::Password && value_in_its_place(value) && !stands_for_none(value, of(column), true)))
                out_.push_back(SlotValue{literal, holds == Holds::Password});
        }
    }

    bool quoted_literal(Span literal) const {
        return literal.start > 0 && (text_[literal.start - 1] == '\'' || text_[literal.start - 1] == '"' ||
                                     text_.substr(0, literal.start).ends_with("&#39;") ||
                                     text_.substr(0, literal.start).ends_with("&quot;"));
    }

    // "variable \"db_password\" {" and, on a line of the block below it, "default = \"x\"": a block
    // whose label names a credential and the attribute that gives its value, up to the block's
    // "}" or kBlockLines lines.
    void labelled_block(const std::vector<Span>& lines, std::size_t at) {
        const Span line = trimmed(lines[at]);
        const std::string_view written = of(line);
        if (!written.ends_with('{') || written.size() < 4 || written[written.size() - 2] != ' ') return;
        std::size_t close = written.size() - 2;
        while (close > 0 && written[close - 1] == ' ') --close;
        if (close == 0 || written[close - 1] != '"') return;
        const std::size_t open = written.rfind('"', close - 2);
        if (open == std::string_view::npos || close - 1 <= open + 1) return;
        const std::string_view label = written.substr(open + 1, close - 2 - open);
        const Holds holds = std::all_of(label.begin(), label.end(), name_char) ? credential_name(label) : Holds::Nothing;
        if (holds == Holds::Nothing) return;
        for (std::size_t i = at + 1; i < lines.size() && i <= at + kBlockLines; ++i) {
            const Span inner = trimmed(lines[i]);
            if (of(inner).starts_with('}')) return;
            std::size_t p = inner.start;
            while (p < inner.end && (utf8::ascii_letter(text_[p]) || text_[p] == '_')) ++p;
            const std::string_view attribute = text_.substr(inner.start, p - inner.start);
            if (std::find(kBlockValueFields.begin(), kBlockValueFields.end(), attribute) == kBlockValueFields.end()) continue;
            while (p < inner.end && blank(text_[p])) ++p;
            if (p >= inner.end || text_[p] != '=') continue;
            ++p;
            while (p < inner.end && blank(text_[p])) ++p;
            const auto literal = quoted_at(text_, p, inner.end);
            if (!literal || literal->first.end <= literal->first.start) return;
            if (field_credential(of(literal->first), label, holds, true))
                out_.push_back(SlotValue{literal->first, holds == Holds::Password});
            return;
        }
    }

    // "smtp_password | x", "/erp/ftp_pass<tab>x": a row's cell that names a credential and the cell
    // after it.
    void row(Span line) {
        const std::string_view written = of(line);
        const char separator = written.find('|') != std::string_view::npos ? '|' : '\t';
        if (written.find(separator) == std::string_view::npos) return;
        std::vector<Span> cells;
        for (std::size_t start = line.start, p = line.start; p <= line.end; ++p) {
            if (p < line.end && text_[p] != separator) continue;
            cells.push_back(trimmed(Span{start, p}));
            start = p + 1;
        }
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
            const std::string_view name = of(cells[i]);
            if (name.empty() || !std::all_of(name.begin(), name.end(), name_char)) continue;
            // A copied table of cookies: the cookie's name, then its value.
            const Holds holds = session_cookie(name) ? Holds::Secret : credential_name(name);
            if (holds == Holds::Nothing) continue;
            const std::string_view value = of(cells[i + 1]);
            if (value.find_first_of(" \t") != std::string_view::npos || !credential_literal(value, false) ||
                !field_credential(value, name, holds, false))
                continue;
            out_.push_back(SlotValue{cells[i + 1], holds == Holds::Password});
            ++i;
        }
    }

    // "COPY public.users (id, login, password) FROM stdin;" and its rows to "\.": the column under
    // a credential's name. The index of the line after the dump.
    std::size_t dump(const std::vector<Span>& lines, std::size_t at) {
        const Span line = lines[at];
        const std::string folded = lower_ascii_text(of(line));
        const std::size_t copy = folded.find("copy ");
        const std::size_t stdin_at = folded.find(" from stdin");
        const std::size_t open = folded.find('(', copy);
        if (copy == std::string::npos || stdin_at == std::string::npos || open == std::string::npos || open > stdin_at)
            return at + 1;
        const std::vector<Span> columns = listed_items(line.start + open + 1, line.start + stdin_at);
        std::size_t column = columns.size();
        Holds holds = Holds::Nothing;
        for (std::size_t i = 0; i < columns.size() && column == columns.size(); ++i) {
            holds = credential_name(of(columns[i]));
            if (holds != Holds::Nothing) column = i;
        }
        if (column == columns.size()) return at + 1;
        const std::string_view name = of(columns[column]);
        std::size_t next = at + 1;
        for (; next < lines.size() && next - at <= kDumpRows; ++next) {
            const Span row = lines[next];
            if (of(row).starts_with("\\.")) return next + 1;
            std::vector<Span> cells;
            for (std::size_t start = row.start, p = row.start; p <= row.end; ++p) {
                if (p < row.end && text_[p] != '\t') continue;
                cells.push_back(Span{start, p});
                start = p + 1;
            }
            if (cells.size() != columns.size()) break;
            const std::string_view value = of(cells[column]);
            if (value != "\\N" && field_credential(value, name, holds, false))
                out_.push_back(SlotValue{cells[column], holds == Holds::Password});
        }
        return next;
    }

private:
    std::string_view of(Span span) const { return text_.substr(span.start, span.end - span.start); }

    Span trimmed(Span span) const {
        while (span.start < span.end && blank(text_[span.start])) ++span.start;
        while (span.end > span.start && blank(text_[span.end - 1])) --span.end;
        return span;
    }

    // Past a nested object or list, strings kept whole; `limit` when it does not close before it.
    std::size_t past_nested(std::size_t p, std::size_t limit) const {
        std::size_t depth = 0;
        bool quoted = false;
        for (; p < limit; ++p) {
            const char c = text_[p];
            if (quoted) {
                if (c == '\\') ++p;
                else if (c == '"') quoted = false;
                continue;
            }
            if (c == '"') quoted = true;
            else if (c == '{' || c == '[') ++depth;
            else if ((c == '}' || c == ']') && --depth == 0) return p + 1;
        }
        return limit;
    }

    // The key an object is the value of: "\"db_password\": {".
    std::optional<Span> outer_key(std::size_t open) const {
        const std::size_t floor = open > kOuterKeyReach ? open - kOuterKeyReach : 0;
        std::size_t p = open;
        while (p > floor && blank(text_[p - 1])) --p;
        if (p == floor || text_[p - 1] != ':') return std::nullopt;
        --p;
        while (p > floor && blank(text_[p - 1])) --p;
        if (p == floor || text_[p - 1] != '"') return std::nullopt;
        const std::size_t end = p - 1;
        const std::size_t start = text_.substr(floor, end - floor).rfind('"');
        if (start == std::string_view::npos) return std::nullopt;
        return Span{floor + start + 1, end};
    }

    // The words of a line as the shell splits them, quotes kept.
    std::vector<Span> words_of(Span line) const {
        std::vector<Span> words;
        for (std::size_t p = line.start; p < line.end;) {
            while (p < line.end && blank(text_[p])) ++p;
            const std::size_t start = p;
            if (p < line.end && (text_[p] == '"' || text_[p] == '\'')) {
                if (const auto literal = quoted_at(text_, p, line.end)) {
                    words.push_back(Span{start, literal->second});
                    p = literal->second;
                    continue;
                }
            }
            while (p < line.end && !blank(text_[p])) ++p;
            if (p > start) words.push_back(Span{start, p});
        }
        return words;
    }

    // The value of an option among the words: the next word, or what follows its "=".
    std::optional<Span> option_value(const std::vector<Span>& words, std::string_view option) const {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string_view word = of(words[i]);
            if (word == option && i + 1 < words.size()) return unquote(text_, words[i + 1].start, words[i + 1].end);
            if (word.size() > option.size() + 1 && word.starts_with(option) && word[option.size()] == '=')
                return unquote(text_, words[i].start + option.size() + 1, words[i].end);
        }
        return std::nullopt;
    }

    // "col = 'x', other = 2" or "col = 'x' AND other = 'y'": each column with its literal.
    std::vector<std::pair<Span, Span>> assignments(std::size_t start, std::size_t end) const {
        std::vector<std::pair<Span, Span>> out;
        for (std::size_t p = start; p < end;) {
            const std::size_t equals = text_.substr(0, end).find('=', p);
            if (equals == std::string_view::npos) break;
            Span column{equals, equals};
            while (column.start > p && blank(text_[column.start - 1])) --column.start;
            column.end = column.start;
            while (column.start > p && (name_char(text_[column.start - 1]) || text_[column.start - 1] == '`' ||
                                        text_[column.start - 1] == '"'))
                --column.start;
            std::size_t q = equals + 1;
            while (q < end && blank(text_[q])) ++q;
            Span literal{q, q};
            if (const auto quoted = quoted_at(text_, q, end)) {
                literal = quoted->first;
                q = quoted->second;
            } else {
                while (q < end && !blank(text_[q]) && text_[q] != ',' && text_[q] != ';') ++q;
                literal.end = q;
            }
            out.emplace_back(bare_name(column), literal);
            p = std::max(q, equals + 1);
        }
        return out;
    }

    // A column's name without the quotes or backticks around it.
    Span bare_name(Span column) const {
        while (column.start < column.end && (text_[column.start] == '`' || text_[column.start] == '"')) ++column.start;
        while (column.end > column.start && (text_[column.end - 1] == '`' || text_[column.end - 1] == '"')) --column.end;
        return column;
    }

    // The items of a parenthesised list up to its ")": names or literals, without their quotes.
    std::vector<Span> listed_items(std::size_t start, std::size_t end) const {
        std::vector<Span> out;
        for (std::size_t p = start; p < end;) {
            while (p < end && blank(text_[p])) ++p;
            if (p >= end || text_[p] == ')') break;
            if (const auto quoted = quoted_at(text_, p, end)) {
                out.push_back(quoted->first);
                p = quoted->second;
            } else {
                const std::size_t item = p;
                while (p < end && text_[p] != ',' && text_[p] != ')') ++p;
                out.push_back(bare_name(trimmed(Span{item, p})));
            }
            while (p < end && blank(text_[p])) ++p;
            if (p < end && text_[p] == ',') ++p;
            else break;
        }
        return out;
    }

    // A value column's literal, where a name column's literal names a credential.
    void pair_up(const std::vector<std::pair<Span, Span>>& values, const std::vector<std::pair<Span, Span>>& names) {
        std::optional<Span> name;
        for (const auto& [column, literal] : names)
            if (listed(kNameFields, of(column))) name = literal;
        if (!name) return;
        const Holds holds = credential_name(of(*name));
        if (holds == Holds::Nothing) return;
        for (const auto& [column, literal] : values) {
            if (!listed(kValueFields, of(column)) || literal.end <= literal.start) continue;
            const bool quoted = literal.start > 0 && (text_[literal.start - 1] == '\'' || text_[literal.start - 1] == '"');
            if (field_credential(of(literal), of(*name), holds, quoted))
                out_.push_back(SlotValue{literal, holds == Holds::Password});
        }
    }

    std::string_view text_;
    std::vector<SlotValue>& out_;
};

}  // namespace sibling_reading

std::vector<std::string_view> sibling_field_triggers() {
    std::vector<std::string_view> out(sibling_reading::kNameFields.begin(), sibling_reading::kNameFields.end());
    out.insert(out.end(), sibling_reading::kValueFields.begin(), sibling_reading::kValueFields.end());
    out.insert(out.end(), sibling_reading::kBlockValueFields.begin(), sibling_reading::kBlockValueFields.end());
    for (const sibling_reading::OptionPair& pair : sibling_reading::kOptionPairs) {
        out.push_back(pair.name);
        out.push_back(pair.value);
    }
    return out;
}

std::vector<SlotValue> sibling_field_values(std::string_view text, const std::vector<Span>& lines) {
    using namespace sibling_reading;
    std::vector<SlotValue> out;
    Fields fields(text, out);
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) fields.object(open);
    for (std::size_t i = 0; i < lines.size();) {
        fields.yaml_item(lines, i);
        fields.labelled_block(lines, i);
        fields.option_pair(lines[i]);
        fields.statement(lines[i]);
        fields.row(lines[i]);
        i = fields.dump(lines, i);
    }
    std::sort(out.begin(), out.end(), [](const SlotValue& a, const SlotValue& b) { return a.span.start < b.span.start; });
    return out;
}

}  // namespace secrets
