// Small caches for the day plan's tests: tickets with only the members the plan reads, read the
// way the server reads cache.json.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/model/cache.h"
#include "support/cache_text.h"

namespace support {

// Turns a short list of tickets into the JSON text of a whole cache and has cache_from load it, so
// a test gets a model::Cache from the few members it sets. Names are derived from ids and the
// lookups are fixed. Values are pasted in unescaped, so a ticket's journals and the my_days
// argument must already be valid JSON.
struct Ticket {
    std::uint64_t id;
    std::uint64_t status = 1;
    std::uint64_t priority = 2;
    // The same id as the cache's "me", so a ticket is the user's own unless a test sets another id
    // or nullopt.
    std::optional<std::uint64_t> assignee = 7;
    std::optional<std::string> due = std::nullopt;
    std::string journals = "[]";
    std::string created_on = "2026-02-02T09:00:00Z";
};

// The user is 7; statuses 1 to 3 are open, 4 is resolved, 5 closed; priorities 1 to 5, the
// default 2.
inline model::Cache cache_of(const std::vector<Ticket>& tickets, bool me = true, std::string my_days = "{}",
                             std::string default_priority = R"("default_priority_id":2,)") {
    std::string issues;
    for (const Ticket& ticket : tickets) {
        if (!issues.empty()) issues += ',';
        // The id is both the key and the member. An optional member brings its own trailing comma,
        // so leaving it out keeps the JSON valid.
        issues += fmt::format(
            R"("{}":{{"id":{},"project":{{"id":1,"name":"P"}},"tracker":{{"id":1,"name":"Task"}},"status":{{"id":{},"name":"S{}"}},)"
            R"("priority":{{"id":{},"name":"P{}"}},"author":{{"id":9,"name":"A"}},{}{}"subject":"T{}","created_on":"{}","updated_on":"{}","journals":{}}})",
            ticket.id, ticket.id, ticket.status, ticket.status, ticket.priority, ticket.priority,
            ticket.assignee ? fmt::format(R"("assigned_to":{{"id":{},"name":"U"}},)", *ticket.assignee) : "",
            ticket.due ? fmt::format(R"("due_date":"{}",)", *ticket.due) : "", ticket.id, ticket.created_on, ticket.created_on,
            ticket.journals);
    }
    // default_priority also needs its trailing comma; passing "" drops the key.
    return support::cache_from(fmt::format(
        R"({{"fetchedAt":"2026-03-04T08:00:00Z",{}"lookups":{{"statuses":{{"1":"S1","2":"S2","3":"S3","4":"S4","5":"S5"}},)"
        R"("priority_order":[1,2,3,4,5],{}"closed_status_ids":[5],"resolved_status_id":4}},)"
        R"("openStatusIds":[1,2,3,4],"myDays":{},"issues":{{{}}}}})",
        me ? R"("me":{"id":7,"login":"me","name":"Me"},)" : "", default_priority, my_days, issues));
}

}  // namespace support
