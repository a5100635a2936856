// The label is found by one pattern; everything after it is read here, once, left to right, over
// a bounded number of words, so the pass stays linear in the text.
#include "team/secrets/credentials/labelled_values.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"
#include "team/secrets/credentials/line_comment.h"
#include "team/secrets/credentials/verdicts.h"

namespace secrets {
namespace {

// Words read after a label before the clause is given up.
constexpr std::size_t kClauseWords = 12;
// A word that links a label to its value ("Hasło to …") counts among the label's first words only.
constexpr std::size_t kLinkWords = 5;
// A word is read and judged no further than this many bytes: a label may stand every few bytes of
// a megabyte without a blank (a minified file, base64), and each is read within this reach. A value
// found so long is masked to its real end, which is then read once.
constexpr std::size_t kJudgedBytes = 1024;

// What may stand between a label and its clause: so many bytes and so many tags. A label inside
// a run of tags ("<b pin=>" over and over) then reads a few of them, not all that follow.
constexpr std::size_t kGapBytes = 256;
constexpr std::size_t kGapTags = 8;

// Words that say "is" between a label and its value.
constexpr std::array<std::string_view, 10> kLinking = {"to",  "jest", "is", "are", "was", "brzmi", "wynosi",
                                                       "będzie", "equals", "="};
// What a passphrase is said to be when there is none.
constexpr std::array<std::string_view, 10> kNoValue = {"nie", "brak", "none", "no", "not", "n/a",
                                                      "null", "empty", "pusty", "puste"};

// The character at `at` and its length in bytes; a broken sequence reads as one byte.
struct Character {
    char32_t c = 0;
    std::size_t length = 0;
};

Character character_at(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {};
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    const std::string_view one = utf8::first_characters(text.substr(at), 1);
    const utf8::Chars chars = utf8::decode(one);
    return {chars.empty() ? U'\uFFFD' : chars[0], std::max<std::size_t>(1, one.size())};
}

bool space_at(std::string_view text, std::size_t at) {
    const Character one = character_at(text, at);
    return one.length > 0 && utf8::white_space(one.c);
}

bool in(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

// The name of the HTML tag at `at` ("<dd class=x>": "dd") and its end, when one starts there.
struct Tag {
    std::string_view name;
    std::size_t end = 0;
};

std::optional<Tag> tag_at(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '<') return std::nullopt;
    const std::size_t close = text.substr(0, std::min(text.size(), at + 120)).find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    if (text.substr(at + 1, close - at - 1).find_first_of("<\n") != std::string_view::npos) return std::nullopt;
    std::size_t p = at + 1;
    if (p < close && text[p] == '/') ++p;
    const std::size_t name = p;
    while (p < close && utf8::ascii_letter(static_cast<unsigned char>(text[p]))) ++p;
    if (p == name) return std::nullopt;
    return Tag{text.substr(name, p - name), close + 1};
}

// A definition list's term and its definition, which the reading leaves as written: the
// definition is the term's value as a cell beside a label's is. Blocks and a table's cells read as
// line feeds and tabs already.
bool definition_tag(std::string_view name) {
    const std::string lower = utf8::folded(name);
    return lower == "dt" || lower == "dd";
}

// What stands between a label and its clause.
struct Gap {
    std::size_t end = 0;
    bool mark = false;  // ":", "=", "-", a cell boundary: the next word is the value's place
    bool open = true;   // false: the label's line ends without a clause
    bool pipe = false;  // the mark is a table's "|": a header's next cell need not be its value
    bool broken = false;  // the line ends after the mark: the value stands alone on the next one
    bool tab = false;     // the mark is a tab, a cell's edge: the value is the next cell
    bool quoted = false;  // a quote opens the value at the gap's end
};

Gap gap_after(std::string_view text, std::size_t at) {
    Gap gap{at};
    bool cell = false;
    bool& broken = gap.broken;
    std::size_t tags = 0;
    for (std::size_t& p = gap.end; p < text.size();) {
        if (p - at > kGapBytes || tags > kGapTags) {
            gap.open = false;
            return gap;
        }
        const char c = text[p];
        if (c == '\n' || c == '\r') {
            // Only cells may stand on lines of their own, and a value on the line right after its
            // label's mark ("Klucz API:" and the key below it), as after a "<br>".
            if (!cell && !(gap.mark && !broken)) {
                gap.open = false;
                return gap;
            }
            broken = broken || (c == '\n' && !cell);
            ++p;
            continue;
        }
        // A tab is a cell's edge, as the reading writes one: the next cell is the value's place.
        if (c == '\t' && !broken) {
            gap.mark = gap.tab = true;
            ++p;
            continue;
        }
        if (space_at(text, p)) {
            p += character_at(text, p).length;
            continue;
        }
        // The closing quote of a quoted key, or the opening quote of the value after the mark. A
        // value quoted with entities is the key-value pass's.
        if (in("\"'", c) || text.substr(p).starts_with("&quot;") || text.substr(p).starts_with("&#39;")) {
            if (gap.mark) {
                gap.quoted = c != '&';
                gap.open = gap.quoted;
                return gap;
            }
            p += c == '&' ? text.substr(p, 6).find(';') + 1 : 1;
            continue;
        }
        if (in("*`", c)) {
            ++p;
            continue;
        }
        if (c == '<') {
            const std::optional<Tag> tag = tag_at(text, p);
            if (!tag) return gap;
            if (definition_tag(tag->name)) cell = gap.mark = true;
            ++tags;
            p = tag->end;
            continue;
        }
        // No mark after the break: "secrets:" over " - postgres" is a list, not a value.
        if (broken && (c == ':' || c == '=' || c == '|' || c == '-' || c == '>')) {
            gap.open = false;
            return gap;
        }
        if (c == ':' || c == '=' || c == '|' || (c == '>' && gap.mark)) {
            gap.mark = true;
            gap.pipe = gap.pipe || c == '|';
            ++p;
            continue;
        }
        // A dash or an arrow stands between spaces.
        bool dashed = false;
        for (const std::string_view dash : {"->", "\u2192", "-", "\u2013", "\u2014"}) {
            if (!text.substr(p).starts_with(dash)) continue;
            const std::size_t after = p + dash.size();
            if (after < text.size() && !space_at(text, after)) return gap;
            gap.mark = dashed = true;
            p = after;
            break;
        }
        if (!dashed) return gap;
    }
    return gap;
}

// One word of the clause: its written extent, and the value inside it without the punctuation
// around it.
struct Word {
    Span written;
    Span core;
    bool sentence_end = false;  // ".", "!", "?" or ";" ends it
    bool key = false;           // ":" ends it: a label of its own
    bool comma = false;
    bool cut = false;           // it goes on past `written`
};

// Where the word that starts at `start` ends, read no further than `limit`.
std::size_t word_end(std::string_view text, std::size_t start, std::size_t limit) {
    std::size_t end = start;
    while (end < text.size() && end < limit && text[end] != '<' && !space_at(text, end)) end += character_at(text, end).length;
    return end;
}

Word word_at(std::string_view text, std::size_t start) {
    const std::size_t end = word_end(text, start, start + kJudgedBytes);
    Word word{{start, end}, {start, end}};
    word.cut = end < text.size() && text[end] != '<' && !space_at(text, end);
    std::size_t& s = word.core.start;
    std::size_t& e = word.core.end;
    while (s < e && in("(\"'`[*", text[s])) ++s;
    std::size_t closed = e;  // without closing quotes and brackets
    while (closed > s && in(")\"'`]*}", text[closed - 1])) --closed;
    if (closed > s) {
        const char last = text[closed - 1];
        word.sentence_end = in(".!?;", last);
        word.key = last == ':';
        word.comma = last == ',';
    }
    while (e > s && in(",.;:)]\"'`|*!?}", text[e - 1])) --e;
    return word;
}

bool one_of(std::string_view word, const auto& list) {
    const std::string lower = utf8::folded(word);
    return std::find(list.begin(), list.end(), lower) != list.end();
}

// Words right after a label that say which credential it is; the value may follow them.
constexpr std::array<std::string_view, 28> kQualifiers = {
    "jednorazowe", "jednorazowy", "jednorazowego", "tymczasowe", "tymczasowy", "startowe", "startowy",
    "domyślne",    "domyslne",    "początkowe",    "poczatkowe", "awaryjne",   "serwisowe", "serwisowy",
    "one-time",    "temporary",   "temp",          "initial",    "default",    "emergency", "otp",
    "administratora", "admina",   "roota",         "wifi",       "wi-fi",      "jednorazowa", "tymczasowa"};

// The first character after `at` that is not a space or a tab, or the text's end.
std::size_t next_visible(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] != '\n' && space_at(text, at)) at += character_at(text, at).length;
    return at;
}

