// Calendar dates as Velmora writes them in its files: "YYYY-MM-DD", nothing before or after.
// One reader and one writer, so every file that holds dates accepts and rejects the same texts.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/decode.h"

namespace dates {

// A four-digit year, a two-digit month and a two-digit day that exist together; anything else
// (a sign, missing zeros, blanks, 30 February) is no date.
std::optional<std::chrono::year_month_day> parse(std::string_view text);

// The value of `count` decimal digits at `at` (the caller has checked the length), or -1 when any
// of them is not a digit. Shared by the readers of fixed-width date and time texts.
int digits(std::string_view text, std::size_t at, std::size_t count);

// The same form back; years outside 0..9999 are written with a sign or more digits as they come.
std::string format(std::chrono::year_month_day date);

}  // namespace dates

// A date in a JSON file is a string holding the form above.
template <>
struct json::Codec<std::chrono::year_month_day> {
    static constexpr std::string_view expecting() { return "a date (YYYY-MM-DD)"; }
    template <class N>
    static bool decode(N node, std::chrono::year_month_day& out, Context& context) {
        if (NodeOps<N>::kind(node) != Kind::String) return wrong_type(node, expecting(), context);
        const auto date = dates::parse(NodeOps<N>::string(node));
        if (!date) return context.fail(invalid_value(describe(node), expecting()), NodeOps<N>::offset(node));
        out = *date;
        return true;
    }
    static Value encode(std::chrono::year_month_day date) { return Value(dates::format(date)); }
};
