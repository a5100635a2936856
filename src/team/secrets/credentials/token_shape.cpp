#include "team/secrets/credentials/token_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/plain_words.h"

namespace secrets {
namespace {

using utf8::ascii_digit;
using utf8::ascii_letter;

bool shape_lower(char c) { return c >= 'a' && c <= 'z'; }
bool shape_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool shape_separator(char c) { return c == '_' || c == '-'; }

// Prefixes of the ids that public APIs give their objects, payments, messages and requests: they
// are quoted to find a record again and open nothing.
constexpr std::array<std::string_view, 44> kObjectIds = {
    "acct", "ba",     "card", "ch",   "cs",      "cus",    "dp",     "evt",  "ii",    "in",   "inv",
    "pi",   "pm",     "po",   "prod", "price",   "re",     "seti",   "si",   "sub",   "txn",  "tr",
    "src",  "plink",  "link", "file", "chatcmpl", "org",   "asst",   "thread", "run", "msg",  "step",
    "batch", "ftjob", "call", "toolu", "srvtoolu", "resp", "req",    "vs",   "user",  "conv", "trace"};

// Bits per character of the tail.
double shape_entropy(std::string_view tail) {
    std::array<unsigned, 256> counts{};
    for (const char c : tail) ++counts[static_cast<unsigned char>(c)];
    double bits = 0;
    const double length = static_cast<double>(tail.size());
    for (const unsigned count : counts) {
        if (count == 0) continue;
        const double p = count / length;
        bits -= p * std::log2(p);
    }
    return bits;
}

// Letters of the tail that belong to words: pieces of letters split where the case turns
// ("UserAccount": "User", "Account") that the dictionaries know. A word of five letters or more
// says the tail was written, not drawn: a random tail holds none.
struct Wording {
    std::size_t letters = 0;
    std::size_t word_letters = 0;
    bool long_word = false;
};

Wording wording(std::string_view tail) {
    Wording out;
    std::string piece;
    const auto flush = [&] {
        // No word of the dictionaries is longer than forty letters: a longer piece is asked nothing.
        if (piece.size() >= 3 && piece.size() <= 40) {
            std::string lower = piece;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
                return shape_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
            });
            if (plain_word(lower)) {
                out.word_letters += piece.size();
                out.long_word = out.long_word || piece.size() >= 5;
            }
        }
        piece.clear();
    };
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = tail[i];
        if (!ascii_letter(c)) {
            flush();
            continue;
        }
        ++out.letters;
        // "UserAccount" parts before "A"; "HTTPServer" keeps its capitals together.
        if (shape_upper(c) && !piece.empty() && shape_lower(piece.back())) flush();
        piece.push_back(c);
    }
    flush();
    return out;
}

}  // namespace

bool shaped_token(std::string_view text, std::size_t start, std::size_t end) {
    // The least a tail holds: shorter ones are ids and names ("cus_NffrFeUfNV2Hib").
    constexpr std::size_t kLeastTail = 16;
    const std::string_view token = text.substr(start, end - start);
    std::size_t p = 0;
    while (p < token.size() && ascii_letter(token[p])) ++p;
    if (p < 2 || p > 8 || p >= token.size() || !shape_separator(token[p])) return false;
    const std::string_view prefix = token.substr(0, p);
    if (std::find(kObjectIds.begin(), kObjectIds.end(), prefix) != kObjectIds.end()) return false;
    ++p;
    // A version: "v1_", "1-".
    std::size_t version = p;
    if (version < token.size() && (token[version] == 'v' || token[version] == 'V')) ++version;
    const std::size_t digits = version;
    while (version < token.size() && ascii_digit(token[version]) && version - digits < 3) ++version;
    if (version > digits && version - digits <= 2 && version < token.size() && shape_separator(token[version]))
        p = version + 1;
    const std::string_view tail = token.substr(p);

    // A file's name or an address goes on after it: "upload-Xk2p….png", "app-Xk2p….herokuapp.com".
    if (end < text.size() && (text[end] == '@' || (text[end] == '.' && end + 1 < text.size() &&
                                                   (ascii_letter(text[end + 1]) || ascii_digit(text[end + 1])))))
        return false;

    std::size_t lower = 0, upper = 0, digit = 0, longest = 0, segment = 0;
    bool hex = true;
    for (const char c : tail) {
        if (shape_separator(c)) {
            segment = 0;
            continue;
        }
        longest = std::max(longest, ++segment);
        lower += shape_lower(c);
        upper += shape_upper(c);
        digit += ascii_digit(c);
        hex = hex && (ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    }
    const std::size_t characters = lower + upper + digit;
    if (characters < kLeastTail) return false;
    // Hashes, commits and UUIDs are hexadecimal; the services whose keys are too have rows of their own.
    if (hex) return false;
    if (int{lower > 0} + int{upper > 0} + int{digit > 0} < 2) return false;
    // A tail in one case is drawn as one run ("akab-…", "SWMTKN-1-…"); a name of a pod or a build
    // ("api-deployment-5f7b8c9d4-x2k9p") is short pieces between hyphens.
    if ((lower == 0 || upper == 0) && longest < kLeastTail) return false;
    if (code_name(tail) || code_path(token)) return false;
    const Wording words = wording(tail);
    if (words.long_word || words.word_letters * 2 >= words.letters) return false;
    // Varied: a random tail of n characters uses most of them once ("aaaaaaaaaaaaaaaa1" is no key).
    const double least = std::min(4.0, 0.8 * std::log2(static_cast<double>(tail.size())));
    return shape_entropy(tail) >= least;
}

}  // namespace secrets
