// A key is judged by its words, not by its spelling: the last credential word of the name says
// what is kept, the words around it may turn it into something about a credential. Everything
// here looks at one key or one value of bounded length, never at the text around them.
#include "team/secrets/credentials/credential_key.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <unordered_set>

#include "core/utf8.h"
#include "team/secrets/credentials/der_values.h"
#include "team/secrets/credentials/credential_shape.h"
#include "team/secrets/credentials/verdicts.h"

namespace secrets {
namespace {

// Whether a word stands in one of the tables below. Each value a text labels is asked of several
// tables, some of a hundred rows, so a table is read into a set of its own once and every word is
// looked up by its hash.
template <const auto& kTable>
bool listed(std::string_view word) {
    static const std::unordered_set<std::string_view> set(std::begin(kTable), std::end(kTable));
    return set.contains(word);
}

// Words that name a password, and words that are slips or run-together forms of them.
constexpr std::string_view kPasswordWords[] = {
    "password", "passwd", "passwort", "pwd", "pswd", "psw", "pw", "pass", "passcode", "passwords", "haslo", "hasło", "passw",
    "kennwort"};
constexpr std::string_view kSecretWords[] = {
    "secret", "secrets", "token",  "tokens", "apikey", "apikeys", "cred",
    "creds",  "credential", "credentials", "pat", "auth", "sekret", "passkey", "skey"};
// Words that end a run-together name and make it a password's or a secret's: "MYSQLPASS",
// "rootpw", "authtoken", "clientsecret".
constexpr std::string_view kPasswordEndings[] = {"password", "passwd", "pwd", "pswd", "pass", "pw",
                                                             "passwort", "passphrase"};
constexpr std::string_view kSecretEndings[] = {"token", "secret", "apikey", "accesskey", "auth", "skey"};
// Words that end in "pass" or "pw" and name no password.
constexpr std::string_view kNotPasswords[] = {"bypass", "compass", "surpass", "overpass", "underpass",
                                                           "trespass", "encompass", "impass", "firstpass",
                                                           "multipass", "onepass", "subpass"};

// Words before a key's credential word that make the key about it: "minPasswordLength",
// "existingSecret", "show_password", "forgotPassword".
constexpr std::string_view kAbout[] = {
    "existing", "min",     "max",      "minimum",  "maximum", "has",      "is",       "use",     "uses",
    "show",     "hide",    "forgot",   "forgotten", "enable", "enabled",  "require",  "required", "allow",
    "allowed",  "num",     "number",   "count",    "len",     "length",   "generate", "validate", "validation",
    "no",       "skip",    "ignore",   "expire",   "expires", "expiry",   "ttl",      "input",   "field",
    "label",    "placeholder", "msg",  "message",  "error",   "hint",     "prompt",   "help",    "policy",
    "encoder",  "hasher",  "type",     "mode",     "format",  "regex",    "pattern",  "strength", "rotation",
    "lifetime", "history", "attempts", "change"};
// Words after a key's credential word that still name the credential itself: "client-key-data",
// "SECRET_KEY_BASE", "password_prod".
constexpr std::string_view kStillTheValue[] = {
    "data",  "value", "val",     "b64",  "base64", "hex",  "str",     "plain", "plaintext", "raw",   "encoded", "content",
    "contents", "literal", "cleartext", "clear", "base", "secret", "s", "prod", "production", "dev", "development",
    "test", "testing", "staging", "stage", "live", "old", "new", "current", "override", "enc", "bytes",
    // Whose it is: "PASSWORD_ADMIN", "TOKEN_GITHUB".
    "admin", "administrator", "root", "user", "master", "app", "db", "database", "sa", "system", "service", "svc",
    "backup", "initial", "temp", "tmp", "default", "primary", "secondary", "local", "remote", "readonly", "smtp",
    "mail", "ldap", "redis", "mysql", "postgres", "pg", "mongo", "ftp", "ssh", "sftp", "vpn", "wifi", "api",
    "github", "gitlab", "aws", "azure", "gcp", "slack", "docker", "registry", "npm", "pypi", "jenkins", "ci"};
// Words that make "key" a credential's key: "APP_KEY", "api-key", "signing key".
constexpr std::string_view kSecretKeys[] = {
    "app",    "api",    "secret",  "private", "access",  "master",  "encryption", "encrypt", "enc",
    "signing", "sign",  "client",  "consumer", "auth",   "hmac",    "aes",        "session", "service",
    "account", "storage", "shared", "subscription", "admin", "root", "gpg",       "pgp",     "deploy",
    "webhook", "license", "licence", "jwt",  "crypto",  "cipher", "master"};
// Words that make "key" something else's key: "sort_key", "primary key", "public_key".
constexpr std::string_view kOtherKeys[] = {
    "primary", "foreign", "sort",    "partition", "public", "pub",  "cache", "object", "map",     "dict",
    "lookup",  "unique",  "composite", "index",   "routing", "hot", "short", "shortcut", "translation", "i18n",
    "row",     "column",  "field",   "idempotency", "dedup", "group", "host", "ssh",   "registry", "gpg_public"};

// Words before "pass" that make it a verb, a request passed on to a server: "proxy_pass backend;".
constexpr std::string_view kPassedTo[] = {"proxy", "fastcgi", "uwsgi", "scgi", "grpc", "memcached"};

// Damerau distance one from "password": "pasword", "passwrod", "passsword", "passw0rd".
bool slip_of_password(std::string_view word) {
    static constexpr std::string_view kWord = "password";
    if (word == kWord || word.size() + 1 < kWord.size() || word.size() > kWord.size() + 1) return false;
    std::size_t i = 0;
    while (i < word.size() && i < kWord.size() && word[i] == kWord[i]) ++i;
    if (i < 3) return false;  // the slip keeps "pas"
    const auto same = [&](std::size_t a, std::size_t b) { return word.substr(a) == kWord.substr(b); };
    if (word.size() == kWord.size()) {
        if (same(i + 1, i + 1)) return true;  // one letter changed
        return i + 1 < word.size() && word[i] == kWord[i + 1] && word[i + 1] == kWord[i] && same(i + 2, i + 2);
    }
    return word.size() < kWord.size() ? same(i, i + 1) : same(i + 1, i);
}

bool password_word(std::string_view word) {
    if (listed<kPasswordWords>(word) || slip_of_password(word)) return true;
    if (word.starts_with("hasł") || word.starts_with("hasl") || word.starts_with("haseł") || word.starts_with("hasel"))
        return word.size() <= 9;
    if (listed<kNotPasswords>(word)) return false;
    for (const std::string_view ending : kPasswordEndings)
        if (word.size() >= ending.size() + 2 && word.ends_with(ending)) return true;
    return false;
}

bool secret_word(std::string_view word) {
    if (listed<kSecretWords>(word)) return true;
    for (const std::string_view ending : kSecretEndings)
        if (word.size() >= ending.size() + 3 && word.ends_with(ending)) return true;
    return false;
}

Holds word_holds(std::string_view word) {
    if (word == "passphrase" || word == "passphrases") return Holds::Password;
    if (password_word(word)) return Holds::Password;
    if (secret_word(word)) return Holds::Secret;
    // A salt, a nonce and an initialisation vector are key material too: with the key they open
    // what was encrypted or hashed.
    if (word == "key" || word == "keys" || word == "seed" || word == "klucz" || word == "salt" || word == "nonce" ||
        word == "iv")
        return Holds::Key;
    if (word == "pin") return Holds::Pin;
    return Holds::Nothing;
}

struct KeyReading {
    Holds holds = Holds::Nothing;
    bool about = false;  // a credential word, made about one by its neighbours
};

KeyReading read_key(std::string_view name) {
    const std::vector<std::string> words = key_words(name);
    std::size_t last = words.size();
    for (std::size_t i = words.size(); i-- > 0;) {
        if (word_holds(words[i]) != Holds::Nothing) {
            last = i;
            break;
        }
    }
    if (last == words.size()) return {};
    if (words[last] == "pass" && last > 0 && listed<kPassedTo>(std::string_view(words[last - 1]))) return {};
    const auto about = [] { return KeyReading{Holds::Nothing, true}; };
    for (std::size_t i = last + 1; i < words.size(); ++i)
        if (!listed<kStillTheValue>(std::string_view(words[i]))) return about();
    for (std::size_t i = 0; i < last; ++i)
        if (listed<kAbout>(std::string_view(words[i]))) return about();
    Holds holds = word_holds(words[last]);
    if (holds == Holds::Key && (words[last] == "key" || words[last] == "keys" || words[last] == "klucz")) {
        if (last > 0 && word_holds(words[last - 1]) == Holds::Password) return about();  // "userPasswordKey"
        bool secret = false;
        for (std::size_t i = 0; i < last; ++i) {
            if (listed<kOtherKeys>(std::string_view(words[i]))) return {};
            secret = secret || listed<kSecretKeys>(std::string_view(words[i])) || word_holds(words[i]) != Holds::Nothing;
        }
        if (secret) holds = Holds::Secret;
    }
    return {holds, false};
}

bool name_start(char c) { return utf8::ascii_letter(c) || c == '_'; }
bool name_char(char c) { return utf8::ascii_letter(c) || utf8::ascii_digit(c) || c == '_'; }

// A name of code with at most three digits at its end: "Primary500", "passwordHint2".
bool numbered_name(std::string_view part) {
    std::size_t letters = part.size();
    while (letters > 0 && utf8::ascii_digit(part[letters - 1])) --letters;
    return part.size() - letters <= 3 && code_name(part.substr(0, letters));
}

// "self.password", "settings.API_KEY", "var.db_client_secret", "a->b", "A::B": names joined by
// the marks of member access, each starting with a letter and none of them a random token.
bool member_path(std::string_view value) {
    std::size_t p = 0, parts = 0;
    while (p < value.size()) {
        if (!name_start(value[p])) return false;
        const std::size_t part = p;
        bool digit = false, upper = false, lower = false;
        while (p < value.size() && name_char(value[p])) {
            digit = digit || utf8::ascii_digit(value[p]);
            upper = upper || (value[p] >= 'A' && value[p] <= 'Z');
            lower = lower || (value[p] >= 'a' && value[p] <= 'z');
            ++p;
        }
        // "s.Vt8kQ2mZ9pL4xW7n" is a token; "color.Primary500" and "signup.passwordHint2" are names
        // with a short number at their end, as design tokens and translation keys are written.
        if (p - part >= 8 && digit && upper && lower && !numbered_name(value.substr(part, p - part))) return false;
        ++parts;
        if (p == value.size()) break;
        if (value.substr(p).starts_with("->") || value.substr(p).starts_with("::")) {
            p += 2;
        } else if (value[p] == '.') {
            ++p;
        } else {
            return false;
        }
    }
    return parts >= 2;
}

// Values that say there is none, or name a type, a scheme or a credential rather than being one.
constexpr std::string_view kWellKnown[] = {
    "true",     "false",    "yes",      "no",        "on",        "off",      "null",       "nil",
    "none",     "undefined", "empty",   "string",    "str",       "int",      "integer",    "bool",
    "boolean",  "number",   "object",   "any",       "void",      "bearer",   "basic",      "digest",
    "token",    "password", "passwd",   "pass",      "pwd",       "secret",   "key",        "required",
    "optional", "auto",     "disabled", "enabled",   "n/a",       "na",       "tbd",        "todo",
    "fixme",    "example",  "sample",   "dummy",     "placeholder", "redacted", "hidden",   "masked",
    "removed",  "censored", "obfuscated", "sensitive", "char*",   "&str",     "securestring", "secretstr",
    "secretstring", "optional[str]", "str|none", "bytes", "text", "varchar",
    // Types of the bytes a key is declared as: "SECRET_KEY: [u8; 16]", "key: Uint8Array".
    "u8", "[u8", "&[u8", "&[u8]", "[u8;", "uint8array", "byte[]", "[]byte", "buffer",
    // Words of code before an expression: "token = await getToken()".
    "await", "new", "yield", "typeof", "function", "lambda", "async", "this", "self", "super", "return",
    // Schemes a password is kept or sent in: "pam_password crypt", "password_encryption md5".
    "clear", "cleartext", "plain", "plaintext", "crypt", "bcrypt", "md5", "sha1", "sha256", "sha512", "ssha", "exop",
    "scram-sha-256", "pbkdf2", "argon2", "argon2id",
    // Parameters of a prepared statement.
    "?", "%s", "%d", "%(password)s"};

// Values that documentation and examples write where the reader's own password goes ("password:
// changeme", YAML's "~" for none); the words a placeholder is made of ("your_password_here") and
// those in brackets ("<password>", "${…}") are told apart by their form.
constexpr std::string_view kPlaceholders[] = {"changeme", "change-me", "changeit", "change_it", "~",
                                              "xxx",      "xxxxxx",    "tbd",      "zmienmnie", "zmien-mnie"};

bool masked_already(std::string_view value) {
    if (std::all_of(value.begin(), value.end(), [](char c) { return c == '*'; })) return true;
    if (value.size() < 3) return false;
    return std::all_of(value.begin(), value.end(), [](char c) { return c == '*' || c == '.' || c == '#'; }) ||
           std::all_of(value.begin(), value.end(), [](char c) { return c == 'x' || c == 'X'; }) ||
           value == "\u2026" || value.find("\u2022\u2022") != std::string_view::npos ||
           value.find("***") != std::string_view::npos;
}

bool reference(std::string_view value) {
    // Every form below opens with one of these: most values are read no further.
    if (value.empty() || std::string_view("$#{<@%&Ev!(:`[").find(value[0]) == std::string_view::npos) return false;
    if (value.starts_with("${") || value.starts_with("$(") || value.starts_with("#{") || value.starts_with("{{") ||
        value.starts_with("{%") || value.starts_with("<%") || value.starts_with("@{") || value.starts_with("%(") ||
        value.starts_with("&lt;") || value.starts_with("&gt") || value.starts_with("ENC(") || value.starts_with("ENC[") || value.starts_with("vault:") ||
        value.starts_with("!vault") || value.starts_with("(sensitive") || value.starts_with("$env:"))
        return true;
    if (value.size() >= 2 && (value[0] == '$' || value[0] == '@' || value[0] == ':') && name_start(value[1])) return true;
    // A script's positional argument ("$1:$2") and a command substituted by backquotes.
    if (value.size() >= 2 && value[0] == '$' && utf8::ascii_digit(value[1]) &&
        value.find_first_not_of("$0123456789:@/") == std::string_view::npos)
        return true;
    if (value.size() > 2 && value.front() == '`' && value.back() == '`' && command_line(value.substr(1, value.size() - 2)))
        return true;
    // A tag of YAML before its argument: "!Ref AdminPassword", "!vault |".
    if (value.size() >= 2 && value[0] == '!' &&
        std::all_of(value.begin() + 1, value.end(), [](char c) { return utf8::ascii_letter(c); }))
        return true;
    if (value.size() >= 3 && value.front() == '%' && value.back() == '%') return true;
    if (value.size() >= 2 && ((value.front() == '<' && value.back() == '>') || (value.front() == '{' && value.back() == '}') ||
                              (value.front() == '[' && value.back() == ']')))
        return true;
    return false;
}

// "your_api_key", "YOUR-TOKEN-HERE", "my-secret-token": words standing in for the value; and the
// numbered words an example or an encrypted manifest's skeleton fills its slots with ("value1").
bool stand_in(std::string_view lower) {
    static constexpr std::string_view kNumbered[] = {"value", "foo", "bar", "baz"};
    for (const std::string_view word : kNumbered) {
        if (lower.size() > word.size() && lower.size() <= word.size() + 2 && lower.starts_with(word) &&
            std::all_of(lower.begin() + static_cast<std::ptrdiff_t>(word.size()), lower.end(), utf8::ascii_digit))
            return true;
    }
    if (!std::all_of(lower.begin(), lower.end(), [](char c) { return utf8::ascii_letter(c) || c == '_' || c == '-'; }))
        return false;
    return lower.starts_with("your") || lower.starts_with("my_") || lower.starts_with("my-") ||
           lower.starts_with("some") || lower.ends_with("here") || lower.starts_with("insert") ||
           lower.starts_with("enter") || lower.starts_with("change_me") || lower.starts_with("replace");
}

// The letters and digits of a text in lower case: "DB_PASSWORD" and "db-password" alike.
std::string squeezed(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (name_char(c) && c != '_') out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return out;
}

// Words of a count's unit after a number: "10 bytes", "12 characters".
bool unit_follows(std::string_view after) {
    static constexpr std::string_view kUnits[] = {
        "bytes", "byte", "chars", "characters", "znaków", "znakow", "days",   "hours",
        "minutes", "seconds", "dni", "godzin", "minut", "sekund", "times", "attempts"};
    std::size_t p = 0;
    while (p < after.size() && (after[p] == ' ' || after[p] == '\t')) ++p;
    if (p == 0) return false;
    std::size_t end = p;
    // The unit ends its word: at a blank, a line's end, a tag or a mark ("10 bytes\npassword: …").
    while (end < after.size() && std::string_view(" \t\r\n<,.;)").find(after[end]) == std::string_view::npos) ++end;
    return listed<kUnits>(utf8::folded(after.substr(p, end - p)));
}

// A name made of words, as a schema, a bucket or a setting is named: "SalesResults-1.2",
// "DOC_Vector_5_32", "jetbrains.mps.v8_elimination". Every part between its marks is a word, a
// name of code, a short number or a short versioned word; a key's random bytes hold no such parts.
bool named_of_words(std::string_view value) {
    std::size_t parts = 0;
    for (std::size_t start = 0; start <= value.size();) {
        std::size_t end = value.find_first_of("._-/:", start);
        if (end == std::string_view::npos) end = value.size();
        const std::string_view part = value.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        ++parts;
        const bool digits = std::all_of(part.begin(), part.end(), [](char c) { return utf8::ascii_digit(c); });
        if (digits && part.size() <= 4) continue;
        const bool letters = std::all_of(part.begin(), part.end(), [](char c) { return utf8::ascii_letter(c); });
        const bool one_case = letters && (std::all_of(part.begin(), part.end(), [](char c) { return c >= 'a' && c <= 'z'; }) ||
                                          std::all_of(part.begin(), part.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
        if (letters && (one_case || code_name(part)) && part.size() >= 2) continue;
        // "v8", "x64", "utf8": a short word with its number.
        if (part.size() <= 4 && utf8::ascii_letter(part[0]) && !letters) continue;
        return false;
    }
    return parts >= 2;
}

// An alphabet written out, as an encoder's table is: "ABC…xyz0123456789+/".
bool alphabet_run(std::string_view value) {
    std::size_t run = 1, longest = 1;
    for (std::size_t i = 1; i < value.size(); ++i) {
        run = value[i] == value[i - 1] + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest >= 8;
}

}  // namespace

// An ASCII name, as nearly every key is, split as key_words splits it, its letters lowered as
// they are added: asked of every key and value a text labels, it spares the decoding and a
// folding of each word.
static std::vector<std::string> ascii_key_words(std::string_view name) {
    std::vector<std::string> out;
    std::string word;
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!utf8::ascii_letter(c)) {
            if (!word.empty()) out.push_back(std::move(word));
            word.clear();
            continue;
        }
        if (!word.empty() && upper(c)) {
            const bool after_lower = i > 0 && lower(name[i - 1]);
            const bool ends_capitals = i > 0 && upper(name[i - 1]) && i + 1 < name.size() && lower(name[i + 1]);
            if (after_lower || ends_capitals) {
                out.push_back(std::move(word));
                word.clear();
            }
        }
        word.push_back(upper(c) ? static_cast<char>(c - 'A' + 'a') : c);
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

std::vector<std::string> key_words(std::string_view name) {
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return ascii_key_words(name);
    std::vector<std::string> out;
    std::string word;
    const auto flush = [&] {
        if (!word.empty()) out.push_back(utf8::folded(word));
        word.clear();
    };
    const utf8::Chars chars = utf8::decode(name);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (!utf8::alphabetic(c)) {
            flush();
            continue;
        }
        if (!word.empty() && utf8::uppercase(c)) {
            const bool after_lower = i > 0 && utf8::lowercase(chars[i - 1]);
            const bool ends_capitals = i > 0 && utf8::uppercase(chars[i - 1]) && i + 1 < chars.size() &&
                                       utf8::lowercase(chars[i + 1]);
            if (after_lower || ends_capitals) flush();
        }
        utf8::append(word, c);
    }
    flush();
    return out;
}

Holds key_holds(std::string_view name) { return read_key(name).holds; }

bool key_about_credential(std::string_view name) { return read_key(name).about; }

// A path's query of plain pairs: "status=new&page=2". A key that names a credential, or a value
// longer than a word or a count, may carry one ("?token=3f9c…"), so the query is no plain one then.
static bool plain_query(std::string_view query) {
    for (std::size_t start = 0; start <= query.size();) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == pair.size()) return false;
        const std::string_view name = pair.substr(0, equals), value = pair.substr(equals + 1);
        const auto plain = [](std::string_view word, std::size_t longest) {
            return word.size() <= longest && std::all_of(word.begin(), word.end(), [](char c) {
                       return (c >= 'a' && c <= 'z') || utf8::ascii_digit(c) || c == '_' || c == '-';
                   });
        };
        if (!plain(name, 30) || !plain(value, 12) || key_holds(name) != Holds::Nothing) return false;
        if (end == query.size()) break;
        start = end + 1;
        if (query.substr(start).starts_with("amp;")) start += 4;  // "&amp;" in HTML
    }
    return true;
}

bool command_line(std::string_view inner) {
    const std::size_t blank = inner.find(' ');
    return blank != std::string_view::npos && blank > 0 &&
           std::all_of(inner.begin(), inner.begin() + static_cast<std::ptrdiff_t>(blank),
                       [](char c) { return (c >= 'a' && c <= 'z') || c == '-' || c == '_'; });
}

// A constant's name in code: capitals of three words or more joined by "_"
// ("MAX_ACCESS_TOKEN_LIFETIME_SECONDS"), none shorter than two letters. A key's value of this
// shape names another setting; a password is not written in words of a constant.
static bool constant_name(std::string_view value) {
    std::size_t words = 0;
    std::size_t letters = 0;
    for (const char c : value) {
        if (c >= 'A' && c <= 'Z') {
            ++letters;
        } else if (c == '_' && letters >= 2) {
            ++words;
            letters = 0;
        } else {
            return false;
        }
    }
    return letters >= 2 && words + 1 >= 3;
}

// A file's name whose stem carries a hash or an id ("report_3f9a…18.pdf", "backup_…08.tar.gz"):
// words joined by "_" or "-" before an extension that names a kind of file.
bool hashed_file_name(std::string_view value) {
    static constexpr std::string_view kExtensions[] = {
        ".pdf", ".zip", ".gz", ".tgz", ".bz2", ".xz", ".7z", ".rar", ".tar", ".png", ".jpg", ".jpeg", ".gif",
        ".svg", ".txt", ".log", ".csv", ".json", ".xml", ".yaml", ".yml", ".html", ".doc", ".docx", ".xls",
        ".xlsx", ".bin", ".iso", ".img", ".deb", ".rpm", ".jar", ".whl", ".exe", ".msi", ".dmg", ".apk", ".sql", ".bak"};
    const std::size_t dot = value.find('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view stem = value.substr(0, dot);
    if (!std::all_of(stem.begin(), stem.end(), [](char c) { return name_char(c) || c == '-'; })) return false;
    if (stem.find_first_of("_-") == std::string_view::npos || !utf8::ascii_letter(stem[0])) return false;
    // Every part after the stem is an extension of the table (".tar.gz").
    for (std::size_t at = dot; at < value.size();) {
        const std::size_t next = value.find('.', at + 1);
        const std::string_view part = value.substr(at, next == std::string_view::npos ? value.size() - at : next - at);
        const std::string lower = utf8::folded(part);
        if (!listed<kExtensions>(std::string_view(lower))) return false;
        if (next == std::string_view::npos) break;
        at = next;
    }
    return true;
}

// A package's coordinates, group, artifact and version joined by ":" ("org.apache.commons:
// commons-lang3:3.14.0"): lower-case names, the group dotted, the version of digits and dots; or
// an artifact of words joined by "-" and its dotted version ("jjwt-api:0.12.5").
static bool package_coordinates(std::string_view value) {
    const std::size_t first = value.find(':');
    const std::size_t last = value.rfind(':');
    if (first == std::string_view::npos || first == 0) return false;
    if (first == last) {
        const std::string_view artifact = value.substr(0, first);
        const std::string_view version = value.substr(first + 1);
        return artifact.find('-') != std::string_view::npos && version.find('.') != std::string_view::npos &&
               std::all_of(artifact.begin(), artifact.end(), [](char c) { return (c >= 'a' && c <= 'z') || utf8::ascii_digit(c) || c == '-'; }) &&
               !version.empty() && utf8::ascii_digit(version.front()) && utf8::ascii_digit(version.back()) &&
               std::all_of(version.begin(), version.end(), [](char c) { return utf8::ascii_digit(c) || c == '.'; });
    }
    const auto lower_name = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || utf8::ascii_digit(c) || c == '.' || c == '-' || c == '_';
        });
    };
    const std::string_view group = value.substr(0, first);
    const std::string_view artifact = value.substr(first + 1, last - first - 1);
    const std::string_view version = value.substr(last + 1);
    return group.find('.') != std::string_view::npos && lower_name(group) && lower_name(artifact) &&
           !version.empty() && utf8::ascii_digit(version[0]) &&
           std::all_of(version.begin(), version.end(), [](char c) { return utf8::ascii_letter(c) || utf8::ascii_digit(c) || c == '.' || c == '-'; });
}

