// The change a pending proposal asks the user to accept: one of twelve kinds, tagged by "kind".
// In proposals.json an action has no object of its own: "kind" and the kind's keys sit in the
// proposal's object beside its header. Optional values are written as null, never left out, and
// a key a kind does not list is passed over when read and is gone when written again.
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
#include "core/proposals/local_time.h"
#include "core/proposals/roadmap_change.h"

namespace proposals {

// The kinds' records stand outside `Action` so that they are complete (with their default values)
// before the variant that holds them; `Action::LogTime` and the like name them.
namespace actions {

// Log hours on the proposal's ticket for one day.
struct LogTime {
    double hours = 0;
    LocalDate spent_on;
    std::string comment;  // empty when there is none
    bool operator==(const LogTime&) const = default;
};
// Set the ticket's estimated hours.
struct Estimate {
    double hours = 0;
    std::optional<double> current;  // as cached when proposed
    bool operator==(const Estimate&) const = default;
};
// Set the ticket's story points.
struct Points {
    double points = 0;
    std::optional<double> current;
    bool operator==(const Points&) const = default;
};
// Hand the ticket to another person, maybe with a new status and a note.
struct HandOff {
    std::uint64_t assignee_id = 0;
    std::string assignee;
    std::optional<std::uint64_t> status_id;
    std::optional<std::string> status;
    std::optional<std::string> note;
    bool operator==(const HandOff&) const = default;
};
// Post a public comment in the user's name.
struct Comment {
    std::string text;
    bool operator==(const Comment&) const = default;
};
// Send a teammate a short message about the ticket.
struct Nudge {
    std::uint64_t person_id = 0;
    std::string person;
    std::string text;
    bool operator==(const Nudge&) const = default;
};
// Remind the user of the ticket at a local time.
struct Reminder {
    LocalDateTime at;
    bool operator==(const Reminder&) const = default;
};
// A private note for the user to keep on the ticket.
struct Note {
    std::string text;
    bool operator==(const Note&) const = default;
};
// Stop raising the ticket for the user.
struct Quiet {
    bool operator==(const Quiet&) const = default;
};
// A new ticket for the user to create, maybe as a subtask of the proposal's ticket.
struct NewIssue {
    std::uint64_t project_id = 0;
    std::string project;
    std::string title;
    std::string description;
    std::optional<std::uint64_t> assignee_id;
    std::optional<std::string> assignee;
    bool parent = false;
    bool operator==(const NewIssue&) const = default;
};
// Change one field of the ticket; no value clears it. Values are never a JSON null.
struct Set {
    Field field = Field::Due;
    std::optional<json::Value> value;
    std::optional<std::string> label;
    std::optional<json::Value> current;
    std::optional<std::string> current_label;
    bool operator==(const Set&) const = default;
};
// One change to one roadmap row; an empty row id for a row still to be added.
struct Roadmap {
    std::string row_id;
    std::string row;
    RoadmapChange change;
    bool operator==(const Roadmap&) const = default;
};

}  // namespace actions

struct Action {
    using LogTime = actions::LogTime;
    using Estimate = actions::Estimate;
    using Points = actions::Points;
    using HandOff = actions::HandOff;
    using Comment = actions::Comment;
    using Nudge = actions::Nudge;
    using Reminder = actions::Reminder;
    using Note = actions::Note;
    using Quiet = actions::Quiet;
    using NewIssue = actions::NewIssue;
    using Set = actions::Set;
    using Roadmap = actions::Roadmap;

    enum class Kind { LogTime, Estimate, Points, HandOff, Comment, Nudge, Reminder, Note, Quiet, NewIssue, Set, Roadmap };

    std::variant<LogTime, Estimate, Points, HandOff, Comment, Nudge, Reminder, Note, Quiet, NewIssue, Set, Roadmap> value;

    Kind kind() const { return static_cast<Kind>(value.index()); }
    bool operator==(const Action&) const = default;
};

// The "kind" text of an action ("logTime", "newIssue").
std::string_view kind_name(const Action& action);

}  // namespace proposals

template <>
constexpr auto json::fields<proposals::Action::LogTime>() {
    using A = proposals::Action::LogTime;
    return json::record("variant Action::LogTime",
                        json::required("hours", &A::hours),
                        json::required("spentOn", &A::spent_on),
                        json::required("comment", &A::comment))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::Estimate>() {
    using A = proposals::Action::Estimate;
    return json::record("variant Action::Estimate",
                        json::required("hours", &A::hours),
                        json::optional("current", &A::current).write_null())
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::Points>() {
    using A = proposals::Action::Points;
    return json::record("variant Action::Points",
                        json::required("points", &A::points),
                        json::optional("current", &A::current).write_null())
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::HandOff>() {
    using A = proposals::Action::HandOff;
    return json::record("variant Action::HandOff",
                        json::required("assigneeId", &A::assignee_id),
                        json::required("assignee", &A::assignee),
                        json::optional("statusId", &A::status_id).write_null(),
                        json::optional("status", &A::status).write_null(),
                        json::optional("note", &A::note).write_null())
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::Comment>() {
    using A = proposals::Action::Comment;
    return json::record("variant Action::Comment", json::required("text", &A::text)).tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::Nudge>() {
    using A = proposals::Action::Nudge;
    return json::record("variant Action::Nudge",
                        json::required("personId", &A::person_id),
                        json::required("person", &A::person),
                        json::required("text", &A::text))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::Reminder>() {
    using A = proposals::Action::Reminder;
    return json::record("variant Action::Reminder", json::required("at", &A::at)).tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::Note>() {
    using A = proposals::Action::Note;
    return json::record("variant Action::Note", json::required("text", &A::text)).tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::Quiet>() {
    return json::record<proposals::Action::Quiet>("variant Action::Quiet").tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::NewIssue>() {
    using A = proposals::Action::NewIssue;
    return json::record("variant Action::NewIssue",
                        json::required("projectId", &A::project_id),
                        json::required("project", &A::project),
                        json::required("title", &A::title),
                        json::required("description", &A::description),
                        json::optional("assigneeId", &A::assignee_id).write_null(),
                        json::optional("assignee", &A::assignee).write_null(),
                        json::required("parent", &A::parent))
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::Set>() {
    using A = proposals::Action::Set;
    return json::record("variant Action::Set",
                        json::required("field", &A::field),
                        json::optional("value", &A::value).write_null(),
                        json::optional("label", &A::label).write_null(),
                        json::optional("current", &A::current).write_null(),
                        json::optional("currentLabel", &A::current_label).write_null())
        .tagged_by("kind");
}

template <>
constexpr auto json::fields<proposals::Action::Roadmap>() {
    using A = proposals::Action::Roadmap;
    return json::record("variant Action::Roadmap",
                        json::required("rowId", &A::row_id),
                        json::required("row", &A::row),
                        json::required("change", &A::change))
        .tagged_by("kind");
}

template <>
constexpr auto json::union_of<proposals::Action>() {
    return json::tagged_union("Action", "kind", &proposals::Action::value,
                              {"logTime", "estimate", "points", "handOff", "comment", "nudge", "reminder", "note", "quiet",
                               "newIssue", "set", "roadmap"});
}
