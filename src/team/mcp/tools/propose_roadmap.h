// The arguments of `propose_roadmap`: the row, one change tagged by its "kind", and the reason.
// Each kind takes only its own keys; the array form gives the kind first, then that kind's values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/json/decode.h"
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

// The change is an internally tagged union: its "kind" picks the record that reads the rest.
template <>
struct json::Codec<mcp::ChangeArgs> {
    using Change = decltype(mcp::ChangeArgs::change);
    static constexpr std::array<std::string_view, 5> kKinds = {"move", "reorder", "link", "add", "edit"};
    static constexpr std::string_view kTag = "kind";

    static constexpr std::string_view expecting() { return "internally tagged enum ChangeArgs"; }

    template <class N>
    static bool decode(N node, mcp::ChangeArgs& out, Context& context) {
        using Ops = NodeOps<N>;
        const Kind kind = Ops::kind(node);
        if (kind == Kind::Object) {
            std::optional<N> tag;
            Ops::members(node, [&](std::string_view key, N item) {
                if (key == kTag) tag = item;
                return !tag.has_value();
            });
            if (!tag) return context.fail(missing_field(kTag), Ops::offset(node));
            std::size_t index = 0;
            if (!read_kind(*tag, index, context)) return false;
            return decode_as(index, node, out, context);
        }
        if (kind == Kind::Array) {
            if (Ops::length(node) == 0) return context.fail(missing_field(kTag), Ops::offset(node));
            // The values after the kind, as an array of their own for the kind's record.
            Value rest = Value::array();
            std::size_t index = 0;
            bool first = true;
            const bool ok = Ops::elements(node, [&](N item) {
                if (first) {
                    first = false;
                    return read_kind(item, index, context);
                }
                Value element;
                if (!Codec<Value>::decode(item, element, context)) return false;
                rest.push(std::move(element));
                return true;
            });
            if (!ok) return false;
            rest.set_end(Ops::offset(node));
            return decode_as(index, static_cast<const Value*>(&rest), out, context);
        }
        return wrong_type(node, expecting(), context);
    }

    static Value encode(const mcp::ChangeArgs& value) {
        Value out = Value::object();
        out.push(std::string(kTag), Value(kKinds[value.change.index()]));
        std::visit(
            [&](const auto& change) {
                Value fields = Codec<std::decay_t<decltype(change)>>::encode(change);
                for (Member& member : fields.as_object()) out.push(std::move(member.key), std::move(member.value));
            },
            value.change);
        return out;
    }

private:
    template <class N>
    static bool read_kind(N node, std::size_t& index, Context& context) {
        using Ops = NodeOps<N>;
        if (Ops::kind(node) != Kind::String) return wrong_type(node, "variant identifier", context);
        const std::string_view name = Ops::string(node);
        for (index = 0; index < kKinds.size(); ++index) {
            if (kKinds[index] == name) return true;
        }
        return context.fail(unknown_variant(name, std::span<const std::string_view>(kKinds)), Ops::offset(node));
    }

    template <std::size_t I = 0, class N>
    static bool decode_as(std::size_t index, N node, mcp::ChangeArgs& out, Context& context) {
        if constexpr (I < std::variant_size_v<Change>) {
            if (index != I) return decode_as<I + 1>(index, node, out, context);
            std::variant_alternative_t<I, Change> change{};
            if (!Codec<decltype(change)>::decode(node, change, context)) return false;
            out.change = std::move(change);
            return true;
        } else {
            return false;
        }
    }
};

template <>
constexpr auto json::fields<mcp::RoadmapArgs>() {
    return json::record("RoadmapArgs",
                        json::optional("rowId", &mcp::RoadmapArgs::row_id),
                        json::required("change", &mcp::RoadmapArgs::change),
                        json::required("why", &mcp::RoadmapArgs::why))
        .refusing_unknown();
}