static bool folded_password_store(std::string_view lower);

// A form's rules for a field, as a framework's validation writes them: words of small letters joined
// by "|", each perhaps with its argument after ":" ("required|min:8", "nullable|same:password").
static bool rule_list(std::string_view value) {
    std::size_t rules = 0;
    for (std::size_t start = 0; start <= value.size(); ++rules) {
        std::size_t end = value.find('|', start);
        if (end == std::string_view::npos) end = value.size();
        const std::string_view rule = value.substr(start, end - start);
        const std::size_t colon = rule.find(':');
        const std::string_view name = rule.substr(0, colon);
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; }))
            return false;
        if (colon != std::string_view::npos) {
            const std::string_view argument = rule.substr(colon + 1);
            if (argument.empty() || !std::all_of(argument.begin(), argument.end(), [](char c) {
                    return name_char(c) || c == ',' || c == '.' || c == '-';
                }))
                return false;
        }
        start = end + 1;
    }
    return rules >= 2;
}

// A credential's word alone, in whatever language: "Hasło", "Kennwort", "Password".
static bool credential_word(std::string_view value) {
    const utf8::Chars chars = utf8::decode(value);
    if (chars.empty() || !std::all_of(chars.begin(), chars.end(), [](char32_t c) { return utf8::alphabetic(c); })) return false;
    const std::vector<std::string> words = key_words(value);
    return words.size() == 1 && word_holds(words[0]) != Holds::Nothing;
}

