// Durations in this system are counted in working days: Monday to Friday, less the holidays of
// the current working calendar and any days the caller names. Here is that arithmetic, and the
// one reader of the RFC 3339 timestamps found in Velmora's files. Nothing here fails: a text that
// is not a timestamp is the caller's business, through the nothing that `parse` returns.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/decode.h"

namespace calendar {
struct Calendar;
}

namespace workdays {

using Date = std::chrono::year_month_day;

// An RFC 3339 instant with the offset its text gave ("Z" reads as offset 0).
struct Timestamp {
    std::chrono::sys_time<std::chrono::microseconds> instant;
    std::chrono::minutes offset{0};
    bool operator==(const Timestamp&) const = default;
};

// The working days after `first` up to and including `last` (0 when last is not after first),
// leaving out the dates of `skip` (which may be unordered and hold repeats; a listed weekend day
// or holiday changes nothing). One snapshot of the current calendar serves the whole count, and
// the cost grows with the number of years and holidays in range, not with the days.
std::uint32_t workdays_between_except(Date first, Date last, std::span<const Date> skip);
std::uint32_t workdays_between(Date first, Date last);
// The same with the holidays of the calendar given.
std::uint32_t workdays_between_in(const calendar::Calendar& calendar, Date first, Date last, std::span<const Date> skip = {});

// The `n` working days (Monday to Friday, not a holiday of the current calendar) on or before
// `start`, newest first: `start` itself first when it is one. Fewer only when the calendar's
// first date is reached.
std::vector<Date> workdays_back(Date start, std::uint32_t n);

// The date of an instant on this computer's clock (the zone localtime_r uses, so TZ counts).
Date local_date(std::chrono::sys_time<std::chrono::microseconds> instant);

// As workdays_between_except, between the local dates of two instants.
std::uint32_t working_days_except(std::chrono::sys_time<std::chrono::microseconds> first,
                                  std::chrono::sys_time<std::chrono::microseconds> last, std::span<const Date> skip);

// A whole RFC 3339 date-time: "YYYY-MM-DD", "T" (or "t" or a space), "HH:MM:SS", an optional
// fraction (kept to the microsecond), then "Z" or "+HH:MM" / "-HH:MM". Nothing else around it.
std::optional<Timestamp> parse(std::string_view text);
// As parse, kept to the nanosecond (later digits are read past), in UTC; none for an instant that
// 64 bits of nanoseconds cannot hold (before 1677 or after 2262).
std::optional<std::chrono::sys_time<std::chrono::nanoseconds>> parse_nanoseconds(std::string_view text);

// The timestamp written back in RFC 3339 with its own offset ("Z" for offset 0), with a
// fraction only when it has one.
std::string format(const Timestamp& timestamp);

}  // namespace workdays

template <>
struct json::Codec<workdays::Timestamp> {
    static constexpr std::string_view expecting() { return "an RFC 3339 date-time"; }
    template <class N>
    static bool decode(N node, workdays::Timestamp& out, Context& context) {
        if (NodeOps<N>::kind(node) != Kind::String) return wrong_type(node, expecting(), context);
        const auto timestamp = workdays::parse(NodeOps<N>::string(node));
        if (!timestamp) return context.fail(invalid_value(describe(node), expecting()), NodeOps<N>::offset(node));
        out = *timestamp;
        return true;
    }
    static Value encode(const workdays::Timestamp& timestamp) { return Value(workdays::format(timestamp)); }
};
