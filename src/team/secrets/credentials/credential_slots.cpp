// One pattern finds where a slot opens; what follows is read here over a bounded stretch (a line,
// or the list a heading covers, which ends where the list ends), and the search resumes past what
// was read, so the pass stays linear in the text.
#include "team/secrets/credentials/credential_slots.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"
#include "team/secrets/credentials/query_rows.h"
#include "team/secrets/text_spans.h"

namespace secrets {
namespace slot_reading {

constexpr std::size_t kLineReach = 512;
// How far a heading's list may start after it, and how long it may run.
constexpr std::size_t kHeadingGap = 160;
constexpr std::size_t kListLines = 40;
// How far past a manifest's kind its map of values is looked for.
constexpr std::size_t kManifestReach = 4096;

bool gap(char c) { return c == ' ' || c == '\t'; }
bool name_char(char c) { return utf8::ascii_letter(c) || utf8::ascii_digit(c) || c == '_' || c == '.' || c == '-'; }

// Whether a line led by the blanks `inner` lies inside a block whose key's line is led by `outer`.
// A tab has no agreed width where a manifest mixes tabs and spaces: a line deeper with a tab read
// as one column or as eight belongs to the block.
bool deeper(std::string_view inner, std::string_view outer) {
    const auto width = [](std::string_view blanks, std::size_t tab) {
        std::size_t columns = 0;
        for (const char c : blanks) columns += c == '\t' ? tab : 1;
        return columns;
    };
    return width(inner, 1) > width(outer, 1) || width(inner, 8) > width(outer, 8);
}

std::size_t line_limit(std::string_view text, std::size_t at, std::size_t reach = kLineReach) {
    const std::size_t end = std::min(text.size(), at + reach);
    const std::size_t feed = text.substr(0, end).find('\n', at);
    return feed == std::string_view::npos ? end : feed;
}

std::string lower(std::string_view text) { return utf8::folded(text); }

// Words of a user and a password pair's password ("pass", "hasło") that may stand between the two.
bool password_word(std::string_view word) {
    static constexpr std::string_view kWords[] = {"pass", "password", "passwd", "pwd", "pw", "hasło",
                                                  "haslo", "hasłem", "haslem", "has\u0142o:", "pass:", "password:"};
    const std::string folded = lower(word);
    return std::find(std::begin(kWords), std::end(kWords), folded) != std::end(kWords);
}

// A word as one writes a login: letters, digits and the marks of an address or a domain account.
bool user_like(std::string_view word) {
    if (word.empty() || word.size() > 64) return false;
    return std::all_of(word.begin(), word.end(), [](char c) {
        return name_char(c) || c == '@' || c == '\\' || c == '+' || static_cast<unsigned char>(c) >= 0x80;
    });
}

// The slots that take only a value shaped as a password: "admin:" and "logging in as x with ".
bool account_joined(std::string_view folded) {
    if (folded.ends_with(':')) {
        std::string_view name = folded.substr(0, folded.size() - 1);
        while (!name.empty() && utf8::ascii_digit(name.back())) name.remove_suffix(1);
        static constexpr std::array<std::string_view, 11> kAccounts = {
            "admin", "administrator", "root", "superuser", "guest", "demo", "tester", "support", "serwis", "operator", "kiosk"};
        return std::find(kAccounts.begin(), kAccounts.end(), name) != kAccounts.end();
    }
    return (folded.starts_with("log") || folded.starts_with("sign")) && folded.find(" as ") != std::string_view::npos &&
           (folded.ends_with(' ') || folded.ends_with('\t'));
}

// A password in a slot: anything that does not stand for none and is no plain word.
bool slot_password(std::string_view value) {
    if (value.empty() || value.size() > 128 || password_store(value)) return false;
    return key_value_credential(value, "password", Holds::Password, false);
}

// Past tags and blanks (within a line), from `p` to `limit`.
std::size_t past_markup(std::string_view text, std::size_t p, std::size_t limit) {
    for (;;) {
        while (p < limit && gap(text[p])) ++p;
        if (p >= limit || text[p] != '<') return p;
        const std::size_t close = text.substr(0, limit).find('>', p);
        if (close == std::string_view::npos) return p;
        p = close + 1;
    }
}

// The words of a stretch, markup and blanks apart; a tag ends a word.
std::vector<Span> words_of(std::string_view text, std::size_t start, std::size_t end, std::size_t most = 16) {
    std::vector<Span> out;
    for (std::size_t p = start; p < end && out.size() < most;) {
        p = past_markup(text, p, end);
        if (p >= end) break;
        if (const std::size_t space = white_space_at(text, p)) {
            p += space;
            continue;
        }
        const std::size_t word = p;
        while (p < end && !gap(text[p]) && text[p] != '<' && white_space_at(text, p) == 0) ++p;
        out.push_back(Span{word, p});
    }
    return out;
}

class Slots {
public:
    Slots(std::string_view text, std::vector<SlotValue>& out) : text_(text), out_(out) {}

