// The callee's words decide whether a call may take a password at all, and the literals' shapes
// which one it is: a list of the libraries that do would miss the next one. Positional literals
// only: a named argument ("password='x'") is a key and its value, which the assignment pass reads.
#include "team/secrets/credentials/call_arguments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/text_spans.h"

namespace secrets {
namespace {

constexpr std::size_t kNameReach = 96;
constexpr std::size_t kArgumentsReach = 384;

// Words of a callee's name that make it open a connection, sign in or sign something.
// "session" is none: a browser's sessionStorage keeps anything.
constexpr std::array<std::string_view, 16> kSigningWords = {
    "connect", "connection", "connector", "auth",   "authenticate", "authentication", "authenticator", "credential",
    "credentials", "login",  "logon",      "signin", "sign",         "smtp",           "certificate",   "keystore",
};

// Words of a callee's name that make it sign someone in, whose literal after the login is the
// password whatever its letters; a call that signs data ("jwt.sign") takes no login.
constexpr std::array<std::string_view, 10> kLoginWords = {
    "auth",  "authenticate", "authentication", "authenticator", "credential",
    "credentials", "login",  "logon",          "signin",        "basic",
};
// Words of a callee's name that make it open a connection or bind to a directory: a login among
// its literals only after the place it connects to ("connect(dsn, 'u', 'x')"), or as an e-mail or
// an entry's name ("simple_bind_s('cn=admin,dc=example', 'x')"), for a pair of two is as often a
// host and a database ("Connection('db01', 'inventory')") or an event and its handler.
constexpr std::array<std::string_view, 5> kConnectWords = {"connect", "connection", "connector", "smtp", "bind"};

bool callee_char(char c) { return utf8::ascii_letter(c) || utf8::ascii_digit(c) || c == '_' || c == '$'; }

// The start of the callee's name chain ending at `at`: names joined by ".", "::", "->" or "-&gt;".
std::size_t callee_start(std::string_view text, std::size_t at) {
    const std::size_t floor = at > kNameReach ? at - kNameReach : 0;
    std::size_t p = at;
    while (p > floor) {
        const char c = text[p - 1];
        if (callee_char(c) || c == '.' || c == ':') {
            --p;
        } else if (c == '>' && p - 1 > floor && text[p - 2] == '-') {
            p -= 2;
        } else if (c == ';' && p >= floor + 5 && text.substr(p - 5, 5) == "-&gt;") {
            p -= 5;
        } else {
            break;
        }
    }
    while (p < at && !callee_char(text[p])) ++p;
    return p;
}

// The "(" that opens the call's call_arguments after the chain that holds `at`, or npos.
std::size_t call_opening(std::string_view text, std::size_t at) {
    const std::size_t limit = std::min(text.size(), at + kNameReach);
    std::size_t p = at;
    while (p < limit) {
        const char c = text[p];
        if (callee_char(c) || c == '.' || c == ':') {
            ++p;
        } else if (text.substr(p).starts_with("->")) {
            p += 2;
        } else if (text.substr(p).starts_with("-&gt;")) {
            p += 5;
        } else {
            break;
        }
    }
    while (p < limit && (text[p] == ' ' || text[p] == '\t')) ++p;
    return p < limit && text[p] == '(' ? p : std::string_view::npos;
}

template <std::size_t N>
bool name_holds(std::string_view name, const std::array<std::string_view, N>& words) {
    for (const std::string& word : key_words(name))
        if (std::find(words.begin(), words.end(), word) != words.end()) return true;
    return false;
}


struct CallArgument {
    Span literal;     // empty when the argument does not start with a literal
    bool has_literal = false;
};

// The call's call_arguments at depth one from the "(" at `open`, up to its ")" or the reach. An
// argument counts as a literal when it starts with one (a prefix such as @, r, b or u allowed, a
// method called on it after: "\"x\".toCharArray()"); a named argument ("k=", "k:") does not.
std::vector<CallArgument> call_arguments(std::string_view text, std::size_t open) {
    const std::size_t limit = std::min(text.size(), open + kArgumentsReach);
    std::vector<CallArgument> out(1);
    int depth = 0;
    bool started = false;
    for (std::size_t q = open; q < limit; ++q) {
        const char c = text[q];
        if (c == '\n' && depth <= 1 && !started) continue;
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
            if (depth > 1) started = true;
            continue;
        }
        if (c == ')' || c == ']' || c == '}') {
            if (--depth <= 0) return out;
            continue;
        }
        if (depth != 1) {
            if (const auto literal = quoted_at(text, q, limit)) q = literal->second - 1;
            continue;
        }
        if (c == ',') {
            out.emplace_back();
            started = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (const auto literal = quoted_at(text, q, limit)) {
            if (!started) out.back() = CallArgument{literal->first, true};
            q = literal->second - 1;
            started = true;
            continue;
        }
        // A literal's prefix: C#'s verbatim "@", Python's r, b and u.
        const bool prefix = !started && (c == '@' || c == 'r' || c == 'b' || c == 'u' || c == 'R' || c == 'B') &&
                            q + 1 < limit && (text[q + 1] == '"' || text[q + 1] == '\'');
        if (prefix) continue;
        started = true;
    }
    return {};  // cut short: what is read may not be the call's call_arguments
}

bool holds_any(std::string_view text, bool (*test)(char)) { return std::any_of(text.begin(), text.end(), test); }

bool lower_ascii(char c) { return c >= 'a' && c <= 'z'; }
bool upper_ascii(char c) { return c >= 'A' && c <= 'Z'; }
bool digit_ascii(char c) { return utf8::ascii_digit(c); }
bool letter_ascii(char c) { return utf8::ascii_letter(c); }
bool symbol_ascii(char c) { return std::string_view("-_.!@#$%^&*~+=?:;,|").find(c) != std::string_view::npos; }

// A host, a file's name or a version: dotted pieces of letters, digits and dashes, the last of
// letters only or every piece of digits.
bool dotted_literal(std::string_view literal) {
    if (literal.find('.') == std::string_view::npos) return false;
    if (!std::all_of(literal.begin(), literal.end(), [](char c) { return letter_ascii(c) || digit_ascii(c) || c == '-' || c == '.'; }))
        return false;
    const std::string_view last = literal.substr(literal.rfind('.') + 1);
    if (!last.empty() && std::all_of(last.begin(), last.end(), letter_ascii)) return true;
    return std::all_of(literal.begin(), literal.end(), [](char c) { return digit_ascii(c) || c == '.'; });
}

// "host=db01", "cn=svc,dc=firma": a key and its value, not a value.
bool option_list_literal(std::string_view literal) {
    for (std::size_t i = 1; i + 1 < literal.size(); ++i)
        if (literal[i] == '=' && letter_ascii(literal[i - 1]) && literal[i + 1] != '=') return true;
    return false;
}

// "dbi:mysql:shop", "mailto:x": a scheme or a driver's prefix.
bool scheme_literal(std::string_view literal) {
    const std::size_t colon = literal.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= literal.size()) return false;
    const std::string_view head = literal.substr(0, colon);
    return std::all_of(head.begin(), head.end(), lower_ascii) && letter_ascii(literal[colon + 1]);
}

bool all_digits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), digit_ascii); }

