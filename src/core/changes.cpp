// Notes that say something, and the day and month of a date text.
#include "core/changes.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "core/mention.h"
#include "core/norms.h"

namespace changes {

namespace {

// English first, Polish second, in calendar order; day_month indexes it with the month number less
// one.
constexpr std::array<lang::Text, 12> kMonths = {{
    {"Jan", "sty"}, {"Feb", "lut"}, {"Mar", "mar"}, {"Apr", "kwi"}, {"May", "maj"}, {"Jun", "cze"},
    {"Jul", "lip"}, {"Aug", "sie"}, {"Sep", "wrz"}, {"Oct", "paź"}, {"Nov", "lis"}, {"Dec", "gru"},
}};

// Decimal digits after an optional "+". A number too long for its integer is no number: it cannot
// be a day or a month, and reading on would overflow.
std::optional<std::uint32_t> number(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    // Also catches a lone "+", whose sign has just been removed.
    if (text.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint32_t>(c - '0');
        // Tests before multiplying, since unsigned overflow would wrap silently. With 429496729
        // read so far, a final 5 just fits (4294967295) and a 6 is refused.
        if (value > (std::numeric_limits<std::uint32_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace

bool has_note(const model::Journal& journal) {
    const auto& notes = journal.notes;
    return notes.has_value() && mention::has_text(*notes);
}

std::string day_month(std::string_view text, lang::Lang lang) {
    const std::size_t first = text.find('-');
    if (first == std::string_view::npos) return std::string(text);
    const std::size_t second = text.find('-', first + 1);
    if (second == std::string_view::npos) return std::string(text);
    // A third "-" ends the day part and the rest is ignored: "2024-03-05-x" gives "5 Mar". Without
    // one the day runs to the end of the text, so "2024-03-05T10:00" has no day number and comes
    // back unchanged.
    const std::size_t third = text.find('-', second + 1);
    const std::optional<std::uint32_t> month = number(text.substr(first + 1, second - first - 1));
    const std::optional<std::uint32_t> day =
        number(text.substr(second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1));
    if (!month || *month < 1 || *month > 12 || !day) return std::string(text);
    // Printing the parsed number drops leading zeros, so "05" becomes "5".
    return fmt::format("{} {}", *day, lang::in(lang, kMonths[*month - 1]));
}

// The result is a view into the string held by `names`, so it is valid only while that entry lives
// and stays unchanged. Do not pass a temporary map.
std::optional<std::string_view> lookup(std::optional<std::string_view> value, const std::map<std::uint64_t, std::string>& names) {
    if (!value) return std::nullopt;
    const auto id = norms::id_of(*value);
    if (!id) return std::nullopt;
    const auto found = names.find(*id);
    if (found == names.end()) return std::nullopt;
    return std::string_view(found->second);
}

std::string_view named(std::optional<std::string_view> value, const std::map<std::uint64_t, std::string>& names) {
    return lookup(value, names).value_or("none");
}

}  // namespace changes