    // "admin / x", "DEV: admin / x", "tester1/x", "admin, x", "admin, pass x", "admin: x": one item
    // of a list, or the rest of a line after an account's word. Whether a password was found.
    bool item(std::size_t start, std::size_t end, bool labelled) {
        std::vector<Span> words = words_of(text_, start, end);
        const auto word = [&](std::size_t i) { return text_.substr(words[i].start, words[i].end - words[i].start); };
        // A label before the pair: "DEV:", "Panel admina:", "- ".
        std::size_t first = 0;
        while (first < words.size() && (word(first) == "-" || word(first) == "*" || word(first) == "\u2022")) ++first;
        for (std::size_t i = first; i < std::min<std::size_t>(words.size(), first + 3); ++i) {
            if (!word(i).ends_with(':') || word(i).size() < 2) continue;
            // "admin: x" is the pair itself when nothing else follows.
            if (words.size() - (i + 1) >= 2 || (i + 1 < words.size() && word(i + 1).find_first_of("/:") != std::string_view::npos))
                first = i + 1;
            break;
        }
        // "admin - admin / x": a role before the pair, set off by a dash.
        if (words.size() == first + 5 && (word(first + 1) == "-" || word(first + 1) == "\u2013") && word(first + 3) == "/")
            first += 2;
        // "user `raporty`, pass `x`": the word that names the login goes before it.
        if (first + 2 < words.size() && password_word(word(first + 2)) &&
            (lower(word(first)) == "user" || lower(word(first)) == "login" || lower(word(first)) == "username"))
            ++first;
        if (first >= words.size()) return false;
        // Code marks around the login ("`raporty`,") are no part of it.
        std::string user_text;
        for (const char c : word(first))
            if (c != '`' && c != '"' && c != '\'') user_text.push_back(c);
        const std::string_view user = user_text;
        // One word holds both: "tester1/Tester2024a", "admin:Adm1n2024".
        const std::size_t sign = user.find_first_of("/:");
        if (sign != std::string_view::npos && sign > 0 && sign + 1 < user.size() && user.size() == word(first).size()) {
            if (!user_like(user.substr(0, sign))) return false;
            return take(words[first].start + sign + 1, words[first].end, first + 1 == words.size());
        }
        std::size_t next = first + 1;
        if (user.size() > 1 && (user.ends_with(',') || user.ends_with('/') || user.ends_with(':') || user.ends_with(';'))) {
            if (!user_like(user.substr(0, user.size() - 1))) return false;
        } else {
            if (!user_like(user) || next >= words.size()) return false;
            const std::string_view sep = word(next);
            // A table's row reads its cells apart by tabs: the password is the cell after the login's.
            const bool cells = labelled && text_.substr(words[first].end, words[next].start - words[first].end).find('\t') !=
                                               std::string_view::npos;
            if (sep != "/" && sep != "|" && sep != "," && sep != ":" && sep != "\u2013" && sep != "-" && sep != "/" &&
                !(labelled && password_word(sep)) && !cells)
                return false;
            if (!password_word(sep) && !cells) ++next;
        }
        if (next < words.size() && password_word(word(next))) ++next;
        if (next >= words.size()) return false;
        // The value is the pair's last word, or a note follows it: "(admin)", "- konto testowe".
        const bool last = next + 1 == words.size() || word(next + 1).starts_with('(') || word(next + 1) == "-" ||
                          word(next + 1) == "\u2013";
        return take(words[next].start, words[next].end, last);
    }

    // A heading that names accounts: the list after it, item by item.
    std::size_t heading(std::size_t heading_end) {
        const std::size_t line_end = line_limit(text_, heading_end);
        // Only a heading: what is left of its line is "(login/hasło)", ":" and markup.
        std::size_t p = heading_end;
        for (;;) {
            while (p < line_end && gap(text_[p])) ++p;
            if (p < line_end && text_[p] == '(') {
                const std::size_t close = text_.substr(0, line_end).find(')', p);
                if (close == std::string_view::npos) return heading_end;
                p = close + 1;
                continue;
            }
            if (p < line_end && (text_[p] == ':' || text_[p] == '\r')) {
                ++p;
                continue;
            }
            break;
        }
        if (p < line_end) {
            // The list may start on the heading's line: "credentials:<ul>…" reads on below, and
            // a subject holds the whole list on one line after a ":".
            if (text_[p] != '<') {
                if (text_.substr(heading_end, p - heading_end).find(':') == std::string_view::npos) return heading_end;
                inline_items(p, line_end);
                return line_end;
            }
        }
        // The list: the lines that follow, up to a blank one. A list's items, a block's lines and a
        // table's rows read as lines, and a row's cells as parted by tabs.
        const std::size_t reach = std::min(text_.size(), p + kHeadingGap);
        std::size_t at = p;
        while (at < reach && white_space_at(text_, at) > 0) at += white_space_at(text_, at);
        for (std::size_t lines = 0; lines < kListLines && at < text_.size(); ++lines) {
            const std::size_t end = line_limit(text_, at);
            if (words_of(text_, at, end).empty()) return end;
            item(at, end, true);
            at = end + 1;
        }
        return at;
    }

    // The items of a list written on one line: "admin: admin / x, user: jan / y" or "…/ x user: jan
    // / y". An item ends at its "," or ";", or where the next item's label ("user:") follows a pair.
    void inline_items(std::size_t start, std::size_t end) {
        std::size_t piece = start, words = 0;
        for (std::size_t p = start; p < end;) {
            while (p < end && gap(text_[p])) ++p;
            const std::size_t word = p;
            while (p < end && !gap(text_[p])) ++p;
            if (p == word) break;
            const char last = text_[p - 1];
            if (last == ':' && words >= 3) {
                item(piece, word, true);
                piece = word;
                words = 0;
            }
            ++words;
            if (last == ',' || last == ';') {
                item(piece, p, true);
                piece = p;
                words = 0;
            }
        }
        if (piece < end) item(piece, end, true);
    }

    // The password of a document's inline pair: to a blank, a tag, a quote, or the ")" or ","
    // that closes the pair.
    void pair_password(std::size_t p, std::size_t limit) {
        // No password is longer: a longer run is no pair's, and is not read on.
        constexpr std::size_t kLongestPassword = 128;
        p = past_gaps(p, limit);
        limit = std::min(limit, p + kLongestPassword + 1);
        if (const auto literal = quoted_at(text_, p, limit)) {
            judged(literal->first, true, true);
            return;
        }
        std::size_t end = p;
        while (end < limit && !gap(text_[end]) && text_[end] != '<' && text_[end] != '"' && text_[end] != '\'' &&
               text_[end] != '\r' && text_[end] != ')' && text_[end] != ',' && text_[end] != ';')
            ++end;
        if (end - p > kLongestPassword) return;
        while (end > p && (text_[end - 1] == '.' || text_[end - 1] == ';')) --end;
        judged(Span{p, end}, true, false);
    }

    // A value right after the slot's opening: quoted, or bare to a blank, ";" or a tag.
    // A Kubernetes Secret's values: every member of its "data" or "stringData" map, whatever the
    // member is called ("config: c3Vw…"), found after the manifest's "kind: Secret" within its
    // document. Reads the document up to the map and the map's lines once; says where it stopped.
    std::size_t secret_manifest(std::size_t kind_end) {
        const std::size_t reach = std::min(text_.size(), kind_end + kManifestReach);
        std::size_t at = line_limit(text_, kind_end);
        for (std::size_t lines = 0; lines < kListLines * 2 && at < reach; ++lines) {
            const std::size_t start = at + 1;
            const std::size_t end = line_limit(text_, start);
            std::size_t p = start;
            while (p < end && gap(text_[p])) ++p;
            const std::string_view line = text_.substr(p, end - p);
            if (line.starts_with("---")) return end;
            if ((line.starts_with("data:") || line.starts_with("stringData:")) &&
                utf8::trimmed(line.substr(line.find(':') + 1)).empty())
                return manifest_map(end, text_.substr(start, p - start), reach);
            at = end;
        }
        return at;
    }

