// An instant read from an RFC 3339 timestamp with its offset and held in UTC (the offset is not
// kept). The one JSON codec of this type: records holding times of Velmora's bookkeeping include
// this header rather than declaring their own.
#pragma once

#include <chrono>
#include <string>

#include "core/json/decode.h"
#include "core/workdays.h"

namespace model {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// "YYYY-MM-DDTHH:MM:SS" in UTC with "Z", and six digits of fraction only when there is one.
std::string rfc3339(Instant instant);

// An instant to the nanosecond, for times this server writes and compares exactly with its clock.
using ExactInstant = std::chrono::sys_time<std::chrono::nanoseconds>;

// As rfc3339, with a fraction of 3, 6 or 9 digits, as few as hold it exactly.
std::string rfc3339_exact(ExactInstant instant);

// The fraction of a second as those texts write it: nothing for none, else "." and 3, 6 or 9
// digits, as few as hold it exactly.
std::string fraction(std::chrono::nanoseconds subsecond);

// A timestamp in its own offset ("Z" for none), its fraction written as `fraction` does.
std::string rfc3339_in_offset(const workdays::Timestamp& timestamp);

}  // namespace model

// A text that is not a complete RFC 3339 date-time with an offset is refused.
template <>
struct json::Codec<model::Instant> {
    static constexpr std::string_view expecting() { return "an RFC 3339 timestamp"; }
    template <class N>
    static bool decode(N node, model::Instant& out, Context& context) {
        if (NodeOps<N>::kind(node) != Kind::String) return wrong_type(node, expecting(), context);
        const auto parsed = workdays::parse(NodeOps<N>::string(node));
        if (!parsed) return context.fail(invalid_value(describe(node), expecting()), NodeOps<N>::offset(node));
        out = parsed->instant;
        return true;
    }
    static Value encode(model::Instant instant) { return Value(model::rfc3339(instant)); }
};

// As model::Instant's codec, to the nanosecond.
template <>
struct json::Codec<model::ExactInstant> {
    static constexpr std::string_view expecting() { return "an RFC 3339 timestamp"; }
    template <class N>
    static bool decode(N node, model::ExactInstant& out, Context& context) {
        if (NodeOps<N>::kind(node) != Kind::String) return wrong_type(node, expecting(), context);
        const auto parsed = workdays::parse_nanoseconds(NodeOps<N>::string(node));
        if (!parsed) return context.fail(invalid_value(describe(node), expecting()), NodeOps<N>::offset(node));
        out = *parsed;
        return true;
    }
    static Value encode(model::ExactInstant instant) { return Value(model::rfc3339_exact(instant)); }
};