bool email_literal(std::string_view literal) {
    const std::size_t at = literal.find('@');
    return at != std::string_view::npos && at > 0 && literal.find('.', at) != std::string_view::npos &&
           literal.find_first_of(" \t") == std::string_view::npos;
}

// "cn=admin,dc=example,dc=pl", "uid=sync, ou=people": the name of a directory's entry, pieces of
// "attribute=value" apart by commas.
bool directory_name(std::string_view literal) {
    std::size_t pieces = 0;
    for (std::size_t p = 0; p <= literal.size();) {
        std::size_t end = literal.find(',', p);
        if (end == std::string_view::npos) end = literal.size();
        std::string_view piece = literal.substr(p, end - p);
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 >= piece.size() ||
            !std::all_of(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(equals), letter_ascii))
            return false;
        ++pieces;
        p = end + 1;
    }
    return pieces >= 2;
}

// Where a call connects to, not who: a host ("db01.example.pl", "localhost", "db01:5432"), a data
// source name, a URL, a path, a scheme, or an empty realm.
bool place_literal(std::string_view literal) {
    return literal.empty() || literal == "localhost" || literal.find_first_of(":/;=") != std::string_view::npos ||
           dotted_literal(literal) || all_digits(literal);
}

// Who signs in: an e-mail, a directory's name of an entry, or a user's name ("erp_read",
// "CORP\\svc_backup", "jan.kowalski").
bool login_literal(std::string_view literal) {
    if (email_literal(literal) || directory_name(literal)) return true;
    if (literal.size() > 64 || place_literal(literal) || !holds_any(literal, letter_ascii)) return false;
    return std::all_of(literal.begin(), literal.end(),
                       [](char c) { return letter_ascii(c) || digit_ascii(c) || std::string_view("._-\\").find(c) != std::string_view::npos; });
}

// The literal after the login in a run of literal arguments: the login is an e-mail or an entry's
// name wherever it stands; otherwise the first of a pair ("basic('u', 'x')"), where `pairs`, or the
// second of three or more, whose first is the place ("connect(dsn, 'u', 'x')", "('', 'u', 'x', host)").
std::optional<Span> after_login(std::string_view text, const std::vector<CallArgument>& found, bool pairs) {
    auto view = [&](Span s) { return text.substr(s.start, s.end - s.start); };
    for (std::size_t a = 0; a < found.size();) {
        if (!found[a].has_literal) {
            ++a;
            continue;
        }
        std::size_t b = a;
        while (b + 1 < found.size() && found[b + 1].has_literal) ++b;
        if (b > a) {
            std::size_t login = b - a >= 2 ? a + 1 : a;
            bool named = b - a >= 2 || pairs;
            for (std::size_t k = a; k < b; ++k) {
                const std::string_view one = view(found[k].literal);
                if (email_literal(one) || directory_name(one)) {
                    login = k;
                    named = true;
                    break;
                }
            }
            if (named && login_literal(view(found[login].literal)) && passed_password(view(found[login + 1].literal), 6))
                return found[login + 1].literal;
        }
        a = b + 1;
    }
    return std::nullopt;
}

}  // namespace

