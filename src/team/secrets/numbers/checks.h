// The confirmations a rule's match must pass before it is masked: checksums of personal numbers,
// a look at the characters around a number, a sanity test of a user and password pair. A check
// never fails; an unsuitable value is rejected and stays in the text.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace secrets {

// Every check gets the whole text and the byte offsets of the value, so it can look around it.
using Check = bool (*)(std::string_view text, std::size_t start, std::size_t end);

// The values 0-9 of the ASCII digits of a text in order, every other character skipped. Held in
// place, since a check runs for every stretch of every run of digits: only the first kHeld are
// kept, which is more than any number a check confirms has, and `count` says how many there were.
class DigitValues {
public:
    static constexpr std::size_t kHeld = 32;
    explicit DigitValues(std::string_view text);
    // The values, or nothing when the text holds more digits than are kept.
    std::string_view values() const { return count_ <= kHeld ? std::string_view(values_.data(), count_) : std::string_view(); }
    std::size_t count() const { return count_; }

private:
    std::array<char, kHeld> values_{};
    std::size_t count_ = 0;
};

// The remainder modulo 97 of the number the characters spell after the number whose remainder is
// `before`, a digit as itself and an upper-case letter as 10 to 35 (two decimal places); other
// characters are skipped.
unsigned mod97(std::string_view characters, unsigned before = 0);

bool any(std::string_view text, std::size_t start, std::size_t end);
bool has_digit(std::string_view text, std::size_t start, std::size_t end);
// "user:password" that is not a numeric uid:gid, not the same text twice, and not a stand-in
// in brackets ("<user>:[PASSWORD]").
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
// The digits (values 0-9, as DigitValues holds them) are as many as a card has and begin with a card
// scheme's issuer range.
bool card_issuer(std::string_view numbers);
bool pesel(std::string_view text, std::size_t start, std::size_t end);
bool nip(std::string_view text, std::size_t start, std::size_t end);

}  // namespace secrets
