// What a word written after a credential label is: the credential itself, or a word of the
// sentence around it. A label says where a value may stand, not that the next word is one:
// "Hasło: nie działa" holds no password, "hasło: moje tajne haslo123" holds one in its third word.
// The judgement looks at the word alone (its letters, digits, case and symbols) and asks the
// dictionaries (plain_words.h) only about words of letters.
#pragma once

#include <cstdint>
#include <string_view>

namespace secrets {

class Verdicts;

// What a label names, which decides which values pass for it.
enum class Family : std::uint8_t {
    Password,    // any value that is no word of the language
    Pin,         // besides, four to eight digits stand for the code wherever they stand
    Passphrase,  // its value is words: the whole clause after the label
    Secret,      // a number of up to eight digits is a count, not a secret
    Key,         // a bare "klucz" (also a door's or a table's key): only a credential's shape
};

// Where the word stands in the clause after the label.
enum class Place : std::uint8_t {
    Value,   // right after the label's ":" or another mark, or in the next cell: the value's place
    Beside,  // right after the label, with no mark between
    Later,   // further on in the clause
};

// Whether the word (without the punctuation around it) is a credential. `alone`: nothing else
// follows it in its clause.
bool credential(std::string_view word, Family family, Place place, bool alone);
// As credential, its answer kept in `verdicts` for the other readers of the word's text.
bool credential(std::string_view word, Family family, Place place, bool alone, Verdicts& verdicts);

// Whether a word written alone where a password goes, right after its key's mark ("Hasło:
// Czekolada", "password - Butterfly", the cell beside "Hasło"), is the password whatever its
// letters: the key takes the value after it. A word that tells the password's state instead
// ("Hasło: wygasło", "Password: expired") gives none; numbers and codes are judged by their shape.
bool value_in_its_place(std::string_view word);

// The family of a label of the labelled-value pattern, from its text.
Family family_of(std::string_view label);

// Whether a credential of the family is shown as "[password]" rather than "[secret]".
bool password_family(Family family);

}  // namespace secrets