    // The members of a map whose key's line ends at `at`, each indented past the key's blanks `indent`.
    std::size_t manifest_map(std::size_t at, std::string_view indent, std::size_t reach) {
        for (std::size_t lines = 0; lines < kListLines && at < reach; ++lines) {
            const std::size_t start = at + 1;
            const std::size_t end = line_limit(text_, start);
            std::size_t p = start;
            while (p < end && gap(text_[p])) ++p;
            if (!deeper(text_.substr(start, p - start), indent) || p >= end || text_[p] == '<') return at;
            std::size_t key = p;
            while (key < end && (name_char(text_[key]) || text_[key] == '"' || text_[key] == '\'')) ++key;
            if (key == p || key >= end || text_[key] != ':') return at;
            value_at(key + 1, false, end);
            at = end;
        }
        return at;
    }

    bool value_at(std::size_t p, bool password, std::size_t limit) {
        p = past_gaps(p, limit);
        if (const auto literal = quoted_at(text_, p, limit)) return judged(literal->first, password, true);
        std::size_t end = p;
        while (end < limit && !gap(text_[end]) && text_[end] != ';' && text_[end] != '<' && text_[end] != '"' &&
               text_[end] != '\'' && text_[end] != '\r')
            ++end;
        // A comma before a blank goes on with the sentence: "community: x, VLAN 20".
        if (end > p + 1 && text_[end - 1] == ',') --end;
        return judged(Span{p, end}, password, false);
    }

    bool judged(Span value, bool password, bool quoted) {
        if (value.end <= value.start) return false;
        const std::string_view written = text_.substr(value.start, value.end - value.start);
        if (!key_value_credential(written, "password", Holds::Password, quoted) &&
            !key_value_credential(written, "secret", Holds::Secret, quoted))
            return false;
        out_.push_back(SlotValue{value, password});
        return true;
    }

    // A name and its value in two fields: the name is judged as a key is.
    void named_value(std::string_view name, std::size_t p, std::size_t limit, bool xml) {
        const std::vector<std::string> words = key_words(name);
        const bool authorization = !words.empty() && (words.back() == "authorization" || words.back() == "cookie");
        const Holds holds = key_holds(name);
        if (!authorization && holds == Holds::Nothing) return;
        Span value{p, p};
        if (xml) {
            const std::size_t close = text_.substr(0, limit).find('<', p);
            if (close == std::string_view::npos) return;
            value = Span{p, close};
            while (value.start < value.end && white_space_at(text_, value.start)) ++value.start;
            while (value.end > value.start && white_space_at(text_, value.end - 1)) --value.end;
        } else {
            const auto literal = quoted_at(text_, past_gaps(p, limit), limit);
            if (!literal) return;
            value = literal->first;
        }
        if (value.end <= value.start) return;
        if (authorization) {
            // "Bearer …", "Basic …": the scheme stays.
            const std::string_view written = text_.substr(value.start, value.end - value.start);
            const std::size_t space = written.find(' ');
            if (space != std::string_view::npos) value.start += space + 1;
            if (value.end - value.start >= 8 && !names_elsewhere(text_.substr(value.start, value.end - value.start)))
                out_.push_back(SlotValue{value, false});
            return;
        }
        const std::string_view written = text_.substr(value.start, value.end - value.start);
        if (key_about_credential(name) || !key_value_credential(written, name, holds, true)) return;
        out_.push_back(SlotValue{value, holds == Holds::Password});
    }

    // "ParameterKey=DbPassword,ParameterValue=x": the parameter's name is judged as a key is, its
    // value quoted, or bare to a blank, a "," or the line's end.
    void parameter_pair(Span whole) {
        std::size_t p = text_.substr(0, whole.end).find_first_of(":=", whole.start) + 1;
        while (p < whole.end && (gap(text_[p]) || text_[p] == '"' || text_[p] == '\'')) ++p;
        std::size_t name_end = p;
        while (name_end < whole.end && name_char(text_[name_end])) ++name_end;
        const std::string_view name = text_.substr(p, name_end - p);
        const Holds holds = key_holds(name);
        if ((holds != Holds::Password && holds != Holds::Secret) || key_about_credential(name)) return;
        const std::size_t limit = line_limit(text_, whole.end);
        const std::size_t value = past_gaps(whole.end, limit);
        Span span{value, value};
        bool quoted = false;
        if (const auto literal = quoted_at(text_, value, limit)) {
            span = literal->first;
            quoted = true;
        } else {
            while (span.end < limit && !gap(text_[span.end]) && text_[span.end] != ',' && text_[span.end] != '<' &&
                   text_[span.end] != '\r' && text_[span.end] != '"' && text_[span.end] != '\'')
                ++span.end;
        }
        const std::string_view written = text_.substr(span.start, span.end - span.start);
        if (span.end > span.start && key_value_credential(written, name, holds, quoted))
            out_.push_back(SlotValue{span, holds == Holds::Password});
    }

    // JSON inside a JSON string: `\"password\":\"x\"`, with the escapes of one or more layers.
    void escaped(std::size_t key_start, std::size_t key_end, std::size_t p) {
        const std::string_view name = text_.substr(key_start, key_end - key_start);
        const Holds holds = key_holds(name);
        if (holds == Holds::Nothing || key_about_credential(name)) return;
        const std::size_t limit = line_limit(text_, p);
        std::size_t end = p;
        while (end < limit && text_[end] != '"') ++end;
        if (end >= limit) return;
        while (end > p && text_[end - 1] == '\\') --end;
        const std::string_view written = text_.substr(p, end - p);
        if (!key_value_credential(written, name, holds, true)) return;
        out_.push_back(SlotValue{Span{p, end}, holds == Holds::Password});
    }

