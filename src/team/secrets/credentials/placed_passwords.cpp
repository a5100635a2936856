// One pattern finds the words that place a password (an SQL clause, a call's name, a connect
// string's scheme, an account's words); what follows is read here over a bounded stretch of the
// line, so the pass stays linear in the text. Each value is judged as a password is
// (credential_key.h): a variable, a reference or a plain word passed in its place is none.
#include "team/secrets/credentials/placed_passwords.h"

#include <algorithm>
#include <optional>

#include "core/utf8.h"
#include "team/secrets/credentials/call_arguments.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"
#include "team/secrets/text_spans.h"

namespace secrets {
namespace {

constexpr std::size_t kPlacedReach = 384;

// A call and the argument that is the password, counted from 1; 0: the first quoted text after
// the name, as "user:password" ("CURLOPT_USERPWD, \"u:x\"").
struct PlacedCall {
    std::string_view name;
    int argument;
};

constexpr PlacedCall kCalls[] = {
    {"convertto-securestring", 1}, {"networkcredential", 2},  {"pscredential", 2},     {"mysqli_connect", 3},
    {"mysqli_real_connect", 4},    {"mysql_connect", 3},      {"pdo", 3},              {"getconnection", 3},
    {"ldap_bind", 3},              {"ftp_login", 3},          {"ssh2_auth_password", 3}, {"imap_open", 3},
    {"httpbasicauth", 2},          {"httpdigestauth", 2},     {"usernamepasswordcredentials", 2},
    {"passwordauthentication", 2}, {"basicauth", 2},          {"setpassword", 1},      {"set_password", 1},
    {".login", 2},
};

// libcurl's options that take a credential, whatever their prefix ("CURLOPT_PROXYPASSWORD",
// "CURLOPT_TLSAUTH_PASSWORD", "CURLOPT_XOAUTH2_BEARER"): a "user:password" pair (0) or the value (-1).
std::optional<PlacedCall> curl_option(std::string_view lower) {
    if (!lower.starts_with("curlopt_")) return std::nullopt;
    if (lower.ends_with("userpwd")) return PlacedCall{lower, 0};
    for (const std::string_view ending : {"password", "passwd", "bearer"})
        if (lower.ends_with(ending)) return PlacedCall{lower, -1};
    return std::nullopt;
}

bool gap(char c) { return c == ' ' || c == '\t'; }

std::size_t past_gaps(std::string_view text, std::size_t p, std::size_t limit) {
    while (p < limit && gap(text[p])) ++p;
    return p;
}

std::size_t placed_limit(std::string_view text, std::size_t at) {
    const std::size_t end = std::min(text.size(), at + kPlacedReach);
    const std::size_t feed = text.substr(0, end).find('\n', at);
    return feed == std::string_view::npos ? end : feed;
}

class Placed {
public:
    Placed(std::string_view text, std::vector<Span>& out) : text_(text), out_(out) {}

    // A password's hash in its quotes after the statement's words: a long value without blanks that
    // stands for nothing else. False when what stands there is no such hash, for the password's reading.
    bool hash(std::size_t p) {
        const std::size_t limit = placed_limit(text_, p);
        const auto literal = quoted_at(text_, p, limit);
        if (!literal) return false;
        const std::string_view written = text_.substr(literal->first.start, literal->first.end - literal->first.start);
        if (written.size() < 16 || written.find(' ') != std::string_view::npos) return false;
        if (!stands_for_none(written, "password", true)) out_.push_back(literal->first);
        return true;
    }

    void sql(std::size_t start, std::size_t p, bool identified) {
        const std::size_t limit = placed_limit(text_, p);
        // "type=\"password\" name=…": the word in quotes is a value, and a literal right after
        // the word with nothing between is none of SQL's.
        if (!identified && (p == start + 8 || (start > 0 && (text_[start - 1] == '"' || text_[start - 1] == '\'')))) return;
        if (const auto literal = quoted_at(text_, p, limit)) return password(literal->first, true);
        if (!identified) return;
        // "IDENTIFIED BY Tiger2024z;": a bare word up to the statement's end.
        std::size_t end = p;
        while (end < limit && !gap(text_[end]) && text_[end] != ';' && text_[end] != ',' && text_[end] != ')') ++end;
        password({p, end}, false);
    }

