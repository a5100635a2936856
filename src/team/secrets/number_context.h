// What the words around a number say it is. People write a personal number after a label a few
// words back ("numer telefonu klienta: ..."), and an amount or a document number looks like a
// phone until the currency after it or the invoice label before it is read. Only the few words
// next to a candidate number are read, never the whole text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace secrets {

// What a label word names.
enum class Cue : std::uint8_t { None, Phone, Document, Amount, Pesel, Nip, Account, Card, Identity, Cvv, Expiry };

// The cue of one word as written (any case, Polish letters with or without their marks).
Cue cue_of(std::string_view word);

// The nearest label within a few words before `at` on the same line: a label naming a personal
// number up to three words back, one naming an amount or a document only right before the number.
// A list of numbers joined by "lub", "i", "," or "/" shares the label before its first.
Cue cue_before(std::string_view text, std::size_t at);

// A currency word or sign, "r/r", a percent sign or decimal places right after the number, or a
// currency right before it: the number is an amount.
bool amount_beside(std::string_view text, std::size_t start, std::size_t end);

// An amount, or a number right after an invoice, order or amount label: never a phone.
bool not_a_phone(std::string_view text, std::size_t start, std::size_t end);

// Checks of the rule table's phone rows: the shape check plus "not an amount or a document".
bool isolated_phone(std::string_view text, std::size_t start, std::size_t end);
bool international_phone(std::string_view text, std::size_t start, std::size_t end);

}  // namespace secrets