bool stands_for_none(std::string_view value, std::string_view key, bool quoted) {
    value = utf8::trimmed(value);
    if (value.empty() || masked_already(value) || reference(value)) return true;
    // Spring's encrypted property: "{cipher}…" is decrypted by the server that holds the key.
    if (value.starts_with("{cipher}")) return true;
    // A certificate or a public key in base64 is published, whatever key holds it.
    if (published_der(value)) return true;
    const std::string lower = utf8::folded(value);
    if (listed<kWellKnown>(std::string_view(lower)) || listed<kPlaceholders>(std::string_view(lower)) || stand_in(lower))
        return true;
    const std::string name = squeezed(value);
    if (name.size() == value.size() || lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-.") == std::string::npos) {
        // The key's own name, or one of its words: "password=password", "--token TOKEN".
        if (name == squeezed(key)) return true;
        for (const std::string& word : key_words(key))
            if (name == word) return true;
    }
    // The name of another key: "password: DB_PASSWORD", "key=\"SmtpPassword\"".
    if ((code_name(value) || std::all_of(value.begin(), value.end(), [](char c) { return name_char(c) || c == '.' || c == '-'; })) &&
        !std::any_of(value.begin(), value.end(), [](char c) { return utf8::ascii_digit(c); }) && key_holds(value) != Holds::Nothing)
        return true;
    if (folded_password_store(lower) || rule_list(value)) return true;
    // Quoted, a credential's word is a label in code ("'password' => 'Hasło'"); written bare after
    // its key ("APP_PASSWORD: Hasło") it may be the password.
    if (quoted && credential_word(value)) return true;
    // A flag or a count of one digit ("Password=0"): no credential is one character long.
    if (value.size() == 1 && utf8::ascii_digit(value[0])) return true;
    if (constant_name(value) || hashed_file_name(value) || package_coordinates(value)) return true;
    // An account of SQL, 'user'@'host'.
    if (value.find("'@'") != std::string_view::npos || value.find("\"@\"") != std::string_view::npos ||
        value.find("`@`") != std::string_view::npos)
        return true;
    if (quoted) return false;
    // Written bare: an option ("--from-file=x"), another key's assignment ("cn=Users"), a path or
    // a type's name ("kubernetes.io/basic-auth").
    if (value.size() >= 2 && value[0] == '-' && (utf8::ascii_letter(value[1]) || value[1] == '-')) return true;
    {
        std::size_t p = 0;
        while (p < value.size() && (name_char(value[p]) || value[p] == '.' || value[p] == '-')) ++p;
        // A key's name, not a token cut at its "=" ("W85yncG2…XbNnGR=3ELh"): digits only at its end, two at most.
        std::size_t digits = 0;
        while (digits < p && utf8::ascii_digit(value[p - 1 - digits])) ++digits;
        const bool named = digits <= 2 && std::none_of(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(p - digits),
                                                       [](char c) { return utf8::ascii_digit(c); });
        if (p > 0 && named && name_start(value[0]) && p + 1 < value.size() && value[p] == '=' && value[p + 1] != '=') return true;
    }
    // A path, an endpoint perhaps with its query of plain pairs ("api/v2/orders?status=new").
    std::string_view path = value;
    if (const std::size_t query = value.find('?'); query != std::string_view::npos && plain_query(value.substr(query + 1)))
        path = value.substr(0, query);
    if (path.find('/') != std::string_view::npos &&
        std::all_of(path.begin(), path.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || utf8::ascii_digit(c) || c == '.' || c == '/' || c == '_' || c == '-';
        }))
        return true;
    // A path of names in a store or a repository: "secret/ci/GitlabRunnerToken".
    if (path.find('/') != std::string_view::npos && path[0] >= 'a' && path[0] <= 'z' && code_path(path)) return true;
    // A command of PowerShell, Verb-Noun: "ConvertTo-SecureString", "Get-Secret".
    {
        const std::size_t hyphen = value.find('-');
        if (hyphen != std::string_view::npos && hyphen > 1 && hyphen + 2 < value.size() && value[0] >= 'A' && value[0] <= 'Z' &&
            value[hyphen + 1] >= 'A' && value[hyphen + 1] <= 'Z' &&
            std::all_of(value.begin(), value.end(), [](char c) { return utf8::ascii_letter(c) || c == '-'; }) &&
            std::count(value.begin(), value.end(), '-') == 1)
            return true;
    }
    // Written bare, code: a call, an index, a member.
    const std::size_t open = value.find_first_of("([");
    if (open != std::string_view::npos && open > 0 && name_char(value[open - 1])) {
        const std::string_view callee = value.substr(0, open);
        if (name_start(callee[0]) &&
            std::all_of(callee.begin(), callee.end(), [](char c) { return name_char(c) || c == '.' || c == ':' || c == '-' || c == '>'; }))
            return true;
    }
    return member_path(value);
}

