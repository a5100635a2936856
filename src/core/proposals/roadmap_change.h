// One edit of one roadmap row that a roadmap proposal asks the user to accept. It travels as the
// "change" member of the roadmap action, with a "kind" of its own. The record enforces none of the
// rules the roadmap proposal tool keeps (a move's "from" not after its "to" and the like): it reads
// and writes whatever a file holds, so nothing Velmora wrote is lost on the way through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/json/decode.h"
#include "core/json/tagged.h"
#include "core/proposals/fields.h"

namespace proposals {

// The kinds' records stand outside `RoadmapChange` so that they are complete before the variant
// that holds them; `RoadmapChange::Move` and the like name them.
namespace roadmap_changes {

// The row's plan moves to other sprint columns.
struct Move {
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<std::string> was_from;  // the plan before; absent when the row had none
    std::optional<std::string> was_to;
    bool operator==(const Move&) const = default;
};
// The row takes a new place in a team's list; no "before" means at the end.
struct Reorder {
    std::string team;
    std::optional<std::string> before;
    bool operator==(const Reorder&) const = default;
};
// The row is linked to a ticket.
struct Link {
    std::optional<std::uint64_t> issue_id;
    std::optional<std::uint64_t> was;
    bool operator==(const Link&) const = default;
};
// A new row; "from" and "to" both absent is an unplanned row.
struct Add {
    std::string team;
    std::string title;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<std::uint64_t> issue_id;
    bool operator==(const Add&) const = default;
};
// One text of the row changes; an empty value clears it.
struct Edit {
    RowField field = RowField::Title;
    std::string value;
    std::string was;
    bool operator==(const Edit&) const = default;
};

}  // namespace roadmap_changes

struct RoadmapChange {
    using Move = roadmap_changes::Move;
    using Reorder = roadmap_changes::Reorder;
    using Link = roadmap_changes::Link;
    using Add = roadmap_changes::Add;
    using Edit = roadmap_changes::Edit;

    enum class Kind { Move, Reorder, Link, Add, Edit };

    std::variant<Move, Reorder, Link, Add, Edit> value;

    Kind kind() const { return static_cast<Kind>(value.index()); }
    bool operator==(const RoadmapChange&) const = default;
};

}  // namespace proposals

template <>
constexpr auto json::fields<proposals::RoadmapChange::Move>() {
    using M = proposals::RoadmapChange::Move;
    return json::record("variant RoadmapChange::Move",
                        json::optional("from", &M::from).write_null(),
                        json::optional("to", &M::to).write_null(),
                        json::optional("wasFrom", &M::was_from).write_null(),
                        json::optional("wasTo", &M::was_to).write_null())
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::RoadmapChange::Reorder>() {
    using R = proposals::RoadmapChange::Reorder;
    return json::record("variant RoadmapChange::Reorder",
                        json::required("team", &R::team),
                        json::optional("before", &R::before).write_null())
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::RoadmapChange::Link>() {
    using L = proposals::RoadmapChange::Link;
    return json::record("variant RoadmapChange::Link",
                        json::optional("issueId", &L::issue_id).write_null(),
                        json::optional("was", &L::was).write_null())
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::RoadmapChange::Add>() {
    using A = proposals::RoadmapChange::Add;
    return json::record("variant RoadmapChange::Add",
                        json::required("team", &A::team),
                        json::required("title", &A::title),
                        json::optional("from", &A::from).write_null(),
                        json::optional("to", &A::to).write_null(),
                        json::optional("issueId", &A::issue_id).write_null())
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::RoadmapChange::Edit>() {
    using E = proposals::RoadmapChange::Edit;
    return json::record("variant RoadmapChange::Edit",
                        json::required("field", &E::field),
                        json::required("value", &E::value),
                        json::required("was", &E::was))
        .tagged_by("kind");
}

template <>
constexpr auto json::union_of<proposals::RoadmapChange>() {
    return json::tagged_union("RoadmapChange", "kind", &proposals::RoadmapChange::value,
                              {"move", "reorder", "link", "add", "edit"});
}
