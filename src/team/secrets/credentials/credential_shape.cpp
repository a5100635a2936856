// Shapes that numbers, versions, tickets and hashes take in prose are told apart first; what is
// left is a credential when it has the shape of one (letters with digits, case changing inside
// the word, symbols) or, in the value's own place, when it is no word of the language.
#include "team/secrets/credentials/credential_shape.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "core/utf8.h"
#include "team/secrets/credentials/verdicts.h"
#include "team/secrets/plain_words.h"

namespace secrets {
namespace {

using utf8::Chars;

// Symbols that a password holds and prose does not put inside a word.
constexpr std::u32string_view kSymbols = U"!@#$%^&*+=?~\\/|{}<>";

// Passwords that are words: left as set up, they are still the password, when they are all the
// value there is ("Hasło: admin", not "Hasło: admin je zmieni").
constexpr std::array<std::string_view, 20> kDefaultPasswords = {
    "admin", "administrator", "root",    "password", "haslo", "hasło",   "secret",  "sekret", "test",  "guest",
    "changeme", "default",   "welcome", "letmein",  "master", "qwerty", "demo",    "pass",   "login", "toor"};

struct Facts {
    std::size_t letters = 0, upper = 0, lower = 0, digits = 0, symbols = 0, hyphens = 0, dots = 0, underscores = 0,
                others = 0;
    bool case_turns = false;  // an upper-case letter right after a lower-case one
};

Facts facts_of(const Chars& chars) {
    Facts facts;
    char32_t previous = 0;
    for (const char32_t c : chars) {
        if (utf8::alphabetic(c)) {
            ++facts.letters;
            if (utf8::uppercase(c)) {
                ++facts.upper;
                if (previous != 0 && utf8::lowercase(previous)) facts.case_turns = true;
            } else if (utf8::lowercase(c)) {
                ++facts.lower;
            }
        } else if (utf8::ascii_digit(c)) {
            ++facts.digits;
        } else if (kSymbols.find(c) != std::u32string_view::npos) {
            ++facts.symbols;
        } else if (c == U'-' || c == U'\u2013') {
            ++facts.hyphens;
        } else if (c == U'.') {
            ++facts.dots;
        } else if (c == U'_') {
            ++facts.underscores;
        } else if (c != U'\'' && c != U'\u2019') {
            ++facts.others;
        }
        previous = c;
    }
    return facts;
}

bool all_of(const Chars& chars, std::size_t from, std::size_t to, bool (*test)(char32_t)) {
    return from < to && std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(from),
                                    chars.begin() + static_cast<std::ptrdiff_t>(to), test);
}

bool letter(char32_t c) { return utf8::alphabetic(c); }
bool capital(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool hex_or_hyphen(char32_t c) {
    return utf8::ascii_digit(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F') || c == U'-';
}

// Where a run of digits starting at `at` ends.
std::size_t digits_end(const Chars& chars, std::size_t at) {
    while (at < chars.size() && utf8::ascii_digit(chars[at])) ++at;
    return at;
}

// "RM-4521", "#4521", "FV/2024/03/112", "DOC-2024-117": a ticket or document number, capital
// letters and then groups of digits (and capitals) after "-", "/", "." or "_".
bool ticket_number(const Chars& chars) {
    if (chars.size() >= 2 && chars[0] == U'#') return digits_end(chars, 1) == chars.size();
    std::size_t p = 0;
    while (p < chars.size() && capital(chars[p])) ++p;
    if (p == 0 || p > 10 || p == chars.size()) return false;
    while (p < chars.size()) {
        if (chars[p] != U'-' && chars[p] != U'/' && chars[p] != U'.' && chars[p] != U'_') return false;
        const std::size_t group = ++p;
        bool digit = false;
        for (; p < chars.size() && (utf8::ascii_digit(chars[p]) || capital(chars[p])); ++p)
            digit = digit || utf8::ascii_digit(chars[p]);
        if (p == group || !digit) return false;
    }
    return true;
}

// Names of algorithms, formats and platforms that hold digits: "sha256", "MD5", "IPv6".
bool technical_name(std::string_view word) {
    // Password hashing schemes among them: "Algorytm haseł: bcrypt" names how passwords are kept.
    static constexpr std::array<std::string_view, 38> kNames = {
        "md5",   "sha1",   "sha256", "sha384", "sha512", "base64", "utf8",  "utf16", "ipv4",  "ipv6",  "mp3",
        "mp4",   "h264",   "h265",   "x86",    "x64",    "win10",  "win11", "s3",    "ec2",   "k8s",   "oauth2",
        "http2", "http3",  "aes128", "aes256", "rsa2048", "rsa4096", "pbkdf2", "argon2", "ed25519", "tls13",
        "bcrypt", "scrypt", "yescrypt", "argon2i", "argon2d", "argon2id"};
    const std::string lower = utf8::folded(word);
    return std::find(kNames.begin(), kNames.end(), lower) != kNames.end();
}

// "PKCS#8", "PKCS12", "X509": the name of a standard, capitals and then its number. A bare key is
// long random material, never one of these.
bool standard_name(const Chars& chars) {
    std::size_t p = 0;
    while (p < chars.size() && capital(chars[p])) ++p;
    if (p == 0 || p > 6) return false;
    if (p < chars.size() && chars[p] == U'#') ++p;
    const std::size_t end = digits_end(chars, p);
    return end > p && end - p <= 3 && end == chars.size();
}

// "2.3.1", "v2.3", "1.2.3-beta": a version.
bool version(const Chars& chars) {
    std::size_t p = !chars.empty() && (chars[0] == U'v' || chars[0] == U'V') ? 1 : 0;
    const std::size_t first = digits_end(chars, p);
    if (first == p) return false;
    if (p == 1 && first == chars.size()) return true;  // "v2"
    return first + 1 < chars.size() && chars[first] == U'.' && utf8::ascii_digit(chars[first + 1]);
}

// Units and the endings of numerals written after digits.
constexpr std::array<std::string_view, 72> kUnits = {
    "ms",  "s",   "min", "h",   "godz", "d",   "dni", "tyg", "mies", "r",   "rok", "lat", "zł",  "zl",  "pln",
    "eur", "usd", "gr",  "b",   "kb",   "mb",  "gb",  "tb",  "kib",  "mib", "gib", "k",   "m",   "km",  "cm",
    "mm",  "kg",  "g",   "px",  "pt",   "em",  "p",   "i",   "x",    "st",  "nd",  "rd",  "th",  "ego", "ej",
    "go",  "mu",  "ym",  "ty",  "ta",   "te",  "ci",  "gi",  "ga",   "gie", "ie",  "tu",  "cie", "hz",  "khz",
    "mhz", "ghz", "w",   "kw",  "v",    "mah", "fps", "dpi", "bit",  "bps", "ki",  "l"};

// "10min", "5zł", "100MB", "3-ego", "2,5h", "1080p": a number with its unit or ending.
bool quantity(const Chars& chars) {
    std::size_t p = digits_end(chars, 0);
    if (p == 0) return false;
    if (p < chars.size() && (chars[p] == U'.' || chars[p] == U',')) p = digits_end(chars, p + 1);
    if (p < chars.size() && chars[p] == U'-') ++p;
    if (p == chars.size() || !all_of(chars, p, chars.size(), letter)) return false;
    const std::string unit = utf8::encode(utf8::lower(std::u32string_view(chars).substr(p)));
    const bool one_case = std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(p), chars.end(), utf8::lowercase) ||
                          std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(p), chars.end(), utf8::uppercase);
    return one_case && std::find(kUnits.begin(), kUnits.end(), unit) != kUnits.end();
}

// A commit or a UUID: hexadecimal digits and letters in turn, many times over.
bool hash_like(const Chars& chars) {
    if (chars.size() < 7 || !std::all_of(chars.begin(), chars.end(), hex_or_hyphen)) return false;
    // A digest is written in one case.
    if (std::any_of(chars.begin(), chars.end(), utf8::uppercase) && std::any_of(chars.begin(), chars.end(), utf8::lowercase))
        return false;
    std::size_t turns = 0;
    for (std::size_t i = 1; i < chars.size(); ++i)
        if (utf8::ascii_digit(chars[i]) != utf8::ascii_digit(chars[i - 1]) && chars[i] != U'-' && chars[i - 1] != U'-')
            ++turns;
    return turns >= 4;
}

// An address of some kind, which another pass looks after: a link, an e-mail address, a path.
bool address(std::string_view word) {
    if (word.find("://") != std::string_view::npos || word.starts_with("www.")) return true;
    if (word.starts_with('/') || word.starts_with('~') || word.starts_with('\\')) return true;
    if (word.size() > 2 && word[1] == ':' && word[2] == '\\') return true;
    const std::size_t at = word.find('@');
    return at != std::string_view::npos && at > 0 && word.find('.', at) != std::string_view::npos;
}

// The pieces of a word of letters: split at hyphens, dots, underscores and apostrophes, and where
// an upper-case letter follows a lower-case one ("GitHub": "Git", "Hub").
std::vector<std::string> pieces(const Chars& chars) {
    std::vector<std::string> out;
    Chars piece;
    const auto flush = [&] {
        if (!piece.empty()) out.push_back(utf8::encode(piece));
        piece.clear();
    };
    for (const char32_t c : chars) {
        if (!utf8::alphabetic(c)) {
            flush();
            continue;
        }
        if (utf8::uppercase(c) && !piece.empty() && utf8::lowercase(piece.back())) flush();
        piece.push_back(c);
    }
    flush();
    return out;
}

// Words of the language, as a whole or piece by piece ("e-mail", "GitHub", "McDonald").
bool made_of_words(std::string_view word, const Chars& chars) {
    if (plain_word(word)) return true;
    const std::vector<std::string> parts = pieces(chars);
    if (parts.size() < 2) return false;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::size_t length = utf8::characters(parts[k]);
        if (k == 0 && length <= 2) continue;  // "i" of iPhone, "Mc" of McDonald
        if (length < 3 || !plain_word(parts[k])) return false;
    }
    return true;
}