bool stands_for_none(std::string_view value, std::string_view key, bool quoted, Verdicts& verdicts) {
    return verdicts.once(Verdicts::Judge::StandsForNone, value, key, static_cast<std::uint8_t>(quoted),
                         [&] { return stands_for_none(value, key, quoted); });
}

// Written bare and followed by more of an expression: "= ConvertTo-SecureString $plain -AsPlainText".
static bool expression_follows(std::string_view after) {
    std::size_t p = 0;
    while (p < after.size() && (after[p] == ' ' || after[p] == '\t')) ++p;
    if (p == 0 || p >= after.size()) return false;
    // A variable, a quoted argument or a parameter ("-AsPlainText") goes on with the expression.
    if (after[p] == '$' || after[p] == '"' || after[p] == '\'') return true;
    return after[p] == '-' && p + 1 < after.size() && utf8::ascii_letter(after[p + 1]);
}

// Written bare, a value that is no credential by what it is: "`APP_PASSWORD`: Hasło aplikacji",
// a credential's word followed by more words in small letters, describes the key; "POSTGRES_PASSWORD:
// *dbpass", a YAML alias, names the anchor that holds the value, and "&dbpass" the anchor itself.
static bool described_or_aliased(std::string_view value, std::string_view after) {
    // What follows is read first: it is a few bytes, the word's judging is not.
    if (after.size() >= 2 && after[0] == ' ' && (utf8::ascii_letter(after[1]) || static_cast<unsigned char>(after[1]) >= 0x80) &&
        !(after[1] >= 'A' && after[1] <= 'Z') && word_holds(utf8::folded(value)) != Holds::Nothing)
        return true;
    const bool name = value.size() >= 2 && std::all_of(value.begin() + 1, value.end(), [](char c) {
        return name_char(c) || c == '-' || c == '.';
    });
    // "password: &dbpass Abc123": an anchor's name, the value after it.
    if (name && value[0] == '&') return after.size() >= 2 && after[0] == ' ' && after[1] != ' ';
    return name && value[0] == '*';
}

