// The team as the user set it up in Velmora (team.json): its projects, backlog ids, teammates
// with their role rules, the thresholds in working days of the team views, an optional fixed
// sprint rhythm and a few switches. Read whole at each use; the record read is never changed
// (views that derive a sprint rhythm work on a copy).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/json/decode.h"
#include "core/model/lookups.h"

namespace model {
struct Cache;
}

namespace team {

using Id = std::uint64_t;

struct Teammate {
    Id id = 0;
    std::string name;
    std::string login;
    std::vector<model::RoleRule> roles;  // project and status pairs in which tickets wait on this person
    bool operator==(const Teammate&) const = default;
};

// The team's own sprint rhythm (not the Easy8 sprint of a ticket): sprints of `weeks` weeks
// following one another without gaps, forwards and backwards from `start`.
struct Sprint {
    std::chrono::year_month_day start;
    std::uint32_t weeks = 0;  // 0 counts as 1 where sprints are counted
    bool operator==(const Sprint&) const = default;
};

struct TeamSettings {
    std::vector<Id> projects;
    std::vector<Id> backlog;
    std::vector<Teammate> people;  // Velmora's order, which the per-person views follow
    std::uint32_t waiting_days = 2;
    std::uint32_t quiet_days = 5;
    std::uint32_t drag_days = 5;
    std::optional<Sprint> sprint;
    bool show_hours = true;
    bool no_sprints = false;
    std::vector<std::string> repo_folders;
    // Not in the file: whether the privacy filter masks the first name alone of everybody, as it
    // does a teammate's, because team.json is missing or cannot be read in full (team_file.h).
    bool first_names_of_everyone = false;

    // The first teammate with this id, or null.
    const Teammate* person(Id id) const;

    bool operator==(const TeamSettings&) const = default;
};

// The settings with the team's sprint rhythm filled in where team.json sets none and does not
// turn sprints off: the cadence the cached tickets of the team's projects show on `today`, if any.
// A sprint set in team.json is always kept.
TeamSettings resolved(TeamSettings settings, const model::Cache& cache, std::chrono::year_month_day today);

}  // namespace team

template <>
constexpr auto json::fields<team::Teammate>() {
    using team::Teammate;
    return json::record("Teammate",
        json::required("id", &Teammate::id),
        json::required("name", &Teammate::name),
        json::required("login", &Teammate::login),
        json::defaulted("roles", &Teammate::roles));
}

// Written for the team screen as {"start": "YYYY-MM-DD", "weeks": n}; an absent sprint as null.
template <>
constexpr auto json::fields<team::Sprint>() {
    return json::record("Sprint",
        json::required("start", &team::Sprint::start),
        json::required("weeks", &team::Sprint::weeks));
}

template <>
constexpr auto json::fields<team::TeamSettings>() {
    using team::TeamSettings;
    return json::record("TeamSettings",
        json::defaulted("projects", &TeamSettings::projects),
        json::defaulted("backlog", &TeamSettings::backlog),
        json::defaulted("people", &TeamSettings::people),
        json::defaulted("waitingDays", &TeamSettings::waiting_days),
        json::defaulted("quietDays", &TeamSettings::quiet_days),
        json::defaulted("dragDays", &TeamSettings::drag_days),
        json::defaulted("sprint", &TeamSettings::sprint),
        json::defaulted("showHours", &TeamSettings::show_hours),
        json::defaulted("noSprints", &TeamSettings::no_sprints),
        json::defaulted("repoFolders", &TeamSettings::repo_folders));
}