// The end of a passphrase that begins at `start`: its line, cell or tag, without trailing dots.
std::size_t phrase_end(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '<' && text[end] != '|') ++end;
    while (end > start && (space_at(text, end - 1) || in(".,;", text[end - 1]))) --end;
    return end;
}

// A short label's value with no mark between ("login root, pw Lab#Root25,"): a word that no
// sentence puts after "pass" or "pw", letters of both cases with digits, and for "pass", which is
// also a verb, a symbol besides.
bool shaped_beside(std::string_view word, bool symbol_needed) {
    if (word.size() < 6 || word.size() > 64 || in("-$[%{/\\~", word[0])) return false;
    bool upper = false, lower = false, digit = false, symbol = false;
    for (const char c : word) {
        if (c == '_' || c == '.' || c == '(' || c == '=') return false;  // code, not a password
        upper = upper || (c >= 'A' && c <= 'Z');
        lower = lower || (c >= 'a' && c <= 'z');
        digit = digit || utf8::ascii_digit(c);
        symbol = symbol || in("!@#$%^&*?~", c);
    }
    return upper && lower && digit && (symbol || !symbol_needed);
}

// What the reading of a clause learns of one word, whatever label the clause follows. Labels
// may stand word after word ("hasło hasło hasło …"), and each reads up to kClauseWords words after
// it: the words a label shares with the labels before it are read and judged once.
struct ClauseWord {
    Word word;
    bool tag_closed = false;
    std::optional<bool> about, linking, qualifier, store, place, no_value, alone;
    std::array<std::optional<bool>, 5 * 3 * 2> credential;  // by family, place and alone
};

