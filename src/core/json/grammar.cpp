// The shared parts of the grammar: one definition for both readers.
#include "core/json/grammar.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace json {

// std::from_chars rounds correctly whatever the process locale is (strtod
// would stop at the point under a locale with a decimal comma) and reads long digit runs in
// linear time. It reports underflow as out of range too, but a number too small for a double
// is zero, not a fault, so the magnitude tells the two apart.
std::optional<double> number_value(std::string_view number) {
    double value = 0.0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc()) return value;
    // The power of ten of the first significant digit, plus the exponent.
    std::size_t at = number[0] == '-' ? 1 : 0;
    std::int64_t power = 0;
    bool significant = false;
    const std::size_t integer_start = at;
    while (at < number.size() && is_digit(number[at])) ++at;
    if (number[integer_start] != '0') {
        power = static_cast<std::int64_t>(at - integer_start) - 1;
        significant = true;
    }
    if (at < number.size() && number[at] == '.') {
        ++at;
        for (std::int64_t place = -1; at < number.size() && is_digit(number[at]); ++at, --place) {
            if (!significant && number[at] != '0') {
                power = place;
                significant = true;
            }
        }
    }
    std::int64_t exponent = 0;
    if (at < number.size()) {  // 'e' or 'E'
        ++at;
        const bool negative_exponent = number[at] == '-';
        if (number[at] == '-' || number[at] == '+') ++at;
        constexpr std::int64_t kCeiling = 1'000'000'000'000;  // far past any double, far from overflow
        for (; at < number.size(); ++at) exponent = std::min(kCeiling, exponent * 10 + (number[at] - '0'));
        if (negative_exponent) exponent = -exponent;
    }
    if (significant && power + exponent > 0) return std::nullopt;
    return number[0] == '-' ? -0.0 : 0.0;
}

void append_utf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace json
