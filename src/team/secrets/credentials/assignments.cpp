// One pattern finds the names that may be keys of a credential; the rest is read here, from the
// key forward, over a bounded stretch of its line, so the pass stays linear in the text. A value
// never comes from another line.
#include "team/secrets/credentials/assignments.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <optional>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"
#include "team/secrets/credentials/line_comment.h"
#include "team/secrets/plain_words.h"
#include "team/secrets/text_spans.h"

namespace secrets {
namespace {

// How far past its key a value is looked for, and how long it may be.
constexpr std::size_t kValueReach = 256;

bool key_char(char c) { return utf8::ascii_letter(c) || utf8::ascii_digit(c) || c == '_'; }
bool tab_or_space(char c) { return c == ' ' || c == '\t'; }

std::size_t past_blanks(std::string_view text, std::size_t p, std::size_t limit) {
    while (p < limit && tab_or_space(text[p])) ++p;
    return p;
}

// The end of the line holding `at`, or `at` + kValueReach when that comes first.
// Whether a byte continues a character begun before it: a reach never ends inside a character.
bool continuation(std::string_view text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

std::size_t reach_end(std::string_view text, std::size_t at) {
    // Only the reach is searched for the line's end: a text without line feeds is read once.
    std::size_t end = std::min(text.size(), at + kValueReach);
    while (end > at && continuation(text, end)) --end;
    const std::size_t feed = text.substr(0, end).find('\n', at);
    return feed == std::string_view::npos ? end : feed;
}

// A quoted literal at `p`: its inside and where it ends, past the closing quote.
struct QuotedLiteral {
    Span inner;
    std::size_t end = 0;
};

std::optional<QuotedLiteral> literal_at(std::string_view text, std::size_t p, std::size_t limit) {
    if (p >= limit) return std::nullopt;
    for (const std::string_view entity : {std::string_view("&quot;"), std::string_view("&#39;")}) {
        if (!text.substr(p).starts_with(entity)) continue;
        const std::size_t close = text.substr(0, limit).find(entity, p + entity.size());
        if (close == std::string_view::npos) return std::nullopt;
        return QuotedLiteral{{p + entity.size(), close}, close + entity.size()};
    }
    const char quote = text[p];
    if (quote != '"' && quote != '\'' && quote != '`') return std::nullopt;
    for (std::size_t q = p + 1; q < limit; ++q) {
        if (text[q] == '\\') {
            ++q;
            continue;
        }
        if (text[q] == quote) return QuotedLiteral{{p + 1, q}, q + 1};
    }
    return std::nullopt;
}

// A quote that closes a quoted key: its length, 0 when none stands at `p`.
std::size_t closing_quote(std::string_view text, std::size_t p) {
    if (p >= text.size()) return 0;
    if (text[p] == '"' || text[p] == '\'' || text[p] == '`') return 1;
    if (text.substr(p).starts_with("&quot;")) return 6;
    if (text.substr(p).starts_with("&#39;")) return 5;
    return 0;
}

// The text of the line before `at`, at most kValueReach bytes of it.
std::string_view line_before(std::string_view text, std::size_t at) {
    std::size_t floor = at > kValueReach ? at - kValueReach : 0;
    while (floor < at && continuation(text, floor)) ++floor;
    const std::size_t feed = text.substr(floor, at - floor).rfind('\n');
    const std::size_t start = feed == std::string_view::npos ? floor : floor + feed + 1;
    return text.substr(start, at - start);
}

// "str", "Optional[str]", "string | null": a type written between a parameter's ":" and its "=".
std::size_t type_end(std::string_view text, std::size_t p, std::size_t limit) {
    const std::size_t start = p;
    while (p < limit && (key_char(text[p]) || std::string_view(".[]|?<>*& ").find(text[p]) != std::string_view::npos))
        ++p;
    while (p > start && tab_or_space(text[p - 1])) --p;
    return p;
}

// Words naming a lookup whose first argument is the name looked up, not the value.
bool lookup_call(std::string_view callee) {
    const std::string lower = utf8::folded(callee);
    for (const std::string_view word : {"get", "env", "fetch", "lookup", "read", "load", "param", "config", "setting",
                                        "secret", "var", "arg", "prop", "find", "value", "key", "vault", "decrypt"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

bool session_cookie(std::string_view name) {
    const std::vector<std::string> words = key_words(name);
    if (words.empty()) return false;
    const std::string& last = words.back();
    if (last.ends_with("session") || last.ends_with("sessid") || last.ends_with("sessionid") || last == "sess") return true;
    if (last == "sid") return words.size() > 1;
    return last == "id" && words.size() > 1 && words[words.size() - 2].ends_with("session");
}

namespace {

class AssignmentReader {
public:
    AssignmentReader(std::string_view text, std::vector<Assigned>& out, Verdicts* verdicts)
        : text_(text), out_(out), verdicts_(verdicts) {}

    // Reads the key at [start, end) and what follows it; the offset the search goes on from.
    std::size_t key(std::size_t start, std::size_t end) {
        std::string_view name = text_.substr(start, end - start);
        const bool flag = name.starts_with('-');
        while (name.starts_with('-')) name.remove_prefix(1);
        while (name.ends_with('.') || name.ends_with('-')) name.remove_suffix(1);
        end = start + (text_.substr(start, end - start).find(name) + name.size());
        // A run that long is a name of code or data, not a key.
        if (name.empty() || name.size() > 96) return end;
        // "${DB_PASS:-x}", "${db.password:x}": a reference whose default is a literal. A variable's
        // name holds no "-": there its default begins.
        const bool reference = !flag && start >= 2 && text_.substr(start - 2, 2) == "${";
        if (reference && name.find('-') != std::string_view::npos) {
            name = name.substr(0, name.find('-'));
            end = start + name.size();
        }
        Holds holds = key_holds(name);
        // A session cookie is a credential only where it is written as a name with its value.
        const bool cookie = holds == Holds::Nothing && !flag && session_cookie(name);
        if (holds == Holds::Nothing && !cookie) return end;
        if (cookie) holds = Holds::Secret;
        // A name right after "user:" or "user/" is the value of another pair ("username:password");
        // a Ruby symbol (":password =>") is a key, and so is a name after a host's or a label's "/"
        // with its own mark and value after it ("10.0.0.5/pw:x", "srv01/Password: x", "ID/PW: admin/x").
        const bool after_slash = start > 1 && text_[start - 1] == '/' && !flag && marked_key(end);
        if (start > 1 && (text_[start - 1] == ':' || text_[start - 1] == '/' || text_[start - 1] == '@') &&
            key_char(text_[start - 2]) && !line_before(text_, start).ends_with("env:") && !after_slash)
            return end;
        // "ID/PW: admin/x", "user/pass = admin/x": a label naming a login and its password holds both.
        login_pair_ = after_slash && slash_label(start - 1);
        key_ = name;
        holds_ = holds;
        // "--from-literal=password=x -n prod": a key written as an option's argument is followed
        // by the command's other options, as a flag's value is.
        flag_ = flag || (start > 0 && text_[start - 1] == '=');
        word_ = false;
        const std::size_t limit = reach_end(text_, end);
        if (!flag) {
            if (const std::optional<std::size_t> named = named_value(start, end, limit)) return *named;
        }
        if (cookie) return end;
        if (reference) return reference_default(end, limit);
        // add_argument("--password", default="x"): an option declared with its default.
        if (flag && start > 0) {
            const std::size_t quote = closing_quote(text_, end);
            if (quote > 0 && closing_quote(text_, start - 1) == 1 && text_[start - 1] == text_[end]) {
                // @Option(names = {"-p", "--password"}, defaultValue = "x"): past the list of names.
                std::size_t p = past_blanks(text_, end + quote, limit);
                if (p < limit && (text_[p] == '}' || text_[p] == ']')) ++p;
                return arguments(p, 1, false, limit);
            }
        }
        return flag ? flag_value(end, limit) : assignment(start, end, limit);
    }

private:
    // The key written as the value of "name", its value under "value" beside it or on the next
    // line: "- name: DB_PASSWORD" ⏎ "  value: x", {"name": "DB_PASSWORD", "value": "x"}.
    std::optional<std::size_t> named_value(std::size_t start, std::size_t end, std::size_t limit) {
        // Before the key: its opening quote, then "name:" or "\"name\":".
        std::string_view before = utf8::trimmed_end(line_before(text_, start));
        const auto without_quote = [](std::string_view text) {
            for (const std::string_view quote : {"\"", "'", "&quot;"})
                if (text.ends_with(quote)) return utf8::trimmed_end(text.substr(0, text.size() - quote.size()));
            return text;
        };
        before = without_quote(before);
        if (!before.ends_with(':')) return std::nullopt;
        before = without_quote(before.substr(0, before.size() - 1));
        const std::string lower = utf8::folded(before.substr(before.size() - std::min<std::size_t>(before.size(), 5)));
        if (!lower.ends_with("name") || (before.size() > 4 && key_char(before[before.size() - 5]))) return std::nullopt;
        std::size_t p = end + closing_quote(text_, end);
        p = past_blanks(text_, p, limit);
        if (p < limit && text_[p] == ',') p = past_blanks(text_, p + 1, limit);
        std::size_t line_limit = limit;
        if (p >= limit) {
            // The next line.
            if (limit >= text_.size() || text_[limit] != '\n') return std::nullopt;
            p = limit + 1;
            line_limit = reach_end(text_, p);
            while (p < line_limit && (tab_or_space(text_[p]) || text_[p] == '-')) ++p;
        }
        const std::size_t quote = closing_quote(text_, p);
        if (!text_.substr(p + quote).starts_with("value")) return std::nullopt;
        std::size_t q = p + quote + 5;
        q += closing_quote(text_, q);
        q = past_blanks(text_, q, line_limit);
        if (q >= line_limit || (text_[q] != ':' && text_[q] != '=')) return std::nullopt;
        return value(past_blanks(text_, q + 1, line_limit), line_limit, true);
    }

    std::size_t flag_value(std::size_t p, std::size_t limit) {
        // "-pw:x", as some tools take an option's value glued after a colon.
        if (p < limit && (text_[p] == '=' || (text_[p] == ':' && p + 1 < limit && !tab_or_space(text_[p + 1]))))
            return value(p + 1, limit, false);
        const std::size_t v = past_blanks(text_, p, limit);
        if (v == p || v >= limit || text_[v] == '-') return p;
        return value(v, limit, false);
    }

    std::size_t assignment(std::size_t start, std::size_t end, std::size_t limit) {
        std::size_t p = end;
        const std::size_t quote = closing_quote(text_, p);
        const bool quoted_key = quote > 0 && start >= quote && closing_quote(text_, start - quote) == quote;
        if (quote > 0 && !quoted_key) return end;
        p += quote;
        if (quoted_key) {
            if (const std::optional<std::size_t> attribute = attribute_value(start - quote, p, limit)) return *attribute;
        }
        const bool index = quoted_key && p < limit && text_[p] == ']';
        if (index) ++p;
        // "Key(ClientSecret): x": the key's name in brackets after the word of its kind.
        if (!quoted_key && p < limit && text_[p] == ')' && start > 0 && text_[start - 1] == '(' && p + 1 < limit &&
            text_[p + 1] == ':')
            ++p;
        // "aes_key[16] = {…}": the size of an array.
        if (!quoted_key && p < limit && text_[p] == '[') {
            std::size_t close = p + 1;
            while (close < limit && close - p < 8 && utf8::ascii_digit(text_[close])) ++close;
            if (close < limit && text_[close] == ']') p = close + 1;
        }
        if (const std::optional<std::size_t> fallback = fallback_literal(p, limit)) return *fallback;
        if (!quoted_key) {
            if (const std::optional<std::size_t> element = element_text(start, p, limit)) return *element;
        }
        const std::size_t after_key = p;
        p = past_blanks(text_, p, limit);
        const std::string_view rest = text_.substr(p, limit - p);
        std::size_t op = 0;
        bool colon = false;
        if (rest.starts_with(":=") || rest.starts_with("=>") || rest.starts_with("?=")) {
            op = 2;
        } else if (rest.starts_with("=&gt;")) {
            op = 5;  // "=>" in HTML
        } else if (rest.starts_with("=") && !rest.starts_with("==")) {
            op = 1;
        } else if (rest.starts_with("==") && !quoted_key) {
            // "if (password == \"x\")": a key compared with a literal is checked against the value.
            const std::size_t v = past_blanks(text_, p + (rest.starts_with("===") ? 3 : 2), limit);
            const std::optional<QuotedLiteral> literal = literal_at(text_, v, limit);
            if (!literal) return end;
            judge(literal->inner, true, literal->end, limit);
            return literal->end;
        } else if (rest.starts_with(":") && !rest.starts_with("::")) {
            // "key : value" with a space before the colon is prose or a command line, not a key.
            if (p > after_key && !quoted_key) return end;
            op = 1;
            colon = true;
        } else if (rest.starts_with(",") && quoted_key) {
            // define('KEY', 'value'), setenv("KEY", "value"), option('password', {default: …}): the
            // value is a literal or an options object. A quoted word followed by a comma is otherwise
            // one item of a list ("invalid_token", error=…).
            const std::size_t v = past_blanks(text_, p + 1, limit);
            if (!literal_at(text_, v, limit) && !(v < limit && text_[v] == '{')) return end;
            op = 1;
        } else {
            return spaced(start, after_key, limit);
        }
        // "-e KEY=x -p 80", "--from-literal=password=x -n prod": a word of a command line, which
        // the command's next argument follows, not more of an expression.
        word_ = !colon && op == 1 && p == after_key && p + 1 < limit && text_[p] == '=' && !tab_or_space(text_[p + 1]);
        p = past_blanks(text_, p + op, limit);
        if (colon && !quoted_key && p < limit && (utf8::ascii_letter(text_[p]) || text_[p] == '_')) {
            // A parameter's type, and its default after "=": def f(passwd: str = "x").
            const std::size_t type = type_end(text_, p, limit);
            const std::size_t eq = past_blanks(text_, type, limit);
            if (eq < limit && text_[eq] == '=' && (eq + 1 >= limit || text_[eq + 1] != '=') && eq > p)
                return value(past_blanks(text_, eq + 1, limit), limit, false);
        }
        if (const std::optional<std::size_t> named = name_beside_value(p, limit)) return *named;
        // $cfg['password'] = 'x';: a literal that ends the statement is the index's value in its place.
        if (index && op == 1 && !colon) {
            const std::optional<QuotedLiteral> literal = literal_at(text_, p, limit);
            std::size_t q = literal ? past_blanks(text_, literal->end, limit) : limit;
            if (q < limit && (text_[q] == ';' || text_[q] == ',')) q = past_blanks(text_, q + 1, limit);
            if (literal && q >= limit) {
                own_place_ = true;
                judge(literal->inner, true, literal->end, limit);
                own_place_ = false;
                return literal->end;
            }
        }
        return value(p, limit, colon);
    }

    // <add key="SmtpUser" value="x" />, {"key": "SmtpUser", "value": "x"}: a field "key" with a
    // value field beside it holds the setting's name, not a key. Where the name names a credential,
    // the value is read from the name.
    std::optional<std::size_t> name_beside_value(std::size_t p, std::size_t limit) const {
        if (utf8::folded(key_) != "key") return std::nullopt;
        const std::optional<QuotedLiteral> literal = literal_at(text_, p, limit);
        if (!literal) return std::nullopt;
        std::size_t q = past_blanks(text_, literal->end, limit);
        if (q < limit && text_[q] == ',') q = past_blanks(text_, q + 1, limit);
        q += closing_quote(text_, q);
        if (!text_.substr(q, limit - q).starts_with("value")) return std::nullopt;
        q += 5;
        q = past_blanks(text_, q + closing_quote(text_, q), limit);
        if (q >= limit || (text_[q] != '=' && text_[q] != ':')) return std::nullopt;
        return literal->end;
    }

    // <add key="SmtpPassword" value="x"/>, <property name="password" value="x"/>.
    std::optional<std::size_t> attribute_value(std::size_t open, std::size_t p, std::size_t limit) {
        const std::string_view before = utf8::trimmed_end(text_.substr(0, open));
        if (!before.ends_with('=')) return std::nullopt;
        const std::string_view attribute = utf8::trimmed_end(before.substr(0, before.size() - 1));
        const std::string lower = utf8::folded(attribute.substr(attribute.size() - std::min<std::size_t>(attribute.size(), 4)));
        if (!lower.ends_with("key") && !lower.ends_with("name") && !lower.ends_with("id")) return std::nullopt;
        std::size_t q = past_blanks(text_, p, limit);
        if (q == p || !text_.substr(q).starts_with("value")) {
            // <property name="hibernate.connection.password">x</property>: the element's text,
            // after any other attributes.
            while (q < limit && key_char(text_[q])) {
                std::size_t r = q;
                while (r < limit && (key_char(text_[r]) || text_[r] == '-' || text_[r] == ':')) ++r;
                if (r >= limit || text_[r] != '=') return std::nullopt;
                const std::optional<QuotedLiteral> other = literal_at(text_, r + 1, limit);
                if (!other) return std::nullopt;
                q = past_blanks(text_, other->end, limit);
            }
            if (text_.substr(q).starts_with(">") || text_.substr(q).starts_with("&gt;"))
                return element_content(q + (text_[q] == '>' ? 1 : 4), limit);
            return std::nullopt;
        }
        q = past_blanks(text_, q + 5, limit);
        if (q >= limit || text_[q] != '=') return std::nullopt;
        q = past_blanks(text_, q + 1, limit);
        const std::optional<QuotedLiteral> literal = literal_at(text_, q, limit);
        if (!literal) return std::nullopt;
        own_place_ = true;
        judge(literal->inner, true, literal->end, limit);
        own_place_ = false;
        return literal->end;
    }

    // A key and its value apart by blanks only: "%define token x", "#define PASSWORD x",
    // "set(SIGNING_PASSWORD \"x\" CACHE …)", and a
    // line of configuration that holds just the two ("requirepass x", "rootpw x").
    std::size_t spaced(std::size_t start, std::size_t after_key, std::size_t limit) {
        const std::size_t v = past_blanks(text_, after_key, limit);
        if (v == after_key || v >= limit) return after_key;
        const std::string_view before = line_before(text_, start);
        std::string_view lead = utf8::trimmed(before);
        // Tags before the key leave it at its line's start ("<pre>requirepass x").
        while (lead.ends_with('>') && lead.rfind('<') != std::string_view::npos) lead = utf8::trimmed(lead.substr(0, lead.rfind('<')));
        // A macro's or a build variable's definition: "%define", "%global" (RPM), CMake's "set(".
        const auto defines = [&](std::string_view word) {
            return lead.ends_with(word) && (lead.size() == word.size() || !key_char(lead[lead.size() - word.size() - 1]));
        };
        const bool defined = defines("define") || defines("%global") || defines("set(");
        if (defined) return value(v, limit, false);
        // "CONFIG SET requirepass x": a server's setting given at its prompt.
        const std::string folded_lead = utf8::folded(lead.substr(lead.size() - std::min<std::size_t>(lead.size(), 11)));
        if (folded_lead.ends_with("config set") && (lead.size() == 10 || !key_char(lead[lead.size() - 11]))) lead = {};
        if (!lead.empty()) return after_key;
        // A key's cell and its value's cell, as the reading lays a table's row: a key and its value.
        const std::string_view blanks = text_.substr(after_key, v - after_key);
        const std::optional<QuotedLiteral> literal = literal_at(text_, v, limit);
        const std::size_t value_end = literal ? literal->end : bare_value_end(text_, v, limit);
        if (blanks.find('\t') != std::string_view::npos) {
            // A word that fills the cell beside a setting's name is the value in its place, as it
            // is alone after the name on a line.
            std::size_t q = value_end;
            while (q < limit && text_[q] == ' ') ++q;
            cell_ = true;
            own_place_ = value_end > v && (q >= limit || text_[q] == '\t' || text_[q] == '\r') && !plain_word(utf8::folded(key_));
            const std::size_t out = value(v, limit, true);
            cell_ = own_place_ = false;
            return out;
        }
        if (value_end == v) return after_key;
        // Nothing but blanks and closing tags after the value, or a comment: "requirepass x # replica".
        const std::size_t comment = comment_follows(text_, value_end) ? value_end : limit;
        for (std::size_t q = past_blanks(text_, value_end, comment); q < comment;) {
            if (text_[q] != '<') return after_key;
            const std::size_t close = text_.substr(0, comment).find('>', q);
            if (close == std::string_view::npos) return after_key;
            q = past_blanks(text_, close + 1, comment);
        }
        // A setting's name ("requirepass", "auth_pass", "rootpw") is no word of a sentence: the word
        // alone after it is the value in its place. After a word of prose ("Password changed") only
        // a credential's shape is one.
        const bool setting = !plain_word(utf8::folded(key_));
        (setting ? own_place_ : strict_) = true;
        const std::size_t out = value(v, limit, false);
        strict_ = own_place_ = false;
        return out;
    }

    std::size_t value(std::size_t p, std::size_t limit, bool colon) {
        if (p >= limit) return p;
        if (const std::optional<Span> bytes = byte_list(p, limit)) {
            if (holds_ != Holds::Pin) out_.push_back(Assigned{*bytes, holds_ == Holds::Password});
            return bytes->end;
        }
        if (text_[p] == '(' || text_[p] == '[') return pair_of_literals(p, limit);
        // An object of options: only its "default" is a value ({type: String, default: 'x'}).
        if (text_[p] == '{' && !text_.substr(p).starts_with("{{")) return arguments(p, 0, false, limit);
        if (const std::optional<QuotedLiteral> literal = literal_at(text_, p, limit)) {
            if (!substituted_command(literal->inner)) judge(literal->inner, true, literal->end, limit);
            return literal->end;
        }
        const std::size_t end = bare_value_end(text_, p, limit);
        if (end == p) return p;
        // A call: the literals it is given may be the value's default ("getenv(\"X\", \"x\")").
        const std::string_view bare = text_.substr(p, end - p);
        const std::size_t paren = bare.find('(');
        if (paren != std::string_view::npos && paren > 0 && key_char(bare[paren - 1]) &&
            (utf8::ascii_letter(bare[0]) || bare[0] == '_'))
            return fallback(call(p, p + paren, limit), limit);
        (void)colon;
        const Span span = unquote(text_, p, end);
        if (span.end <= span.start) return end;
        judge(span, false, span.end, limit);
        return fallback(end, limit);
    }

    // A shell's command substituted between backquotes: "`vault kv get -field=password db`", a
    // command's name and its arguments, whose output is the value.
    bool substituted_command(Span inner) const {
        return inner.start > 0 && text_[inner.start - 1] == '`' &&
               command_line(text_.substr(inner.start, inner.end - inner.start));
    }

    // A key written as its bytes: "{0x89, 0xb4, …}", "[]byte{…}", "bytes([…])", "new byte[] {…}".
    // Eight bytes at least; the list inside its brackets.
    std::optional<Span> byte_list(std::size_t p, std::size_t limit) const {
        std::size_t open = p;
        for (; open < limit && open - p < 24; ++open) {
            const char c = text_[open];
            if (c == '{') break;
            if (c == '[' && open + 1 < limit && text_[open + 1] != ']') break;
            if (!key_char(c) && c != ' ' && c != '.' && c != '(' && c != '[' && c != ']') return std::nullopt;
        }
        if (open >= limit || open - p >= 24) return std::nullopt;
        const char close = text_[open] == '{' ? '}' : ']';
        // Numbers without "0x" are bytes only where the type says so ("bytes([12, 200, …])"): a
        // list of token ids or sizes is no key.
        const std::string prefix = utf8::folded(text_.substr(p, open - p));
        const bool byte_type = prefix.find("byte") != std::string::npos || prefix.find("u8") != std::string::npos;
        const std::size_t start = past_blanks(text_, open + 1, limit);
        std::size_t q = start, items = 0;
        while (q < limit && text_[q] != close) {
            const bool hex = text_.substr(q).starts_with("0x") || text_.substr(q).starts_with("0X");
            if (!hex && !byte_type) return std::nullopt;
            if (hex) q += 2;
            const std::size_t digits = q;
            while (q < limit && (hex ? std::isxdigit(static_cast<unsigned char>(text_[q])) != 0 : utf8::ascii_digit(text_[q]))) ++q;
            if (q == digits || q - digits > (hex ? 2u : 3u)) return std::nullopt;
            if (text_.substr(q).starts_with("u8")) q += 2;  // Rust's "0x89u8"
            ++items;
            q = past_blanks(text_, q, limit);
            if (q < limit && text_[q] == ',') q = past_blanks(text_, q + 1, limit);
        }
        if (q >= limit || items < 8) return std::nullopt;
        std::size_t end = q;
        while (end > start && tab_or_space(text_[end - 1])) --end;
        return Span{start, end};
    }

    // auth=("api", "x"), credentials: ["user", "x"]: a user and password written as a pair.
    std::size_t pair_of_literals(std::size_t p, std::size_t limit) {
        const std::vector<std::string> words = key_words(key_);
        if (words.empty() || (words.back() != "auth" && !words.back().starts_with("cred"))) return p + 1;
        std::size_t q = past_blanks(text_, p + 1, limit);
        const std::optional<QuotedLiteral> user = literal_at(text_, q, limit);
        if (!user) return p + 1;
        q = past_blanks(text_, user->end, limit);
        if (q >= limit || text_[q] != ',') return user->end;
        q = past_blanks(text_, q + 1, limit);
        const std::optional<QuotedLiteral> password = literal_at(text_, q, limit);
        if (!password) return q;
        const std::string_view written = text_.substr(password->inner.start, password->inner.end - password->inner.start);
        if (key_value_credential(written, "password", Holds::Password, true))
            out_.push_back(Assigned{password->inner, true});
        return password->end;
    }

    // A lookup's fallback after it: "getenv(\"K\") or \"x\"", "?? \"x\"", "?: 'x'", "|| 'x'". The
    // literal is what the key holds when the lookup finds nothing, so it is the key's value too.
    std::size_t fallback(std::size_t p, std::size_t limit) {
        std::size_t q = past_blanks(text_, p, limit);
        const std::string_view rest = text_.substr(q, limit - q);
        std::size_t operator_size = 0;
        for (const std::string_view op : {"??", "?:", "||", "or "})
            if (rest.starts_with(op)) operator_size = op.size();
        if (operator_size == 0) return p;
        q = past_blanks(text_, q + operator_size, limit);
        const std::optional<QuotedLiteral> literal = literal_at(text_, q, limit);
        if (!literal) return p;
        judge(literal->inner, true, literal->end, limit);
        return literal->end;
    }

    std::size_t call(std::size_t start, std::size_t paren, std::size_t limit) {
        return arguments(paren, 0, lookup_call(text_.substr(start, paren - start)), limit);
    }

    // The arguments of a call or the members of an object from `from`, `depth` brackets deep: a
    // lookup's default after its name, and whatever is given as "default".
    std::size_t arguments(std::size_t from, int depth, bool lookup, std::size_t limit) {
        std::size_t argument = 0;
        for (std::size_t q = from; q < limit; ++q) {
            const char c = text_[q];
            if (c == '(' || c == '[' || c == '{') {
                ++depth;
            } else if (c == ')' || c == ']' || c == '}') {
                if (--depth <= 0) return q + 1;
            } else if (c == ',' && depth == 1) {
                ++argument;
            } else if (const std::optional<QuotedLiteral> literal = literal_at(text_, q, limit)) {
                // Only a lookup's default is the value: other calls take their own arguments
                // ("jwt.encode(payload, key, algorithm=\"HS256\")").
                if (depth == 1 && ((argument > 0 && lookup) || named_default(q)))
                    judge(literal->inner, true, literal->end, limit);
                q = literal->end - 1;
            }
        }
        return limit;
    }

    // "${DB_PASS:-x}", "${DB_PASS-x}", "${DB_PASS:=x}", "${db.password:x}" after the key: the
    // default up to the reference's "}". "${X:?message}" holds an error message, no default.
    std::size_t reference_default(std::size_t end, std::size_t limit) {
        const std::string_view rest = text_.substr(end, limit - end);
        std::size_t op = 0;
        if (rest.starts_with(":-") || rest.starts_with(":=")) {
            op = 2;
        } else if (rest.starts_with("-") || rest.starts_with("=") || (rest.starts_with(":") && !rest.starts_with(":?"))) {
            op = 1;
        }
        if (op == 0) return end;
        const std::size_t close = text_.substr(0, limit).find('}', end + op);
        if (close == std::string_view::npos) return end;
        Span span{end + op, close};
        if (const std::optional<QuotedLiteral> literal = literal_at(text_, span.start, close)) {
            if (literal->end == close) span = literal->inner;
        }
        judge(span, true, close, limit);
        return close + 1;
    }

    // A key's fallback literal: process.env.DB_PASSWORD || "x", os.getenv("DB_PASS") or "x",
    // config.password ?: "x".
    std::optional<std::size_t> fallback_literal(std::size_t p, std::size_t limit) {
        if (p < limit && text_[p] == ')') ++p;
        p = past_blanks(text_, p, limit);
        const std::string_view rest = text_.substr(p, limit - p);
        std::size_t op = 0;
        if (rest.starts_with("||") || rest.starts_with("??") || rest.starts_with("?:")) {
            op = 2;
        } else if (rest.starts_with("or ")) {
            op = 3;
        } else if (rest.starts_with("&amp;&amp;") || !rest.starts_with("|")) {
            return std::nullopt;
        }
        if (op == 0) {
            // "| default('x')", "| default \"x\"": a template filter's default.
            std::size_t q = past_blanks(text_, p + 1, limit);
            if (!text_.substr(q).starts_with("default")) return std::nullopt;
            q = past_blanks(text_, q + 7, limit);
            if (q < limit && text_[q] == '(') q = past_blanks(text_, q + 1, limit);
            op = q - p;
        }
        const std::size_t q = past_blanks(text_, p + op, limit);
        const std::optional<QuotedLiteral> literal = literal_at(text_, q, limit);
        if (!literal) return std::nullopt;
        judge(literal->inner, true, literal->end, limit);
        return literal->end;
    }

    // An element named after a credential, "<Password>x</Password>", also written with entities:
    // its text, when the element closes right after it on the same line.
    std::optional<std::size_t> element_text(std::size_t start, std::size_t p, std::size_t limit) {
        const bool tag = start >= 1 && text_[start - 1] == '<';
        const bool entity = start >= 4 && text_.substr(start - 4, 4) == "&lt;";
        if (!tag && !entity) return std::nullopt;
        for (std::size_t q = p; q < limit; ++q) {
            if (text_[q] == '<' || text_[q] == '\n') return std::nullopt;
            if (text_[q] == '>') return q > 0 && text_[q - 1] == '/' ? std::nullopt : element_content(q + 1, limit);
            if (text_.substr(q).starts_with("&gt;"))
                return q > 0 && text_[q - 1] == '/' ? std::nullopt : element_content(q + 4, limit);
        }
        return std::nullopt;
    }

    // The text of an element from `p` to its closing tag on the same line; nothing without one.
    std::optional<std::size_t> element_content(std::size_t p, std::size_t limit) {
        std::size_t close = p;
        while (close < limit && text_[close] != '<' && !text_.substr(close).starts_with("&lt;")) ++close;
        if (close >= limit) return element_lines(p, limit);
        const std::size_t slash = close + (text_[close] == '<' ? 1 : 4);
        if (slash >= limit || text_[slash] != '/') return std::nullopt;
        std::size_t start = p, end = close;
        while (start < end && (tab_or_space(text_[start]) || text_[start] == '\r')) ++start;
        while (end > start && (tab_or_space(text_[end - 1]) || text_[end - 1] == '\r')) --end;
        // Words with blanks between them are a sentence, not a value.
        if (end > start && text_.substr(start, end - start).find(' ') == std::string_view::npos) judge({start, end}, true, close, limit);
        return close;
    }

    // "<token>" ⏎ "  x" ⏎ "</token>": the element's text alone on the line between its tags, quoted
    // or not. Only the two lines after the opening tag are read.
    std::optional<std::size_t> element_lines(std::size_t p, std::size_t limit) {
        if (past_blanks(text_, p, limit) < limit || limit >= text_.size() || text_[limit] != '\n') return std::nullopt;
        const std::size_t line = limit + 1;
        const std::size_t line_end = reach_end(text_, line);
        if (line_end >= text_.size() || text_[line_end] != '\n') return std::nullopt;
        const std::size_t next = past_blanks(text_, line_end + 1, reach_end(text_, line_end + 1));
        if (!text_.substr(next).starts_with("</") && !text_.substr(next).starts_with("&lt;/")) return std::nullopt;
        std::size_t start = past_blanks(text_, line, line_end), end = line_end;
        while (end > start && (tab_or_space(text_[end - 1]) || text_[end - 1] == '\r')) --end;
        if (end <= start || text_.substr(start, end - start).find(' ') != std::string_view::npos) return std::nullopt;
        if (const std::optional<QuotedLiteral> literal = literal_at(text_, start, end); literal && literal->end == end) {
            judge(literal->inner, true, end, line_end);
        } else {
            judge({start, end}, true, end, line_end);
        }
        return line_end;
    }

    // Whether the literal at `q` is given as a default: "default=", "default:", "defaultValue =".
    bool named_default(std::size_t q) const {
        std::size_t p = q;
        while (p > 0 && q - p < 8 && tab_or_space(text_[p - 1])) --p;
        if (p == 0 || (text_[p - 1] != '=' && text_[p - 1] != ':')) return false;
        --p;
        while (p > 0 && q - p < 16 && tab_or_space(text_[p - 1])) --p;
        const std::size_t name_end = p;
        while (p > 0 && name_end - p < 16 && key_char(text_[p - 1])) --p;
        if (p > 0 && key_char(text_[p - 1])) return false;
        const std::string name = utf8::folded(text_.substr(p, name_end - p));
        return name == "default" || name == "defaultvalue" || name == "default_value";
    }

    void judge(Span span, bool quoted, std::size_t after, std::size_t limit) {
        if (span.end <= span.start) return;
        std::string_view value = text_.substr(span.start, span.end - span.start);
        // After an option's value come the command's other options, not more of an expression.
        const std::string_view rest = flag_ || word_ ? std::string_view() : text_.substr(after, limit - after);
        if (strict_ && !credential(value, Family::Password, Place::Beside, true)) return;
        // A user and password under a key that names both: only the password is hidden.
        const std::vector<std::string> words = key_words(key_);
        const bool pair = !words.empty() && (words.back() == "auth" || words.back().starts_with("cred"));
        const std::size_t colon = value.find(':');
        if (pair && colon != std::string_view::npos && colon > 0 && colon + 1 < value.size() &&
            std::all_of(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(colon),
                        [](char c) { return key_char(c) || c == '.' || c == '-' || c == '@'; })) {
            const std::string_view password = value.substr(colon + 1);
            if (key_value_credential(password, "password", Holds::Password, quoted, rest, verdicts_))
                out_.push_back(Assigned{{span.start + colon + 1, span.end}, true});
            return;
        }
        if (login_pair_) {
            // "admin/x" after "ID/PW:": the login stays, the password after its "/" is the value. A
            // login alone ("user/pass: root / x") leaves the pair to the reading of pairs.
            const std::size_t slash = value.find('/');
            if (slash == std::string_view::npos || slash == 0 || slash + 1 >= value.size() ||
                value.find('/', slash + 1) != std::string_view::npos ||
                !std::all_of(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(slash),
                             [](char c) { return key_char(c) || c == '.' || c == '-' || c == '@'; }))
                return;
            span.start += slash + 1;
            value = value.substr(slash + 1);
        }
        // In its own place a password is the password whatever its letters: quoted in the cell
        // beside its key's cell, in the value field beside its name, alone after a setting's name.
        // A name of code about a password ("PasswordInput") names a class there, not the password.
        const bool as_written = ((cell_ && quoted) || own_place_) && holds_ == Holds::Password &&
                                value.find("://") == std::string_view::npos && value_in_its_place(value) &&
                                !(code_name(value) && key_about_credential(value)) && !stands_for_none(value, key_, quoted);
        if (!as_written && !key_value_credential(value, key_, holds_, quoted, rest, verdicts_)) return;
        out_.push_back(Assigned{span, holds_ == Holds::Password || holds_ == Holds::Pin});
    }

    std::string_view text_;
    std::vector<Assigned>& out_;
    Verdicts* verdicts_;
    std::string_view key_;
    Holds holds_ = Holds::Nothing;
    bool strict_ = false;
    bool cell_ = false;  // the value stands in the cell beside its key's
    bool own_place_ = false;  // in the value field beside its name, or alone after a setting's name
    bool flag_ = false;
    bool word_ = false;  // "KEY=x" written as one word of a command line
    bool login_pair_ = false;  // the key's label names a login before it: "ID/PW"

    // Whether the key ending at `end` is followed by its own mark and a value: "pw:x", "Password: x",
    // "pw = x". "admin/password" and "user:pass@host" are a pair's value, not a key.
    bool marked_key(std::size_t end) const {
        const std::size_t limit = std::min(text_.size(), end + 4);
        const std::size_t p = past_blanks(text_, end, limit);
        if (p >= limit || (text_[p] != ':' && text_[p] != '=')) return false;
        if (p + 1 < text_.size() && (text_[p + 1] == '=' || text_[p + 1] == ':' || text_[p + 1] == '/')) return false;
        const std::size_t v = past_blanks(text_, p + 1, std::min(text_.size(), p + 4));
        return v < text_.size() && !tab_or_space(text_[v]) && text_[v] != '\n' && text_[v] != '\r';
    }

    // Whether the word before the "/" at `slash` names a login: "ID/PW", "user/pass", "login/hasło".
    bool slash_label(std::size_t slash) const {
        std::size_t p = slash;
        while (p > 0 && slash - p < 10 && key_char(text_[p - 1])) --p;
        if (p > 0 && key_char(text_[p - 1])) return false;
        const std::string word = utf8::folded(text_.substr(p, slash - p));
        return word == "id" || word == "user" || word == "login" || word == "username" || word == "uid" || word == "usr";
    }
};

}  // namespace

std::string assignment_key_pattern() {
    return R"((?m)(?:^|[^A-Za-z0-9_.\-])(?P<k>[A-Za-z0-9_.\-]*(?i:pa?s|pw|secret|token|key|auth|cred|pin|seed|salt|nonce|pat|sess|sid)[A-Za-z0-9_.\-]*)"
           // An initialisation vector, named alone or as the last word: "iv", "aes_iv", "IV".
           R"(|(?:[A-Za-z0-9_.\-]*[_.\-])?(?:iv|IV)(?-u:\b)))";
}

namespace {

// A key of a few words and its "=" at `at`: "User Id=", "Initial Catalog=". Reads a key's length.
bool spaced_key_at(std::string_view text, std::size_t at) {
    constexpr std::size_t kLongestKey = 40;
    const std::size_t limit = std::min(text.size(), at + kLongestKey);
    std::size_t p = at;
    for (std::size_t words = 0; words < 3 && p < limit; ++words) {
        const std::size_t word = p;
        while (p < limit && key_char(text[p])) ++p;
        if (p == word) return false;
        if (p < limit && text[p] == '=') return true;
        if (p >= limit || text[p] != ' ') return false;
        ++p;
    }
    return false;
}

}  // namespace

std::size_t bare_value_end(std::string_view text, std::size_t start, std::size_t limit) {
    std::size_t end = start;
    while (end < limit && !tab_or_space(text[end]) && text[end] != '\r' && text[end] != '\n' &&
           std::string_view("\"'`<").find(text[end]) == std::string_view::npos)
        ++end;
    // A ";", "&" or "," followed by the next key and its "=" or ":" ends the value.
    for (std::size_t q = start + 1; q < end; ++q) {
        if (text[q] != ';' && text[q] != '&' && text[q] != ',') continue;
        std::size_t r = q + 1;
        if (text[q] == '&' && text.substr(r).starts_with("amp;")) r += 4;
        r = past_blanks(text, r, end);
        const std::size_t name = r;
        while (r < end && (key_char(text[r]) || text[r] == '-' || text[r] == '.')) ++r;
        if (r > name && r < end && (text[r] == '=' || text[r] == ':')) return q;
        // A key of a connection string may be words: ";User Id=sa", ";Initial Catalog=app".
        if (r == end && r > name && text[q] == ';' && spaced_key_at(text, name))
            return q;
    }
    return end;
}

std::optional<Span> assignment_key_in(std::string_view text, Span match) {
    const char first = text[match.start];
    if (static_cast<unsigned char>(first) >= 0x80) return std::nullopt;
    if (key_char(first) || first == '.' || first == '-') return match;
    return Span{match.start + 1, match.end};
}

std::vector<Assigned> assignments(std::string_view text, const Regex& key, Searcher& searcher, Verdicts* verdicts) {
    std::vector<Assigned> out;
    AssignmentReader reader(text, out, verdicts);
    const int k = key.group("k");
    Match match;
    Span whole;
    std::size_t from = 0;
    while (from < text.size() && searcher.find_whole(key, text, from, whole)) {
        std::optional<Span> name = assignment_key_in(text, whole);
        if (!name) {
            if (!searcher.find(key, text, from, match)) break;
            name = match.span(text, k);
        }
        // The value is read again for keys of its own: "key=\"SmtpPassword\" value=\"…\"".
        reader.key(name->start, name->end);
        from = std::max(name->end, whole.start + 1);
    }
    return out;
}

}  // namespace secrets