bool passed_password(std::string_view literal, std::size_t least) {
    if (literal.size() < least || literal.size() > 128) return false;
    if (literal.find_first_of(" \t/\\") != std::string_view::npos || literal.find("://") != std::string_view::npos) return false;
    if (all_digits(literal) || email_literal(literal) || dotted_literal(literal) || option_list_literal(literal) ||
        scheme_literal(literal))
        return false;
    // "svc_app", "root_pass_file": a name of code.
    if (std::all_of(literal.begin(), literal.end(), [](char c) { return lower_ascii(c) || digit_ascii(c) || c == '_'; }) &&
        literal.find('_') != std::string_view::npos)
        return false;
    return !stands_for_none(literal, "password", true);
}

bool credential_literal(std::string_view literal, bool strong) {
    if (literal.size() < 6 || literal.size() > 128) return false;
    if (std::any_of(literal.begin(), literal.end(), [](char c) { return c == ' ' || c == '\t' || c == '/' || c == '\\'; }))
        return false;
    if (literal.find("://") != std::string_view::npos) return false;
    const std::size_t at = literal.find('@');
    if (at != std::string_view::npos && literal.find('.', at) != std::string_view::npos) return false;
    if (dotted_literal(literal) || option_list_literal(literal) || scheme_literal(literal) || code_name(literal)) return false;
    // "svc_app", "user_id": a name of code.
    if (std::all_of(literal.begin(), literal.end(), [](char c) { return lower_ascii(c) || digit_ascii(c) || c == '_'; }) &&
        literal.find('_') != std::string_view::npos)
        return false;
    if (!key_value_credential(literal, "password", Holds::Password, true)) return false;
    if (!strong) return true;
    return holds_any(literal, letter_ascii) && holds_any(literal, digit_ascii) && holds_any(literal, lower_ascii) &&
           (holds_any(literal, upper_ascii) || holds_any(literal, symbol_ascii));
}

std::optional<Span> call_argument_password(std::string_view text, std::size_t at) {
    const std::size_t open = call_opening(text, at);
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t start = callee_start(text, at);
    const std::string_view name = text.substr(start, open - start);
    const bool signing = name_holds(name, kSigningWords);
    const bool signs_in = name_holds(name, kLoginWords);
    const bool connects = name_holds(name, kConnectWords);
    if (!signing && !signs_in && !connects) return std::nullopt;
    // "def connect(user, password='x')", "function login(…)": a definition, whose defaults the
    // assignment pass reads by their names.
    // Only the few bytes a keyword takes are read back, within the line.
    constexpr std::size_t kKeywordReach = 9;  // "function "
    const std::size_t reach = start > kKeywordReach ? start - kKeywordReach : 0;
    std::string_view before = text.substr(reach, start - reach);
    if (const std::size_t line = before.rfind('\n'); line != std::string_view::npos) before = before.substr(line + 1);
    if (before.ends_with("def ") || before.ends_with("function ") || before.ends_with("fn ") || before.ends_with("func "))
        return std::nullopt;
    const std::vector<CallArgument> found = call_arguments(text, open);
    auto view = [&](Span s) { return text.substr(s.start, s.end - s.start); };
    // The strongest shape first; a weaker one only right after another literal, the user's name.
    if (signing) {
        for (const CallArgument& argument : found)
            if (argument.has_literal && credential_literal(view(argument.literal), true)) return argument.literal;
        for (std::size_t i = 1; i < found.size(); ++i)
            if (found[i].has_literal && found[i - 1].has_literal && credential_literal(view(found[i].literal), false))
                return found[i].literal;
    }
    if (!signs_in && !connects) return std::nullopt;
    return after_login(text, found, signs_in);
}

std::optional<Span> auth_pair_password(std::string_view text, std::size_t open) {
    if (open >= text.size() || (text[open] != '(' && text[open] != '[')) return std::nullopt;
    const char close = text[open] == '(' ? ')' : ']';
    const std::size_t limit = std::min(text.size(), open + kArgumentsReach);
    auto past_blanks = [&](std::size_t p) {
        while (p < limit && (text[p] == ' ' || text[p] == '\t')) ++p;
        return p;
    };
    const auto login = quoted_at(text, past_blanks(open + 1), limit);
    if (!login) return std::nullopt;
    std::size_t p = past_blanks(login->second);
    if (p >= limit || text[p] != ',') return std::nullopt;
    const auto password = quoted_at(text, past_blanks(p + 1), limit);
    if (!password) return std::nullopt;
    p = past_blanks(password->second);
    if (p < limit && text[p] == ',') p = past_blanks(p + 1);  // a trailing comma
    if (p >= limit || text[p] != close) return std::nullopt;  // a list of more than a pair
    auto view = [&](Span s) { return text.substr(s.start, s.end - s.start); };
    if (!login_literal(view(login->first)) || !passed_password(view(password->first), 6)) return std::nullopt;
    return password->first;
}

}  // namespace secrets
