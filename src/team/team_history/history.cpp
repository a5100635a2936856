/*
 * Loads the saved closed tickets and lays the cache over them. `read` passes the bytes to `parse`,
 * which returns a full history or the default one. `rows` then merges by ticket id in a map: file
 * rows go in first, open cached tickets remove theirs, closed ones replace theirs, and old rows
 * are dropped at the end. Local dates come from a shared counter or from `dates_of`, whose vectors
 * are matched to the cache by position.
 */
#include "team/team_history/history.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/json/reader.h"
#include "core/shared_file.h"
#include "core/workdays.h"

namespace team_history {

namespace {

// Whether some object of the value, at any depth, holds a key twice. Walked with a list of its
// own, not by recursion, whatever the depth.
bool repeats_a_key(const json::Value& root) {
    std::vector<const json::Value*> pending{&root};
    std::vector<std::string_view> keys;
    while (!pending.empty()) {
        const json::Value* value = pending.back();
        pending.pop_back();
        if (value->is_array()) {
            for (const json::Value& item : value->as_array()) pending.push_back(&item);
        } else if (value->is_object()) {
            // The list is reused, and clearing it per object keeps equal keys of different objects
            // from counting as a repeat.
            keys.clear();
            for (const json::Member& member : value->as_object()) {
                keys.push_back(member.key);
                pending.push_back(&member.value);
            }
            // Sorting puts equal keys side by side, which is what `adjacent_find` detects.
            std::sort(keys.begin(), keys.end());
            if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) return true;
        }
    }
    return false;
}

std::optional<Date> local_day(std::string_view text, workdays::DayCounter& counter) {
    const auto parsed = workdays::parse(text);
    if (!parsed) return std::nullopt;
    return counter.local_date(parsed->instant);
}

}  // namespace

HistoryFile parse(std::string_view text) {
    // Repeated keys are kept in the parsed value so that `repeats_a_key` can see them; dropping
    // them while parsing would let such a file through.
    auto value = json::parse(text, json::ReadOptions{json::Duplicates::Keep, json::Depth::Limit});
    if (!value || repeats_a_key(*value)) return {};
    auto history = json::decode<HistoryFile>(*value);
    if (!history) return {};
    return std::move(history).value();
}

HistoryFile read(const std::filesystem::path& path) {
    const auto bytes = shared::read_file(path);
    if (!bytes) return {};
    return parse(*bytes);
}

std::optional<Closed> closed_row(const model::Issue& issue, const std::set<Id>& open_status_ids) {
    workdays::DayCounter counter;
    return closed_row(issue, open_status_ids, counter);
}

namespace {

// The row of a closed ticket with an assignee whose dates read.
std::optional<Closed> dated_row(const model::Issue& issue, const std::optional<Date>& created, const std::optional<Date>& closed) {
    // The assignee is dereferenced below without a check, so callers must have made sure the
    // ticket has one.
    if (!created || !closed) return std::nullopt;
    return Closed{issue.id, issue.assigned_to->id, issue.project.id, *created, *closed, issue.estimated_hours,
                  issue.easy_story_points, std::nullopt};
}

}  // namespace

std::optional<Closed> closed_row(const model::Issue& issue, const std::set<Id>& open_status_ids, workdays::DayCounter& counter) {
    if (open_status_ids.contains(issue.status.id) || !issue.assigned_to || !issue.closed_on) return std::nullopt;
    return dated_row(issue, local_day(issue.created_on, counter), local_day(*issue.closed_on, counter));
}

TicketDates dates_of(const model::Cache& cache) {
    workdays::DayCounter counter;
    TicketDates out;
    out.created.reserve(cache.issues.size());
    out.closed.reserve(cache.issues.size());
    for (const auto& [id, issue] : cache.issues) {
        // Each ticket adds one entry to both vectors, even when it is none; skipping one would
        // shift the dates of the tickets after it.
        out.created.push_back(local_day(issue.created_on, counter));
        out.closed.push_back(issue.closed_on ? local_day(*issue.closed_on, counter) : std::nullopt);
    }
    return out;
}

std::vector<Closed> rows(const HistoryFile& history, const model::Cache& cache, Date today) {
    workdays::DayCounter counter;
    return rows(history, cache, today, counter);
}

std::vector<Closed> rows(const HistoryFile& history, const model::Cache& cache, Date today, workdays::DayCounter& counter,
                         const TicketDates* dates) {
    std::map<Id, Closed> merged;
    // A later row of the same id overwrites the earlier one.
    for (const Closed& row : history.closed) merged.insert_or_assign(row.id, row);
    std::size_t at = 0;
    for (const auto& [id, issue] : cache.issues) {
        // The position is taken before any `continue`, so it stays in step with the vectors of
        // `dates_of`.
        const std::size_t place = at++;
        if (cache.open_status_ids.contains(issue.status.id)) {
            // An open ticket whose id is in the file has been reopened since, so its old closing
            // no longer holds.
            merged.erase(id);
            continue;
        }
        // Only somebody the file covers puts a row in: the others' times are never read.
        if (!issue.assigned_to || !history.people.contains(issue.assigned_to->id)) continue;
        // Open status and assignee were checked above, so with known dates only the closing time
        // is left to test; both branches accept the same tickets.
        auto row = dates != nullptr ? (issue.closed_on ? dated_row(issue, dates->created[place], dates->closed[place]) : std::nullopt)
                                    : closed_row(issue, cache.open_status_ids, counter);
        // A cached ticket whose dates do not read leaves the file's row for that id, if there is
        // one, in place.
        if (!row) continue;
        row->subject = std::string(issue.subject);
        merged.insert_or_assign(id, std::move(*row));
    }
    // The limit day itself is kept: for 1 March 2024 it is 5 January, so a row closed on 5 January
    // stays and one closed on the 4th goes.
    const Date oldest{std::chrono::sys_days{today} - std::chrono::days{kRecentDays}};
    std::vector<Closed> out;
    out.reserve(merged.size());
    for (auto& [id, row] : merged) {
        if (!(row.closed < oldest)) out.push_back(std::move(row));
    }
    return out;
}

}  // namespace team_history