class ClauseWords {
public:
    // `verdicts` keeps the credential verdicts for the text's other readers too.
    ClauseWords(std::string_view text, Verdicts& verdicts) : text_(text), verdicts_(verdicts) {}

    Verdicts& verdicts() { return verdicts_; }

    ClauseWord& at(std::size_t p) {
        // The labels go left to right and each looks a few words ahead, so what was kept of the
        // words behind is dropped now and then, to keep the memory small.
        if (words_.size() > kKept) words_.clear();
        auto [it, fresh] = words_.try_emplace(p);
        if (fresh) {
            ClauseWord& w = it->second;
            w.word = word_at(text_, p);
            // 'comment="… job">8912…': an attribute's closing quote and its tag's end close the
            // clause; what follows is the element's text.
            for (const std::string_view close : {std::string_view("\">"), std::string_view("'>")}) {
                const std::size_t at = text_.substr(w.word.core.start, w.word.core.end - w.word.core.start).find(close);
                if (at == std::string_view::npos) continue;
                w.word.core.end = w.word.core.start + at;
                w.word.cut = false;
                w.tag_closed = true;
            }
        }
        return it->second;
    }

    std::string_view core(const ClauseWord& w) const {
        return text_.substr(w.word.core.start, w.word.core.end - w.word.core.start);
    }

    static bool known(std::optional<bool>& slot, const auto& judge) {
        if (!slot) slot = judge();
        return *slot;
    }

    bool credential(ClauseWord& w, Family family, Place place, bool alone) {
        const std::size_t key = (static_cast<std::size_t>(family) * 3 + static_cast<std::size_t>(place)) * 2 + (alone ? 1 : 0);
        return known(w.credential[key], [&] { return secrets::credential(core(w), family, place, alone, verdicts_); });
    }

private:
    static constexpr std::size_t kKept = 256;
    std::string_view text_;
    Verdicts& verdicts_;
    std::unordered_map<std::size_t, ClauseWord> words_;
};

// Words around "hasło" that make it a phrase searched for or an entry of a dictionary ("hasło" is
// both), not a password: their beginnings, folded.
constexpr std::array<std::string_view, 14> kPhraseWords = {
    "wyszuk", "szuka", "wynik", "search", "result", "filtr", "encyklopedi", "słownik", "slownik",
    "leksykon", "wikipedi", "glosariusz", "krzyżówk", "krzyzowk"};

