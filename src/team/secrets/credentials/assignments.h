// Credentials written as a key and its value, in the syntax of code, configuration and commands:
// "DB_PW=EnvPw2024x", "password: x", "\"auth\": \"…\"", "'password' => 'x'", "define('DB_PASSWORD',
// 'x')", "<add key=\"SmtpPassword\" value=\"x\"/>", "--db-password x", "--password=x",
// "def connect(passwd: str = \"x\")", "%define token x", "requirepass x", "-e KEY=x -p 80",
// "<Password>x</Password>", "<property name=\"db.password\">x</property>", a key's bytes
// ("aes_key[16] = {0x89, …}"), a session cookie as a name and its value, and the default of an
// environment lookup, a reference or an option ("getenv(\"NAME\", \"x\")", "${DB_PASS:-x}",
// "add_argument(\"--password\", default=\"x\")", "env.DB_PASSWORD || \"x\""). The key's words say
// whether the value is a credential (credential_key.h); the value ends at its syntax's delimiter,
// and only it is masked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

class Verdicts;

struct Assigned {
    Span span;
    bool password = false;  // shown as "[password]", else "[secret]"
};

// The pattern in the scanner's syntax that finds the names of keys that may hold a credential.
std::string assignment_key_pattern();

// The key inside a match of assignment_key_pattern(), told from the matched text: the match is the
// key, or one character that no key holds and then the key. Nothing when the match starts beyond
// ASCII, where only the pattern tells them apart (the Kelvin sign folds to a key's "k"). Placing the
// pattern's group costs many times the search, so the search asks for the match alone.
std::optional<Span> assignment_key_in(std::string_view text, Span match);

// Every credential value of the text, left to right. `key` is the compiled assignment_key_pattern.
// `verdicts`, when given, keeps what the values' judges said for the other readers of the text.
std::vector<Assigned> assignments(std::string_view text, const Regex& key, Searcher& searcher,
                                  Verdicts* verdicts = nullptr);

// The name of a session cookie: "laravel_session", "PHPSESSID", "JSESSIONID", "connect.sid",
// "ASP.NET_SessionId", "session". Its value is a credential only beside it, never by the name alone.
bool session_cookie(std::string_view name);

// Where an unquoted value that starts at `start` ends: at white space, a quote, a tag, or the
// ";", "&" or "," that goes on to the next key of a connection string, form body or option list.
std::size_t bare_value_end(std::string_view text, std::size_t start, std::size_t limit);

}  // namespace secrets