bool holds_no_secret(std::string_view key, std::string_view value, bool quoted, std::string_view after) {
    if (key_about_credential(key) || stands_for_none(value, key, quoted)) return true;
    if (!quoted && described_or_aliased(value, after)) return true;
    // A name of code that only holds a credential's letters: "pwdump", "PasswordEncoderConfig".
    const bool code = std::all_of(key.begin(), key.end(), [](char c) { return name_char(c) || c == '.' || c == '-'; });
    if (code && key_holds(key) == Holds::Nothing) return true;
    if (!quoted && expression_follows(after)) return true;
    if (after.starts_with("...") || after.starts_with("\u2026")) return true;  // an example cut short: "sk-..."
    const bool digits = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return utf8::ascii_digit(c); });
    return digits && (unit_follows(after) || squeezed(key) == "pass");
}

bool about_word(std::string_view word) {
    static constexpr std::string_view kAboutNouns[] = {
        "rotation", "policy",  "policies", "length",    "expiry",   "expiration", "reset",   "manager",
        "hint",     "strength", "requirements", "complexity", "history", "rules", "field", "prompt",
        "lifetime", "ttl",     "timeout",  "change",    "changes",  "recovery",   "reklamowe", "reklamowy",
        "reklamowego", "reklamowym", "przewodnie", "wyborcze", "kampanii", "promocji", "promocyjne",
        "promocyjnego", "akcji", "konkursu", "konkursowe", "dnia", "type", "format",
        "troubleshooting",
        // "Hasło" is a slogan and a search phrase too: "Hasło wyszukiwania:", "Hasło marketingowe".
        "wyszukiwania", "szukania", "marketingowe", "marketingowy", "marketingowego", "przewodnim", "przewodni",
        "kampanijne", "sprzedażowe", "sprzedazowe", "plakatu", "baneru", "banera", "reklamy", "sloganu"};
    return listed<kAboutNouns>(std::string_view(utf8::folded(word)));
}