    // Whether the name is one of the calls; if so, its password is read.
    bool call(std::string_view name, std::size_t p) {
        read_call(name, p);
        const std::string lower = utf8::folded(name);
        if (curl_option(lower)) return true;
        return std::any_of(std::begin(kCalls), std::end(kCalls), [&](const PlacedCall& one) {
            return lower == one.name || (one.name.starts_with('.') && lower == one.name.substr(1));
        });
    }

    void read_call(std::string_view name, std::size_t p) {
        const std::string lower = utf8::folded(name);
        const auto listed = std::find_if(std::begin(kCalls), std::end(kCalls), [&](const PlacedCall& one) {
            return lower == one.name || (one.name.starts_with('.') && lower == one.name.substr(1));
        });
        const std::optional<PlacedCall> curl = curl_option(lower);
        if (listed == std::end(kCalls) && !curl) return;
        const PlacedCall* row = curl ? &*curl : &*listed;
        if (row->name.starts_with('.') && (name.data() == text_.data() || *(name.data() - 1) != '.')) return;
        const std::size_t limit = placed_limit(text_, p);
        if (row->argument <= 0) {
            // The next quoted text after the option's name.
            for (std::size_t q = p; q < limit; ++q) {
                if (const auto literal = quoted_at(text_, q, limit)) {
                    const Span inner = literal->first;
                    if (row->argument < 0) return password(inner, true);
                    const std::string_view pair = text_.substr(inner.start, inner.end - inner.start);
                    const std::size_t colon = pair.find(':');
                    if (colon != std::string_view::npos && colon > 0) password({inner.start + colon + 1, inner.end}, true);
                    return;
                }
            }
            return;
        }
        p = past_gaps(text_, p, limit);
        // [System.Net.NetworkCredential]::new(…)
        for (const std::string_view constructor : {"]::new", "::new", "]::New", "::New"})
            if (text_.substr(p).starts_with(constructor)) p = past_gaps(text_, p + constructor.size(), limit);
        if (p < limit && text_[p] != '(') {
            // Only a cmdlet takes its arguments without parentheses; "$pdo = new PDO(…)" names a variable.
            if (row->name.find('-') == std::string_view::npos) return;
            // A command's arguments: the first quoted text that is no option's.
            for (std::size_t q = p; q < limit; ++q) {
                if (text_[q] == '|' || text_[q] == ';') return;
                if (const auto literal = quoted_at(text_, q, limit)) return password(literal->first, true);
                if (text_[q] == '$') return;  // a variable passed in its place
            }
            return;
        }
        // The call's arguments may run over lines ("getConnection(⏎    url, user, x)"): its ")" ends them.
        const std::size_t reach = std::min(text_.size(), p + kPlacedReach);
        int depth = 0, argument = 1;
        bool started = false;  // the argument's first character was seen
        for (std::size_t q = p; q < reach; ++q) {
            const char c = text_[q];
            if (c == '(' || c == '[' || c == '{') {
                ++depth;
                continue;
            }
            if (c == ')' || c == ']' || c == '}') {
                if (--depth <= 0) return;
                continue;
            }
            if (depth != 1) continue;
            if (c == ',') {
                ++argument;
                started = false;
                continue;
            }
            if (gap(c) || c == '\n' || c == '\r') continue;
            if (const auto literal = quoted_at(text_, q, reach)) {
                if (argument == row->argument && !started) return positional(literal->first);
                q = literal->second - 1;
            }
            started = true;
        }
    }

    // "EXEC sp_addlogin 'raport', 'x', 'Crm';": a stored procedure takes its arguments without
    // parentheses, up to the statement's end.
    void procedure(std::size_t p, int wanted) {
        const std::size_t limit = placed_limit(text_, p);
        int argument = 1;
        for (std::size_t q = p; q < limit && text_[q] != ';'; ++q) {
            if (text_[q] == ',') {
                ++argument;
                continue;
            }
            if (const auto literal = quoted_at(text_, q, limit)) {
                if (argument == wanted) return password(literal->first, true);
                q = literal->second - 1;
            }
        }
    }

