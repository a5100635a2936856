// calendar.json in the shared directory as Velmora writes it: the chosen source of holidays, the
// user's own days off, the days off of the Easy8 server, the working day and the public holidays
// fetched for one country. The server only reads it. Every key is checked, even those the server
// never uses, so the file is accepted or rejected as a whole.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/json/decode.h"
#include "core/workdays.h"

namespace calendar {

using Date = std::chrono::year_month_day;

// "workingTime": the length of the working day and when it starts.
struct WorkingFile {
    std::optional<double> hours;
    std::optional<std::string> from;  // "08:30", or a date-time whose part after the "T" starts so
    bool operator==(const WorkingFile&) const = default;
};

// "vx": days off provided by the Easy8 server.
struct VxFile {
    std::vector<Date> days;
    std::optional<std::string> name;
    std::optional<Date> fetched_on;
    bool operator==(const VxFile&) const = default;
};

// One public holiday; no counties means the whole country, an empty list no region at all.
struct PublicDay {
    Date date;
    std::optional<std::vector<std::string>> counties;
    bool operator==(const PublicDay&) const = default;
};

// "public": the public holidays fetched for one country, by year.
struct PublicFile {
    std::string country;
    Date fetched_on;
    bool unsupported = false;
    std::map<std::int32_t, std::vector<PublicDay>> years;
    bool operator==(const PublicFile&) const = default;
};

// One of the countries Velmora offers for choice.
struct CountryEntry {
    std::string code;
    std::string name;
    bool operator==(const CountryEntry&) const = default;
};

struct CalendarFile {
    std::optional<std::string> holidays;  // "none", "days", "country", "pl"; any other text chooses nothing
    std::vector<Date> days;
    std::optional<std::string> source;
    std::optional<VxFile> vx;
    std::optional<WorkingFile> working_time;
    std::optional<std::string> country;
    std::optional<std::string> region;
    std::optional<PublicFile> public_holidays;
    std::optional<std::string> ics_url;
    std::optional<Date> ics_fetched_on;
    std::vector<CountryEntry> countries;
    std::optional<Date> countries_fetched_on;
    std::optional<Date> holidays_failed_on;
    std::optional<workdays::Timestamp> holidays_failed_at;
    json::Value others = json::Value::object();  // keys not listed above, in file order
    bool operator==(const CalendarFile&) const = default;
};

inline constexpr std::string_view kStem = "calendar";

}  // namespace calendar

// A year key of "years": decimal digits (an optional sign allowed) that fit a signed 32-bit integer.
template <>
struct json::KeyCodec<std::int32_t> {
    static bool decode(std::string_view key, std::int32_t& out, Context& context, std::size_t at) {
        std::string_view digits = key;
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        const bool plain = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
        std::int64_t value = 0;
        bool fits = plain;
        for (char c : digits) {
            if (!fits) break;
            value = value * 10 + (c - '0');
            if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0)) fits = false;
        }
        if (!fits) return context.fail(invalid_value(describe_string(key), "i32"), at);
        out = static_cast<std::int32_t>(negative ? -value : value);
        return true;
    }
    static std::string encode(std::int32_t key) { return std::to_string(key); }
};

template <>
constexpr auto json::fields<calendar::WorkingFile>() {
    return json::record("WorkingFile",
        json::optional("hours", &calendar::WorkingFile::hours),
        json::optional("from", &calendar::WorkingFile::from));
}

template <>
constexpr auto json::fields<calendar::VxFile>() {
    return json::record("VxFile",
        json::defaulted("days", &calendar::VxFile::days),
        json::optional("name", &calendar::VxFile::name),
        json::optional("fetchedOn", &calendar::VxFile::fetched_on));
}

template <>
constexpr auto json::fields<calendar::PublicDay>() {
    return json::record("PublicDay",
        json::required("date", &calendar::PublicDay::date),
        json::optional("counties", &calendar::PublicDay::counties));
}

template <>
constexpr auto json::fields<calendar::PublicFile>() {
    return json::record("PublicFile",
        json::required("country", &calendar::PublicFile::country),
        json::required("fetchedOn", &calendar::PublicFile::fetched_on),
        json::defaulted("unsupported", &calendar::PublicFile::unsupported),
        json::defaulted("years", &calendar::PublicFile::years));
}

template <>
constexpr auto json::fields<calendar::CountryEntry>() {
    return json::record("CountryEntry",
        json::required("code", &calendar::CountryEntry::code),
        json::required("name", &calendar::CountryEntry::name));
}

template <>
constexpr auto json::fields<calendar::CalendarFile>() {
    using calendar::CalendarFile;
    return json::record("CalendarFile",
        json::optional("holidays", &CalendarFile::holidays),
        json::defaulted("days", &CalendarFile::days),
        json::optional("source", &CalendarFile::source),
        json::optional("vx", &CalendarFile::vx),
        json::optional("workingTime", &CalendarFile::working_time),
        json::optional("country", &CalendarFile::country),
        json::optional("region", &CalendarFile::region),
        json::optional("public", &CalendarFile::public_holidays),
        json::optional("icsUrl", &CalendarFile::ics_url),
        json::optional("icsFetchedOn", &CalendarFile::ics_fetched_on),
        json::defaulted("countries", &CalendarFile::countries),
        json::optional("countriesFetchedOn", &CalendarFile::countries_fetched_on),
        json::optional("holidaysFailedOn", &CalendarFile::holidays_failed_on),
        json::optional("holidaysFailedAt", &CalendarFile::holidays_failed_at))
        .keeping_rest(&CalendarFile::others);
}
