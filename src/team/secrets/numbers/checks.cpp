#include "team/secrets/numbers/checks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include "core/utf8.h"

namespace secrets {
namespace {

using utf8::ascii_digit;
using utf8::ascii_letter;
bool ascii_alnum(char c) { return ascii_digit(c) || ascii_letter(c); }
bool all_digits(std::string_view text) { return std::all_of(text.begin(), text.end(), ascii_digit); }

// The characters of a text but its spaces, as many as fit: an account number has at most 34.
class WithoutSpaces {
public:
    static constexpr std::size_t kHeld = 34;
    explicit WithoutSpaces(std::string_view text) {
        for (const char c : text) {
            if (c == ' ') continue;
            if (size_ < kHeld) held_[size_] = c;
            ++size_;
        }
    }
    // The characters, or nothing when there are more than are kept.
    std::string_view text() const { return size_ <= kHeld ? std::string_view(held_.data(), size_) : std::string_view(); }
    std::size_t size() const { return size_; }
    char* data() { return held_.data(); }

private:
    std::array<char, kHeld> held_{};
    std::size_t size_ = 0;
};

// Bytes serve for these looks: a byte of a longer character is never an ASCII digit, letter,
// hyphen or space, so a non-ASCII neighbour counts as neither.
bool glued_before(std::string_view text, std::size_t start) {
    if (start == 0) return false;
    const char c = text[start - 1];
    if (ascii_alnum(c)) return true;
    return (c == '-' || c == ' ') && start >= 2 && ascii_digit(text[start - 2]);
}

bool glued_after(std::string_view text, std::size_t end) {
    if (end >= text.size()) return false;
    const char c = text[end];
    if (ascii_alnum(c)) return true;
    return (c == '-' || c == ' ') && end + 1 < text.size() && ascii_digit(text[end + 1]);
}

bool luhn(std::string_view numbers) {
    unsigned sum = 0;
    bool doubled = false;
    for (auto it = numbers.rbegin(); it != numbers.rend(); ++it) {
        unsigned digit = static_cast<unsigned>(*it);
        if (doubled) {
            digit *= 2;
            if (digit > 9) digit -= 9;
        }
        sum += digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

unsigned number(std::string_view numbers, std::size_t from, std::size_t count) {
    unsigned value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + static_cast<unsigned>(numbers[i]);
    return value;
}

// The countries that issue account numbers in the international form, each with the length its
// numbers have: two letters and two digits. A run of letters and digits that passes the mod-97
// check by chance seldom also has a country's length.
constexpr std::string_view kIbanLengths =
    "AD24AE23AL28AT20AZ28BA20BE16BG22BH22BI27BR29BY28CH21CR22CY28CZ24DE22DJ27DK18DO28EE20EG29ES24FI18FK18FO18FR27"
    "GB22GE22GI23GL18GR27GT28HR21HU28IE22IL23IQ23IS26IT27JO30KW30KZ20LB28LC32LI21LT20LU20LV21LY25MC27MD24ME22MK19"
    "MN20MR27MT31MU30NI28NL18NO15OM23PK24PL28PS29PT25QA29RO24RS22RU33SA24SC31SD18SE24SI19SK24SM27SO23ST25SV28TL23"
    "TN24TR26UA29VA22VG24XK20YE30";

}  // namespace

std::size_t iban_length(std::string_view country) {
    if (country.size() != 2) return 0;
    for (std::size_t at = 0; at + 4 <= kIbanLengths.size(); at += 4)
        if (kIbanLengths.substr(at, 2) == country)
            return static_cast<std::size_t>(kIbanLengths[at + 2] - '0') * 10 + static_cast<std::size_t>(kIbanLengths[at + 3] - '0');
    return 0;
}

bool card_issuer(std::string_view numbers) {
    if (numbers.size() < 13 || numbers.size() > 19) return false;
    // Only Visa ever issued 13 digits; a 13-digit number of another range is an article's EAN.
    if (numbers.size() == 13 && numbers[0] != 4) return false;
    const unsigned two = number(numbers, 0, 2);
    const unsigned three = number(numbers, 0, 3);
    const unsigned four = number(numbers, 0, 4);
    switch (numbers[0]) {
        case 2: return (four >= 2200 && four <= 2204) || (four >= 2221 && four <= 2720);  // Mir, Mastercard
        case 3:  // Amex 34 and 37; Diners 300-305, 3095, 36, 38-39 of 14 digits and more but 15; JCB
                 // 3528-3589 of 16 and more (a phone's IMEI is 15 digits that pass Luhn from 35).
            if (two == 34 || two == 37) return true;
            if ((three >= 300 && three <= 305) || four == 3095 || two == 36 || two == 38 || two == 39)
                return numbers.size() != 15;
            return four >= 3528 && four <= 3589 && numbers.size() >= 16;
        case 4: return true;  // Visa, Electron
        case 5: return two != 59;  // Mastercard 51-55, Maestro 50 and 56-58, Dankort 5019
        case 6: return true;  // Discover, UnionPay 62, Maestro 6x, RuPay 60 and 65, InstaPayment 637-639
        case 8: return two == 81;  // UnionPay 81
        case 9: return four == 9792;  // Troy
        default: return false;
    }
}

DigitValues::DigitValues(std::string_view text) {
    for (const char c : text) {
        if (!ascii_digit(c)) continue;
        if (count_ < kHeld) values_[count_] = static_cast<char>(c - '0');
        ++count_;
    }
}

unsigned mod97(std::string_view characters, unsigned before) {
    // The number is built up in 64 bits and reduced only when it nears their limit: a remainder
    // per character would make its division the cost of every account number tried.
    constexpr std::uint64_t kReduceAt = 100'000'000'000'000'000ull;
    std::uint64_t value = before;
    for (const char c : characters) {
        if (ascii_digit(c)) {
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        } else if (c >= 'A' && c <= 'Z') {
            value = value * 100 + static_cast<std::uint64_t>(c - 'A' + 10);
        } else {
            continue;
        }
        if (value >= kReduceAt) value %= 97;
    }
    return static_cast<unsigned>(value % 97);
}

bool any(std::string_view, std::size_t, std::size_t) { return true; }

bool has_digit(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    return std::any_of(value.begin(), value.end(), ascii_digit);
}

bool login(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos || colon + 1 == value.size()) return false;
    const std::string_view user = value.substr(0, colon);
    const std::string_view password = value.substr(colon + 1);
    if (user == password) return false;
    // A stand-in already in brackets ("<user>:[PASSWORD]") names no password; taking it would
    // leave its closing bracket behind the mask.
    if (password.front() == '[') {
        const std::size_t close = password.find(']');
        const std::string_view inside = password.substr(1, close == std::string_view::npos ? close : close - 1);
        const bool word = !inside.empty() && std::all_of(inside.begin(), inside.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
        });
        const bool closed = close == password.size() - 1 || (close == std::string_view::npos && end < text.size() && text[end] == ']');
        if (word && closed) return false;
    }
    return user.empty() || !(all_digits(user) && all_digits(password));
}

bool isolated(std::string_view text, std::size_t start, std::size_t end) {
    return !glued_before(text, start) && !glued_after(text, end);
}

bool international(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view value = text.substr(start, end - start);
    if (std::count_if(value.begin(), value.end(), ascii_digit) < 8) return false;
    if (start > 0 && ascii_alnum(text[start - 1])) return false;
    return end >= text.size() || !ascii_alnum(text[end]);
}

bool nrb(std::string_view text, std::size_t start, std::size_t end) {
    if (!isolated(text, start, end)) return false;
    const std::string_view value = text.substr(start, end - start);
    // The check digits, the first two characters but spaces, are read after the rest and "PL";
    // mod97 skips the spaces of the rest itself.
    std::size_t head = 0;
    int kept = 0;
    while (head < value.size() && kept < 2)
        if (value[head++] != ' ') ++kept;
    if (kept < 2) return false;
    const unsigned rest = mod97(value.substr(head));
    const unsigned check = mod97("PL", rest);
    return mod97(value.substr(0, head), check) == 1;
}

bool iban(std::string_view text, std::size_t start, std::size_t end) {
    WithoutSpaces held(text.substr(start, end - start));
    if (held.size() < 15 || held.size() > WithoutSpaces::kHeld) return false;
    // People type the letters in any case; the check reads them in capitals.
    for (char* c = held.data(); c != held.data() + held.size(); ++c)
        if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
    const std::string_view number = held.text();
    if (iban_length(number.substr(0, 2)) != number.size()) return false;
    return mod97(number.substr(0, 4), mod97(number.substr(4))) == 1;
}

bool card(std::string_view text, std::size_t start, std::size_t end) {
    const DigitValues held(text.substr(start, end - start));
    const std::string_view numbers = held.values();
    return card_issuer(numbers) && isolated(text, start, end) && luhn(numbers);
}

bool pesel(std::string_view text, std::size_t start, std::size_t end) {
    const DigitValues held(text.substr(start, end - start));
    const std::string_view numbers = held.values();
    if (numbers.size() != 11) return false;
    static constexpr unsigned kWeights[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    unsigned sum = 0;
    for (std::size_t i = 0; i < 10; ++i) sum += kWeights[i] * static_cast<unsigned>(numbers[i]);
    if ((10 - sum % 10) % 10 != static_cast<unsigned>(numbers[10])) return false;

    // The month field carries the century: 81-92 the 1800s, 1-12 the 1900s, then +20 a century.
    const unsigned field = number(numbers, 2, 2);
    int century = 0;
    unsigned month = 0;
    if (field >= 81 && field <= 92) {
        century = 1800, month = field - 80;
    } else if (field >= 1 && field <= 72 && (field % 20) >= 1 && (field % 20) <= 12) {
        century = 1900 + 100 * static_cast<int>(field / 20), month = field % 20;
    } else {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year{century + static_cast<int>(number(numbers, 0, 2))},
                                           std::chrono::month{month}, std::chrono::day{number(numbers, 4, 2)}};
    return date.ok();
}

bool nip(std::string_view text, std::size_t start, std::size_t end) {
    const DigitValues held(text.substr(start, end - start));
    const std::string_view numbers = held.values();
    if (numbers.size() != 10) return false;
    static constexpr unsigned kWeights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    unsigned sum = 0;
    for (std::size_t i = 0; i < 9; ++i) sum += kWeights[i] * static_cast<unsigned>(numbers[i]);
    // A remainder of 10 is no digit, so such a number is never valid.
    return sum % 11 == static_cast<unsigned>(numbers[9]);
}

}  // namespace secrets
