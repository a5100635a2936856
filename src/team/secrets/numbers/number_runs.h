// Personal numbers read off the runs of digits of a text, however they are grouped: digit groups
// joined by single spaces, dots, hyphens or slashes are one run, and the kinds of number are tried
// over the run and over its stretches by what each number is (its checksum, the telephone plan)
// and by the label a few words before it, or the person or role beside a mobile number. A mobile
// number, or a landline with its area code set apart, is a phone even with nothing said around it:
// only the text can make it something else. Amounts, counts, document and serial numbers,
// identifiers under their keys and columns, addresses and dates stay as written. Beside a card also its
// expiry date and the code after it, after their labels a card's security code and identity
// documents.
//
// One pass over the text; each run is judged over a bounded number of stretches.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "team/secrets/text_spans.h"
#include "team/secrets/vault.h"

namespace secrets {

inline constexpr std::string_view kCvvLabel = "[secret: CVV]";
inline constexpr std::string_view kExpiryLabel = "[secret: card expiry]";
inline constexpr std::string_view kIdentityCardLabel = "[secret: ID card]";
inline constexpr std::string_view kPassportLabel = "[secret: passport]";
inline constexpr std::array<std::string_view, 4> kNumberLabels = {kCvvLabel, kExpiryLabel, kIdentityCardLabel,
                                                                  kPassportLabel};

// One number found: the bytes [start, end), and the label it is shown as (a credential-like
// value) or none (a personal number, numbered by the vault).
struct NumberFind {
    std::size_t start = 0;
    std::size_t end = 0;
    std::optional<std::string_view> label;
    Kind kind = Kind::Secret;
};

// The numbers of the text's digit runs, ascending and disjoint. In a value taken out of a link only
// phones written with the country's code are looked for; the other kinds there are the rule rows'
// work.
std::vector<NumberFind> number_runs(std::string_view text, Source source = Source::Text);

}  // namespace secrets
