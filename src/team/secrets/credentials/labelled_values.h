// Credentials named by a label in prose: "Hasło to Qwerty123!", "z hasłem: Jesien2024x",
// "w haśle Mroz2024x", "The password is Sunny2024x", "PIN 4821", "<dt>Hasło</dt><dd>…</dd>".
// After the label (any of its word forms) comes a clause, to the end of its sentence, line or
// cell; its words are judged one by one (credential_shape.h) and the first credential is the
// value. A clause of plain words ("Hasło: nie działa po resecie") holds none.
#pragma once

#include <string_view>
#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

class Verdicts;

struct LabelledValue {
    Span span;
    bool password = false;  // shown as "[password]", else "[secret]"
    Span label;             // the label it was found after
};

// The label pattern in the scanner's syntax: a label in any of its forms as group l.
std::string label_pattern();

// The label inside a match of the label pattern, told from the matched text: the match is the
// label, or one character that no label starts with and then the label. Every label starts with
// an ASCII letter or with a letter that folds to "k" or "s" (the Kelvin sign, the long s). Placing
// the pattern's groups would cost many times the search, so the search asks for the match alone.
Span label_in(std::string_view text, Span match);

// Every value after a label found by `label` (the compiled label pattern) in the text, left to
// right. Labels that stand inside one of the `skipped` spans (placeholders) are passed over.
// `verdicts`, when given, keeps what the values' judges said for the other readers of the text.
std::vector<LabelledValue> labelled_values(std::string_view text, const Regex& label, Searcher& searcher,
                                           const std::vector<Span>& skipped, Verdicts* verdicts = nullptr);

// Whether nothing else follows a value that ends at `end` in its clause.
bool alone_in_clause(std::string_view text, std::size_t end);

}  // namespace secrets
