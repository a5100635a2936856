// Caches for the user's plan: tickets with the members the plan reads, read the way the server
// reads cache.json. The user is 7; statuses 1 New and 2 In progress are open, 4 Resolved and
// 5 Closed are not; priorities 1 to 4, the default 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/cache_text.h"

namespace plan_tickets {

// Writes the text of a cache.json by hand and has it read into a model::Cache, so that the plan's
// tests start from the file's own form and not from filled-in objects. Each Ticket writes itself
// as one JSON object, comment() makes an entry for its journals, cache_text() sets the tickets
// under their ids beside fixed lookups, and cache_of() hands the whole to support::cache_from.
// Texts go in unescaped, so a quote or backslash in a subject or note would break the JSON.
struct Ticket {
    std::uint64_t id = 0;
    std::uint64_t status = 1;
    std::optional<std::uint64_t> assignee = 7;
    std::string created_on = "2026-02-02T09:00:00Z";
    std::string journals = "[]";  // JSON array text
    std::optional<std::string> closed_on = std::nullopt;
    std::optional<double> estimate = std::nullopt;
    std::string subject = "";  // "Ticket <id>" when empty
    std::uint64_t priority = 2;
    std::optional<std::string> due = std::nullopt;
    std::uint64_t author = 7;

    std::string json() const {
        // Indexed by the status id itself, with an empty name at 0, so a status has to be from 0
        // to 5.
        static constexpr const char* kStatus[] = {"", "New", "In progress", "Feedback", "Resolved", "Closed"};
        // Doubled braces are fmt's escape for a single one. updated_on repeats created_on, and the
        // object stays open until the return, so that the optional members can still be added.
        std::string out = fmt::format(
            R"({{"id":{},"project":{{"id":3,"name":"Web"}},"tracker":{{"id":1,"name":"Task"}},"status":{{"id":{},"name":"{}"}},)"
            R"("priority":{{"id":{},"name":"P{}"}},"author":{{"id":{},"name":"{}"}},"subject":"{}","created_on":"{}","updated_on":"{}",)"
            R"("journals":{})",
            id, status, kStatus[status], priority, priority, author, author == 8 ? "Piotr Zielinski" : "Anna Nowak",
            subject.empty() ? fmt::format("Ticket {}", id) : subject, created_on, created_on, journals);
        // From here on an absent value leaves its key out altogether; no null is written.
        if (assignee) out += fmt::format(R"(,"assigned_to":{{"id":{},"name":"{}"}})", *assignee, *assignee == 8 ? "Piotr Zielinski" : "Anna Nowak");
        if (closed_on) out += fmt::format(R"(,"closed_on":"{}")", *closed_on);
        if (estimate) out += fmt::format(R"(,"estimated_hours":{})", *estimate);
        if (due) out += fmt::format(R"(,"due_date":"{}")", *due);
        return out + "}";
    }
};

// A comment by a user at a time.
inline std::string comment(std::uint64_t id, std::uint64_t user, const std::string& at, const std::string& notes = "") {
    return fmt::format(R"({{"id":{},"user":{{"id":{},"name":"{}"}},"created_on":"{}"{}}})", id, user,
                       user == 8 ? "Piotr Zielinski" : "Anna Nowak", at, notes.empty() ? "" : fmt::format(R"(,"notes":"{}")", notes));
}

// cache.json's text; `extra` adds members ("myHours": ..., "myDays": ...).
inline std::string cache_text(const std::vector<Ticket>& tickets, bool me = true, const std::string& extra = "") {
    std::string issues;
    for (const Ticket& ticket : tickets) {
        if (!issues.empty()) issues += ',';
        issues += fmt::format(R"("{}":{})", ticket.id, ticket.json());
    }
    // `extra` comes without a comma at its end: one is added here when it is not empty. With `me`
    // false the whole "me" member is left out, as in a cache that names no user.
    return fmt::format(
        R"({{"baseUrl":"https://pm.example","fetchedAt":"2026-03-04T08:00:00Z",{})"
        R"("lookups":{{"statuses":{{"1":"New","2":"In progress","4":"Resolved","5":"Closed"}},"priority_order":[1,2,3,4],)"
        R"("default_priority_id":2,"closed_status_ids":[5],"resolved_status_id":4,)"
        R"("users":{{"7":"Anna Nowak","8":"Piotr Zielinski"}},"issue_people":[7,8]}},)"
        R"("openStatusIds":[1,2],{}"issues":{{{}}}}})",
        me ? R"("me":{"id":7,"login":"anowak","name":"Anna Nowak"},)" : "", extra.empty() ? "" : extra + ",", issues);
}

inline model::Cache cache_of(const std::vector<Ticket>& tickets, bool me = true, const std::string& extra = "") {
    return support::cache_from(cache_text(tickets, me, extra));
}

}  // namespace plan_tickets
