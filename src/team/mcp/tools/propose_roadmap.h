// The arguments of `propose_roadmap`: the row, one change tagged by its "kind", and the reason.
// Each kind takes only its own keys; the array form gives the kind first, then that kind's values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/json/decode.h"
#include "core/json/tagged.h"
#include "core/json/value.h"
#include "core/proposals/fields.h"

namespace mcp {

using proposals::RowField;

struct MoveChange {
    std::string from;
    std::string to;
    bool operator==(const MoveChange&) const = default;
};

struct ReorderChange {
    std::string team;
    std::optional<std::string> before;  // absent or null: the end of the team
    bool operator==(const ReorderChange&) const = default;
};

struct LinkChange {
    std::uint64_t issue_id = 0;
    bool operator==(const LinkChange&) const = default;
};

struct AddChange {
    std::string team;
    std::string title;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<std::uint64_t> issue_id;
    bool operator==(const AddChange&) const = default;
};

struct EditChange {
    RowField field = RowField::Title;
    std::string value;
    bool operator==(const EditChange&) const = default;
};

// In the order of the kind names: move, reorder, link, add, edit.
struct ChangeArgs {
    std::variant<MoveChange, ReorderChange, LinkChange, AddChange, EditChange> change;
    bool operator==(const ChangeArgs&) const = default;
};

struct RoadmapArgs {
    std::optional<std::string> row_id;
    ChangeArgs change;
    std::string why;
    bool operator==(const RoadmapArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::MoveChange>() {
    return json::record("MoveChange", json::required("from", &mcp::MoveChange::from), json::required("to", &mcp::MoveChange::to))
        .refusing_unknown()
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<mcp::ReorderChange>() {
    return json::record("ReorderChange",
                        json::required("team", &mcp::ReorderChange::team),
                        json::optional("before", &mcp::ReorderChange::before))
        .refusing_unknown()
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<mcp::LinkChange>() {
    return json::record("LinkChange", json::required("issueId", &mcp::LinkChange::issue_id)).refusing_unknown().tagged_by("kind");
}

template <>
constexpr auto json::fields<mcp::AddChange>() {
    return json::record("AddChange",
                        json::required("team", &mcp::AddChange::team),
                        json::required("title", &mcp::AddChange::title),
                        json::optional("from", &mcp::AddChange::from),
                        json::optional("to", &mcp::AddChange::to),
                        json::optional("issueId", &mcp::AddChange::issue_id))
        .refusing_unknown()
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<mcp::EditChange>() {
    return json::record("EditChange", json::required("field", &mcp::EditChange::field), json::required("value", &mcp::EditChange::value))
        .refusing_unknown()
        .tagged_by("kind");
}

// The change is an internally tagged union: its "kind" picks the record that reads the rest. The
// agent names the kind; a number in its place is refused.
template <>
constexpr auto json::union_of<mcp::ChangeArgs>() {
    return json::tagged_union("ChangeArgs", "kind", &mcp::ChangeArgs::change, {"move", "reorder", "link", "add", "edit"})
        .by_name_only();
}

template <>
constexpr auto json::fields<mcp::RoadmapArgs>() {
    return json::record("RoadmapArgs",
                        json::optional("rowId", &mcp::RoadmapArgs::row_id),
                        json::required("change", &mcp::RoadmapArgs::change),
                        json::required("why", &mcp::RoadmapArgs::why))
        .refusing_unknown();
}