// Letters that follow one another in the alphabet or along a row of the keyboard: "abc", "asdf".
bool run_of_keys(const std::string& lower) {
    static constexpr std::array<std::string_view, 4> kRows = {"abcdefghijklmnopqrstuvwxyz", "qwertyuiop",
                                                              "asdfghjkl", "zxcvbnm"};
    if (lower.size() < 3) return false;
    return std::any_of(kRows.begin(), kRows.end(), [&](std::string_view row) { return row.find(lower) != row.npos; });
}

bool default_password(std::string_view word) {
    const std::string lower = utf8::folded(word);
    return run_of_keys(lower) ||
           std::find(kDefaultPasswords.begin(), kDefaultPasswords.end(), lower) != kDefaultPasswords.end();
}

// One character makes up more than half of it: "aaaaaaaaAAAA" is no one's secret.
bool monotonous(const Chars& chars) {
    // Counted once over a sorted copy: a value may be a megabyte long.
    Chars sorted = chars;
    std::sort(sorted.begin(), sorted.end());
    std::size_t most = 0;
    for (std::size_t at = 0; at < sorted.size();) {
        std::size_t end = at;
        while (end < sorted.size() && sorted[end] == sorted[at]) ++end;
        most = std::max(most, end - at);
        at = end;
    }
    return most * 2 > chars.size();
}