    // "~ master_password = \"old\" -> \"new\"": both sides of a change are the credential, also
    // where the name is quoted ("~ \"DB_PASSWORD\" = …") or the change written "=>".
    void plan(Span whole) {
        std::size_t p = whole.start;
        if (text_[p] == '~' || text_[p] == '+' || text_[p] == '-') ++p;
        p = past_gaps(p, whole.end);
        if (p < whole.end && text_[p] == '"') ++p;
        std::size_t name_end = p;
        while (name_end < whole.end && name_char(text_[name_end])) ++name_end;
        const std::string_view name = text_.substr(p, name_end - p);
        const Holds holds = key_holds(name);
        if (holds == Holds::Nothing || key_about_credential(name)) return;
        const std::size_t limit = line_limit(text_, whole.start);
        const std::size_t old_quote = text_.substr(0, whole.end).find('"', name_end + (text_[name_end] == '"' ? 1 : 0));
        const auto old_value = quoted_at(text_, old_quote, limit);
        if (!old_value) return;
        const auto new_value = quoted_at(text_, text_.substr(0, limit).find('"', old_value->second), limit);
        // The new value ends the change: what follows on its line is a plan's note at most.
        if (new_value) {
            const std::size_t after = past_gaps(new_value->second, limit);
            if (after < limit && std::string_view("#(<\r").find(text_[after]) == std::string_view::npos) return;
        }
        for (const auto& one : {old_value, new_value}) {
            if (!one) continue;
            const std::string_view written = text_.substr(one->first.start, one->first.end - one->first.start);
            if (key_value_credential(written, name, holds, true)) out_.push_back(SlotValue{one->first, holds == Holds::Password});
        }
    }

    // "echo -n 'admin:x' | base64": the password after the pair's ":".
    void encoded_pair(Span whole) {
        const std::string_view matched = text_.substr(whole.start, whole.end - whole.start);
        std::size_t p = matched.find_first_of("'\"");
        std::size_t start = 0;
        if (p == std::string_view::npos) {
            // Unquoted: the word after the options.
            p = matched.find_last_of(" \t", matched.find(':'));
            start = whole.start + p + 1;
        } else {
            start = whole.start + p + 1;
        }
        const std::size_t colon = text_.substr(0, whole.end).find(':', start);
        if (colon == std::string_view::npos) return;
        std::size_t end = colon + 1;
        while (end < whole.end && text_[end] != '\'' && text_[end] != '"' && !gap(text_[end]) && text_[end] != '|') ++end;
        judged(Span{colon + 1, end}, true, true);
    }

    // "fastcgi_param DB_PASSWORD x;": a variable handed on by name and value.
    void parameter(std::size_t p) {
        const std::size_t limit = line_limit(text_, p);
        p = past_gaps(p, limit);
        std::size_t name_end = p;
        while (name_end < limit && name_char(text_[name_end])) ++name_end;
        const std::string_view name = text_.substr(p, name_end - p);
        const Holds holds = key_holds(name);
        if (holds == Holds::Nothing || key_about_credential(name)) return;
        const std::size_t value = past_gaps(name_end, limit);
        Span span{value, value};
        bool quoted = false;
        if (const auto literal = quoted_at(text_, value, limit)) {
            span = literal->first;
            quoted = true;
        } else {
            while (span.end < limit && !gap(text_[span.end]) && text_[span.end] != ';') ++span.end;
        }
        const std::string_view written = text_.substr(span.start, span.end - span.start);
        if (span.end > span.start && key_value_credential(written, name, holds, quoted))
            out_.push_back(SlotValue{span, holds == Holds::Password});
    }

    // A cookie that signs in by itself: its whole value.
    void cookie(std::size_t p) {
        const std::size_t limit = line_limit(text_, p);
        std::size_t end = p;
        while (end < limit && !gap(text_[end]) && text_[end] != ';' && text_[end] != '"' && text_[end] != '\'' &&
               text_[end] != '<' && text_[end] != '&' && text_[end] != ',')
            ++end;
        const std::string_view written = text_.substr(p, end - p);
        if (written.size() < 8 || stands_for_none(written, "remember", false)) return;
        out_.push_back(SlotValue{Span{p, end}, false});
    }

    // "Password={Br@ce;x};": to the brace that closes it ("}}" is one written brace).
    void braced(std::size_t p) {
        const std::size_t limit = line_limit(text_, p);
        std::size_t end = p;
        while (end < limit) {
            if (text_[end] == '}') {
                if (end + 1 < limit && text_[end + 1] == '}') {
                    end += 2;
                    continue;
                }
                break;
            }
            ++end;
        }
        if (end >= limit) return;
        // The braces close the value: a key or the string's end follows ("{cipher}9f8e…" and a
        // format's "{4}" are no such value).
        if (end + 1 < limit && std::string_view(";\"' \t\r").find(text_[end + 1]) == std::string_view::npos) return;
        const std::string_view written = text_.substr(p, end - p);
        if (!slot_password(written)) return;
        out_.push_back(SlotValue{Span{p, end}, true});
    }

    // A code of digits in groups ("4-8-2-1-9", "12 34 56"), or a word with a credential's shape.
    void code(std::size_t p) {
        const std::size_t limit = line_limit(text_, p);
        p = past_gaps(p, limit);
        std::size_t end = p, digits = 0;
        while (end < limit && (utf8::ascii_digit(text_[end]) ||
                               ((text_[end] == '-' || text_[end] == ' ' || text_[end] == '.') && end + 1 < limit &&
                                utf8::ascii_digit(text_[end + 1]) && end > p))) {
            digits += utf8::ascii_digit(text_[end]) ? 1 : 0;
            ++end;
        }
        if (digits >= 3 && digits <= 12 && (end >= limit || !utf8::ascii_letter(text_[end]))) {
            out_.push_back(SlotValue{Span{p, end}, true});
            return;
        }
        value_at(p, true, limit);
    }

    // After a short label and what it opens ("pass do serwera"): a host's name and its ":", or a
    // mark ("-", ":", "to", "jest"), then the value; with nothing between, only a word that is a
    // credential by itself is the value ("pass do VPN działa" holds none).
    void after_target(std::size_t p, std::size_t limit) {
        // A third word tells whether the value is the clause's last.
        const std::vector<Span> words = words_of(text_, p, limit, 3);
        if (words.empty()) return;
        const auto word = [&](std::size_t i) { return text_.substr(words[i].start, words[i].end - words[i].start); };
        static constexpr std::string_view kMarks[] = {":", "-", "\u2013", "=", "->", "-&gt;", "to", "jest", "is"};
        const std::string first = lower(word(0));
        if (std::find(std::begin(kMarks), std::end(kMarks), first) != std::end(kMarks) ||
            (word(0).size() > 1 && word(0).ends_with(':'))) {
            if (words.size() > 1) value_at(words[1].start, true, limit);
            return;
        }
        Span value = words[0];
        while (value.end > value.start && std::string_view(".,;)!?").find(text_[value.end - 1]) != std::string_view::npos)
            --value.end;
        const std::string_view written = text_.substr(value.start, value.end - value.start);
        if (written.empty() || !slot_password(written) || !credential(written, Family::Password, Place::Beside, words.size() == 1))
            return;
        out_.push_back(SlotValue{value, true});
    }

