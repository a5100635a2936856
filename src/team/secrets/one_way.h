// Placeholders the agent is shown without a number ("[phone]"): a number it typed itself, echoed
// so that no guess ever comes back under a hidden value's placeholder. Such a placeholder can be
// given back its value in one place only: a revision of the text that showed it, where the k-th
// "[phone]" the agent writes stands for the k-th phone number that text holds. Anywhere else it
// stands for nothing, and it must never reach a stored proposal as written.
//
// No refusal here ever names a value: a right and a wrong guess read alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "team/secrets/vault.h"

namespace secrets {

// What one one-way placeholder of a shown text stands for: the value a vault held under the
// numbered placeholder it was made from, none for one the text held as written.
struct OneWay {
    Kind kind = Kind::Phone;
    std::optional<std::string> value;
    bool operator==(const OneWay&) const = default;
};

// A text as the agent is shown it, and what each of its one-way placeholders stands for, in the
// text's order.
struct OneWayText {
    std::string text;
    std::vector<OneWay> stands_for;
    bool operator==(const OneWayText&) const = default;
};

// The text with every numbered placeholder in its one-way form (as `one_way` gives it); each one
// stands for the value `vault` holds under it.
OneWayText one_way_held(std::string_view text, const Vault& vault);

// The agent's text with the k-th one-way placeholder of each kind replaced by the k-th value of
// that kind in `stands_for`. A kind the text names must be named exactly as often as
// `stands_for` holds it, each with a value; a kind it leaves out is left out. Otherwise the
// sentence refusing the text, which names the kind only. With nothing to stand for, any one-way
// placeholder is refused.
core::Result<std::string> filled(std::string_view text, const std::vector<OneWay>& stands_for);

}  // namespace secrets
