// Who is away: absence.json, which Velmora writes into the data directory, and the current or
// coming absence of one person from the days that person is away. The server only reads the file;
// a file that is missing or does not read whole counts as nobody away and never fails a tool.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/dates.h"
#include "core/json/decode.h"

namespace absence {

using Id = std::uint64_t;
using Date = std::chrono::year_month_day;

// absence.json: the days each person (by server user id) is away, in file order.
struct AbsenceFile {
    std::uint32_t version = 0;
    std::optional<Date> fetched_on;
    std::map<Id, std::vector<Date>> people;
    bool operator==(const AbsenceFile&) const = default;
};

// A person's current or coming absence, both days included.
struct Absent {
    Date from;
    Date until;
    bool operator==(const Absent&) const = default;
};

// The "people" of the data directory's absence.json; empty on any failure.
std::map<Id, std::vector<Date>> load(const std::filesystem::path& data_dir);

// The absence that covers today or starts within the coming seven days: the first run of
// consecutive working days (days off between two working days do not break a run) that has not
// ended before today, from the later of its first day and today. The dates may come in any order
// and with repeats.
std::optional<Absent> absent(std::span<const Date> dates, Date today);

}  // namespace absence

template <>
constexpr auto json::fields<absence::AbsenceFile>() {
    using absence::AbsenceFile;
    return json::record("AbsenceFile",
        json::required("version", &AbsenceFile::version),
        json::defaulted("fetchedOn", &AbsenceFile::fetched_on),
        json::defaulted("people", &AbsenceFile::people));
}

template <>
constexpr auto json::fields<absence::Absent>() {
    return json::record("Absent",
        json::required("from", &absence::Absent::from),
        json::required("until", &absence::Absent::until));
}
