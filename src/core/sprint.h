// What the cached tickets tell about the team's Easy8 sprints: which story-point values a project
// uses, which sprints a ticket may move to, which sprint ends soon, and the team's sprint cadence.
// Computed on demand from the tickets handed in (in the caller's order); nothing is stored and
// nothing fails: whatever cannot be decided is answered with nothing, and the callers fall back.
// Due dates are "YYYY-MM-DD"; a sprint whose due date does not read is left out wherever a date
// is needed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/issue.h"
#include "core/workdays.h"

namespace sprint {

using Date = workdays::Date;
using Id = std::uint64_t;
using Tickets = std::span<const model::Issue* const>;

// A sprint a ticket may be moved to.
struct Option {
    Id id = 0;
    std::string name;
    bool operator==(const Option&) const = default;
};

// A sprint that ends today or on the next working day.
struct Ending {
    std::string name;
    std::vector<Id> issues;  // the given tickets in it, ascending
    Id sprint_id = 0;
    Date last_day;
    bool operator==(const Ending&) const = default;
};

// Sprints start on `start` and last `weeks` weeks (1 to 4).
struct Cadence {
    Date start;
    std::uint32_t weeks = 0;
    bool operator==(const Cadence&) const = default;
};

// A sprint with its due date read, and the project of the ticket it was found on.
struct Dated {
    Id id = 0;
    std::string name;
    Date due;
    Id project = 0;
};

// The sprints of the tickets whose due dates read, in ticket order, each sprint id once (the first
// ticket carrying it with a readable due date gives its record and project).
std::vector<Dated> dated(Tickets tickets);

// The project's story-point scale: 1, 2, 3, 5, 8, 13, 21 and the values its tickets carry,
// ascending, each once. Nothing when no ticket at all has a sprint or story points.
std::optional<std::vector<double>> story_points(Tickets tickets, Id project);

// The project's sprints, coming ones first (earliest due first, undated ones last), then past
// ones (most recent first). Nothing when no ticket at all has a sprint.
std::optional<std::vector<Option>> options(Tickets tickets, Id project, Date today);

// The sprint whose last working day comes first among those ending today or on the next working
// day, with its tickets among those given.
std::optional<Ending> ending(Tickets tickets, Date today);

// Whether a sprint due on `due` has its last working day today or on the next working day.
bool ends_soon(Date due, Date today);

// The latest working day on or before the date (the date itself when it is one); the date when
// no working day precedes it at all.
Date last_workday(Date date);

// The team's cadence from the current sprint: dates in its name, else the spacing of numbered
// sprints of its project. Nothing when the current sprint ended more than two sprints ago.
std::optional<Cadence> cadence(Tickets tickets, Date today);

// Two dates written "%d.%m.%Y" in the name, a whole number of weeks apart within two days.
std::optional<Cadence> named_range(std::string_view name);

// A name ending in digits: the text before them (trailing white space removed) and their value.
std::optional<std::pair<std::string, std::uint32_t>> numbered(std::string_view name);

// The days one sprint of the series lasts, from the nearest other numbered sprint of the same
// prefix among `series` (a lower number wins a tie).
std::optional<std::int64_t> series_days(const Dated& sprint, std::span<const Dated> series);

}  // namespace sprint
