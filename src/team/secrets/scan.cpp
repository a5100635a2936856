#include "team/secrets/scan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/utf8.h"
#include "team/secrets/credentials/account_lists.h"
#include "team/secrets/credentials/argument_lists.h"
#include "team/secrets/credentials/assignments.h"
#include "team/secrets/credentials/bech32.h"
#include "team/secrets/credentials/block_scalars.h"
#include "team/secrets/credentials/commands.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"
#include "team/secrets/credentials/credential_slots.h"
#include "team/secrets/credentials/jwk_members.h"
#include "team/secrets/credentials/key_blocks.h"
#include "team/secrets/credentials/label_lines.h"
#include "team/secrets/credentials/labelled_values.h"
#include "team/secrets/credentials/verdicts.h"
#include "team/secrets/credentials/printed_secrets.h"
#include "team/secrets/credentials/sibling_fields.h"
#include "team/secrets/credentials/wrapped_values.h"
#include "team/secrets/numbers/number_runs.h"
#include "team/secrets/terminal_colours.h"
#include "team/secrets/credentials/value_slot.h"
#include "team/secrets/credentials/whole_values.h"
#include "team/secrets/credentials/placed_passwords.h"
#include "team/secrets/plain_words.h"
#include "team/secrets/text_lines.h"

namespace secrets {
namespace {

using utf8::ascii_digit;
using utf8::ascii_letter;

// Orders after the rule rows' own (row + 1): the added rows (token_formats.h) come next, so a
// token's own format beats the generic passes at the same offset.
// A block scalar's lines are one value: before any pass's part of them at the same start.
constexpr unsigned kBlockOrder = 0;
constexpr unsigned kAddedOrder = kRules.size() + 1;
constexpr unsigned kKeyValueOrder = kRules.size() + 2;
constexpr unsigned kLongTokenOrder = kRules.size() + 3;
constexpr unsigned kCredentialsOrder = kRules.size() + 4;
constexpr unsigned kNumbersOrder = kRules.size() + 5;
constexpr unsigned kCopyOrder = kRules.size() + 6;
// Distinct credentials whose copies are looked for: each costs one search of the text.
constexpr std::size_t kCopiedValues = 16;

// Sorted, disjoint spans: the first one that overlaps [start, end), if any.
const Span* first_overlap(const std::vector<Span>& spans, std::size_t start, std::size_t end) {
    const auto it = std::upper_bound(spans.begin(), spans.end(), start,
                                     [](std::size_t offset, const Span& span) { return offset < span.end; });
    return it != spans.end() && it->start < end ? &*it : nullptr;
}

// A keyword names a password when it contains pass, pwd, or a form of hasło, in any case.
bool password_like(std::string_view keyword) {
    const std::string lower = utf8::folded(keyword);
    for (const std::string_view word : {"pass", "pwd", "hasł", "hasl", "haseł", "hasel", "haśl"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// Bits per byte: the sum over distinct bytes of -p log2 p.
double entropy(std::string_view token) {
    std::array<unsigned, 256> counts{};
    for (const char c : token) ++counts[static_cast<unsigned char>(c)];
    double bits = 0;
    const double length = static_cast<double>(token.size());
    for (const unsigned count : counts) {
        if (count == 0) continue;
        const double p = count / length;
        bits -= p * std::log2(p);
    }
    return bits;
}

bool random_looking(std::string_view token) {
    const bool hex_or_hyphen = std::all_of(token.begin(), token.end(), [](char c) {
        return ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-';
    });
    if (hex_or_hyphen) return false;
    const bool lower = std::any_of(token.begin(), token.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const bool upper = std::any_of(token.begin(), token.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    const bool digit = std::any_of(token.begin(), token.end(), ascii_digit);
    if (int{lower} + int{upper} + int{digit} < 2) return false;
    return entropy(token) >= 4.0;
}

// Whether a URL carries a secret in its path or query: a webhook of no known format
// ("https://example.com/hooks/abc/Zk3mQ9pL2x…") holds a random segment of 16 characters or more.
bool secret_path(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t path = url.find('/', scheme + 3);
    if (path == std::string_view::npos) return false;
    for (std::size_t p = path; p < url.size();) {
        while (p < url.size() && std::string_view("/?&=#").find(url[p]) != std::string_view::npos) ++p;
        const std::size_t start = p;
        while (p < url.size() && std::string_view("/?&=#").find(url[p]) == std::string_view::npos) ++p;
        if (p - start >= 16 && random_looking(url.substr(start, p - start))) return true;
    }
    return false;
}

// Whether `at` lies in the name of a shell's reference ("${API_KEY:?missing}" at "KEY"), a name's
// length back at most: its default or message is the assignment pass's to read.
bool in_reference_name(std::string_view text, std::size_t at) {
    constexpr std::size_t kLongestName = 64;
    std::size_t name = at;
    while (name > 0 && at - name < kLongestName &&
           (ascii_letter(text[name - 1]) || ascii_digit(text[name - 1]) || text[name - 1] == '_' || text[name - 1] == '.'))
        --name;
    return name >= 2 && text.substr(name - 2, 2) == "${";
}

// Where ":", "/", "?" or "#", and "@" stand, for the URL-credential search.
struct Marks {
    std::vector<std::size_t> colons, slashes, queries, ats;

    explicit Marks(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            switch (text[i]) {
                case ':': colons.push_back(i); break;
                case '/': slashes.push_back(i); break;
                case '?':
                case '#': queries.push_back(i); break;
                case '@': ats.push_back(i); break;
                default: break;
            }
        }
    }

    // The first mark at or after `from`, if it lies before `before`.
    static std::optional<std::size_t> first(const std::vector<std::size_t>& marks, std::size_t from,
                                            std::size_t before) {
        const auto it = std::lower_bound(marks.begin(), marks.end(), from);
        if (it == marks.end() || *it >= before) return std::nullopt;
        return *it;
    }
    static std::optional<std::size_t> last_before(const std::vector<std::size_t>& marks, std::size_t before) {
        const auto it = std::lower_bound(marks.begin(), marks.end(), before);
        if (it == marks.begin()) return std::nullopt;
        return *std::prev(it);
    }
};

bool url_end_at(std::string_view text, std::size_t at) {
    const char c = text[at];
    return c == '"' || c == '\'' || c == '<' || c == '>' || white_space_at(text, at) > 0;
}

// White space and nothing else between `from` and `to`.
bool blank_between(std::string_view text, std::size_t from, std::size_t to) {
    for (std::size_t p = from; p < to;) {
        const std::size_t space = white_space_at(text, p);
        if (space == 0) return false;
        p += space;
    }
    return true;
}

// A key of its own at the start of a line: a name followed by "=", or by ":" and white space.
bool key_at_line_start(std::string_view text, std::size_t at, std::size_t line_end) {
    std::size_t p = at;
    while (p < line_end && (text[p] == ' ' || text[p] == '\t')) ++p;
    const std::size_t name = p;
    while (p < line_end && (ascii_letter(text[p]) || ascii_digit(text[p]) || text[p] == '_' || text[p] == '.' || text[p] == '-'))
        ++p;
    if (p == name || !ascii_letter(text[name])) return false;
    while (p < line_end && (text[p] == ' ' || text[p] == '\t')) ++p;
    if (p >= line_end) return false;
    if (text[p] == '=') return true;
    return text[p] == ':' && (p + 1 >= line_end || white_space_at(text, p + 1) > 0);
}

// "[Pa55w0rd!]": a password written in brackets. A stand-in in brackets is a word or words
// ("[PASSWORD]", "[your_password]", "[your password]") or names none ("[$PASS]", "[***]").
bool bracketed_password(std::string_view password) {
    if (password.size() < 3 || password.front() != '[' || password.back() != ']') return false;
    const std::string_view inside = password.substr(1, password.size() - 2);
    if (inside.find_first_of(" \t[]") != std::string_view::npos) return false;
    // A numbered stand-in too: "[PASSWORD_2]".
    std::size_t letters = inside.size();
    while (letters > 0 && ascii_digit(inside[letters - 1])) --letters;
    if (std::all_of(inside.begin(), inside.begin() + static_cast<std::ptrdiff_t>(letters),
                    [](char c) { return ascii_letter(c) || c == '_' || c == '-'; }))
        return false;
    return !stands_for_none(inside, "password", true);
}

// One row of a table: the content of each cell, in order.
using Row = std::vector<Span>;

// The cells of a Markdown table line: the text between its vertical bars.
Row pipe_cells(std::string_view text, std::size_t start, std::size_t end) {
    Row out;
    std::size_t cell = start;
    for (std::size_t p = start; p <= end; ++p) {
        if (p < end && text[p] != '|') continue;
        out.push_back(Span{cell, p});
        cell = p + 1;
    }
    // Bars that open and close the line leave nothing to either side.
    if (!out.empty() && blank_between(text, out.front().start, out.front().end)) out.erase(out.begin());
    if (!out.empty() && blank_between(text, out.back().start, out.back().end)) out.pop_back();
    return out;
}

class Scan {
public:
    Scan(std::string_view text, Source source, Keywords keywords, const Scanner& scanner)
        : text_(text), source_(source), keywords_(keywords), scanner_(scanner) {}

    std::vector<Hit> run() {
        if (text_.empty()) return {};
        const Indexes indexes = scanner_.indexes(text_, searcher_);
        if (searcher_.failed()) return whole();
        // A JSON Web Key's members are named by single letters no pattern of the set looks for.
        const bool key_object = text_.find("kty") != std::string_view::npos;
        const bool slotted = indexes[kSlotIndex];
        // A credential's name and its value in neighbouring items, lines or fields: no index tells
        // them, as a short option or a command that prints a secret names no credential.
        const bool neighboured = source_ == Source::Text;
        if (indexes.none() && !keywords_.before && !keywords_.after && !key_object && !slotted && !neighboured) return {};

        if (indexes[kPlaceholderIndex]) placeholders_ = searcher_.spans(scanner_.placeholder, text_);
        rules(indexes);
        // A key's members before the added rows: at the same start, the member's label wins.
        if (key_object)
            for (const Span& member : jwk_private_members(text_, searcher_))
                add(member.start, member.end, kAddedOrder, kPrivateKeyLabel, Kind::Secret);
        added(indexes);
        if (indexes[kKeyValueIndex]) {
            key_values();
            next_line_values();
        }
        if (indexes[kKeywordIndex]) {
            element_values();
            table_columns();
            block_scalars();
        }
        if (source_ == Source::Text && (keywords_.before || keywords_.after || indexes[kKeywordIndex]))
            long_tokens(indexes[kKeywordIndex]);
        if (indexes[kSchemeIndex]) url_credentials();
        if (indexes[kKeyStartIndex]) private_keys();
        if (indexes[kLabelIndex] && source_ == Source::Text) labelled();
        if (indexes[kNumbersIndex]) numbers();
        if (indexes[kAssignmentIndex] && source_ == Source::Text) assigned();
        if (indexes[kCommandIndex] && source_ == Source::Text) commands();
        if (indexes[kPlacedIndex]) placed();
        if (slotted) slots();
        if (slotted || indexes[kKeywordIndex]) columns_of_exports();
        if (neighboured) neighbours();
        outside_data_and_placeholders();
        if (!placeholders_.empty()) numbered_placeholders();
        if (searcher_.failed()) return whole();
        whole_values();
        companions();
        resolve();
        if (copies_of_secrets()) resolve();
        return std::move(hits_);
    }

private:
    // Fail closed: the engine could not search, so nothing of the text may be shown.
    std::vector<Hit> whole() const { return {Hit{0, text_.size(), 0, kSecretLabel, std::nullopt}}; }

    void add(std::size_t start, std::size_t end, unsigned order, std::optional<std::string_view> label,
             std::optional<Kind> kind) {
        hits_.push_back(Hit{start, end, order, label, kind});
    }

    void rules(const Indexes& indexes) {
        Match match;
        for (std::size_t row = 0; row < kRules.size(); ++row) {
            if (!indexes[row]) continue;
            const Rule& rule = kRules[row];
            const Regex& regex = scanner_.rule(row);
            const int value = regex.group("v");
            std::size_t from = 0;
            while (from <= text_.size() && searcher_.find(regex, text_, from, match)) {
                const Span matched = match.span(text_);
                from = std::max(matched.end, matched.start + 1);
                Span span = matched;
                if (value >= 0) {
                    const Span group = match.span(text_, value);
                    span = unquote(text_, group.start, group.end);
                }
                // A password option's value that names or stands for none ("--password <password>"),
                // or a word of prose after an option named in a sentence ("--password is insecure").
                if (rule.label == kPasswordLabel && span.end > span.start) {
                    const std::string_view option = text_.substr(span.start, span.end - span.start);
                    const bool quoted = span.start != match.span(text_, value).start;
                    if (quoted ? stands_for_none(option, "password", true)
                               : !key_value_credential(option, "password", Holds::Password, false))
                        continue;
                }
                if (rule.label == kCredentialsLabel && value >= 0 && span.end > span.start) {
                    const std::string_view pair = text_.substr(span.start, span.end - span.start);
                    const std::size_t colon = pair.find(':');
                    if (colon != std::string_view::npos && stands_for_none(pair.substr(colon + 1), "password", false) &&
                        !bracketed_password(pair.substr(colon + 1)))
                        continue;
                    // Help text's "<user:password>" names the pair; a link's credentials are the
                    // link pass's, which keeps its host.
                    if ((pair.starts_with("&lt;") && pair.ends_with("&gt;")) || (pair.starts_with('<') && pair.ends_with('>')) ||
                        pair.find("://") != std::string_view::npos)
                        continue;
                    // A password opened with a bracket ends with it: the trailing punctuation cut
                    // from the value would be shown behind the mask as a stray "]".
                    if (colon != std::string_view::npos && span.end < text_.size() && text_[span.end] == ']' &&
                        std::count(pair.begin(), pair.end(), '[') > std::count(pair.begin(), pair.end(), ']'))
                        ++span.end;
                }
                if (span.end > span.start && rule.check(text_, span.start, span.end))
                    add(span.start, span.end, static_cast<unsigned>(row + 1), rule.label, rule.kind);
            }
        }
    }

    void added(const Indexes& indexes) {
        const std::span<const Rule> rows = added_rules();
        Match match;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (!indexes[kAddedIndex + row]) continue;
            const Regex& regex = scanner_.added(row);
            const int value = regex.group("v");
            for (std::size_t from = 0; from <= text_.size() && searcher_.find(regex, text_, from, match);) {
                const Span matched = match.span(text_);
                from = std::max(matched.end, matched.start + 1);
                Span span = value >= 0 ? unquote(text_, match.span(text_, value).start, match.span(text_, value).end)
                                       : matched;
                if (rows[row].label == kBackupCodesLabel) span = codes_on_their_lines(text_, span);
                if (span.end > span.start && rows[row].check(text_, span.start, span.end)) {
                    add(span.start, span.end, kAddedOrder, rows[row].label, rows[row].kind);
                    // Every code of a list is one, each shown in its own place.
                    const std::vector<Span> next = rows[row].label == kDoorCodeLabel ? following_door_codes(text_, span.end)
                                                   : rows[row].label == kBackupCodesLabel ? following_list_codes(text_, span.end)
                                                                                         : std::vector<Span>{};
                    for (const Span& code : next) {
                        add(code.start, code.end, kAddedOrder, rows[row].label, rows[row].kind);
                        from = std::max(from, code.end);
                    }
                }
            }
        }
    }

    // The placeholder span that holds `keyword_start` and reaches past `value_start`: the keyword
    // is part of a label already in the text ("[secret: private key]").
    const Span* label_around(std::size_t keyword_start, std::size_t value_start) const {
        const auto it = std::upper_bound(placeholders_.begin(), placeholders_.end(), keyword_start,
                                         [](std::size_t offset, const Span& span) { return offset < span.start; });
        if (it == placeholders_.begin()) return nullptr;
        const Span& span = *std::prev(it);
        return span.end > value_start ? &span : nullptr;
    }

    // Whether the value after a keyword is judged by what it is: after a label of words ("Hasło:",
    // "API key:") in prose, not after a name of code or configuration ("db.password", "api_key")
    // nor after "=", where whatever stands is the value.
    bool judged(Span keyword, Span value) const {
        if (source_ != Source::Text) return false;
        const std::string_view name = text_.substr(keyword.start, keyword.end - keyword.start);
        const bool words = std::all_of(name.begin(), name.end(), [](char c) {
            return !utf8::ascii_digit(c) && c != '_' && c != '.' && c != '-';
        });
        const std::string_view between = text_.substr(keyword.end, value.start - keyword.end);
        return words && between.find('=') == std::string_view::npos &&
               between.find("&#61;") == std::string_view::npos;
    }

    // A value beside its keyword: masked unless empty, a link, or a short number beside a
    // secret-like keyword (a "token: 1234" is a count, not a credential). A judged value is
    // masked only when it is a credential (credential_shape.h): "Hasło: nie działa" holds none.
    void key_value(std::string_view keyword, bool password_group, Span value, bool judge = false) {
        // A value ends where a link of the text begins. A link quoted whole after a key that holds
        // a secret is the value itself ("token = \"https://example.com/hooks/…/<secret>\""): the
        // text reads it as one mark, which stands for the whole link.
        const std::size_t link = text_.substr(value.start, value.end - value.start).find(kLinkMark);
        if (link != std::string_view::npos) {
            const Span inside = unquote(text_, value.start, value.end);
            if (inside.start != value.start && text_.substr(inside.start, inside.end - inside.start) == kLinkMark) {
                const Holds holds = key_holds(keyword);
                if (holds != Holds::Nothing && !key_about_credential(keyword))
                    add(inside.start, inside.end, kKeyValueOrder, password_group || password_like(keyword) ? kPasswordLabel : kSecretLabel,
                        Kind::Secret);
                return;
            }
            value.end = value.start + link;
        }
        // A bare value ends where the next key of its connection string or form body begins.
        if (value.end > value.start && text_[value.start] != '"' && text_[value.start] != '\'' && text_[value.start] != '&')
            value.end = bare_value_end(text_, value.start, value.end);
        const Span span = unquote(text_, value.start, value.end);
        const std::string_view text = text_.substr(span.start, span.end - span.start);
        const bool password = password_group || password_like(keyword);
        // A command substituted between backquotes: the value is its output, kept elsewhere.
        if (span.start > 0 && text_[span.start - 1] == '`') {
            const std::string_view rest = text_.substr(span.start, kSlotReach);
            const std::size_t close = rest.find_first_of("`\n");
            if (close != std::string_view::npos && rest[close] == '`' && command_line(rest.substr(0, close))) return;
        }
        // A link is no value, unless quoted whole after the key with a secret in its path.
        if (text.empty() || (text.find("://") != std::string_view::npos && (span.start == value.start || !secret_path(text))))
            return;
        if (holds_no_secret(keyword, text, span.start != value.start, text_.substr(span.end, std::min<std::size_t>(40, text_.size() - span.end))))
            return;
        if (!password && text.size() <= 8 && std::all_of(text.begin(), text.end(), ascii_digit)) return;
        const bool quoted = span.start != value.start;
        if (judge && !quoted) {
            std::size_t start = span.start, end = span.end;
            while (start < end && (text_[start] == '(' || text_[start] == '`')) ++start;
            while (end > start && (text_[end - 1] == ':' || text_[end - 1] == '!' || text_[end - 1] == '?' ||
                                   text_[end - 1] == '`'))
                --end;
            const bool alone = alone_in_clause(text_, span.end);
            if (!credential(text_.substr(start, end - start), password ? Family::Password : Family::Secret,
                            Place::Value, alone))
                return;
        }
        add(span.start, span.end, kKeyValueOrder, password ? kPasswordLabel : kSecretLabel, Kind::Secret);
    }

    const Regex& key_value_regex() const {
        return source_ == Source::Link ? scanner_.key_value_link : scanner_.key_value;
    }

    void key_values() {
        const Regex& regex = key_value_regex();
        const int p = regex.group("p"), k = regex.group("k"), v = regex.group("v");
        Match match;
        FlattenedBlocks flattened(text_);
        std::size_t from = 0;
        while (from <= text_.size() && searcher_.find(regex, text_, from, match)) {
            const bool password_group = match.took_part(p);
            const Span keyword = match.span(text_, password_group ? p : k);
            const Span value = match.span(text_, v);
            if (const Span* label = label_around(keyword.start, value.start)) {
                from = label->end;
                continue;
            }
            from = std::max(from + 1, match.span(text_).end);
            if (holds_value_slot(text_.substr(keyword.end, value.start - keyword.end))) continue;
            // A name right after ":" or "/" is the value of another pair ("username:password :5000").
            if (keyword.start > 0 && (text_[keyword.start - 1] == ':' || text_[keyword.start - 1] == '/')) continue;
            // "${db.password:x}": a reference, whose default the assignment pass reads to its "}".
            if (in_reference_name(text_, keyword.start)) continue;
            // "-e DB_PASSWORD -p 80:80": the words before the ":" are a command's options, no label.
            if (password_group && text_.substr(keyword.end, value.start - keyword.end).find(" -") != std::string_view::npos)
                continue;
            // "token: [instrukcja](docs/token.md)": a Markdown link's text and target, no value.
            if (value.start > 0 && text_[value.start - 1] == '[' &&
                text_.substr(value.start, value.end - value.start).find("](") != std::string_view::npos)
                continue;
            // "password: |": a block scalar's indicator, whose lines (or, flattened into one line, the
            // words after it up to the next key) the block pass reads.
            if (block_indicator(text_, value.start, value.end)) continue;
            if (flattened.at(value.start, value.end) || indicator_before(text_, value.start, keyword.end)) continue;
            // "POSTGRES_PASSWORD: *dbpass": a YAML alias, which names the anchor holding the value.
            if (value.start >= 2 && text_[value.start - 1] == '*' && text_[value.start - 2] == ' ' &&
                std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(value.start), text_.begin() + static_cast<std::ptrdiff_t>(value.end),
                            [](char c) { return ascii_letter(c) || ascii_digit(c) || c == '_' || c == '-' || c == '.'; }))
                continue;
            // "password: &dbpass Abc123": a YAML anchor names the value after it, which is the key's.
            Span anchored = value;
            if (text_[value.start] == '&' && value.end < text_.size() && text_[value.end] == ' ' &&
                std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(value.start) + 1,
                            text_.begin() + static_cast<std::ptrdiff_t>(value.end),
                            [](char c) { return ascii_letter(c) || ascii_digit(c) || c == '_' || c == '-' || c == '.'; })) {
                std::size_t start = value.end;
                while (start < text_.size() && text_[start] == ' ') ++start;
                std::size_t end = start;
                while (end < text_.size() && white_space_at(text_, end) == 0 && text_[end] != '<') ++end;
                if (end > start) anchored = Span{start, end};
            }
            // "password: {type: String, …}": an object's first key, not a value; "password": { alone
            // opens an object, whose members are read as keys of their own.
            if (text_[value.start] == '{' && text_.substr(value.start, value.end - value.start).ends_with(':')) continue;
            if (value.end == value.start + 1 && (text_[value.start] == '{' || text_[value.start] == '[')) continue;
            // "Hasło reklamowe na baner:", "Password policy:": the words after the label make it about one.
            if (password_group) {
                std::size_t word = keyword.end;
                while (word < value.start && white_space_at(text_, word) > 0) word += white_space_at(text_, word);
                std::size_t word_end = word;
                while (word_end < value.start && white_space_at(text_, word_end) == 0 && text_[word_end] != ':') ++word_end;
                if (about_word(text_.substr(word, word_end - word))) continue;
            }
            // A header cell's neighbour is its value only when it has a credential's shape.
            const std::string_view between = text_.substr(keyword.end, value.start - keyword.end);
            if (between.find('|') != std::string_view::npos &&
                !credential(text_.substr(value.start, value.end - value.start), Family::Password, Place::Beside, true))
                continue;
            // A key named "...Name" or "...Id" holds a name ("SharedAccessKeyName=app"), not the secret.
            const std::string_view name = text_.substr(keyword.start, keyword.end - keyword.start);
            if (!password_group && (name.ends_with("Name") || name.ends_with("name") || name.ends_with("Id") ||
                                    name.ends_with("ID") || name.ends_with("_id")))
                continue;
            key_value(text_.substr(keyword.start, keyword.end - keyword.start), password_group, anchored,
                      judged(keyword, anchored));
        }
    }

    // A keyword with its ":" or "=" at the end of a line takes the first value of the next line
    // that is not blank, unless that line holds a key of its own (the pass above has seen to it,
    // or it is a name with "=" or ": " that no keyword names).
    void next_line_values() {
        const Regex& head = scanner_.keyword_line;
        const int p = head.group("p"), k = head.group("k");
        const Regex& line_value = source_ == Source::Link ? scanner_.line_value_link : scanner_.line_value;
        const int v = line_value.group("v");
        const Regex& own_key = key_value_regex();
        const int own_p = own_key.group("p"), own_k = own_key.group("k");
        Match match, value, own;
        std::size_t from = 0;
        while (from < text_.size() && searcher_.find(head, text_, from, match)) {
            const bool password_group = match.took_part(p);
            const Span keyword = match.span(text_, password_group ? p : k);
            std::size_t line = match.span(text_).end;
            from = line;
            // A slot ("<an authorization token>") is no value, so the next line holds none of it.
            const std::string_view assignment = text_.substr(keyword.end, line - keyword.end);
            if (holds_value_slot(assignment)) continue;
            // "KEY=" that ends its line is an empty value where config writes it so: the next line
            // is taken only when it reads as a credential, never when it is a sentence.
            const bool empty_assignment = source_ == Source::Text && assignment.find('=') != std::string_view::npos;
            std::size_t line_end = std::min(text_.find('\n', line), text_.size());
            // The value may stand in the next paragraph, after blank lines.
            while (line_end < text_.size() && blank_between(text_, line, line_end)) {
                line = line_end + 1;
                line_end = std::min(text_.find('\n', line), text_.size());
            }
            if (key_at_line_start(text_, line, line_end)) continue;
            if (!searcher_.find(line_value, text_, line, value, Anchor::Start)) continue;
            const Span span = value.span(text_, v);
            // A key of the line's own that comes before the value takes it; one that comes only
            // after it ("Hasło:\nvalue Hasło:\n…") leaves it to this keyword.
            if (searcher_.find(own_key, text_, line, own, Anchor::None, line_end) &&
                own.span(text_, own.took_part(own_p) ? own_p : own_k).start < span.end)
                continue;
            // A key that ends its line too waits for the line after it.
            if (searcher_.find(head, text_, line, own, Anchor::None, std::min(line_end + 1, text_.size())) &&
                own.span(text_).start < span.end)
                continue;
            if (label_around(keyword.start, span.start)) continue;
            // A value from the next line has a credential's shape: after "sudo passwords:" the next
            // line's "ansible-playbook" is a command.
            const Span next = unquote(text_, span.start, span.end);
            if (next.start == span.start &&
                !credential(text_.substr(next.start, next.end - next.start), Family::Password, Place::Beside, true))
                continue;
            key_value(text_.substr(keyword.start, keyword.end - keyword.start), password_group, span,
                      empty_assignment || judged(keyword, Span{match.span(text_).end, match.span(text_).end}));
        }
    }

    // A value written as an element named after a password or secret ("<password>…</password>",
    // in HTML escaped as "&lt;password&gt;", which the text is read with).
    void element_values() {
        const Regex& regex = scanner_.element_value;
        const int k = regex.group("k"), v = regex.group("v");
        Match match;
        std::size_t from = 0;
        while (from < text_.size() && searcher_.find(regex, text_, from, match)) {
            const Span keyword = match.span(text_, k);
            from = match.span(text_).end;
            const std::string_view name = text_.substr(keyword.start, keyword.end - keyword.start);
            // An element named "...Id" or "...ID" holds an identifier ("<UserSecretsId>"), not the secret.
            if (name.ends_with("Id") || name.ends_with("ID")) continue;
            // The text is the element's only where the element closes after it: "<password> to log
            // in</pre>" is a slot in a sentence.
            if (!utf8::folded(text_.substr(from, name.size())).starts_with(utf8::folded(name))) continue;
            const Span value = match.span(text_, v);
            if (text_.substr(value.start, value.end - value.start).find_first_of(" \t") == std::string_view::npos) {
                key_value(name, false, value);
                continue;
            }
            element_words(name, value);
        }
    }

    // An element's text of several words ("<secret>Twilio AC… 9f8e…</secret>"): the words up to
    // the first value are a sentence or a vendor's name; from that value on, every word to the
    // element's end is masked, each in its own place, so a token's own format keeps its label
    // and what follows it is masked too.
    void element_words(std::string_view name, Span value) {
        const bool password = password_like(name);
        const Family family = password ? Family::Password : Family::Secret;
        bool taken = false;
        for (std::size_t p = value.start; p < value.end;) {
            while (p < value.end && (text_[p] == ' ' || text_[p] == '\t')) ++p;
            const std::size_t start = p;
            while (p < value.end && text_[p] != ' ' && text_[p] != '\t') ++p;
            if (p == start) break;
            if (!taken) {
                std::size_t first = start, last = p;
                while (first < last && std::string_view("(`'\"").find(text_[first]) != std::string_view::npos) ++first;
                while (last > first && std::string_view(")`'\".,;:!?").find(text_[last - 1]) != std::string_view::npos) --last;
                const std::string_view word = text_.substr(first, last - first);
                taken = !word.empty() && !names_elsewhere(word) &&
                        credential(word, family, start == value.start ? Place::Value : Place::Later, p == value.end);
            }
            if (taken) add(start, p, kKeyValueOrder, password ? kPasswordLabel : kSecretLabel, Kind::Secret);
        }
    }

    // A YAML block scalar under a credential's key: every line of it, or every word of it flattened
    // into one line, in one mask. A key inside a block is the block's text, so the search goes on
    // after the block and reads each line once.
    void block_scalars() {
        const Regex& regex = block_key_regex();
        Span match;
        // A key repeated ("password: |" on every line) is judged once while it repeats.
        std::string_view judged_name;
        Holds judged = Holds::Nothing;
        FlattenedBlocks flattened_blocks(text_);
        for (std::size_t from = 0; from < text_.size() && searcher_.find_whole(regex, text_, from, match);) {
            from = std::max(match.end, match.start + 1);
            const BlockKey found = block_key(text_, match);
            const Span indicator = found.indicator;
            std::optional<Span> block = block_scalar(text_, indicator.start, indicator.end);
            const bool flattened = !block;
            if (flattened) block = flattened_blocks.at(indicator.start, indicator.end);
            if (!block) continue;
            from = std::max(from, block->end);
            const Span key = found.key;
            const std::string_view name = text_.substr(key.start, key.end - key.start);
            if (name != judged_name) {
                judged_name = name;
                judged = key_about_credential(name) ? Holds::Nothing : key_holds(name);
            }
            const Holds holds = judged;
            if (holds == Holds::Nothing) continue;
            const std::string_view lines = text_.substr(block->start, block->end - block->start);
            const std::string_view first = utf8::trimmed(lines.substr(0, lines.find('\n')));
            if (holds_no_secret(name, first, false, {})) continue;
            // A bare key's block passes only with a credential's shape: "key: |" may hold prose. So
            // does one flattened into a line, where the words after the bar may be a sentence's.
            const Family family = holds == Holds::Pin ? Family::Pin : holds == Holds::Key ? Family::Key : Family::Password;
            if ((holds == Holds::Key || holds == Holds::Pin || flattened) &&
                !credential(first.substr(0, first.find(' ')), family, Place::Value, false))
                continue;
            add(block->start, block->end, kBlockOrder, holds == Holds::Password ? kPasswordLabel : kSecretLabel,
                Kind::Secret);
        }
    }

    // A table whose header cell names a password or secret: the values below it in that column.
    void table_columns() {
        // Markdown tables: runs of lines that hold a vertical bar.
        Naming header;
        // Past a table's rule line its rows are its body: a body row's cell ("| password | string |")
        // names no column, and the row's own cells are read by the sibling-field pass.
        bool ruled = false, rows = false;
        for (std::size_t start = 0; start < text_.size();) {
            const std::size_t end = std::min(text_.find('\n', start), text_.size());
            const std::string_view line = text_.substr(start, end - start);
            // The rule lines of psql and mysql output ("+----+----+", "----+----") keep the header.
            const bool box_rule = line.find('-') != std::string_view::npos && line.find_first_not_of("+-=: \t\r") == std::string_view::npos;
            const bool rule = line.find('-') != std::string_view::npos && line.find_first_not_of("|+-=: \t\r") == std::string_view::npos;
            if (line.find('|') == std::string_view::npos) {
                if (!box_rule) {
                    header = Naming{};
                    rows = ruled = false;
                } else {
                    ruled = ruled || rows;
                }
            } else if (header.column != Naming::kNone) {
                const Row row = pipe_cells(text_, start, end);
                if (!rule && header.column < row.size()) column_value(header.cell, row[header.column]);
            } else if (rule) {
                ruled = rows;
            } else if (!ruled) {
                header = naming_cell(pipe_cells(text_, start, end));
                rows = true;
            }
            start = end + 1;
        }
    }

    // A header cell that names a password or secret, and its column.
    struct Naming {
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        Span cell;
        std::size_t column = kNone;
    };

    // One search of the keyword over the row; the cell it falls in names the column.
    Naming naming_cell(const Row& row) {
        if (row.empty()) return Naming{};
        Match match;
        for (std::size_t from = row.front().start;
             searcher_.find(scanner_.keyword, text_, from, match, Anchor::None, row.back().end);) {
            const Span found = match.span(text_);
            from = std::max(found.end, found.start + 1);
            const auto cell = std::upper_bound(row.begin(), row.end(), found.start,
                                               [](std::size_t at, const Span& one) { return at < one.end; });
            if (cell == row.end() || cell->start > found.start) continue;
            if (cell->end - cell->start > 60) continue;
            return Naming{*cell, static_cast<std::size_t>(cell - row.begin())};
        }
        return Naming{};
    }

    // The value of a cell below a naming header: its first stretch of text, without emphasis marks.
    void column_value(Span header, Span cell) {
        std::size_t start = cell.start;
        for (;;) {
            while (start < cell.end && white_space_at(text_, start) > 0) start += white_space_at(text_, start);
            if (start < cell.end && (text_[start] == '`' || text_[start] == '*')) {
                ++start;
                continue;
            }
            break;
        }
        std::size_t end = start;
        while (end < cell.end && text_[end] != '<' && text_[end] != '`' && text_[end] != '|') ++end;
        while (end > start && white_space_at(text_, end - 1) > 0) --end;
        while (end > start && text_[end - 1] == '*') --end;
        if (end == start) return;
        // A cell of several words is a phrase ("w KeePassie", "see Vault"): its first word is a
        // value only when it has a credential's shape, and a word saying where makes it none.
        std::size_t first_end = start;
        while (first_end < end && white_space_at(text_, first_end) == 0) ++first_end;
        const bool phrase = first_end < end;
        if (phrase && place_word(text_.substr(start, first_end - start))) return;
        key_value(text_.substr(header.start, header.end - header.start), false, Span{start, end}, phrase);
    }

    void long_tokens(bool keyword_anywhere) {
        const std::vector<Span> keywords =
            keyword_anywhere ? searcher_.spans(scanner_.keyword, text_) : std::vector<Span>{};
        std::optional<std::vector<Span>> urls;
        auto next_keyword = keywords.begin();
        Match match;
        for (std::size_t start = 0; start < text_.size();) {
            const std::size_t feed = text_.find('\n', start);
            const std::size_t end = feed == std::string_view::npos ? text_.size() : feed + 1;
            const bool first = start == 0;
            const bool last = end == text_.size();
            while (next_keyword != keywords.end() && next_keyword->start < start) ++next_keyword;
            const bool examined = (first && keywords_.before) || (last && keywords_.after) ||
                                  (next_keyword != keywords.end() && next_keyword->start < end);
            for (std::size_t from = start; examined && searcher_.find(scanner_.long_token, text_, from, match,
                                                                       Anchor::None, end);) {
                const Span token = match.span(text_);
                from = token.end;
                if (!random_looking(text_.substr(token.start, token.end - token.start))) continue;
                const std::string_view written = text_.substr(token.start, token.end - token.start);
                if (code_name(written) || code_path(written) || public_bech32(written)) continue;
                // A file's name whose stem carries a hash: "backup_9f86d0…08.tar.gz".
                {
                    std::size_t name_end = token.end;
                    while (name_end < end && name_end - token.end < 16 &&
                           (ascii_letter(text_[name_end]) || ascii_digit(text_[name_end]) || text_[name_end] == '.'))
                        ++name_end;
                    if (name_end > token.end && hashed_file_name(text_.substr(token.start, name_end - token.start))) continue;
                }
                // What an encrypted setting holds: "ENC(G6N718Uu…)".
                if (token.start >= 4 && text_.substr(token.start - 4, 4) == "ENC(") continue;
                // Every URL holds "://": without one there is no span to look for.
                if (!urls)
                    urls = text_.find("://") == std::string_view::npos ? std::vector<Span>{}
                                                                        : searcher_.spans(scanner_.url, text_);
                if (first_overlap(*urls, token.start, token.end)) continue;
                add(token.start, token.end, kLongTokenOrder, kSecretLabel, Kind::Secret);
            }
            start = end;
        }
    }

    void url_credentials() {
        const Marks marks(text_);
        std::optional<std::vector<Span>> formats;  // the tokens found by their formats, by start
        Match match;
        std::size_t url_end = 0;  // where the URL around the last s ends; valid while s lies before it
        std::size_t from = 0;
        while (from <= text_.size() && searcher_.find(scanner_.scheme, text_, from, match)) {
            const std::size_t s = match.span(text_).end;
            from = s;
            if (url_end < s) {
                url_end = s;
                while (url_end < text_.size() && !url_end_at(text_, url_end)) ++url_end;
            }
            const std::size_t e = url_end;
            const auto c = Marks::first(marks.colons, s, e);
            if (!c) continue;
            const auto d = Marks::first(marks.slashes, s, e);
            if (d && *d < *c) continue;  // the colon is in the path
            std::size_t bound = e;
            if (d) {
                if (const auto query = Marks::first(marks.queries, s, e)) bound = std::max(*d, *query);
            }
            std::size_t after_port = *c + 1;
            while (after_port < text_.size() && ascii_digit(text_[after_port])) ++after_port;
            if (after_port > *c + 1 && after_port < e && text_[after_port] == '/') bound = std::min(bound, after_port);
            const auto at = Marks::last_before(marks.ats, bound);
            // "postgresql://${DB_USER}:${DB_PASSWORD}@db": the password is looked up elsewhere, or
            // is a template filled in elsewhere. Judged only when short, as a reference is: a text
            // of many schemes is read once.
            if (at && *at > *c &&
                (text_[*c + 1] == '$' || (*at - *c <= 256 && names_elsewhere(text_.substr(*c + 1, *at - *c - 1))))) {
                from = *at;
                continue;
            }
            if (at && *at > *c) {
                // A password that is a token in its issuer's format is hidden as that token, whole;
                // the user beside it is the service's fixed word ("oauth2", "x-access-token").
                if (!formats) {
                    formats.emplace();
                    for (const Hit& hit : hits_)
                        if (hit.order <= kAddedOrder) formats->push_back(Span{hit.start, hit.end});
                    std::sort(formats->begin(), formats->end(),
                              [](const Span& a, const Span& b) { return a.start < b.start; });
                }
                const auto token = std::lower_bound(formats->begin(), formats->end(), *c + 1,
                                                    [](const Span& span, std::size_t offset) { return span.start < offset; });
                if (token != formats->end() && token->start == *c + 1 && token->end == *at) {
                    from = *at;
                    continue;
                }
                add(s, *at, kCredentialsOrder, kCredentialsLabel, Kind::Secret);
                from = *at;
            }
        }
    }

    void numbers() {
        for (const NumberFind& find : number_runs(text_, source_)) add(find.start, find.end, kNumbersOrder, find.label, find.kind);
    }

    void private_keys() {
        const std::vector<Span> pem_ends = searcher_.spans(scanner_.key_end, text_);
        std::vector<Span> pem_starts;
        std::optional<std::vector<Span>> putty_ends;
        Span cut_block{};  // the last key file read without its MAC line: from its marker to its end
        Match match;
        std::size_t from = 0;
        while (from < text_.size() && searcher_.find(scanner_.key_start, text_, from, match)) {
            const Span marker = match.span(text_);
            from = marker.end;
            if (text_[marker.start] != 'P') {
                pem_starts.push_back(marker);
                continue;
            }
            // A PuTTY key file runs to its MAC line, over its header lines and both keys.
            if (!putty_ends) putty_ends = searcher_.spans(scanner_.putty_end, text_);
            const auto end = std::lower_bound(putty_ends->begin(), putty_ends->end(), marker.end,
                                              [](const Span& span, std::size_t offset) { return span.start < offset; });
            std::size_t block_end = 0;
            if (end != putty_ends->end()) {
                block_end = end->end;
            } else if (marker.end > cut_block.start && marker.end <= cut_block.end) {
                block_end = cut_block.end;  // a header line of the cut block before: it ends where that one does
            } else {
                cut_block = Span{marker.end, putty_lines_end(marker.end)};
                block_end = cut_block.end;
            }
            add(marker.start, block_end, 0, kPrivateKeyLabel, Kind::Secret);
        }
        for (const Span& block : key_blocks(text_, pem_starts, pem_ends))
            add(block.start, block.end, 0, kPrivateKeyLabel, Kind::Secret);
    }

    // Values of keys that name a credential, in the syntax of code, configuration and commands.
    void assigned() {
        for (const Assigned& value : assignments(text_, scanner_.assignment_key, searcher_, &verdicts_))
            add(value.span.start, value.span.end, kKeyValueOrder, value.password ? kPasswordLabel : kSecretLabel,
                Kind::Secret);
    }

    // What follows a value on its line, a few words of it.
    std::string_view after(std::size_t end) const {
        return text_.substr(end, std::min<std::size_t>(40, text_.size() - end));
    }

    void commands() {
        for (const Span& value : command_passwords(text_, scanner_.command, searcher_, &verdicts_))
            add(value.start, value.end, kKeyValueOrder, kPasswordLabel, Kind::Secret);
    }

    void placed() {
        for (const Span& value : placed_passwords(text_, scanner_.placed, searcher_))
            add(value.start, value.end, kKeyValueOrder, kPasswordLabel, Kind::Secret);
    }

    void slots() {
        for (const SlotValue& value : slot_values(text_, slot_regex(), searcher_))
            add(value.span.start, value.span.end, kKeyValueOrder, value.password ? kPasswordLabel : kSecretLabel,
                Kind::Secret);
    }

    // Values that stand apart from their names: the next item of an argument list, the output line
    // of a command that prints a secret, the sibling field or column of a name, an account's item
    // under its label, the line under a label.
    void neighbours() {
        const std::vector<Span> lines = text_lines(text_);
        for (const auto& found : {argument_list_values(text_, lines), printed_secrets(text_, lines),
                                  sibling_field_values(text_, lines), account_list_passwords(text_, lines),
                                  values_under_labels(text_, lines)})
            for (const SlotValue& value : found)
                add(value.span.start, value.span.end, kKeyValueOrder, value.password ? kPasswordLabel : kSecretLabel,
                    Kind::Secret);
    }

    void columns_of_exports() {
        for (const SlotValue& value : delimited_columns(text_))
            add(value.span.start, value.span.end, kKeyValueOrder, value.password ? kPasswordLabel : kSecretLabel,
                Kind::Secret);
    }

    // Values after a label in prose, in any of its word forms and with any linking word.
    void labelled() {
        for (const LabelledValue& value : labelled_values(text_, scanner_.label, searcher_, placeholders_, &verdicts_)) {
            const std::string_view label = text_.substr(value.label.start, value.label.end - value.label.start);
            // "${API_KEY:?missing}": a reference's name and its error message, no label.
            if (in_reference_name(text_, value.label.start)) continue;
            // "PW:x,IP:10.0.0.12": the value ends where the next key of its list begins.
            Span span = value.span;
            const std::size_t cut = bare_value_end(text_, span.start, span.end);
            if (cut < span.end && cut > span.start && std::string_view(";&,").find(text_[cut]) != std::string_view::npos) span.end = cut;
            const std::string_view found = text_.substr(span.start, span.end - span.start);
            if (label_holds_none(label, found, after(span.end), &verdicts_)) continue;
            add(span.start, span.end, kKeyValueOrder, value.password ? kPasswordLabel : kSecretLabel,
                Kind::Secret);
        }
    }

    // A PuTTY key file cut short of its MAC line: it runs on over its "Name: value" lines and the
    // base64 lines of its keys, on lines as the text reads (a paragraph or a "<br>" is a line feed).
    std::size_t putty_lines_end(std::size_t from) const {
        std::size_t block_end = from;
        for (std::size_t p = from; p < text_.size();) {
            const std::size_t line_end = std::min(text_.find('\n', p), text_.size());
            // The line without the spaces at its ends.
            const std::string_view read = utf8::trimmed(text_.substr(p, line_end - p));
            const std::size_t name_end = read.find(": ");
            const bool header = name_end != std::string_view::npos && name_end > 0 &&
                                std::all_of(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(name_end), [](char c) {
                                    return ascii_letter(c) || ascii_digit(c) || c == '-';
                                });
            const bool body = !read.empty() && std::all_of(read.begin(), read.end(), [](char c) {
                return ascii_letter(c) || ascii_digit(c) || c == '+' || c == '/' || c == '=';
            });
            if (p > from && !header && !body) break;
            block_end = line_end;
            p = line_end + 1;
        }
        return block_end;
    }

    // Nothing inside a data URI is a secret of its own; nothing inside a placeholder either, but a
    // hit that runs on past one keeps what lies beyond it.
    void outside_data_and_placeholders() {
        if (hits_.empty()) return;
        const std::vector<Span> data = searcher_.spans(scanner_.data_uri, text_);
        std::erase_if(hits_, [&](const Hit& hit) { return first_overlap(data, hit.start, hit.end) != nullptr; });
        std::erase_if(hits_, [&](Hit& hit) {
            const Span* span = first_overlap(placeholders_, hit.start, hit.end);
            if (!span) return false;
            if (span->end >= hit.end || hit.start < span->start) return true;
            hit.start = span->end;
            return false;
        });
    }

    // A credential found in a slot is masked to the slot's end: the passes that found it stop at
    // marks of their own writings, which a value may hold too. Blocks, URL credentials (which end
    // at their "@"), copies and personal numbers are read whole already.
    void whole_values() {
        for (Hit& hit : hits_) {
            if (hit.kind != Kind::Secret || !hit.label || hit.order == 0) continue;
            if (*hit.label == kPasswordLabel) hit.end = passphrase_of(text_, hit.start, hit.end).end;
            if (hit.order >= kCredentialsOrder || *hit.label == kPrivateKeyLabel) continue;
            hit.end = slot_of(text_, hit.start, hit.end).end;
            // A value wrapped over lines is masked whole, never its first line alone.
            hit.end = wrapped_end(text_, hit.start, hit.end);
        }
    }

    // A pair's or a triple's other values: an id masked and its secret written right after it,
    // after "/", ":", "," or a blank ("LTAI… Xk9pQ2…", "credentials: <id> <secret>"). The next
    // word is taken when it is shaped as a random token; each value read so reaches one word on.
    void companions() {
        constexpr std::size_t kPairValues = 2;  // the values after the first of a triple
        constexpr std::size_t kLongestValue = 128;
        const std::size_t found = hits_.size();
        for (std::size_t i = 0; i < found; ++i) {
            const Hit first = hits_[i];
            if (first.kind != Kind::Secret || !first.label || first.order == 0 || first.order >= kCredentialsOrder) continue;
            if (*first.label == kPrivateKeyLabel) continue;
            std::size_t end = first.end;
            for (std::size_t n = 0; n < kPairValues; ++n) {
                std::size_t p = end;
                while (p < text_.size() && (text_[p] == ' ' || text_[p] == '\t')) ++p;
                if (p < text_.size() && (text_[p] == '/' || text_[p] == ':' || text_[p] == ',')) ++p;
                else if (p == end) break;
                while (p < text_.size() && (text_[p] == ' ' || text_[p] == '\t')) ++p;
                const std::size_t limit = std::min(text_.size(), p + kLongestValue + 1);
                std::size_t word_end = p;
                while (word_end < limit && (ascii_letter(text_[word_end]) || ascii_digit(text_[word_end]) ||
                                            std::string_view("+/=_-").find(text_[word_end]) != std::string_view::npos))
                    ++word_end;
                if (word_end == limit && limit < text_.size()) break;
                while (word_end > p && (text_[word_end - 1] == '/' || text_[word_end - 1] == '-')) --word_end;
                const std::string_view word = text_.substr(p, word_end - p);
                if (word.size() < 16 || !random_looking(word) || code_name(word) || code_path(word)) break;
                add(p, word_end, kKeyValueOrder, first.label, Kind::Secret);
                end = word_end;
            }
        }
    }

    // A numbered placeholder found in the source text did not come from this process's vault: it
    // is shown without its number, so it can never be restored to someone else's value.
    void numbered_placeholders() {
        Match match;
        std::size_t from = 0;
        while (from < text_.size() && searcher_.find(scanner_.numbered, text_, from, match)) {
            const Span span = match.span(text_);
            from = span.end;
            add(span.start, span.end, 0, one_way(match.span(text_, 1)), std::nullopt);
        }
    }

    std::string_view one_way(Span kind) const {
        static constexpr std::array<std::string_view, 5> kOneWay = {"[phone]", "[pesel]", "[nip]", "[iban]", "[card]"};
        const std::string_view name = text_.substr(kind.start, kind.end - kind.start);
        for (const std::string_view label : kOneWay)
            if (label.substr(1, label.size() - 2) == name) return label;
        return kSecretLabel;
    }

    // The earliest start wins an overlap, then the lowest order; a later, longer hit never
    // displaces an accepted one.
    void resolve() {
        const auto before = [](const Hit& a, const Hit& b) {
            return a.start != b.start ? a.start < b.start : a.order < b.order;
        };
        // One pass's hits come in order already; a text dense with one kind of number needs no sort.
        if (!std::is_sorted(hits_.begin(), hits_.end(), before)) std::stable_sort(hits_.begin(), hits_.end(), before);
        std::size_t kept = 0;
        std::size_t last_end = 0;
        for (const Hit& hit : hits_) {
            if (hit.start < last_end) continue;
            last_end = hit.end;
            hits_[kept++] = hit;
        }
        hits_.resize(kept);
    }

    // Once a value is known to be a credential, every copy of it in the text is one too:
    // "account:abcPr1Gg! password:abcPr1Gg!". Whether any copy was added.
    bool copies_of_secrets() {
        std::vector<std::string_view> values;
        for (const Hit& hit : hits_) {
            // Passwords and tokens, not blocks: a copy is looked for in the whole text.
            if (hit.kind != Kind::Secret || !hit.label || hit.end - hit.start < 6 || hit.end - hit.start > 128) continue;
            const std::string_view value = text_.substr(hit.start, hit.end - hit.start);
            if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
            if (values.size() >= kCopiedValues) break;
        }
        const std::size_t before = hits_.size();
        for (const std::string_view value : values) {
            const std::string_view label = password_of(value);
            for (std::size_t at = text_.find(value); at != std::string_view::npos; at = text_.find(value, at + 1)) {
                const std::size_t end = at + value.size();
                const bool glued = (at > 0 && (utf8::ascii_letter(text_[at - 1]) || ascii_digit(text_[at - 1]))) ||
                                   (end < text_.size() && (utf8::ascii_letter(text_[end]) || ascii_digit(text_[end])));
                if (!glued) add(at, end, kCopyOrder, label, Kind::Secret);
            }
        }
        return hits_.size() > before;
    }

    // The label the first hit of this value was shown with.
    std::string_view password_of(std::string_view value) const {
        for (const Hit& hit : hits_)
            if (text_.substr(hit.start, hit.end - hit.start) == value && hit.label) return *hit.label;
        return kSecretLabel;
    }

    std::string_view text_;
    Source source_;
    Keywords keywords_;
    const Scanner& scanner_;
    Searcher searcher_;
    Verdicts verdicts_;  // a value's judges asked once, whichever readers come to it
    std::vector<Span> placeholders_;
    std::vector<Hit> hits_;
};

}  // namespace

std::vector<Hit> scan(std::string_view text, Source source, Keywords keywords, const Scanner& scanner) {
    // A text read within a call draws on the call's budget; one read alone, on a budget of its own.
    WordBudget own;
    const WordBudget::Spending spending(own);
    if (may_hold_colours(text)) {
        const std::string blanked = colours_blanked(text);
        return Scan(blanked, source, keywords, scanner).run();
    }
    return Scan(text, source, keywords, scanner).run();
}

}  // namespace secrets