    // A value that no label vouches for: taken only when shaped as a password is, with letters
    // and digits and either a sign or both cases, 8 to 64 characters and no path.
    void shaped_value(std::size_t p, std::size_t limit) {
        p = past_gaps(p, limit);
        std::size_t end = p;
        while (end < limit && !gap(text_[end]) && text_[end] != '<' && text_[end] != '"' && text_[end] != '\'' &&
               text_[end] != '\r' && text_[end] != ':')
            ++end;
        while (end > p && std::string_view(".,;)!?").find(text_[end - 1]) != std::string_view::npos) --end;
        const std::string_view value = text_.substr(p, end - p);
        if (value.size() < 8 || value.size() > 64 || value.find('/') != std::string_view::npos) return;
        bool digit = false, lower = false, upper = false, sign = false;
        for (const char c : value) {
            digit = digit || utf8::ascii_digit(c);
            lower = lower || (c >= 'a' && c <= 'z');
            upper = upper || (c >= 'A' && c <= 'Z');
            sign = sign || std::string_view("!@#$%^&*+=?~").find(c) != std::string_view::npos;
        }
        if (!digit || !(lower || upper) || !(sign || (lower && upper))) return;
        judged(Span{p, end}, true, false);
    }

    std::size_t past_gaps(std::size_t p, std::size_t limit) const {
        while (p < limit && gap(text_[p])) ++p;
        return p;
    }

private:
    // The password at [start, end) without the marks that close a sentence; `sure`: nothing else
    // follows it, so a short value still passes.
    bool take(std::size_t start, std::size_t end, bool sure) {
        while (end > start && std::string_view(".,;)`\"'").find(text_[end - 1]) != std::string_view::npos) --end;
        while (start < end && std::string_view("`\"'").find(text_[start]) != std::string_view::npos) ++start;
        if (end <= start) return false;
        const std::string_view value = text_.substr(start, end - start);
        if (!slot_password(value)) return false;
        if (!sure && !credential(value, Family::Password, Place::Beside, false)) return false;
        out_.push_back(SlotValue{Span{start, end}, true});
        return true;
    }

    std::string_view text_;
    std::vector<SlotValue>& out_;
};

}  // namespace slot_reading

// An older plan's change: a quoted value, then "=>" ("password: \"\" => \"new\"").
bool quoted_change(std::string_view matched) {
    const std::size_t arrow = matched.find("=>");
    if (arrow == std::string_view::npos) return false;
    std::size_t before = arrow;
    while (before > 0 && slot_reading::gap(matched[before - 1])) --before;
    return before > 0 && matched[before - 1] == '"';
}

using slot_reading::Slots;
using slot_reading::account_joined;
using slot_reading::line_limit;

namespace {

// A document's id and password written inline, up to where the password starts: "ID:admin/PW:x",
// "Username:admin/Password:x", "login:admin,password:x", "-id:admin -pw:x", with any word glued
// before the first key ("Serverlogin:admin/…"); and both keys first, then both values:
// "10.0.0.5(ID/PW:admin/x)", "ID/Password=admin/x".
constexpr std::string_view kDocumentPair =
    R"re((?i:(?:id|user(?:[_\-]?name)?|login|account|konto|u[żz]ytkownik)[ \t]*[:=][ \t]*[^\s/,;:=<>()"'\[\]]{1,64})re"
    R"re((?:[ \t]*[/,][ \t]*|[ \t]+)-{0,2}(?:pw|pwd|pass(?:word)?|passwd|has[łl]o)[ \t]*[:=][ \t]*))re"
    R"re(|(?i:(?:id|user(?:[_\-]?name)?|login)[ \t]*/[ \t]*(?:pw|pwd|pass(?:word)?|passwd|has[łl]o)[ \t]*[:=][ \t]*)re"
    R"re([^\s/,:=<>()"'\[\]]{1,64}[ \t]*/[ \t]*))re"
    // The shortest labels, a letter each: "U: admin P: x", "u=admin p=x".
    R"re(|(?-u:\b)[Uu][ \t]*[:=][ \t]*[^\s/,;:=<>()"'\[\]]{1,64})re"
    R"re((?:[ \t]*[/,][ \t]*|[ \t]+|[ \t]*\r?\n[ \t]*)[Pp][ \t]*[:=][ \t]*)re";

const Regex& document_pair_regex() {
    static const Regex regex(kDocumentPair);
    return regex;
}

// Where the environment's name ends in a heading of its own line ("STAGING\n"), if the slot is
// one.
std::optional<std::size_t> environment_heading(std::string_view matched) {
    if (matched.back() != '\n') return std::nullopt;
    std::size_t end = matched.size();
    while (end > 0 && !(matched[end - 1] >= 'A' && matched[end - 1] <= 'Z')) --end;
    std::size_t start = end;
    while (start > 0 && matched[start - 1] >= 'A' && matched[start - 1] <= 'Z') --start;
    static constexpr std::string_view kNames[] = {"DEV", "PROD", "TEST", "STAGE", "STAGING", "UAT", "QA", "PREPROD"};
    const std::string_view name = matched.substr(start, end - start);
    if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames)) return std::nullopt;
    return end;
}

}  // namespace

