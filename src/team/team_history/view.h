// The whole content of the History screen: eight weekly rows, the closed and open ticket points,
// one row per project, the usual working days from creation to close, the idle block and the
// reports of the current and the previous sprint. Built from the merged closed rows and the
// request's cache; it reads no file of its own (no side file either), writes nothing and cannot
// fail. It carries real names, subjects and project names: whoever shows it to the agent masks it.
// Its texts are copies, so it may outlive the cache it was built from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/decode.h"
#include "core/workdays.h"
#include "team/idle.h"
#include "team/sprint_report.h"
#include "team/team.h"
#include "team/team_history/history.h"

namespace team_history {

// Below this many shown closed tickets the screen shows no usual days.
inline constexpr std::size_t kUsualDots = 10;
inline constexpr int kWeeks = 8;

// The usual working days from creation to close.
struct Usual {
    std::uint32_t p50 = 0;
    std::uint32_t p85 = 0;
    std::uint32_t n = 0;  // the closed tickets it was computed from
    bool operator==(const Usual&) const = default;
};

struct ClosedDot {
    std::optional<std::string> subject;  // for rows taken from the cache only
    Id id = 0;
    Id project = 0;
    std::uint32_t days = 0;  // working days from creation to close
    bool operator==(const ClosedDot&) const = default;
};

struct OpenDot {
    std::string subject;
    std::string status;
    Id id = 0;
    Id project = 0;
    std::uint32_t days = 0;  // working days from creation to today
    bool older = false;      // more than the usual p85
    bool operator==(const OpenDot&) const = default;
};

struct WeekRow {
    Date monday;
    std::uint32_t created = 0;
    std::uint32_t closed = 0;
    std::uint32_t open_at_end = 0;
    std::vector<Id> closed_ids;  // ascending
    bool operator==(const WeekRow&) const = default;
};

struct ProjectRow {
    Id project_id = 0;
    std::optional<std::string> project;
    std::uint32_t closed = 0;
    std::optional<std::uint32_t> min_days;
    std::optional<std::uint32_t> max_days;
    std::uint32_t open = 0;
    std::uint32_t older = 0;
    std::vector<std::uint32_t> per_week;  // one per week row, same order
    bool operator==(const ProjectRow&) const = default;
};

struct HistoryView {
    std::vector<WeekRow> weeks;        // oldest first
    std::vector<ClosedDot> closed;     // ascending id
    std::vector<OpenDot> open;         // by days descending, then id
    std::vector<ProjectRow> projects;  // by older, closed (descending), then name with none first
    std::optional<Usual> usual;
    std::optional<std::uint32_t> older_four_weeks_ago;  // present exactly when usual is
    std::optional<idle::IdleBlock> idle;
    std::optional<sprint_report::SprintReport> sprint;
    std::optional<sprint_report::SprintReport> previous_sprint;
    std::uint32_t cadence = 0;  // weeks; meaningful only with a sprint
    bool read = false;          // the history file has a "fetched_on" day
    bool operator==(const HistoryView&) const = default;
};

// What a caller may have kept for this very cache; whatever is null is found afresh.
struct ViewKnown {
    idle::Known idle;
    const sprint_report::Trails* trails = nullptr;  // sprint_report::trails_of the cache
    const TicketDates* dates = nullptr;             // dates_of the cache
};

// The History screen's content. `projects` filters every list, weeks included (empty: every
// project); `now` is the current time with the local offset and `today` its local date.
HistoryView view(const HistoryFile& history, const model::Cache& cache, Date today, const std::vector<Id>& projects,
                 const team::TeamSettings& team, const workdays::Timestamp& now, const ViewKnown& known = {});

}  // namespace team_history

// {"p50": 3, "p85": 7, "n": 12}
template <>
constexpr auto json::fields<team_history::Usual>() {
    using team_history::Usual;
    return json::record("Usual",
        json::required("p50", &Usual::p50),
        json::required("p85", &Usual::p85),
        json::required("n", &Usual::n));
}