    // "setx DB_PASS \"x\"", "SetEnv DB_PASS x", "ENV DB_PASS x": a command that sets a variable
    // takes its name and value apart by a space; the name says whether the value is a password.
    void variable(std::size_t p) {
        const std::size_t limit = placed_limit(text_, p);
        std::size_t name_end = p;
        while (name_end < limit && (utf8::ascii_letter(text_[name_end]) || utf8::ascii_digit(text_[name_end]) ||
                                    text_[name_end] == '_'))
            ++name_end;
        if (name_end == p || name_end >= limit || !gap(text_[name_end])) return;
        if (key_holds(text_.substr(p, name_end - p)) != Holds::Password) return;
        const std::size_t value = past_gaps(text_, name_end, limit);
        if (const auto literal = quoted_at(text_, value, limit)) return password(literal->first, true);
        std::size_t end = value;
        while (end < limit && !gap(text_[end]) && text_[end] != ';' && text_[end] != '<') ++end;
        if (names_elsewhere(text_.substr(value, end - value))) return;
        // Another word after the value: a sentence, not a command's two arguments.
        const std::size_t next = past_gaps(text_, end, limit);
        if (next < limit && text_[next] != ';' && text_[next] != '<') return;
        password({value, end}, false);
    }

    void jdbc(std::size_t p) {
        const std::size_t limit = placed_limit(text_, p);
        const std::size_t slash = text_.substr(0, limit).find_first_of("/@ \t\"'", p);
        if (slash == std::string_view::npos || text_[slash] != '/' || slash == p) return;
        const std::size_t at = text_.substr(0, limit).find_first_of("@ \t\"'", slash + 1);
        if (at == std::string_view::npos || text_[at] != '@' || at == slash + 1) return;
        password({slash + 1, at}, false);
    }

    // The password of a data source name: between the user's ":" or "/" and the "@" at `at`.
    void source_name(std::size_t start, std::size_t at) {
        std::size_t p = at;
        while (p > start && text_[p - 1] != ':' && text_[p - 1] != '/') --p;
        if (p > start) password({p, at}, false);
    }

    // "admin / Qwerty123!", "test@firma.pl / Test1234!", "admin:Creds2024x" after an account's words;
    // tags of emphasis around either ("<strong>admin</strong> / …") are passed over.
    void pair(std::size_t p) {
        const std::size_t limit = placed_limit(text_, p);
        // Up to three words of the label and its ":" or "-".
        for (int words = 0; words < 4; ++words) {
            p = past_markup(p, limit);
            if (p < limit && (text_[p] == ':' || text_[p] == '-')) {
                p = past_markup(p + 1, limit);
                break;
            }
            if (words == 3) return;
            const std::size_t start = p;
            while (p < limit && !gap(text_[p]) && text_[p] != ':' && text_[p] != '<') ++p;
            const std::string_view word = text_.substr(start, p - start);
            if (p == start || word.find('/') != std::string_view::npos) {
                p = start;
                break;
            }
            if (p < limit && text_[p] == ':') continue;
            // The user may follow the words without a mark ("Log in with admin / x").
            const std::size_t after = past_markup(p, limit);
            if (after < limit && text_[after] == '/') {
                p = start;
                break;
            }
        }
        const std::size_t user = p;
        while (p < limit && !gap(text_[p]) && text_[p] != '/' && text_[p] != ':' && text_[p] != ',' && text_[p] != '<') ++p;
        if (p == user) return;
        const std::size_t sign = past_markup(p, limit);
        if (sign >= limit || (text_[sign] != '/' && text_[sign] != ':')) return;
        if (text_[sign] == ':' && sign != p) return;  // "user : x" is a sentence
        const std::size_t q = past_markup(sign + 1, limit);
        std::size_t end = q;
        while (end < limit && !gap(text_[end]) && text_[end] != '<') ++end;
        while (end > q && std::string_view(".,;)").find(text_[end - 1]) != std::string_view::npos) --end;
        if (end <= q) return;
        const std::string_view value = text_.substr(q, end - q);
        if (!credential(value, Family::Password, Place::Beside, true)) return;
        password({q, end}, false);
    }

    // Past blanks and tags, within the limit.
    std::size_t past_markup(std::size_t p, std::size_t limit) const {
        for (;;) {
            p = past_gaps(text_, p, limit);
            if (p >= limit || text_[p] != '<') return p;
            const std::size_t close = text_.substr(0, limit).find('>', p);
            if (close == std::string_view::npos) return p;
            p = close + 1;
        }
    }

