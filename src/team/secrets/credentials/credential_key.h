// What the name of a key says of the value written beside it. Code, configuration and commands
// name their keys in words joined every way ("DB_PASSWORD", "client-key-data", "smtpPassword",
// "spring.datasource.password", "MYSQLPASS"); the name is split into its words and each word is
// judged, abbreviations and slips of the pen included, so a new spelling of a familiar key needs
// no new entry. The words after the credential word say what is kept under it: a key that names
// the password's length, file or time to live holds no password.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace secrets {

class Verdicts;

enum class Holds : std::uint8_t {
    Nothing,   // no credential, or something about one (a length, a file, a flag)
    Password,  // shown as "[password]"
    Secret,    // a token, a key or a secret: shown as "[secret]"
    Key,       // a bare key or seed: a value passes only with a credential's shape
    Pin,       // a code of digits
};

// The words of a name, in lower case: split at every character other than a letter or a digit,
// where a lower-case letter meets an upper-case one, before the last capital of a run that a
// lower-case letter follows ("APIKey": "api", "key"), and where letters meet digits (digits drop).
std::vector<std::string> key_words(std::string_view name);

// What a key of this name holds.
Holds key_holds(std::string_view name);

// Whether the name holds a credential word but its other words make it about one instead
// ("minPasswordLength", "DB_PASSWORD_FILE", "token_type", "existingSecret").
bool key_about_credential(std::string_view name);

// Whether a value that a credential key holds stands for none: a reference or template slot
// ("${DB_PASSWORD}", "$(X)", "{{ x }}", "%X%", "<password>", "****"), a well-known value or a type
// ("Bearer", "true", "null", "string"), the key's own name, or, written bare, an expression of code
// ("self.password", "getenv(…)", "os.environ[…]"). `quoted`: written between quotes.
bool stands_for_none(std::string_view value, std::string_view key, bool quoted);
// As stands_for_none, its answer kept in `verdicts` for the other readers of the value's text.
bool stands_for_none(std::string_view value, std::string_view key, bool quoted, Verdicts& verdicts);

// Whether a value written after a key that holds `holds` is the credential: not standing for none,
// and with a credential's shape or no word of the language (credential_shape.h). `after`: the
// text right after the value on its line, which tells a count with its unit ("10 bytes").
// `verdicts`, when given, keeps what the value's judges said for the other readers of its text.
bool key_value_credential(std::string_view value, std::string_view key, Holds holds, bool quoted,
                          std::string_view after = {}, Verdicts* verdicts = nullptr);

// Whether a value found beside a credential word by another pass is, by the key's words or by what
// it is, no credential: the key is about one ("minUserPasswordLength=8"), the value stands for
// none, or it is a count ("PASS: 120", "postgresql-password: 10 bytes").
bool holds_no_secret(std::string_view key, std::string_view value, bool quoted, std::string_view after);

// As holds_no_secret for a value after a label of prose ("PIN-u", "Hasło", "tokenem"), which is a
// word of a sentence and not a key: only what the value is, and what follows it, count.
bool label_holds_none(std::string_view label, std::string_view value, std::string_view after,
                      Verdicts* verdicts = nullptr);

// A word right after a credential's label that makes the label about one: "Secret rotation",
// "Password policy", "Hasło reklamowe" (a slogan).
bool about_word(std::string_view word);

// A word that answers, signs off or heads a part, where a password alone might stand: a command's
// own reply in its output's place ("OK", "Error", "brak"), a reply or a section's heading under a
// password's label ("Gotowe", "Dzięki", "Instrukcja"). A mark after it ("Done.") counts as nothing.
bool reply_word(std::string_view word);

// Where passwords are kept, not a password: "KeePass", "1Password", "Bitwarden".
bool password_store(std::string_view word);

// A word that says where something is: "w", "in", "na", "see".
bool place_word(std::string_view word);

// Whether a value only points at the credential: a reference or template slot ("${DB_PASSWORD}",
// "$DB_PASS", "%DB_PASS%", "{{ db_password }}") or a value masked already ("****").
bool names_elsewhere(std::string_view value);

// A path or a qualified name of code: names of code or lower-case words joined by "/", ".", "_" or
// "-" ("src/auth/PasswordResetTokenRepository", "com/firma/auth/JwtTokenProviderImpl",
// "/usr/lib/python3/dist-packages/keyring").
bool code_path(std::string_view token);

// A file's name whose stem carries a hash or an id: words joined by "_" or "-" before extensions
// that name kinds of file ("report_3f9a…18.pdf", "backup_…08.tar.gz").
bool hashed_file_name(std::string_view value);
// A command with its arguments, as a shell substitutes its output between backquotes: a name in
// small letters, then a blank ("vault kv get -field=password db").
bool command_line(std::string_view inner);
// A name of code run together from words: "getRefreshTokenFromStorageAsync",
// "JwtTokenProviderImpl". Letters only, every word of it at least three letters long; a random
// token changes case every letter or two.
bool code_name(std::string_view token);

// The words that make a key a credential's (whole, as a name's end, or before "key"): the
// triggers the growth audit repeats.
std::vector<std::string_view> credential_key_triggers();

}  // namespace secrets
