// Polish names in their six cases, by fixed suffix rules driven by the ending of each word (no
// dictionary but the diminutives of nicknames.h). The masking puts every form a name may take in
// a text into its tables, so a form these rules miss is a name that reaches the agent: the forms
// err on the wide side (some are no Polish at all). The unmasking writes a name back in one case
// with `decline`. All pure: characters in, characters out.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/utf8.h"

namespace mask {

using utf8::Chars;

// Nominative, genitive, dative, accusative, instrumental, locative.
enum class Case : std::uint8_t { Nom, Gen, Dat, Acc, Ins, Loc };
inline constexpr Case kCases[] = {Case::Nom, Case::Gen, Case::Dat, Case::Acc, Case::Ins, Case::Loc};

// The ending class of one word and the stem its rules build on.
struct Shape {
    enum class Class : std::uint8_t { None, Ski, Y, I, Ska, A, Ek, Consonant };
    Class kind = Class::None;
    Chars stem;
    bool operator==(const Shape&) const = default;
};

Shape shape(std::u32string_view word);
// The word in that case; the word itself where no rule applies.
Chars decline_word(std::u32string_view word, Case grammatical_case);
// Every form under which the word may stand in a text, the word first, without repeats.
std::vector<Chars> forms(std::u32string_view word);
// The names a man's surname gives his wife and his daughter ("Nowak": Nowakowa, Nowakówna), in
// every case; none for a surname whose class makes no such names (Kowalski, Wiśniewska, Zaręba).
std::vector<Chars> married_forms(std::u32string_view surname);
// A full name in that case: feminine names keep consonant surnames, initials stay.
Chars decline(std::u32string_view name, Case grammatical_case);

// The stem's last letter softened for the locative ("r" to "rze"), or none.
std::optional<Chars> alternate(std::u32string_view stem);
// The word without its second-to-last character.
Chars drop_e(std::u32string_view word);

// The words of a text split at Unicode white space, empty ones left out.
std::vector<std::u32string_view> words(std::u32string_view text);
// The parts of a word split at "-"; an empty part stays.
std::vector<std::u32string_view> parts(std::u32string_view word);

// The index of the first word with a "-" part that is a full first name of the nicknames, if any.
std::optional<std::size_t> known_first_name(std::u32string_view name);
// known_first_name, or 0.
std::size_t first_name(std::u32string_view name);
// The word at first_name, or the whole name when it has no words.
Chars given_name(std::u32string_view name);

// A Polish diacritic stripped ("ś" to "s"); any other character as it is.
char32_t plain(char32_t c);
Chars plain(std::u32string_view text);
// The first character of the lowercase mapping.
char32_t key(char32_t c);
Chars key(std::u32string_view text);

}  // namespace mask
