// One cached ticket as Velmora keeps it in cache.json, with its history, attachments, relations
// and subtasks, and the two rules other parts of the server ask of a single ticket. The server only
// reads tickets: tools build their own output from them and never write a ticket back. A ticket
// views the storage of the cache it was read from and lives no longer than that cache, unless it
// is copied out (json::copy_out).
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/decode.h"
#include "core/model/journal.h"
#include "core/model/parts.h"

namespace model {

struct Issue {
    std::uint64_t id = 0;
    Named project;
    Named tracker;
    Named status;
    Named priority;
    Named author;
    std::optional<Named> assigned_to;
    std::string_view subject;
    std::optional<std::string_view> description;  // HTML as Velmora stores it
    std::optional<std::string_view> description_source;
    std::optional<std::string_view> due_date;  // "YYYY-MM-DD", parsed where used
    std::string_view created_on;               // RFC 3339 texts, parsed where used
    std::string_view updated_on;
    std::optional<std::string_view> closed_on;
    json::List<Journal> journals;  // file order
    std::optional<json::List<Attachment>> attachments;
    std::optional<Sprint> easy_sprint;
    std::optional<double> easy_story_points;
    std::optional<Named> parent;
    std::optional<double> estimated_hours;  // read leniently: see LenientHours
    std::optional<json::List<Relation>> relations;
    std::optional<json::List<Child>> children;

    // A copy that views the same storage (json::copy_out gives one of its own).
    Issue clone() const { return *this; }
    bool operator==(const Issue&) const = default;
};

// The greatest journal id of the ticket, 0 without journals.
std::uint64_t max_journal(const Issue& ticket);

// The tickets that block this one ("blocked" with the ticket as source, "blocks" with it as
// target; exact letter case), ascending and without repeats.
std::vector<std::uint64_t> blocker_ids(const Issue& ticket);

// The estimate written as a text: trimmed of Unicode white space, then a decimal number (5, 5.,
// .5, 2.5e1, with an optional sign) or inf / infinity / nan in any case. Anything else, and any
// number that is not finite, gives none.
std::optional<double> hours_in_text(std::string_view text);

// The reader of "estimated_hours" (`lenient_hours`): Velmora passes through whatever the server
// sent, so any well-formed value is accepted and what is not a usable finite number becomes none.
struct LenientHours {
    static constexpr std::string_view expecting() { return "any valid JSON value"; }
    template <class N>
    static bool decode(N node, std::optional<double>& out, json::Context& context) {
        using Ops = json::NodeOps<N>;
        out.reset();
        switch (Ops::kind(node)) {
            case json::Kind::UInt: out = static_cast<double>(Ops::unsigned_number(node)); break;
            case json::Kind::Int: out = static_cast<double>(Ops::signed_number(node)); break;
            case json::Kind::Float: out = Ops::float_number(node); break;
            case json::Kind::String: out = hours_in_text(Ops::string(node)); break;
            default: break;  // null, booleans, arrays, objects (skipped at any depth)
        }
        if (out && !std::isfinite(*out)) out.reset();
        (void)context;
        return true;
    }
    static json::Value encode(const std::optional<double>& hours) { return hours ? json::Value(*hours) : json::Value(); }
};

}  // namespace model

template <>
constexpr auto json::fields<model::Issue>() {
    using model::Issue;
    return json::record("Issue",
        json::required("id", &Issue::id),
        json::required("project", &Issue::project),
        json::required("tracker", &Issue::tracker),
        json::required("status", &Issue::status),
        json::required("priority", &Issue::priority),
        json::required("author", &Issue::author),
        json::defaulted("assigned_to", &Issue::assigned_to),
        json::required("subject", &Issue::subject),
        json::defaulted("description", &Issue::description),
        json::defaulted("description_source", &Issue::description_source),
        json::defaulted("due_date", &Issue::due_date),
        json::required("created_on", &Issue::created_on),
        json::required("updated_on", &Issue::updated_on),
        json::defaulted("closed_on", &Issue::closed_on),
        json::defaulted("journals", &Issue::journals),
        json::defaulted("attachments", &Issue::attachments),
        json::defaulted("easy_sprint", &Issue::easy_sprint),
        json::defaulted("easy_story_points", &Issue::easy_story_points),
        json::defaulted("parent", &Issue::parent),
        json::defaulted("estimated_hours", &Issue::estimated_hours).with_codec<model::LenientHours>(),
        json::defaulted("relations", &Issue::relations),
        json::defaulted("children", &Issue::children));
}

static_assert(std::is_trivially_destructible_v<model::Issue>, "a loaded cache's tickets are dropped without a walk");
