// Finding the secrets of one text: credentials, private-key blocks and personal numbers, each as a
// byte range with what it is shown as. Turning the finds into placeholders is found.h's work, with
// the vault; this only decides what must not be shown. It never fails: a text the engine could
// not search is found to be one secret as a whole, so nothing unscanned is shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "team/secrets/vault.h"
#include "team/secrets/scanner.h"
#include "team/secrets/text_spans.h"

namespace secrets {

// One candidate replacement. Among candidates at the same start the lower order wins: 0 private-key
// blocks and numbered placeholders already in the text, then the rule rows (row + 1), then key-value
// values, long tokens and URL credentials.
struct Hit {
    std::size_t start = 0;
    std::size_t end = 0;
    unsigned order = 0;
    std::optional<std::string_view> label;  // what is shown; a personal number has none
    std::optional<Kind> kind;               // present: the value goes to the vault
    bool operator==(const Hit&) const = default;
};

// Where the text comes from: free text, or a value taken out of a URL or link attribute (whose
// values then stop at "&", and where long tokens are not looked for).

// Whether the keyword pattern matches in the whole line that the text's first (`before`) or last
// (`after`) line belongs to, for a piece cut out of a longer text.
struct Keywords {
    bool before = false;
    bool after = false;
};

// A link of a longer text, read as this one private-use character (U+E000) while the text around it
// is scanned: the link's own pass masks it, so a value never runs into it.
inline constexpr std::string_view kLinkMark = "\xEE\x80\x80";

inline constexpr std::string_view kSecretLabel = "[secret]";
inline constexpr std::string_view kPasswordLabel = "[password]";
inline constexpr std::string_view kCredentialsLabel = "[credentials]";
inline constexpr std::string_view kPrivateKeyLabel = "[secret: private key]";

// The accepted hits of the text, ascending and disjoint, each on character boundaries.
std::vector<Hit> scan(std::string_view text, Source source, Keywords keywords,
                      const Scanner& scanner = Scanner::get());


}  // namespace secrets