// A year written beside a code label ("PIN zmieniony w 2024") is no code.
bool year(const Chars& chars) {
    return chars.size() == 4 && ((chars[0] == U'1' && chars[1] == U'9') || (chars[0] == U'2' && chars[1] == U'0'));
}

bool digits_credential(const Chars& chars, Family family, Place place) {
    const std::size_t n = chars.size();
    if (family == Family::Pin && n >= 4 && n <= 8 && !(place == Place::Later && year(chars))) return true;
    if (place != Place::Value) return false;
    switch (family) {
        case Family::Password:
        case Family::Pin: return n >= 3;
        case Family::Secret: return n > 8;
        default: return false;
    }
}

// Words that say what became of a password, or where it is, written in its place: the sentence
// reports on the password and gives none. The forms are written with and without Polish marks.
constexpr std::string_view kStates[] = {
    "okay",        "expired",     "incorrect",   "invalid",     "wrong",       "correct",     "valid",
    "changed",     "unchanged",   "reset",       "missing",     "unknown",     "unset",       "weak",
    "strong",      "locked",      "blocked",     "sent",        "same",        "different",   "forgotten",
    "rotated",     "revoked",     "needed",      "provided",    "configured",  "generated",   "attached",
    "updated",     "confirmed",   "accepted",    "rejected",    "verified",    "saved",       "stored",
    "failed",      "protected",   "mismatch",    "zaktualizowane", "potwierdzone", "zapisane",  "odrzucone",
    "below",       "above",       "encrypted",   "hashed",      "elsewhere",   "brak",
    "nie",         "tak",         "pusty",       "puste",       "nieprawidłowe", "nieprawidlowe", "nieprawidłowy",
    "nieprawidlowy", "błędne",    "bledne",      "błędny",      "bledny",      "złe",         "zle",
    "poprawne",    "prawidłowe",  "prawidlowe",  "wygasło",     "wygaslo",     "wygasłe",     "wygasle",
    "zmienione",   "zmieniono",   "zmienił",     "zresetowane", "zresetowano", "wymagane",    "wymagany",
    "opcjonalne",  "ustawione",   "ustawiono",   "nieznane",    "ukryte",      "zablokowane", "zablokowany",
    "wysłane",     "wyslane",     "wysłano",     "wyslano",     "słabe",       "slabe",       "silne",
    "nieważne",    "niewazne",    "poniżej",     "ponizej",     "powyżej",     "powyzej",     "niżej",
    "nizej",       "wyżej",       "wyzej",       "załączone",   "zalaczone",   "wygenerowane", "nadane",
    "telefonicznie", "mailem",    "osobno",      "ustnie",      "smsem",       "sms-em",      "domyślne",
    "domyslne",    "standardowe"};

}  // namespace

