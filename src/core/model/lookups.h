// The project-management server's reference tables as Velmora synced them ("lookups" of
// cache.json), a teammate's role rule, and the three questions the rest of the server asks of the
// tables. Velmora writes them; the server only reads them. Every table is ordered by id and every
// walk goes in ascending id order.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/json/decode.h"

namespace model {

using Id = std::uint64_t;

struct Lookups {
    std::map<Id, std::string> statuses;
    std::map<Id, std::string> priorities;
    std::vector<Id> priority_order;  // server order, repeats kept
    std::map<Id, std::string> users;
    std::optional<Id> resolved_status_id;
    std::optional<Id> initial_status_id;
    std::optional<std::set<Id>> closed_status_ids;  // present and empty differs from absent
    std::optional<Id> default_priority_id;
    std::optional<Id> learned_resolved_status_id;  // settled when the cache is loaded
    std::optional<Id> resolved_override;           // replaced for every call from instance.json
    std::optional<std::map<Id, Id>> tracker_initial;
    std::optional<Id> time_activity_id;
    std::map<Id, std::set<Id>> members;  // project -> users; no entry means no data
    std::map<Id, std::string> members_at;
    std::map<Id, std::string> members_failed_at;
    std::set<Id> issue_people;
    std::map<Id, std::string> sprints;
    // Not read from the file: the logins of the people who signed in on this computer, set for
    // every tool call.
    std::map<Id, std::string> logins;

    // The status tickets are resolved into: the override, else the server's, else the learned one.
    std::optional<Id> resolved() const;
    // Whether the assignee is done with a ticket in this status: a closed status, or the resolved
    // one (override, else the server's, else the learned one). False when nothing is known.
    bool done_for_assignee(Id status) const;
    // Whether a user counts as a bot on a project: only with membership data for the project, and
    // only when the user is a member of no project and was never seen on a ticket.
    bool bot(Id user, Id project) const;
    // The user's name (also when empty), or "user #<id>" for an unknown user.
    std::string user_name(Id user) const;

    bool operator==(const Lookups&) const = default;
};

// A teammate's rule: a ticket of the project entering the status needs the teammate.
struct RoleRule {
    Id project_id = 0;
    Id status_id = 0;
    bool operator==(const RoleRule&) const = default;
};

}  // namespace model

template <>
constexpr auto json::fields<model::Lookups>() {
    using model::Lookups;
    return json::record("Lookups",
        json::defaulted("statuses", &Lookups::statuses),
        json::defaulted("priorities", &Lookups::priorities),
        json::defaulted("priority_order", &Lookups::priority_order),
        json::defaulted("users", &Lookups::users),
        json::defaulted("resolved_status_id", &Lookups::resolved_status_id),
        json::defaulted("initial_status_id", &Lookups::initial_status_id),
        json::defaulted("closed_status_ids", &Lookups::closed_status_ids),
        json::defaulted("default_priority_id", &Lookups::default_priority_id),
        json::defaulted("learned_resolved_status_id", &Lookups::learned_resolved_status_id),
        json::defaulted("resolved_override", &Lookups::resolved_override),
        json::defaulted("tracker_initial", &Lookups::tracker_initial),
        json::defaulted("time_activity_id", &Lookups::time_activity_id),
        json::defaulted("members", &Lookups::members),
        json::defaulted("members_at", &Lookups::members_at),
        json::defaulted("members_failed_at", &Lookups::members_failed_at),
        json::defaulted("issue_people", &Lookups::issue_people),
        json::defaulted("sprints", &Lookups::sprints));
}

template <>
constexpr auto json::fields<model::RoleRule>() {
    return json::record("RoleRule",
        json::required("projectId", &model::RoleRule::project_id),
        json::required("statusId", &model::RoleRule::status_id));
}
