// history.json: the team's recently closed tickets as Velmora read them on the first sync of a
// working day, merged with what the cache knows since (tickets closed or reopened meanwhile). Read
// only, and whole or not at all: a missing or malformed file, also one that repeats a key in any
// object (known or not), is the default history, never a partial one.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/day_counter.h"
#include "core/json/decode.h"
#include "core/model/cache.h"

namespace team_history {

using Id = std::uint64_t;
using Date = std::chrono::year_month_day;

// Rows closed this many days before today or later are the recent history.
inline constexpr int kRecentDays = 56;

struct Closed {
    Id id = 0;
    Id assignee = 0;
    Id project = 0;
    Date created;
    Date closed;
    std::optional<double> estimate;
    std::optional<double> points;
    std::optional<std::string> subject;  // only for rows taken from the cache; never in the file
    bool operator==(const Closed&) const = default;
};

struct HistoryFile {
    std::uint32_t version = 0;
    std::optional<Date> fetched_on;  // none: Velmora has not read the closed tickets yet
    std::set<Id> people;             // whose closed tickets the file covers
    std::vector<Closed> closed;      // file order
    bool operator==(const HistoryFile&) const = default;
};

HistoryFile read(const std::filesystem::path& path);
// The same from the file's text.
HistoryFile parse(std::string_view text);

// One closed cached ticket as a history row (subject none); none when the ticket is open, has no
// assignee, or its creation or close time is missing or does not parse.
std::optional<Closed> closed_row(const model::Issue& issue, const std::set<Id>& open_status_ids);
std::optional<Closed> closed_row(const model::Issue& issue, const std::set<Id>& open_status_ids, workdays::DayCounter& counter);

// The file's rows (the last of an id winning) with the cache laid over them: an open cached
// ticket takes its row out, a closed one of somebody in "people" puts its own in (with its
// subject). Only rows closed on or after today - 56 days, by ascending id.
std::vector<Closed> rows(const HistoryFile& history, const model::Cache& cache, Date today);

// Each cached ticket's local dates of creation and closing, in the order of "issues" (none where a
// time is missing or does not read): what the history reads of every ticket before it compares
// anything with today. Depends on the cache and the time zone alone, so a caller may keep it.
struct TicketDates {
    std::vector<std::optional<Date>> created;
    std::vector<std::optional<Date>> closed;
};
TicketDates dates_of(const model::Cache& cache);
// The same with local dates from one counter.
// `dates`, when given, are dates_of this very cache.
std::vector<Closed> rows(const HistoryFile& history, const model::Cache& cache, Date today, workdays::DayCounter& counter,
                         const TicketDates* dates = nullptr);

}  // namespace team_history

template <>
constexpr auto json::fields<team_history::Closed>() {
    using team_history::Closed;
    return json::record("Closed",
        json::required("id", &Closed::id),
        json::required("assignee", &Closed::assignee),
        json::required("project", &Closed::project),
        json::required("created", &Closed::created),
        json::required("closed", &Closed::closed),
        json::defaulted("estimate", &Closed::estimate),
        json::defaulted("points", &Closed::points));
}

template <>
constexpr auto json::fields<team_history::HistoryFile>() {
    using team_history::HistoryFile;
    return json::record("HistoryFile",
        json::required("version", &HistoryFile::version),
        json::defaulted("fetched_on", &HistoryFile::fetched_on),
        json::defaulted("people", &HistoryFile::people),
        json::defaulted("closed", &HistoryFile::closed));
}
