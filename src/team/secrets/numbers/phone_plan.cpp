/*
 * Tells whether nine ASCII digits fit the numbering plan by their first two digits alone. The two
 * lists become lookup tables at compile time, and each public check tests the length and digits
 * before it looks up the prefix.
 */
#include "team/secrets/numbers/phone_plan.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/utf8.h"

namespace secrets {
namespace {

using utf8::ascii_digit;

// The array size must equal the count of entries: a spare element would be zero and mark prefix 00
// as listed.
constexpr std::array<unsigned, 13> kMobile = {45, 50, 51, 53, 57, 60, 66, 69, 72, 73, 78, 79, 88};
constexpr std::array<unsigned, 49> kAreaCodes = {12, 13, 14, 15, 16, 17, 18, 22, 23, 24, 25, 29, 32,
                                                 33, 34, 41, 42, 43, 44, 46, 48, 52, 54, 55, 56, 58,
                                                 59, 61, 62, 63, 65, 67, 68, 71, 74, 75, 76, 77, 81,
                                                 82, 83, 84, 85, 86, 87, 89, 91, 94, 95};

// The lists above as sets of the hundred two-digit prefixes, so a number's prefix is one look.
template <std::size_t N>
constexpr std::array<bool, 100> prefixes(const std::array<unsigned, N>& listed) {
    // An entry of 100 or more would index past the table, which stops the build because the tables
    // are constexpr.
    std::array<bool, 100> out{};
    for (const unsigned prefix : listed) out[prefix] = true;
    return out;
}
constexpr std::array<bool, 100> kMobilePrefixes = prefixes(kMobile);
constexpr std::array<bool, 100> kAreaPrefixes = prefixes(kAreaCodes);

// Needs at least two ASCII digits, so callers run nine_digits first; "51" gives 5 * 10 + 1 = 51.
unsigned leading_two(std::string_view nine) {
    return static_cast<unsigned>(nine[0] - '0') * 10 + static_cast<unsigned>(nine[1] - '0');
}

bool nine_digits(std::string_view nine) {
    return nine.size() == 9 && std::all_of(nine.begin(), nine.end(), ascii_digit);
}

}  // namespace

bool mobile_range(std::string_view nine) {
    return nine_digits(nine) && kMobilePrefixes[leading_two(nine)];
}

bool area_code(std::string_view nine) {
    return nine_digits(nine) && kAreaPrefixes[leading_two(nine)];
}

bool phone_plan(std::string_view nine) { return mobile_range(nine) || area_code(nine); }

}  // namespace secrets
