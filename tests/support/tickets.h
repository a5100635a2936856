// Small tickets for tests: as JSON text for the readers, as records for the rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/model/issue.h"

namespace support {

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
    issue.status = {status, fmt::format("Status {}", status)};
    issue.created_on = std::move(created_on);
    issue.updated_on = issue.created_on;
    return issue;
}

// Appends a journal that moves the ticket's status (texts as given: they may be anything).
inline void move(model::Issue& issue, std::uint64_t journal, std::string created_on, std::optional<std::string> from,
                 std::optional<std::string> to) {
    model::Journal entry;
    entry.id = journal;
    entry.user = {5, "Anna Kowalska"};
    entry.created_on = std::move(created_on);
    entry.details.push_back(model::Detail{"attr", "status_id", std::move(from), std::move(to)});
    issue.journals.push_back(std::move(entry));
}

inline void move(model::Issue& issue, std::uint64_t journal, std::string created_on, std::uint64_t from, std::uint64_t to) {
    move(issue, journal, std::move(created_on), std::to_string(from), std::to_string(to));
}

}  // namespace support