// Where the phrase words of a text stand, found in one pass over it when first asked: a label
// may stand every few bytes, and each then asks of the words around it.
class PhraseWords {
public:
    // Whether a phrase word stands on the line of `at`, within a sentence's reach of it.
    bool near(std::string_view text, std::size_t at) {
        constexpr std::size_t kReach = 120;
        if (!found_) find(text);
        const std::size_t from = at > kReach ? at - kReach : 0;
        for (auto it = std::lower_bound(starts_.begin(), starts_.end(), from); it != starts_.end() && *it <= at + kReach; ++it) {
            const std::size_t low = std::min(*it, at), high = std::max(*it, at);
            if (text.substr(low, high - low).find('\n') == std::string_view::npos) return true;
        }
        return false;
    }

private:
    void find(std::string_view text) {
        found_ = true;
        constexpr std::size_t kLongest = 32;
        const auto letter = [&](std::size_t p) {
            return utf8::ascii_letter(static_cast<unsigned char>(text[p])) || static_cast<unsigned char>(text[p]) >= 0x80;
        };
        for (std::size_t p = 0; p < text.size();) {
            if (!letter(p)) {
                ++p;
                continue;
            }
            std::size_t end = p;
            while (end < text.size() && letter(end)) ++end;
            if (end - p >= 5) {
                const std::string lower = utf8::folded(text.substr(p, std::min(end - p, kLongest)));
                if (std::any_of(kPhraseWords.begin(), kPhraseWords.end(), [&](std::string_view w) { return lower.starts_with(w); }))
                    starts_.push_back(p);
            }
            p = end;
        }
    }

    bool found_ = false;
    std::vector<std::size_t> starts_;
};

// Whether a value that ends at `end` ends its line, its cell or the text: after it come at most the
// marks that close a sentence or a quote. Or a comma and the next key ("hasło: Czekolada, login: jan"),
// or a comment ("password: Butterfly # prod").
// `row_end`: only the line's end or the text's counts, not the next cell.
bool ends_line(std::string_view text, std::size_t end, bool row_end) {
    // In a row of cells a tab is the next cell's edge, and a cell that starts with "#" no comment.
    if (!row_end && comment_follows(text, end)) return true;
    std::size_t at = end;
    while (at < text.size() && in(".,;!?)\"'`*", text[at])) ++at;
    const bool comma = at > end && in(",;", text[at - 1]);
    while (at < text.size() && (text[at] == ' ' || text[at] == '\r')) ++at;
    if (at >= text.size() || in(row_end ? "\n<" : "\n<\t", text[at])) return true;
    if (!comma) return false;
    const Word next = word_at(text, at);
    return next.key && !next.cut;
}

// A quoted value after a label's mark: the inside of the quotes, closed on the label's line.
std::optional<LabelledValue> quoted_value(std::string_view text, std::size_t open, Family family, Verdicts& verdicts) {
    const std::size_t limit = std::min(text.size(), open + kGapBytes);
    std::size_t close = open + 1;
    while (close < limit && text[close] != text[open] && text[close] != '\n') ++close;
    if (close >= limit || text[close] != text[open] || close == open + 1) return std::nullopt;
    const Span inner{open + 1, close};
    const std::string_view value = text.substr(inner.start, inner.end - inner.start);
    if (family == Family::Passphrase) return LabelledValue{inner, true};
    // A bare "klucz" names a door's or a table's key as often as a credential: its quoted value
    // stays the key-value pass's, which judges it by its shape alone.
    if (family == Family::Key) return std::nullopt;
    const bool blank = std::any_of(value.begin(), value.end(), [](char c) { return c == ' ' || c == '\t'; });
    if (blank) return std::nullopt;
    if (credential(value, family, Place::Value, true, verdicts) || (family == Family::Password && value_in_its_place(value)))
        return LabelledValue{inner, password_family(family)};
    return std::nullopt;
}