bool reply_word(std::string_view word) {
    static constexpr std::string_view kReplies[] = {
        "ok",        "done",      "error",     "failed",    "failure",   "success",   "succeeded",    "true",
        "false",     "yes",       "no",        "none",      "null",      "nil",       "undefined",    "empty",
        "denied",    "unauthorized", "forbidden", "usage",   "killed",    "aborted",   "timeout",      "created",
        "deleted",   "saved",     "updated",   "fixed",     "resolved",  "pending",   "works",        "thanks",
        "regards",   "cheers",    "gotowe",    "zrobione",  "zrobiono",  "działa",    "dziala",       "brak",
        "błąd",      "blad",      "pozdrawiam", "dzięki",   "dzieki",    "dziękuję",  "dziekuje",     "wymagania",
        "instrukcja", "instructions", "overview", "opis",    "description", "notes",  "uwagi"};
    while (!word.empty() && (word.back() == '.' || word.back() == '!')) word.remove_suffix(1);
    return listed<kReplies>(std::string_view(utf8::folded(word)));
}

// The name of a password store, `lower` folded already.
static bool folded_password_store(std::string_view lower) {
    static constexpr std::string_view kStores[] = {"keepass", "keepassxc", "1password", "bitwarden", "lastpass",
                                                   "passbolt", "dashlane", "keeper", "vaultwarden", "enpass",
                                                   "nordpass", "teampass", "psono", "keychain"};
    for (const std::string_view store : kStores) {
        if (!lower.starts_with(store)) continue;
        // Only a word's ending may follow the name ("KeePassie", "1Passwordzie"): "Bitwarden2024!" is
        // a password that borrows it.
        const std::string_view ending = lower.substr(store.size());
        return ending.size() <= 6 && std::all_of(ending.begin(), ending.end(), [](char c) {
                   return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
               });
    }
    return false;
}

