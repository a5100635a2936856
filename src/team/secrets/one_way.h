// Placeholders the agent is shown without a number: a number it typed itself ("[phone]"), echoed
// so that no guess ever comes back under a hidden value's placeholder, and the fixed labels that
// stand for a credential ("[password]", "[secret: GitHub token]") or an e-mail address ("[email]").
// Such a placeholder can be given back its value in one place only: a revision of the text that
// showed it, where the k-th "[password]" the agent writes stands for the k-th value that text
// shows as "[password]". Anywhere else it stands for nothing, and it must never reach a stored
// proposal as written.
//
// No refusal here ever names a value: a right and a wrong guess read alike.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "team/secrets/vault.h"

namespace secrets {

// What one one-way placeholder of a shown text stands for: the placeholder as shown ("[phone]"),
// and the value it was made from, none for one the text held as written.
struct OneWay {
    std::string form;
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

// A value a masking wrote a one-way placeholder over, and the byte of its output where that
// placeholder starts.
struct Hidden {
    std::size_t at = 0;
    std::string value;
    bool operator==(const Hidden&) const = default;
};

// Whether the whole text is one one-way placeholder ("[password]", not "[phone 2]").
bool one_way_placeholder(std::string_view text);

// The text with every numbered placeholder in its one-way form (as `one_way` gives it); each one
// stands for the value `vault` holds under it, and each one-way placeholder already in the text
// for the value `hidden` (ascending) gives at its first byte, if any.
OneWayText one_way_held(std::string_view text, const Vault& vault, const std::vector<Hidden>& hidden = {});

// The agent's text with the k-th one-way placeholder of each form replaced by the k-th value of
// that form in `stands_for`. A form the text names must be named exactly as often as
// `stands_for` holds it, each with a value; a form it leaves out is left out. Otherwise the
// sentence refusing the text, which names the placeholder only. With nothing to stand for, any
// one-way placeholder is refused.
core::Result<std::string> filled(std::string_view text, const std::vector<OneWay>& stands_for);

}  // namespace secrets
