// The roadmap as the roadmap screen and the roadmap proposal tool show it: dated columns, each row
// with its plan, the progress of its linked ticket and a state, the rows grouped by team, and
// counts over all rows. Built for one call from the file and the call's cache, which it only
// borrows and reads; nothing is written and nothing fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/json/decode.h"
#include "core/json/tagged.h"
#include "core/model/cache.h"
#include "team/roadmap/axis.h"
#include "team/roadmap/file.h"
#include "team/team.h"

namespace roadmap {

// Left and right edge along the columns, each from 0 to 1.
using Bar = std::pair<double, double>;

struct Unlinked {
    bool operator==(const Unlinked&) const = default;
};
struct Planned {
    bool operator==(const Planned&) const = default;
};
struct OnTrack {
    bool operator==(const OnTrack&) const = default;
};
struct Over {
    std::uint32_t sprints = 1;  // sprint lengths late, rounded up
    bool operator==(const Over&) const = default;
};
struct Done {
    bool early = false;  // finished before the planned end
    bool operator==(const Done&) const = default;
};

struct RowState {
    std::variant<Unlinked, Planned, OnTrack, Over, Done> value;
    bool operator==(const RowState&) const = default;
};

// One subtask of the linked ticket.
struct Child {
    Id id = 0;
    std::string subject;
    std::string status;
    std::optional<std::string> assignee;
    bool done = false;
    bool operator==(const Child&) const = default;
};

struct RowView {
    Row row;
    std::optional<Bar> planned;
    std::optional<Bar> actual;
    std::optional<Bar> overrun;  // only when over
    std::optional<Id> linked_project;
    std::vector<Child> children;
    RowState state;
    std::uint32_t total = 0;
    std::uint32_t done = 0;
    std::optional<Date> finished;  // only when done
    bool subtasks_failed = false;
    bool operator==(const RowView&) const = default;
};

struct ColumnView {
    std::string key;
    std::string label;
    std::optional<Date> start;
    std::optional<Date> end;
    std::optional<Date> last_working_day;
    bool later = false;
    bool current = false;
    bool operator==(const ColumnView&) const = default;
};

struct TeamView {
    std::string name;
    std::vector<RowView> rows;  // file order
    bool operator==(const TeamView&) const = default;
};

struct RoadmapView {
    std::optional<double> today;
    std::vector<ColumnView> columns;
    std::vector<TeamView> teams;
    std::optional<std::string> current;
    std::optional<Date> current_end;
    std::uint32_t rows = 0;
    std::uint32_t over = 0;
    std::uint32_t unlinked = 0;
    std::uint32_t done = 0;
    std::uint32_t total = 0;
    std::optional<Source> source;
    bool operator==(const RoadmapView&) const = default;
};

// The sprint only sets the column length; pass it only when the team's sprint has a start.
RoadmapView view(const RoadmapFile& file, const model::Cache& cache, const std::optional<team::Sprint>& sprint, Date today);

RowView row_view(const Row& row, const std::vector<Column>& columns, const Axis& axis, const model::Cache& cache, Date today);

}  // namespace roadmap

template <>
constexpr auto json::fields<roadmap::Unlinked>() {
    return json::record<roadmap::Unlinked>("Unlinked").tagged_by("kind");
}
template <>
constexpr auto json::fields<roadmap::Planned>() {
    return json::record<roadmap::Planned>("Planned").tagged_by("kind");
}
template <>
constexpr auto json::fields<roadmap::OnTrack>() {
    return json::record<roadmap::OnTrack>("OnTrack").tagged_by("kind");
}
template <>
constexpr auto json::fields<roadmap::Over>() {
    return json::record("Over", json::required("sprints", &roadmap::Over::sprints)).tagged_by("kind");
}
template <>
constexpr auto json::fields<roadmap::Done>() {
    return json::record("Done", json::required("early", &roadmap::Done::early)).tagged_by("kind");
}

// {"kind": "over", "sprints": 2}, {"kind": "done", "early": true}, {"kind": "planned"}, ...
template <>
constexpr auto json::union_of<roadmap::RowState>() {
    return json::tagged_union("RowState", "kind", &roadmap::RowState::value, {"unlinked", "planned", "onTrack", "over", "done"});
}
