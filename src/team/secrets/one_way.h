// Placeholders the agent is shown without a number of the vault's: a number it typed itself, echoed
// so that no guess ever comes back under a hidden value's placeholder, and the fixed labels that
// stand for a credential ("[password]", "[secret: GitHub token]") or an e-mail address ("[email]").
// Where the agent typed the value, a proposal's echo numbers it in a form of the proposal's own
// ("[phone #2]", "[password #1]"), counted among the values the agent typed there and nothing else,
// so that a revision gives each value back where the agent puts it. Anywhere else such a
// placeholder stands for nothing, and it must never reach a stored proposal as written.
//
// No refusal here ever names a value: a right and a wrong guess read alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/value.h"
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

// The values one proposal's texts show one-way, numbered per form in the order they first appear
// across its texts; an equal value typed twice keeps its one number. The numbers count the agent's
// own values only, never the vault's, so whether a typed value equals a hidden one changes none.
// Kept for the proposal's life (`saved`, `kept`), a number is never given to another value, nor
// its value another number, whatever a revision drops or adds: any echo the agent was shown means
// what it meant.
class Typed {
public:
    Typed() = default;
    // The numbers an earlier `saved` gave; what does not read as one (a file of another shape) is
    // left out, and numbering goes on from the texts.
    static Typed kept(const json::Value& saved);
    // The numbers as a JSON object, by form: each value in number order, with "shared": false for
    // one that no equal value may take the number of.
    json::Value saved() const;
    // Starts a new pass over the proposal's texts: a value that takes no equal one's number takes
    // again, in order, the numbers it took in an earlier pass.
    void again();

    // Whether a shown text's one-way values are all the agent typed (the agent's own wording was
    // kept), or may hold values it copied from a placeholder that hid them (a text stored without
    // its wording, where the two can't be told apart).
    enum class Source : std::uint8_t { Typed, Mixed };

    // The shown text with each one-way placeholder that stands for a value in its numbered form
    // ("[phone #1]"); one that stands for none (held as written by an earlier build) stays bare.
    // Only typed values share a number with an equal one: an equal number given to a copied value
    // would tell the agent that its guess was right.
    std::string number(const OneWayText& shown, Source source = Source::Typed);

private:
    struct Values {
        std::vector<std::string> values;  // value k-1 is "#k"
        std::vector<bool> shared;         // whether an equal value takes the same number
        std::vector<bool> taken;          // an unshared number given in this pass
        bool valueless = false;
    };
    std::map<std::string, Values, std::less<>> forms_;  // by the bare placeholder, "[phone]"

    friend core::Result<std::string> filled(std::string_view text, const Typed& typed);
};

// The agent's text with each numbered one-way placeholder ("[phone #2]") replaced by the value
// `typed` numbers so, and a bare one ("[phone]") by the one value of its form the proposal shows.
// One written in another case, with blanks inside its brackets or in full-width brackets
// ("[Phone #1]", "[ phone #1 ]", "［phone #1］") is read as that placeholder; "#0" or a number
// past any the proposal shows is refused by name, however many digits it has.
// Otherwise the sentence refusing the text, which names the placeholder only: a number the
// proposal does not show, a bare form it shows more than one value of (which one was meant can't
// be told), a form it shows without a value. With nothing typed (a new text), any one-way
// placeholder is refused: a ticket's label as a value hidden from the agent, any other as one typed
// earlier.
core::Result<std::string> filled(std::string_view text, const Typed& typed);

}  // namespace secrets