std::string slot_pattern() {
    // No named groups: what matched tells which slot it is.
    return std::string(kDocumentPair) +
        // Password hashes in their published formats: crypt's MD5, SHA-256 and SHA-512, Apache's
        // MD5, bcrypt, phpass, Argon2, yescrypt, and LDAP's schemes.
        R"re(|\$(?:1|apr1|5|6|md5|sha1|y|gy|7)\$(?:rounds=[0-9]{1,9}\$)?[./A-Za-z0-9]{1,64}\$[./A-Za-z0-9]{16,})re"
        R"re(|\$2[abxy]?\$[0-9]{2}\$[./A-Za-z0-9]{53})re"
        R"re(|\$[PH]\$[./A-Za-z0-9]{31})re"
        R"re(|\$argon2(?:id|i|d)\$(?:v=[0-9]+\$)?m=[0-9]+,t=[0-9]+,p=[0-9]+\$[A-Za-z0-9+/]{8,}\$[A-Za-z0-9+/]{16,})re"
        R"re(|\{(?:SSHA|SHA|SSHA256|SSHA512|SHA256|SHA512|SMD5|MD5|CRYPT)\}[A-Za-z0-9+/$.]{16,}={0,2})re"
        // Keys of network devices, up to where the key starts ("key 7 …" keeps its type).
        R"re(|(?i:(?-u:\b)(?:tacacs-server(?:[ \t][^\n]{0,80}?)?[ \t]key|radius-server(?:[ \t][^\n]{0,80}?)?[ \t]key)re"
        R"re(|isakmp[ \t]+key|snmp-server[ \t]+community|r[ow]community6?|set[ \t]+psksecret|plain-text-password-value)re"
        R"re(|pre-shared-key[ \t]+ascii-text|wpa_passphrase|wpa-psk)re"
        // The community of SNMP named in prose or a list: "SNMP community: x", "community string na x".
        R"re(|snmp[ \t]+community(?:[ \t]+string)?[ \t]*(?::|=|[ \t]na|[ \t]to|[ \t]is|[ \t]jest)?)[ \t]+(?:[07][ \t]+)?))re"
        R"re(|(?i:(?-u:\b)psk[ \t]*(?:=[ \t]*|:[ \t]+)))re"
        // A name and its value in two fields.
        R"re(|"(?:name|key)"[ \t]*:[ \t]*"[A-Za-z0-9_.\- ]{1,80}"[ \t]*,[ \t\r\n]*"value"[ \t]*:[ \t]*)re"
        R"re(|<name>[ \t]*[A-Za-z0-9_.\-]{1,120}[ \t]*</name>[ \t\r\n]*<value>)re"
        // A map's entry of two strings (XStream) and a property list's key and string.
        R"re(|<(?:string|key)>[ \t]*[A-Za-z0-9_.\-]{1,120}[ \t]*</(?:string|key)>[ \t\r\n]*<string>)re"
        R"re(|<setting[ \t]+name="[A-Za-z0-9_.\-]{1,120}"[^<>\n]{0,80}>[ \t\r\n]*<value>)re"
        // A CloudFormation parameter's name and value, in JSON, YAML or the CLI's shorthand.
        R"re(|(?i:ParameterKey)["']?[ \t]*[:=][ \t]*["']?[A-Za-z0-9_.\-]{1,120}["']?[ \t]*(?:,[ \t]*|\r?\n[ \t]*))re"
        R"re(["']?(?i:ParameterValue)["']?[ \t]*[:=][ \t]*)re"
        // JSON inside a JSON string.
        R"re(|\\+"[A-Za-z_][A-Za-z0-9_.\-]{0,63}\\+"[ \t]*:[ \t]*\\+")re"
        // A plan's change of a value.
        R"re(|[~+\-][ \t]+"?[A-Za-z0-9_\-]{1,64}"?[ \t]+=[ \t]+"[^"\n]{0,256}"[ \t]+(?:->|=>)[ \t]+")re"
        // The same in older plans, without the sign: "password: \"\" => \"new\"".
        R"re(|(?-u:\b)[A-Za-z0-9_\-]+:[ \t]+"[^"\n]*"[ \t]+=>[ \t]+"[^"\n]*"[ \t]*(?:\r|\n|#|\(|<|\z))re"
        // A pair given to base64 on the command line.
        R"re(|(?-u:\b)echo[ \t]+(?:-[neE]{1,3}[ \t]+)*["']?[^\s"':|]{1,64}:[^\s"'|]{1,128}["']?[ \t]*\|[ \t]*base64)re"
        // A database shell's query that selects a password, whose rows follow.
        "|" + std::string(selecting_query_pattern()) +
        // A header a proxy sets, a variable handed on by a web server.
        R"re(|(?i:(?-u:\b)(?:proxy_set_header|grpc_set_header|add_header|more_set_headers|RequestHeader[ \t]+set)[ \t]+)re"
        R"re(["']?(?:Proxy-)?Authorization:?["']?[ \t]+["']?(?:Basic|Bearer|Token|Digest)?[ \t]*))re"
        R"re(|(?-u:\b)(?:fastcgi_param|uwsgi_param|scgi_param)[ \t]+)re"
        // SQL's own statement for a password.
        R"re(|(?i:(?-u:\b)SET[ \t]+PASSWORD[ \t]+FOR[ \t]+[^\s=]{1,128}[ \t]*=[ \t]*(?:PASSWORD[ \t]*\([ \t]*)?))re"
        // Cookies that sign in by themselves.
        R"re(|(?i:(?-u:\b)(?:remember[_\-]?me|remember_web_[A-Za-z0-9_]{0,64}|remember_token|wordpress_logged_in_[0-9a-f]{0,64})re"
        R"re(|wordpress_sec_[0-9a-f]{0,64}|wp_logged_in_[0-9a-f]{0,64})=))re"
        // A user and a password after an account's words, inline.
        R"re(|(?i:(?-u:\b)(?:dost[ęe]p(?:u|y)?(?:[ \t]+do[ \t]+[^\s:<]{1,30})?|logowanie|konto|account)[ \t]*:[ \t]*))re"
        // An environment's name before its account, as lists of accesses write them: "DEV: admin / x".
        R"re(|(?-u:\b)(?:DEV|PROD|TEST|STAGE|STAGING|UAT|QA|PREPROD|Dev|Prod|Test|Stage|Staging)[ \t]*:[ \t]*)re"
        // The same name alone on its line, a heading over its accounts' indented lines.
        R"re(|(?:^|\n)[ \t]*(?:DEV|PROD|TEST|STAGE|STAGING|UAT|QA|PREPROD))re"
        R"re([ \t]*\r?\n)re"
        R"re(|(?i:(?-u:\b)(?:user(?:name)?|login|u[żz]ytkownik)[ \t]+[^\s:/,<]{1,64}[ \t]+(?:pass(?:word)?|pwd|has[łl]o)[ \t]+))re"
        // A common account's name and its password joined by a colon in prose ("admin:x"), and
        // "logging in as support with x": only a value shaped as a password is taken.
        R"re(|(?i:(?-u:\b)(?:admin|administrator|root|superuser|guest|demo|tester|support|serwis|operator|kiosk)[0-9]{0,3}:))re"
        R"re(|(?i:(?-u:\b)(?:log(?:ging|ged)?|sign(?:ing|ed)?)[ \t]+in[ \t]+as[ \t]+[^\s<:]{1,64}[ \t]+(?:with|using)[ \t]+))re"
        // ADO.NET's braces around a value with ";" in it.
        R"re(|(?i:(?-u:\b)(?:password|pwd|passwd)[ \t]*=[ \t]*\{))re"
        // A short label, what it is for and a mark: "pw do VPN - x", "pass for staging: x".
        R"re(|(?i:(?-u:\b)(?:pw|pwd|pass|has[łl]o)[ \t]+(?:do|dla|for|to|na)[ \t]+[^\s:<]{1,30}[ \t]+(?:->|-&gt;|=>|=&gt;|-|–|=)[ \t]*))re"
        // A short label and what it opens, with no mark before the value: "pass do VPN x",
        // "pass do serwera 10.0.0.5: x".
        R"re(|(?i:(?-u:\b)(?:pw|pwd|pass|has[łl]o)[ \t]+(?:do|dla|na)[ \t]+)re"
        R"re((?:vpn|serwer[a-z]{0,3}|bazy|router[a-z]{0,2}|wi-?fi|panel[a-z]{0,2}|ftp|ssh|rdp|poczty|skrzynki|konta)(?-u:\b)))re"
        // The code of a safe or a locker.
        R"re(|(?i:(?-u:\b)(?:kod|szyfr|code|combination|pin)[ \t]+(?:do[ \t]+|to[ \t]+|for[ \t]+(?:the[ \t]+)?|of[ \t]+(?:the[ \t]+)?)?)re"
        R"re((?:sejf|szafk|skrytk|safe|locker|szaf)[^\s:<]{0,12}(?:[ \t]+[^\s:<]{1,20}){0,4}?[ \t]*(?::|=|-|–|[ \t]to|[ \t]jest|[ \t]is)[ \t]*))re"
        R"re(|(?i:(?-u:\b)(?:sejf|szafk|skrytk|safe|locker)[^\s:<]{0,6}[ \t]+(?:code|kod|combination|pin|szyfr)[ \t]*(?::|=|-|–)[ \t]*))re"
        // A column headed "pass" in a delimited export (delimited_columns reads it).
        R"re(|(?im:(?:^|[,;\t])[ \t]*"?pass"?[ \t]*(?:[,;\t]|$)))re"
        // A Kubernetes Secret's manifest, whose map holds values under keys of any name.
        R"re(|(?-u:\b)kind:[ \t]*["']?Secret["']?[ \t]*(?:\r?\n|\z))re"
        // A heading that names accounts or access.
        R"re(|(?i:(?-u:\b)(?:konta[ \t]+(?:testowe|demo|u[żz]ytkownik[óo]w|dost[ęe]powe)|dane[ \t]+dost[ęe]powe)re"
        R"re(|dane[ \t]+(?:do[ \t]+)?logowania|u[żz]ytkownicy[ \t]+testowi|loginy(?:[ \t]+i[ \t]+has[łl]a)?)re"
        R"re(|dost[ęe]py|credentials|test[ \t]+(?:accounts|users|credentials|logins)|login[ \t]+credentials|accounts)(?-u:\b)))re";
}