    // "Administrator / Rd-Adm-86qx" with no account word before it: the second of the pair is the
    // password only with a strong credential's shape (letters of both kinds or a symbol, two digits
    // or more, a mark between them and no version's "2.0"), so "TCP / IPv6" and "v1.2 / v2.0-rc1"
    // stay.
    bool bare_pair(Span whole) {
        const std::string_view matched = text_.substr(whole.start, whole.end - whole.start);
        const std::size_t slash = matched.find('/');
        if (slash == std::string_view::npos) return false;
        const std::size_t q = past_gaps(text_, whole.start + slash + 1, whole.end);
        std::size_t end = whole.end;
        while (end > q && std::string_view(".,;:)").find(text_[end - 1]) != std::string_view::npos) --end;
        if (end < text_.size() && !gap(text_[end]) && text_[end] != '\n' && text_[end] != '\r' &&
            std::string_view(".,;:)<").find(text_[end]) == std::string_view::npos)
            return false;  // the value runs on past what the pattern took: a path or a sentence
        const std::string_view value = text_.substr(q, end - q);
        if (value.size() < 8 || value.find_first_of("-_!#$%^&*~+") == std::string_view::npos) return false;
        // One digit is a name's ("IPv4-only", "Web3-ready"); a password's are more.
        if (std::count_if(value.begin(), value.end(), [](char c) { return utf8::ascii_digit(c); }) < 2) return false;
        for (std::size_t i = 1; i + 1 < value.size(); ++i)
            if (value[i] == '.' && utf8::ascii_digit(value[i - 1]) && utf8::ascii_digit(value[i + 1])) return false;
        if (!credential_literal(value, true)) return false;
        out_.push_back({q, end});
        return true;
    }

    // "requests.get(url, auth=('u', 'x'))".
    void auth_pair(std::size_t open) {
        if (const std::optional<Span> value = auth_pair_password(text_, open)) out_.push_back(*value);
    }

    // A call that signs in by its name's words (call_arguments.h); whether there was one.
    bool signing_call(std::size_t at) {
        const std::optional<Span> value = call_argument_password(text_, at);
        if (value) out_.push_back(*value);
        return value.has_value();
    }

private:
    // The literal in the place the call keeps for its password: taken whatever its letters.
    void positional(Span value) {
        if (passed_password(text_.substr(value.start, value.end - value.start), 6)) {
            out_.push_back(value);
            return;
        }
        password(value, true);
    }

    void password(Span value, bool quoted) {
        if (value.end <= value.start) return;
        const std::string_view written = text_.substr(value.start, value.end - value.start);
        if (!key_value_credential(written, "password", Holds::Password, quoted)) return;
        out_.push_back(value);
    }

