// The calendar day of a time proposal ("spentOn": 2025-03-14) and the local moment of a reminder
// proposal ("at": 2025-03-14T15:00:00), as Velmora reads and writes them in proposals.json. Both
// carry no time zone. The readers accept what Velmora's own readers accept (blanks before a part,
// one-digit fields, a signed year) and word their faults as Velmora does, so a file is judged
// alike by both programs; the writers always use the full form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/decode.h"
#include "core/result.h"

namespace proposals {

struct LocalDate {
    std::int32_t year = 1970;
    unsigned month = 1;  // 1..12
    unsigned day = 1;    // 1..31, a day the month has
    bool operator==(const LocalDate&) const = default;
};

struct LocalDateTime {
    LocalDate date;
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;          // 60 only for a leap second
    std::uint32_t nanosecond = 0;  // below one second
    bool operator==(const LocalDateTime&) const = default;
};

// "YYYY-MM-DD". Faults: "input contains invalid characters", "input is out of range",
// "premature end of input", "trailing input".
core::Result<LocalDate> parse_date(std::string_view text);
// "YYYY-MM-DDTHH:MM:SS" with an optional fraction of a second; the seconds are required.
core::Result<LocalDateTime> parse_date_time(std::string_view text);

// Four-digit years as "2025-03-14"; years outside 0..9999 with their sign ("+10000-01-01").
std::string format(const LocalDate& date);
// "2025-03-14T15:00:00"; a fraction only when it is not zero, in 3, 6 or 9 digits.
std::string format(const LocalDateTime& moment);

}  // namespace proposals

template <>
struct json::Codec<proposals::LocalDate> {
    static constexpr std::string_view expecting() { return "a formatted date string"; }
    template <class N>
    static bool decode(N node, proposals::LocalDate& out, Context& context) {
        if (NodeOps<N>::kind(node) != Kind::String) return wrong_type(node, expecting(), context);
        auto parsed = proposals::parse_date(NodeOps<N>::string(node));
        if (!parsed) return context.fail(std::move(parsed.error().message), NodeOps<N>::offset(node));
        out = *parsed;
        return true;
    }
    static Value encode(const proposals::LocalDate& date) { return Value(proposals::format(date)); }
};

template <>
struct json::Codec<proposals::LocalDateTime> {
    static constexpr std::string_view expecting() { return "a formatted date and time string"; }
    template <class N>
    static bool decode(N node, proposals::LocalDateTime& out, Context& context) {
        if (NodeOps<N>::kind(node) != Kind::String) return wrong_type(node, expecting(), context);
        auto parsed = proposals::parse_date_time(NodeOps<N>::string(node));
        if (!parsed) return context.fail(std::move(parsed.error().message), NodeOps<N>::offset(node));
        out = *parsed;
        return true;
    }
    static Value encode(const proposals::LocalDateTime& moment) { return Value(proposals::format(moment)); }
};
