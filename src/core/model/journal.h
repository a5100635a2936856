// One history entry of a cached ticket and the fields it changed, as the server's REST API names
// them. Entries stay in file order: the rules that need time order sort by id themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/json/decode.h"
#include "core/model/parts.h"

namespace model {

// One changed field. "attr" properties name a field of the ticket itself ("status_id",
// "assigned_to_id", ...); values are texts even for ids.
struct Detail {
    std::string_view property;
    std::string_view name;
    std::optional<std::string_view> old_value;
    std::optional<std::string_view> new_value;
    bool operator==(const Detail&) const = default;
};

struct Journal {
    std::uint64_t id = 0;
    Named user;
    std::optional<std::string_view> notes;   // HTML; none or blank when the entry only changed fields
    std::optional<std::string_view> source;  // the note's Markdown, where Velmora has it
    bool private_notes = false;
    std::string_view created_on;
    std::optional<std::string_view> updated_on;
    std::optional<Named> updated_by;
    json::List<Detail> details;
    json::List<std::uint64_t> reacted_by;  // file order, repeats kept
    bool operator==(const Journal&) const = default;
};

}  // namespace model

template <>
constexpr auto json::fields<model::Detail>() {
    using model::Detail;
    return json::record("Detail",
        json::required("property", &Detail::property),
        json::required("name", &Detail::name),
        json::defaulted("old_value", &Detail::old_value),
        json::defaulted("new_value", &Detail::new_value));
}

template <>
constexpr auto json::fields<model::Journal>() {
    using model::Journal;
    return json::record("Journal",
        json::required("id", &Journal::id),
        json::required("user", &Journal::user),
        json::defaulted("notes", &Journal::notes),
        json::defaulted("source", &Journal::source),
        json::defaulted("private_notes", &Journal::private_notes),
        json::required("created_on", &Journal::created_on),
        json::defaulted("updated_on", &Journal::updated_on),
        json::defaulted("updated_by", &Journal::updated_by),
        json::defaulted("details", &Journal::details),
        json::defaulted("reacted_by", &Journal::reacted_by));
}