    std::string_view text_;
    std::vector<Span>& out_;
};

}  // namespace

std::string placed_pattern() {
    // No named groups: what matched tells which place it is. The pair comes before the calls, so
    // that "login/hasło:" is read as a pair and not as the call ".login(".
    return R"((?i)(?-u:\b)IDENTIFIED[ \t]+(?:WITH[ \t]+[A-Za-z0-9_]+[ \t]+)?(?:BY[ \t]+(?:PASSWORD[ \t]+)?|AS[ \t]+))"
           R"(|(?-u:\b)PASSWORD[ \t]*(?:=[ \t]*)?(?:PASSWORD[ \t]*)?\(?[ \t]*)"
           R"(|(?-u:\b)(?:dane[ \t]+(?:logowania|dost[ęe]powe|do[ \t]+logowania)|kont[oaue]m?|koncie)"
           R"(|(?:login|user(?:name)?|u[żz]ytkownik)[ \t]*/[ \t]*(?:has[łl]o|password|pass|pwd))"
           R"(|credentials|creds|account|logowanie|log[ \t]*in[ \t]+(?:with|as|using)|sign[ \t]+in[ \t]+(?:with|as))"
           R"(|zaloguj[ \t]+si[ęe](?:[ \t]+jako)?)(?-u:\b))"
           R"(|(?-u:\b)(?:ConvertTo-SecureString|NetworkCredential|PSCredential|mysqli_connect|mysqli_real_connect)"
           R"(|mysql_connect|PDO|getConnection|ldap_bind|ftp_login|ssh2_auth_password|imap_open|HTTPBasicAuth)"
           R"(|HTTPDigestAuth|UsernamePasswordCredentials|PasswordAuthentication|BasicAuth|setPassword|set_password)"
           R"(|login|CURLOPT_[A-Z0-9_]*(?:USERPWD|PASSWORD|PASSWD|BEARER))(?-u:\b))"
           // Statements that sign in or add a login, the password in its place among the words.
           R"(|(?-u:\b)CONNECT[ \t]+TO[ \t]+[A-Za-z0-9_$.\-]{1,64}[ \t]+USER[ \t]+[A-Za-z0-9_$.\-]{1,64}[ \t]+USING[ \t]+)"
           R"(|(?-u:\b)sp_(?:addlogin|password)(?-u:\b))"
           R"(|(?-u:\b)(?:setx|SetEnv|launchctl[ \t]+setenv|set[ \t]+-[gUx]{1,3}|ENV)[ \t]+)"
           R"(|(?-u:\b)jdbc:oracle:[a-z0-9]+:@?)"
           // A data source name without a scheme: Go's "user:x@tcp(host)/db", and "user/x@db" or
           // "user:x@host" given to a connect call. A user's run of letters, dots and dashes has no
           // most count: after "\b" a counted run must keep every word boundary in its reach
           // apart, and the automaton of random text fills with their sets.
           R"(|(?-u:\b)[A-Za-z0-9_.\-]+:[^\s"'@/:]{1,128}@(?:tcp6?|udp|unix)\()"
           R"(|(?-u:\b)connect[ \t]*\([ \t]*["'][A-Za-z0-9_.\-]{1,64}[:/][^\s"'@/:]{1,128}@)"
           // A callee whose name holds a word of signing in or binding to a directory, up to its "(".
           R"(|(?:connect|auth|credential|login|logon|sign|smtp|certificate|keystore|bind)[A-Za-z0-9_]*)"
           R"((?:(?:\.|::|->|-&gt;)[A-Za-z_$][A-Za-z0-9_$]*){0,3}[ \t]*\()"
           // A login and a password given as a pair to an authentication's parameter.
           R"(|auth[ \t]*=[ \t]*[(\[])"
           // A user and a password apart by a slash, the password with a symbol in it (the user's
           // run, as a data source name's, has no most count).
           R"(|(?-u:\b)[A-Za-z0-9_.@\\\-]{2,}[ \t]+/[ \t]+[A-Za-z0-9!#$%^&*~+_.\-]{8,64})";
}

std::vector<Span> placed_passwords(std::string_view text, const Regex& placed, Searcher& searcher) {
    std::vector<Span> out;
    Placed reader(text, out);
    Match match;
    std::size_t from = 0;
    while (from < text.size() && searcher.find(placed, text, from, match)) {
        const Span whole = match.span(text);
        from = std::max(whole.end, whole.start + 1);
        const std::string_view matched = text.substr(whole.start, whole.end - whole.start);
        const std::string lower = utf8::folded(matched);
        if (matched.find('/') != std::string_view::npos && reader.bare_pair(whole)) continue;
        if (lower.starts_with("identified")) {
            // "IDENTIFIED WITH mysql_native_password AS '*…'", "IDENTIFIED BY PASSWORD '*…'": the
            // stored hash, which opens the account as well as the password does once it is cracked.
            const std::string_view tail = utf8::trimmed_end(lower);
            const bool hashed = tail.ends_with(" as") || tail.ends_with("\tas") || tail.ends_with("password");
            if (!hashed || !reader.hash(whole.end)) reader.sql(whole.start, whole.end, true);
        } else if (lower.starts_with("password")) {
            reader.sql(whole.start, whole.end, false);
        } else if ((lower.starts_with("set") || lower.starts_with("launchctl") || lower.starts_with("env")) &&
                   (lower.ends_with(' ') || lower.ends_with('\t'))) {
            reader.variable(whole.end);
        } else if (lower.starts_with("sp_")) {
            // The new password is the second argument of both.
            reader.procedure(whole.end, 2);
        } else if (lower.starts_with("connect") && (lower.ends_with(' ') || lower.ends_with('\t'))) {
            reader.sql(whole.start, whole.end, true);
        } else if (lower.starts_with("jdbc:")) {
            reader.jdbc(whole.end);
        } else if (matched.find('@') != std::string_view::npos && (matched.ends_with('@') || matched.ends_with('('))) {
            reader.source_name(whole.start, whole.start + matched.rfind('@'));
        } else if (lower.starts_with("auth") && matched.find('=') != std::string_view::npos) {
            reader.auth_pair(whole.end - 1);
        } else if (!reader.call(matched, whole.end) && !reader.signing_call(whole.start) && !matched.ends_with('(')) {
            reader.pair(whole.end);
        }
    }
    return out;
}

}  // namespace secrets