// Room for the automaton of the slots' pattern: its counted repeats make many states, and an
// automaton that runs out of room is thrown away and built again, byte by byte, on every text.
constexpr std::int64_t kSlotMemory = std::int64_t{64} << 20;

const Regex& slot_regex() {
    static const Regex regex(slot_pattern(), kSlotMemory);
    return regex;
}

std::vector<SlotValue> slot_values(std::string_view text, const Regex& slot, Searcher& searcher) {
    std::vector<SlotValue> out;
    Slots reader(text, out);
    Match match;
    std::size_t from = 0;
    while (from < text.size() && searcher.find(slot, text, from, match)) {
        const Span whole = match.span(text);
        from = std::max(whole.end, whole.start + 1);
        const std::string_view matched = text.substr(whole.start, whole.end - whole.start);
        const std::string folded = utf8::folded(matched);
        const char first = matched.front();
        Match pair;
        if (searcher.find(document_pair_regex(), text, whole.start, pair, Anchor::Start, whole.end) &&
            pair.span(text).end == whole.end) {
            reader.pair_password(whole.end, line_limit(text, whole.end));
            continue;
        }
        if (matched.size() <= 12 && folded.find("pass") != std::string::npos &&
            (folded.ends_with("pass") || matched.back() == ',' || matched.back() == ';' || matched.back() == '\t' ||
             matched.back() == '"' || matched.back() == '\r'))
            continue;
        if (folded.starts_with("parameterkey")) {
            reader.parameter_pair(whole);
            continue;
        }
        if (folded.starts_with("select")) {
            const std::size_t columns = matched.find_first_of(" \t");
            const std::size_t from_word = folded.rfind("from");
            const QueryRows rows = query_rows(text, matched.substr(columns, from_word - columns), whole.end);
            for (const RowValue& value : rows.values) out.push_back(SlotValue{value.span, value.password});
            from = std::max(from, rows.end);
            continue;
        }
        if (const std::optional<std::size_t> name_end = environment_heading(matched)) {
            from = std::max(from, reader.heading(whole.start + *name_end));
            continue;
        }
        if (folded.starts_with("kind:")) {
            from = std::max(from, reader.secret_manifest(whole.end - 1));
            continue;
        }
        if (first == '$' || (first == '{' && matched.size() > 16)) {
            out.push_back(SlotValue{whole, true});
        } else if (first == '"') {
            const std::size_t open = matched.find('"', matched.find(':') + 1);
            const std::size_t close = matched.find('"', open + 1);
            reader.named_value(matched.substr(open + 1, close - open - 1), whole.end, line_limit(text, whole.end), false);
        } else if (folded.starts_with("<name>")) {
            const std::size_t close = matched.find('<', 6);
            reader.named_value(utf8::trimmed(matched.substr(6, close - 6)), whole.end, line_limit(text, whole.end), true);
        } else if (folded.starts_with("<string>") || folded.starts_with("<key>")) {
            const std::size_t open = matched.find('>') + 1;
            const std::size_t close = matched.find('<', open);
            reader.named_value(utf8::trimmed(matched.substr(open, close - open)), whole.end, line_limit(text, whole.end), true);
        } else if (folded.starts_with("<setting")) {
            const std::size_t open = matched.find('"');
            const std::size_t close = matched.find('"', open + 1);
            reader.named_value(matched.substr(open + 1, close - open - 1), whole.end, line_limit(text, whole.end), true);
        } else if (first == '\\') {
            const std::size_t key = matched.find('"') + 1;
            const std::size_t key_end = matched.find('\\', key);
            reader.escaped(whole.start + key, whole.start + key_end, whole.end);
        } else if (first == '~' || first == '+' || first == '-' || quoted_change(matched)) {
            reader.plan(whole);
        } else if (folded.ends_with('{')) {
            reader.braced(whole.end);
        } else if (folded.starts_with("kod") || folded.starts_with("szyfr") || folded.starts_with("code") ||
                   folded.starts_with("combination") || folded.starts_with("pin") || folded.starts_with("sejf") ||
                   folded.starts_with("szafk") || folded.starts_with("skrytk") || folded.starts_with("safe") ||
                   folded.starts_with("locker")) {
            reader.code(whole.end);
        } else if ((folded.starts_with("pw") || folded.starts_with("pass") || folded.starts_with("has")) &&
                   utf8::ascii_letter(matched.back())) {
            reader.after_target(whole.end, line_limit(text, whole.end, 200));
        } else if (folded.starts_with("pw") || folded.starts_with("pass") || folded.starts_with("has")) {
            reader.value_at(whole.end, true, line_limit(text, whole.end));
        } else if (folded.starts_with("echo")) {
            reader.encoded_pair(whole);
        } else if (folded.ends_with("_param") || folded.ends_with("_param ") || folded.ends_with("_param\t") ||
                   folded.find("_param") != std::string::npos) {
            reader.parameter(whole.end);
        } else if (folded.ends_with('=') && (folded.starts_with("remember") || folded.starts_with("wordpress") ||
                                             folded.starts_with("wp_"))) {
            reader.cookie(whole.end);
        } else if (folded.find("authorization") != std::string::npos || folded.starts_with("set") ||
                   folded.find("psk") != std::string::npos || folded.find("key") != std::string::npos ||
                   folded.find("community") != std::string::npos || folded.find("plain-text") != std::string::npos ||
                   folded.find("passphrase") != std::string::npos) {
            reader.value_at(whole.end, true, line_limit(text, whole.end));
        } else if (account_joined(folded)) {
            reader.shaped_value(whole.end, line_limit(text, whole.end, 200));
        } else if (folded.ends_with(' ') || folded.ends_with('\t') || folded.ends_with(':')) {
            // An inline pair: "Logowanie: admin, x", or "user admin pass x" whose value comes next.
            const std::size_t limit = line_limit(text, whole.end, 200);
            if (folded.ends_with(':') || folded.find(':') != std::string::npos) {
                reader.item(whole.end, limit, false);
            } else {
                reader.value_at(whole.end, true, limit);
            }
        } else {
            from = std::max(from, reader.heading(whole.end));
        }
    }
    return out;
}

