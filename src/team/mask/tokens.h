// Readers of the agent's text for the unmasking: a person token ("Person-12"), the case marker
// written after it (":gen"), the preposition before it that decides its case, and what stands
// between the tokens of a list. Positions count characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "team/mask/forms.h"

namespace mask {

// "Person-" and a decimal number that fits 64 bits, not followed by a letter or digit: the number
// and the index after its digits.
std::optional<std::pair<std::uint64_t, std::size_t>> token_at(std::u32string_view text, std::size_t at);
// ":" and one of "nom", "gen", "dat", "acc", "ins", "loc", not followed by a letter or digit.
std::optional<Case> marker(std::u32string_view text, std::size_t at);
// The case that the preposition before `at` governs, across at least one white space, "_" or "*".
std::optional<Case> case_before(std::u32string_view text, std::size_t at);
// The text without white space, "*" and "_".
Chars listed(std::u32string_view text);
// What governs a token at `at` from before it: the characters of its own word before it
// ("--user=", "("), the white space before, and the word before that ("login ", "Person-1 ("),
// at most 64 characters. Two places with the same are the same place.
std::u32string_view context_before(std::u32string_view text, std::size_t at);

}  // namespace mask
