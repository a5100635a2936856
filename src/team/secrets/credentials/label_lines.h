// A credential on the line under its label: "Hasło tymczasowe⏎TmpNext0Pw2026x", "Password for the
// vendor portal is below:⏎Below0Pw2026x", "API key (produkcja):⏎    ApiNext0Key…", a heading
// "Hasło" over a paragraph of one word. The label is a line of a few words that names a credential
// and holds no value of its own: words of letters, a note in brackets, a closing ":" and nothing
// else, so neither a sentence (its end, its commas) nor a line of code (its marks, its calls) is
// one. The value is the next line when that line, indented or not, is one word alone with a
// credential's shape: a sentence, prose under a heading and a line of code are more than one word,
// or words of the language. Under a label that spells out a password ("Hasło do wifi", a heading
// "Password") the one word is the password whatever its letters, unless it tells a state or replies.
#pragma once

#include <string_view>
#include <vector>

#include "team/secrets/credentials/credential_slots.h"

namespace secrets {

// The values under labels, left to right. `lines`: the text's lines (text_lines.h).
std::vector<SlotValue> values_under_labels(std::string_view text, const std::vector<Span>& lines);

}  // namespace secrets