std::optional<LabelledValue> value_after(std::string_view text, std::size_t label_end, Family family, bool needs_mark,
                                         ClauseWords& words, bool verb = false, bool starts_line = false,
                                         PhraseWords* phrase = nullptr) {
    const Gap gap = gap_after(text, label_end);
    if (!gap.open) return std::nullopt;
    // "Po wpisaniu hasła faktura2024 wyszukiwarka …": a searched phrase or a dictionary's entry,
    // unless a mark makes the next word the label's value.
    if (phrase != nullptr && !gap.mark && phrase->near(text, label_end)) return std::nullopt;
    if (gap.quoted) return quoted_value(text, gap.end, family, words.verdicts());
    if (gap.broken) {
        // The value's line holds it alone: "sudo passwords:" over "ansible-playbook site.yml" is a command.
        const Word word = word_at(text, gap.end);
        const std::string_view core = text.substr(word.core.start, word.core.end - word.core.start);
        const std::size_t after = next_visible(text, word.written.end);
        const bool alone = after >= text.size() || text[after] == '\n' || text[after] == '\r' || text[after] == '<';
        if (word.cut || core.empty() || !alone || !credential(core, family, Place::Value, true, words.verdicts())) return std::nullopt;
        return LabelledValue{word.core, password_family(family)};
    }
    if (needs_mark && !gap.mark) {
        if (gap.end == label_end || text.substr(label_end, gap.end - label_end).find_first_not_of(" \t") != std::string_view::npos)
            return std::nullopt;
        const Word word = word_at(text, gap.end);
        const std::string_view core = text.substr(word.core.start, word.core.end - word.core.start);
        if (word.cut || !shaped_beside(core, verb)) return std::nullopt;
        if (!credential(core, family, Place::Beside, true, words.verdicts())) return std::nullopt;
        return LabelledValue{word.core, password_family(family)};
    }
    bool mark = gap.mark;
    bool value_place = gap.mark;
    // The value's place was made by a mark (":", "-", "=", a cell's edge), not by a word ("is").
    bool marked = gap.mark;
    bool comma = false;
    bool located = false;  // the word before said where: "w KeePassie", "in 1Password"
    bool qualified = false;  // the label's first word says which: "hasło jednorazowe z9k2p7"
    std::size_t p = gap.end;
    for (std::size_t count = 1; count <= kClauseWords; ++count) {
        p = next_visible(text, p);
        if (p >= text.size() || text[p] == '\n' || text[p] == '<') return std::nullopt;
        ClauseWord& judged = words.at(p);
        const Word& word = judged.word;
        p = word.written.end;
        const std::string_view core = words.core(judged);
        if (judged.tag_closed) {
            if (core.empty() || !words.credential(judged, family, mark ? Place::Value : Place::Later, true)) return std::nullopt;
            return LabelledValue{word.core, password_family(family)};
        }
        if (core.empty()) {
            const std::string_view written = text.substr(word.written.start, word.written.end - word.written.start);
            if (!mark && (written == "-" || written == "\u2013" || written == "\u2014" || written == "=" ||
                          written == ":" || written == "=>" || written == "->" || written == "\u2192")) {
                mark = value_place = marked = true;
            }
            continue;
        }
        // "Secret rotation:", "Hasło reklamowe": the label is about a credential, not one.
        if (count == 1 && !mark && ClauseWords::known(judged.about, [&] { return about_word(core); })) return std::nullopt;
        if (!mark && !needs_mark && count <= kLinkWords) {
            if (!comma && ClauseWords::known(judged.linking, [&] { return one_of(core, kLinking); })) {
                mark = value_place = true;
                continue;
            }
            if (word.key) {
                mark = value_place = marked = true;
                continue;
            }
        } else if (word.key && !value_place) {
            return std::nullopt;  // the next label's clause
        }
        if (text[word.core.start] == '[') return std::nullopt;  // a placeholder already
        // "token: [instrukcja](docs/token.md)": a Markdown link's text and target.
        if (text.substr(word.written.start, word.written.end - word.written.start).find("](") != std::string_view::npos)
            return std::nullopt;
        if (count == 1 && !mark && ClauseWords::known(judged.qualifier, [&] { return one_of(core, kQualifiers); })) {
            qualified = true;
            continue;
        }
        Place place = value_place ? Place::Value : ((count == 1 || (count == 2 && qualified)) && !mark ? Place::Beside : Place::Later);
        if (gap.pipe && place == Place::Value) place = Place::Beside;
        // A clause that names a password store says where the password is kept; what follows
        // in it ("kolekcja DevOps", "wpis „Portal PROD”") is the place inside the store.
        if (ClauseWords::known(judged.store, [&] { return password_store(core); })) return std::nullopt;
        const bool where = located;
        located = ClauseWords::known(judged.place, [&] { return place_word(core); });
        if (where) {
            value_place = false;
            comma = comma || word.comma;
            if (word.sentence_end) return std::nullopt;
            continue;
        }
        if (family == Family::Passphrase) {
            if (place != Place::Value || ClauseWords::known(judged.no_value, [&] { return one_of(core, kNoValue); })) return std::nullopt;
            // "PASSPHRASE=x command …": glued to its "=", the value is one word of the shell.
            if (gap.end == label_end + 1 && text[label_end] == '=') return LabelledValue{{word.core.start, word.core.end}, true};
            return LabelledValue{{word.core.start, phrase_end(text, word.core.start)}, true};
        }
        const bool alone = word.sentence_end || word.comma ||
                           ClauseWords::known(judged.alone, [&] { return alone_in_clause(text, word.written.end); });
        // A password's key takes the word in the value's place whatever its letters, where the word
        // is all its line or cell holds ("Hasło: Czekolada"); a word that words follow is prose. In
        // a row of cells, only the cell beside the row's first: a header row names its columns.
        const bool as_value = family == Family::Password && marked && place == Place::Value && !word.cut &&
                              (!gap.tab || starts_line) && ends_line(text, word.core.end, gap.tab) && value_in_its_place(core);
        if (as_value || words.credential(judged, family, place, alone)) {
            if (word.cut) return LabelledValue{{word.core.start, word_end(text, word.core.start, text.size())}, password_family(family)};
            // A "!" or "?" after the value may be its own last character.
            std::size_t end = word.core.end;
            while (end < word.written.end && (text[end] == '!' || text[end] == '?')) ++end;
            return LabelledValue{{word.core.start, end}, password_family(family)};
        }
        value_place = false;
        comma = comma || word.comma;
        if (word.sentence_end) return std::nullopt;
    }
    return std::nullopt;
}