bool password_store(std::string_view word) { return folded_password_store(utf8::folded(word)); }

bool place_word(std::string_view word) {
    static constexpr std::string_view kPlaces[] = {"w", "we", "in", "u", "from", "at", "see", "patrz", "into", "inside"};
    return listed<kPlaces>(std::string_view(utf8::folded(word)));
}

bool names_elsewhere(std::string_view value) {
    value = utf8::trimmed(value);
    return !value.empty() && (masked_already(value) || reference(value));
}

bool code_path(std::string_view token) {
    std::size_t parts = 0;
    for (std::size_t start = 0; start <= token.size();) {
        std::size_t end = token.find_first_of("/._-", start);
        if (end == std::string_view::npos) end = token.size();
        const std::string_view part = token.substr(start, end - start);
        // An absolute path starts with its separator.
        if (part.empty() && start == 0 && token.starts_with('/')) {
            start = 1;
            continue;
        }
        // A folder or module may carry its version: "python3", "lib64".
        const std::size_t letters = part.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
        const bool versioned = letters != std::string_view::npos && letters >= 2 && part.size() - letters <= 2 &&
                               std::all_of(part.begin() + static_cast<std::ptrdiff_t>(letters), part.end(),
                                           [](char c) { return c >= '0' && c <= '9'; });
        const bool lower_word = !part.empty() && part.size() <= 12 && (letters == std::string_view::npos || versioned);
        if (!lower_word && !code_name(part)) return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

bool code_name(std::string_view token) {
    std::size_t piece = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        if (!utf8::ascii_letter(c)) return false;
        const bool capital = c >= 'A' && c <= 'Z';
        if (capital && i > 0 && !(token[i - 1] >= 'A' && token[i - 1] <= 'Z')) {
            if (piece < 3) return false;
            piece = 0;
        }
        ++piece;
    }
    return piece >= 3;
}

bool label_holds_none(std::string_view label, std::string_view value, std::string_view after, Verdicts* verdicts) {
    const bool none = verdicts != nullptr ? stands_for_none(value, label, false, *verdicts) : stands_for_none(value, label, false);
    if (none || expression_follows(after)) return true;
    // Markup read as a word: "&quot;app&quot;", "pre>".
    for (const std::string_view entity : {"&quot;", "&#39;", "&lt;", "&gt;"})
        if (value.find(entity) != std::string_view::npos) return true;
    const bool digits = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return utf8::ascii_digit(c); });
    return digits && (unit_follows(after) || squeezed(label) == "pass");
}

