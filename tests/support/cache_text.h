// A cache read from its JSON text the way the server reads cache.json, so that the tests of the
// team views hold whatever the cache's records keep their texts in; and tickets written as that
// text with only the members a test names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/model/cache.h"
#include "helpers/file_text.h"
#include "helpers/temp_dir.h"

namespace support {

inline model::Cache cache_from(std::string_view text) {
    const testing_files::TempDir dir;
    testing_files::write_text(dir / "cache.json", text);
    return model::Cache::load(dir / "cache.json");
}

// One ticket of cache.json; `journals` and `relations` are JSON arrays as text.
struct TicketText {
    explicit TicketText(std::uint64_t ticket) : id(ticket) {}

    std::uint64_t id = 0;
    std::string subject;
    std::uint64_t project = 1;
    std::string project_name = "Portal";
    std::uint64_t status = 1;
    std::string status_name = "In progress";
    std::optional<std::uint64_t> assignee;
    std::string assignee_name;  // left out when empty
    std::string created_on = "2025-01-06T09:00:00Z";
    std::string updated_on;  // the creation time when empty
    std::optional<std::string> due;
    std::string journals = "[]";
    std::string relations = "[]";
    std::uint64_t author = 9;
    std::string author_name = "Piotr Zielinski";

    TicketText& with(auto TicketText::*member, auto value) {
        this->*member = std::move(value);
        return *this;
    }

    std::string json() const {
        const std::string named = assignee_name.empty() ? "" : fmt::format(R"(,"name":"{}")", assignee_name);
        const std::string assigned = assignee ? fmt::format(R"("assigned_to":{{"id":{}{}}},)", *assignee, named) : "";
        const std::string due_text = due ? fmt::format(R"("due_date":"{}",)", *due) : "";
        return fmt::format(
            R"({{"id":{},"project":{{"id":{},"name":"{}"}},"tracker":{{"id":1,"name":"Task"}},)"
            R"("status":{{"id":{},"name":"{}"}},"priority":{{"id":2,"name":"Normal"}},"author":{{"id":{},"name":"{}"}},{}{})"
            R"("subject":"{}","created_on":"{}","updated_on":"{}","journals":{},"relations":{}}})",
            id, project, project_name, status, status_name, author, author_name, assigned, due_text,
            subject.empty() ? fmt::format("Ticket {}", id) : subject, created_on, updated_on.empty() ? created_on : updated_on,
            journals, relations);
    }
};

// A journal entry as JSON text: by a user, at a time, with details given as JSON text.
inline std::string journal_text(std::uint64_t id, std::uint64_t user, std::string_view created_on,
                                std::string_view details = "[]", std::string_view user_name = "") {
    return fmt::format(R"({{"id":{},"user":{{"id":{},"name":"{}"}},"created_on":"{}","details":{}}})", id, user,
                       user_name.empty() ? fmt::format("User {}", user) : std::string(user_name), created_on, details);
}

inline std::string status_change(std::uint64_t from, std::uint64_t to) {
    return fmt::format(R"([{{"property":"attr","name":"status_id","old_value":"{}","new_value":"{}"}}])", from, to);
}

// Assigned to `assignee`, who last wrote on it on `day` at 09:00 UTC; created an hour before.
inline TicketText last_written(std::uint64_t id, std::uint64_t project, std::uint64_t assignee, const std::string& day) {
    TicketText ticket(id);
    ticket.project = project;
    ticket.assignee = assignee;
    ticket.created_on = day + "T08:00:00Z";
    ticket.journals = "[" + journal_text(id * 10, assignee, day + "T09:00:00Z") + "]";
    return ticket;
}

}  // namespace support
