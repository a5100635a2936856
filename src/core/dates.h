// Stand-in until the calendar work lands: calendar dates "YYYY-MM-DD" in files.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/decode.h"

namespace dates {

std::optional<std::chrono::year_month_day> parse(std::string_view text);
std::string format(std::chrono::year_month_day date);

}  // namespace dates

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