// The label is a whole word: no letter, digit or underscore follows it.
bool ends_word(std::string_view text, std::size_t at) {
    const Character next = character_at(text, at);
    return next.length == 0 || !(utf8::alphanumeric(next.c) || next.c == U'_');
}

bool inside(const std::vector<Span>& spans, std::size_t at) {
    const auto it = std::upper_bound(spans.begin(), spans.end(), at,
                                     [](std::size_t offset, const Span& span) { return offset < span.end; });
    return it != spans.end() && it->start <= at;
}

// Whether `at` stands in an attribute of a tag, written or shown as text: words of an attribute
// ('<token comment="deploy token for the nightly job">') are no label. An attribute's "=" stands
// between the tag's start and `at`, so "a<b token: X" is no tag. Reads back a bounded stretch.
bool inside_tag(std::string_view text, std::size_t at) {
    constexpr std::size_t kTag = 160;
    const std::size_t from = at > kTag ? at - kTag : 0;
    bool attribute = false;
    const auto names_element = [&](std::size_t p) {
        return attribute && p < text.size() && utf8::ascii_letter(static_cast<unsigned char>(text[p]));
    };
    for (std::size_t p = at; p > from; --p) {
        const char c = text[p - 1];
        if (c == '\n' || c == '>') return false;
        attribute = attribute || c == '=';
        if (c == '<') return names_element(p);
        if (c != ';') continue;
        const std::string_view before = text.substr(0, p);
        if (before.ends_with("&gt;")) return false;
        if (before.ends_with("&lt;")) return names_element(p);
    }
    return false;
}

// Words that search or sort by what follows "po" ("Wyszukiwanie po haśle FV2024"): the label is
// then a phrase searched for, not a credential.
constexpr std::array<std::string_view, 14> kSearching = {
    "wyszukiwanie", "wyszukiwania", "wyszukaj", "wyszukać", "szukanie", "szukaj", "szukać", "filtrowanie",
    "filtruj", "sortowanie", "sortuj", "wyszukiwarka", "search", "filtr"};

// The word of letters that ends at `end` (before blanks), read back no further than a word's length.
std::string_view word_before(std::string_view text, std::size_t end) {
    constexpr std::size_t kLongest = 32;
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    std::size_t start = end;
    while (start > 0 && end - start < kLongest &&
           (utf8::ascii_letter(text[start - 1]) || static_cast<unsigned char>(text[start - 1]) >= 0x80))
        --start;
    return text.substr(start, end - start);
}

// Whether only blanks and tags stand between the line's start and `at` (a row's first cell);
// reads back a short indent's length.
bool starts_line(std::string_view text, std::size_t at) {
    constexpr std::size_t kIndent = 64;
    std::size_t p = at;
    bool tag = false;  // inside a tag, read from its end
    for (; p > 0 && at - p < kIndent; --p) {
        const char c = text[p - 1];
        if (c == '\n') return true;
        if (c == '>') tag = true;
        else if (c == '<') tag = false;
        else if (!tag && c != ' ' && c != '\t' && c != '\r') return false;
    }
    return p == 0;
}