bool key_value_credential(std::string_view value, std::string_view key, Holds holds, bool quoted,
                          std::string_view after, Verdicts* verdicts) {
    if (holds == Holds::Nothing) return false;
    if (verdicts != nullptr ? stands_for_none(value, key, quoted, *verdicts) : stands_for_none(value, key, quoted)) return false;
    const auto shaped = [&](Family family) {
        return verdicts != nullptr ? credential(value, family, Place::Value, true, *verdicts)
                                   : credential(value, family, Place::Value, true);
    };
    // An example cut short: "sk-...".
    if (after.starts_with("...") || after.starts_with("\u2026")) return false;
    if (!quoted && (expression_follows(after) || described_or_aliased(value, after))) return false;
    if (value.find("://") != std::string_view::npos) return false;
    const bool digits = std::all_of(value.begin(), value.end(), [](char c) { return utf8::ascii_digit(c); });
    if (digits) {
        if (unit_follows(after)) return false;
        // "PASS: 120  FAIL: 2": a count of passed tests.
        if (holds == Holds::Password && squeezed(key) == "pass") return false;
    }
    switch (holds) {
        case Holds::Password: {
            const std::vector<std::string> words = key_words(key);
            const bool phrase = !words.empty() && words.back().starts_with("passphrase");
            if (phrase && !digits && value.size() >= 8) return true;
            return shaped(Family::Password);
        }
        case Holds::Pin: return shaped(Family::Pin);
        case Holds::Secret: return shaped(Family::Secret);
        // A bare key names many things besides a credential: a value named in words, or an
        // alphabet, is what such a key holds there.
        case Holds::Key:
            return !digits && !named_of_words(value) && !alphabet_run(value) && shaped(Family::Key);
        case Holds::Nothing: break;
    }
    return false;
}

std::vector<std::string_view> credential_key_triggers() {
    std::vector<std::string_view> out;
    for (const auto& table : {std::span<const std::string_view>(kPasswordWords), std::span<const std::string_view>(kSecretWords),
                              std::span<const std::string_view>(kPasswordEndings), std::span<const std::string_view>(kSecretEndings),
                              std::span<const std::string_view>(kSecretKeys)})
        out.insert(out.end(), table.begin(), table.end());
    return out;
}

}  // namespace secrets