bool value_in_its_place(std::string_view word) {
    if (word.empty() || address(word)) return false;
    const Chars chars = utf8::decode(word);
    const Facts facts = facts_of(chars);
    // Digits and codes are told by their shape; two letters are a reply ("OK"), not a password.
    if (facts.letters == 0 || chars.size() < 3) return false;
    // A YAML anchor, alias or tag ("&db", "*db", "!Ref") or a mark opens no password of letters.
    if (!utf8::alphanumeric(chars[0])) return false;
    if (std::any_of(chars.begin(), chars.end(), utf8::white_space)) return false;
    if (ticket_number(chars) || version(chars) || quantity(chars) || technical_name(word)) return false;
    if (facts.lower == 0 && facts.digits == 0 && facts.letters <= 5) return false;  // "SMS", "VPN"
    const std::string lower = utf8::folded(word);
    return std::find(std::begin(kStates), std::end(kStates), lower) == std::end(kStates);
}

bool credential(std::string_view word, Family family, Place place, bool alone) {
    if (word.empty() || address(word)) return false;
    const Chars chars = utf8::decode(word);
    const Facts facts = facts_of(chars);
    if (facts.letters == 0) {
        const bool only_digits = facts.digits == chars.size();
        return only_digits && digits_credential(chars, family, place);
    }
    // Further on in a clause only a long word with digits or symbols passes: the tests of shape
    // below need not read one that cannot.
    if (place == Place::Later && !(facts.digits > 0 && chars.size() >= 8) && !(facts.symbols > 0 && chars.size() >= 6))
        return false;
    if (ticket_number(chars) || version(chars) || quantity(chars) || technical_name(word)) return false;
    if (family == Family::Key && standard_name(chars)) return false;
    if (place != Place::Value && (hash_like(chars) || monotonous(chars))) return false;

    const std::size_t length = chars.size();
    const bool short_ok = place != Place::Later;
    const bool letters_and_digits = facts.digits > 0 && (short_ok || length >= 8);
    const bool symbols = facts.symbols > 0 && (short_ok ? length >= 4 : length >= 6);
    const bool only_letters = facts.digits == 0 && facts.symbols == 0 && facts.others == 0;
    // Identifiers and abbreviations: "DB_PASSWORD", "m.in.", "firma.pl".
    if (only_letters && (facts.underscores > 0 || facts.dots > 0)) return false;
    if (letters_and_digits || symbols) return true;
    if (!only_letters) return false;

    // Further on in a sentence, a word of letters alone is a name of the sentence ("covered by
    // OpenID Connect", "kolekcja DevOps"): a password standing there holds a digit or a symbol.
    if (place == Place::Later) return false;
    // Right after a token's or a secret's word, a short word of letters names which one: "tokenem
    // KSeF", "token GitHub". A token in its own shape is long, or holds digits.
    if ((family == Family::Secret || family == Family::Key) && place == Place::Beside && length < 20) return false;
    const bool acronym = facts.lower == 0 && facts.letters <= 5;
    if (acronym) return false;
    const bool mixed_case = facts.case_turns && (short_ok || length >= 6);
    if (!mixed_case && place != Place::Value) return false;
    if (made_of_words(word, chars))
        return place == Place::Value && alone && family != Family::Key && default_password(word);
    return mixed_case || family != Family::Key;
}

bool credential(std::string_view word, Family family, Place place, bool alone, Verdicts& verdicts) {
    const auto flags = static_cast<std::uint8_t>(static_cast<unsigned>(family) << 4 | static_cast<unsigned>(place) << 1 |
                                                 static_cast<unsigned>(alone));
    return verdicts.once(Verdicts::Judge::Credential, word, {}, flags, [&] { return credential(word, family, place, alone); });
}

Family family_of(std::string_view label) {
    const std::string lower = utf8::folded(label);
    if (lower.starts_with("kod")) return Family::Pin;
    if (lower.starts_with("klucz")) {
        if (lower.find_first_of(" \t") == std::string::npos) return Family::Key;
        return lower.find("api") != std::string::npos || lower.find("dost") != std::string::npos ? Family::Secret
                                                                                                  : Family::Password;
    }
    if (lower.starts_with("passphrase")) return Family::Passphrase;
    if (lower.starts_with("has") || lower.starts_with("haś") || lower.starts_with("pass") || lower.starts_with("pw") ||
        lower.starts_with("ps") || lower.starts_with("pas") || lower.starts_with("kennw"))
        return Family::Password;
    if (lower.starts_with("pin") || lower.starts_with("puk")) return Family::Pin;
    if (lower.starts_with("wi") || lower.starts_with("network") || lower.starts_with("wpa")) return Family::Password;
    return Family::Secret;
}

bool password_family(Family family) {
    return family == Family::Password || family == Family::Pin || family == Family::Passphrase;
}

}  // namespace secrets