std::vector<SlotValue> delimited_columns(std::string_view text) {
    std::vector<SlotValue> out;
    char separator = 0;
    std::size_t column = 0, columns = 0;
    Holds holds = Holds::Nothing;
    std::string_view name;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // The line without the tags that open or close its block ("<pre>id,login,password").
        std::size_t line_start = start;
        while (line_start < end && text[line_start] == '<') {
            const std::size_t close = text.substr(0, end).find('>', line_start);
            if (close == std::string_view::npos) break;
            line_start = close + 1;
        }
        std::size_t line_end = end;
        if (line_end > line_start && text[line_end - 1] == '\r') --line_end;
        // A closing tag's "<" is looked for on its own line only: a line that ends in ">" with no
        // "<" before it is read back to its start, never to the text's.
        while (line_end > line_start && text[line_end - 1] == '>') {
            const std::size_t open = text.substr(line_start, line_end - line_start).rfind('<');
            if (open == std::string_view::npos) break;
            line_end = line_start + open;
        }
        const std::string_view line = text.substr(line_start, line_end - line_start);
        // The cells of the line by the separator; a quoted cell keeps its separators.
        const auto cells = [&](char sep) {
            std::vector<Span> found;
            std::size_t cell = line_start;
            bool quoted = false;
            for (std::size_t p = line_start; p <= line_end; ++p) {
                if (p < line_end && text[p] == '"') quoted = !quoted;
                if (p < line_end && (text[p] != sep || quoted)) continue;
                found.push_back(Span{cell, p});
                cell = p + 1;
            }
            return found;
        };
        if (separator != 0) {
            const std::vector<Span> row = cells(separator);
            // A table's row read as cells parted by tabs may run on past its header's cells.
            if (separator == '\t' ? row.size() < columns : row.size() != columns) {
                separator = 0;
            } else {
                const Span cell = unquote(text, row[column].start, row[column].end);
                const Span trimmed{cell.start, cell.end};
                const std::string_view value = text.substr(trimmed.start, trimmed.end - trimmed.start);
                const std::string_view bare = utf8::trimmed(value);
                if (!bare.empty() && key_value_credential(bare, name, holds, cell.start != row[column].start)) {
                    const std::size_t offset = static_cast<std::size_t>(bare.data() - text.data());
                    out.push_back(SlotValue{Span{offset, offset + bare.size()}, holds == Holds::Password});
                }
                start = end + 1;
                continue;
            }
        }
        for (const char sep : {',', ';', '\t'}) {
            if (line.find(sep) == std::string_view::npos || line.size() > 400) continue;
            const std::vector<Span> row = cells(sep);
            if (row.size() < 2 || row.size() > 40) continue;
            // A header: every cell a short name.
            bool header = true;
            std::size_t named = row.size();
            for (std::size_t i = 0; i < row.size() && header; ++i) {
                const Span cell = unquote(text, row[i].start, row[i].end);
                const std::string_view written = utf8::trimmed(text.substr(cell.start, cell.end - cell.start));
                header = !written.empty() && written.size() <= 40 &&
                         std::all_of(written.begin(), written.end(), [](char c) {
                             return slot_reading::name_char(c) || c == ' ' || static_cast<unsigned char>(c) >= 0x80;
                         });
                if (!header || named != row.size()) continue;
                const Holds found = key_holds(written);
                if ((found == Holds::Password || found == Holds::Secret) && !key_about_credential(written)) {
                    named = i;
                    holds = found;
                    name = written;
                }
            }
            if (!header || named == row.size()) continue;
            separator = sep;
            column = named;
            columns = row.size();
            break;
        }
        start = end + 1;
    }
    return out;
}

}  // namespace secrets
