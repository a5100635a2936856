/*
 * Decides whether a text could still grow into a placeholder. Numbered ones are matched by shape,
 * since their digits have no fixed list; the rest are compared with the labels of the rules, the
 * number labels and the fixed list.
 */
#include "team/secrets/placeholder_prefix.h"

#include <algorithm>
#include <array>

#include "team/secrets/numbers/number_runs.h"
#include "team/secrets/rules.h"
#include "team/secrets/credentials/token_formats.h"
#include "team/secrets/scan.h"

namespace secrets {
namespace {

constexpr std::array<std::string_view, 5> kNumberedKinds = {"phone", "pesel", "nip", "iban", "card"};
constexpr std::array<std::string_view, 7> kFixed = {kSecretLabel, "[phone]", "[pesel]", "[nip]",
                                                   "[iban]",     "[card]",  kPrivateKeyLabel};

}  // namespace

// "[" alone passes, as every kind starts with the empty rest. "[pho" and "[phone 12" pass too, but
// "[phone 12]" does not, because "]" is no digit.
bool partial_number(std::string_view text) {
    if (!text.starts_with('[')) return false;
    const std::string_view rest = text.substr(1);
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos) {
        return rest.size() <= 5 && std::any_of(kNumberedKinds.begin(), kNumberedKinds.end(),
                                               [&](std::string_view kind) { return kind.starts_with(rest); });
    }
    const std::string_view kind = rest.substr(0, space);
    const std::string_view number = rest.substr(space + 1);
    // all_of holds for an empty number, so "[phone " counts as a beginning.
    return std::find(kNumberedKinds.begin(), kNumberedKinds.end(), kind) != kNumberedKinds.end() &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool placeholder_prefix(std::string_view text) {
    if (partial_number(text)) return true;
    // The label must start with the text, not the reverse, so a whole label matches but one with
    // more text after it does not.
    for (const Rule& rule : kRules)
        if (rule.label && rule.label->starts_with(text)) return true;
    for (const Rule& rule : added_rules())
        if (rule.label && rule.label->starts_with(text)) return true;
    for (const std::string_view label : kNumberLabels)
        if (label.starts_with(text)) return true;
    return std::any_of(kFixed.begin(), kFixed.end(), [&](std::string_view label) { return label.starts_with(text); });
}

}  // namespace secrets