bool searched_by(std::string_view text, std::size_t label_start) {
    const std::string_view by = word_before(text, label_start);
    if (utf8::folded(by) != "po" && utf8::folded(by) != "by") return false;
    const std::size_t by_start = static_cast<std::size_t>(by.data() - text.data());
    return one_of(word_before(text, by_start), kSearching);
}

}  // namespace

std::string label_pattern() {
    return "(?im)(?:^|[^\\pL\\pN_.\\-/@<\\\\])(?P<l>"
           "kod(?:ami|ach|zie|em|ów|ow|om|u|y)?[ \\t]+(?:dost[ęe]pu|pin|puk)"
           "|klucz(?:ami|ach|owi|em|om|a|u|e|y)?(?:[ \\t]+(?:api|dost[ęe]pu|sieci|wi-?fi|wpa2?))?"
           "|(?:api|access|secret)[ \\t_\\-]?keys?|client[ \\t_\\-]?secrets?"
           "|(?:wi-?fi|network|wpa2?)[ \\t]+(?:key|password)"
           "|hase[łl]|ha[śs]le|has[łl](?:ami|ach|em|om|o|a|u)"
           // The word, its short forms and its one-letter slips ("pasword", "pssword", "passwrd").
           "|passphrases?|pa?s{1,3}w[o0]?r?ds?|passcodes?|pwd|pw|psw|pass|passworts?|kennw(?:o|ö)rte?s?"
           "|pin(?:-?(?:em|ie|ów|u|y))?|puk(?:-?(?:iem|ów|i|u))?"
           "|token(?:ami|ach|owi|em|ie|ów|ow|om|s|u|y)?"
           "|sekret(?:ami|ach|em|ów|ow|om|u|y)?|sekrecie|secrets?"
           ")";
}

std::vector<LabelledValue> labelled_values(std::string_view text, const Regex& label, Searcher& searcher,
                                           const std::vector<Span>& skipped, Verdicts* verdicts) {
    std::vector<LabelledValue> out;
    Verdicts own;
    ClauseWords words(text, verdicts != nullptr ? *verdicts : own);
    PhraseWords phrase_words;
    Span match;
    std::size_t from = 0;
    // The label is told from the match: placing the pattern's groups would cost many times the search.
    while (from < text.size() && searcher.find_whole(label, text, from, match)) {
        const Span found = label_in(text, match);
        from = std::max(found.end, match.start + 1);
        if (!ends_word(text, found.end) || inside(skipped, found.start)) continue;
        // A label that is itself a value or a quoted name: "grant_type=password", "user:password",
        // "type=\"password\"", "-w \"password\"".
        if (found.start > 0) {
            const char before = text[found.start - 1];
            if (before == '=' || before == ':' || before == '/') continue;
            if ((before == '"' || before == '\'') && found.end < text.size() && text[found.end] == before) continue;
        }
        if (inside_tag(text, found.start) || searched_by(text, found.start)) continue;
        const std::string_view written = text.substr(found.start, found.end - found.start);
        const std::string lower = utf8::folded(written);
        const bool needs_mark = lower == "pass" || lower == "pwd" || lower == "pw" || lower == "psw";
        const bool polish = lower.starts_with("has") || lower.starts_with("haś");
        if (const std::optional<LabelledValue> value =
                value_after(text, found.end, family_of(written), needs_mark, words, lower == "pass",
                            starts_line(text, found.start), polish ? &phrase_words : nullptr)) {
            out.push_back(*value);
            out.back().label = found;
            from = std::max(from, value->span.end);
        }
    }
    return out;
}

Span label_in(std::string_view text, Span match) {
    const auto label_start = [&](std::size_t at) {
        return utf8::ascii_letter(static_cast<unsigned char>(text[at])) || text.substr(at).starts_with("\u212A") ||
               text.substr(at).starts_with("\u017F");
    };
    std::size_t start = match.start;
    if (!label_start(start)) ++start;                             // the character before the label
    while (start < match.end && !label_start(start)) ++start;  // and the rest of its bytes
    return {start, match.end};
}

bool alone_in_clause(std::string_view text, std::size_t end) {
    const std::size_t at = next_visible(text, end);
    if (at >= text.size() || text[at] == '\n' || text[at] == '<') return true;
    if (in("`*\"'", text[at])) return true;
    return in(".;!?,)]|", text[at]) && (at + 1 >= text.size() || space_at(text, at + 1) || text[at + 1] == '<');
}

}  // namespace secrets
