// The confirmations a rule's match must pass before it is masked: checksums of personal numbers,
// a look at the characters around a number, a sanity test of a user and password pair. A check
// never fails; an unsuitable value is rejected and stays in the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace secrets {

// Every check gets the whole text and the byte offsets of the value, so it can look around it.
using Check = bool (*)(std::string_view text, std::size_t start, std::size_t end);

// The values 0-9 of the ASCII digits in order, every other character skipped.
std::string digits(std::string_view text);
// The remainder modulo 97 of the number the characters spell, a digit as itself and an upper-case
// letter as 10 to 35 (two decimal places); other characters are skipped.
unsigned mod97(std::string_view characters);

bool any(std::string_view text, std::size_t start, std::size_t end);
bool has_digit(std::string_view text, std::size_t start, std::size_t end);
// "user:password" that is not a numeric uid:gid and not the same text twice.
bool login(std::string_view text, std::size_t start, std::size_t end);
// Not glued to digits or letters, nor continuing a digit group across a hyphen or space.
bool isolated(std::string_view text, std::size_t start, std::size_t end);
bool international(std::string_view text, std::size_t start, std::size_t end);
bool nrb(std::string_view text, std::size_t start, std::size_t end);
// Two letters of a country (any case) and two check digits, the length that country's account
// numbers have, and the mod-97 check; spaces are skipped and letters may stand in the rest.
bool iban(std::string_view text, std::size_t start, std::size_t end);
// How many characters an account number of the country (two capitals) has, 0 for a country that
// issues none.
std::size_t iban_length(std::string_view country);
bool card(std::string_view text, std::size_t start, std::size_t end);
// The digits (values 0-9, as `digits` gives them) are as many as a card has and begin with a card
// scheme's issuer range.
bool card_issuer(std::string_view numbers);
bool pesel(std::string_view text, std::size_t start, std::size_t end);
bool nip(std::string_view text, std::size_t start, std::size_t end);

}  // namespace secrets
