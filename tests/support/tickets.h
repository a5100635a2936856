// Small tickets for tests: as JSON text for the readers, as records for the rules. The records'
// texts and lists are kept in the thread's loose arena, as a record read alone keeps them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/json/arena.h"
#include "core/model/issue.h"

namespace support {

// A text that lives as long as the test run, for a record to view.
inline std::string_view kept(std::string_view text) { return json::loose_arena().copy(text); }
inline std::optional<std::string_view> kept_optional(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(kept(*text)) : std::nullopt;
}

// The list with one more element at its end.
template <class T>
json::List<T> appended(json::List<T> list, const T& item) {
    std::vector<T> items(list.begin(), list.end());
    items.push_back(item);
    return json::loose_arena().copy(std::span<const T>(items));
}

// A ticket with the nine required keys; `extra` adds members (each followed by a comma).
inline std::string ticket_json(std::uint64_t id, const std::string& extra = "") {
    return fmt::format(
        R"({{{}"id":{},"project":{{"id":1,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},"status":{{"id":1,"name":"New"}},)"
        R"("priority":{{"id":2,"name":"Normal"}},"author":{{"id":5,"name":"Anna Kowalska"}},"subject":"Ticket {}",)"
        R"("created_on":"2024-02-05T09:00:00Z","updated_on":"2024-02-06T09:00:00Z"}})",
        extra, id, id);
}

inline model::Issue ticket(std::uint64_t id, std::uint64_t project, std::uint64_t status, std::string created_on) {
    model::Issue issue;
    issue.id = id;
    issue.project = {project, "Project"};
    issue.status = {status, kept(fmt::format("Status {}", status))};
    issue.created_on = kept(created_on);
    issue.updated_on = issue.created_on;
    return issue;
}

// Appends a journal that moves the ticket's status (texts as given: they may be anything).
inline void move(model::Issue& issue, std::uint64_t journal, std::string created_on, std::optional<std::string> from,
                 std::optional<std::string> to) {
    model::Journal entry;
    entry.id = journal;
    entry.user = {5, "Anna Kowalska"};
    entry.created_on = kept(created_on);
    entry.details = appended(entry.details, model::Detail{"attr", "status_id", kept_optional(from), kept_optional(to)});
    issue.journals = appended(issue.journals, entry);
}

inline void move(model::Issue& issue, std::uint64_t journal, std::string created_on, std::uint64_t from, std::uint64_t to) {
    move(issue, journal, std::move(created_on), std::to_string(from), std::to_string(to));
}

}  // namespace support
