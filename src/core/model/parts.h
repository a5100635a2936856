// The small records a cached ticket is built from, and the user's last time entry per ticket.
// They keep the server's own keys (snake_case) except `LastEntry`, which Velmora composes. The
// server reads them from Velmora's files and writes only `Named`, `Child` and `LastEntry` into
// tool results, with the key orders below; it never writes them back to a file.
//
// Their texts are views and their lists read-only lists of the storage they were read into (a
// loaded cache's text and arena), so they live as long as that storage: json::copy_out keeps one
// longer.
//
// The optional members of these records, and of the other records of the cache, are declared
// `defaulted`: absent, null and a missing trailing value of the array form all read as none
// (`json::optional` would refuse the short array), and none is written as null.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/json/decode.h"

namespace model {

// An id with a display name: project, tracker, status, priority, person, parent ticket, sprint.
struct Named {
    std::uint64_t id = 0;
    std::string_view name;  // empty when the file gives none
    bool operator==(const Named&) const = default;
};

struct Attachment {
    std::uint64_t id = 0;
    std::string_view filename;
    std::uint64_t filesize = 0;
    std::optional<std::string_view> content_type;
    std::optional<std::string_view> content_url;
    std::optional<std::string_view> thumbnail_url;
    std::optional<Named> author;
    std::string_view created_on;  // the server's timestamp text, empty when missing
    bool operator==(const Attachment&) const = default;
};

// "blocks": the source blocks the target; "blocked": the source is blocked by the target.
struct Relation {
    std::uint64_t issue_id = 0;
    std::uint64_t issue_to_id = 0;
    std::string_view relation_type;
    bool operator==(const Relation&) const = default;
};

// A subtask as its parent lists it.
struct Child {
    std::uint64_t id = 0;
    std::string_view subject;
    bool operator==(const Child&) const = default;
};

// The Easy8 sprint of a ticket (not the team's own sprint rhythm of team.json).
struct Sprint {
    std::uint64_t id = 0;
    std::string_view name;
    std::optional<std::string_view> due_date;  // "YYYY-MM-DD", not checked until used
    bool operator==(const Sprint&) const = default;
};

// The user's last time entry on one ticket ("myLast" of the cache).
struct LastEntry {
    double hours = 0.0;
    std::string_view spent_on;  // "YYYY-MM-DD", not checked until used
    std::optional<std::string_view> comments;
    bool operator==(const LastEntry&) const = default;
};

}  // namespace model

template <>
constexpr auto json::fields<model::Named>() {
    return json::record("Named",
        json::required("id", &model::Named::id),
        json::defaulted("name", &model::Named::name));
}

template <>
constexpr auto json::fields<model::Attachment>() {
    using model::Attachment;
    return json::record("Attachment",
        json::required("id", &Attachment::id),
        json::required("filename", &Attachment::filename),
        json::defaulted("filesize", &Attachment::filesize),
        json::defaulted("content_type", &Attachment::content_type),
        json::defaulted("content_url", &Attachment::content_url),
        json::defaulted("thumbnail_url", &Attachment::thumbnail_url),
        json::defaulted("author", &Attachment::author),
        json::defaulted("created_on", &Attachment::created_on));
}

template <>
constexpr auto json::fields<model::Relation>() {
    using model::Relation;
    return json::record("Relation",
        json::required("issue_id", &Relation::issue_id),
        json::required("issue_to_id", &Relation::issue_to_id),
        json::required("relation_type", &Relation::relation_type));
}

template <>
constexpr auto json::fields<model::Child>() {
    return json::record("Child",
        json::required("id", &model::Child::id),
        json::required("subject", &model::Child::subject));
}

template <>
constexpr auto json::fields<model::Sprint>() {
    return json::record("Sprint",
        json::required("id", &model::Sprint::id),
        json::defaulted("name", &model::Sprint::name),
        json::defaulted("due_date", &model::Sprint::due_date));
}

// Written with "comments" null when there is none: tool results always carry the key.
template <>
constexpr auto json::fields<model::LastEntry>() {
    return json::record("LastEntry",
        json::required("hours", &model::LastEntry::hours),
        json::required("spentOn", &model::LastEntry::spent_on),
        json::defaulted("comments", &model::LastEntry::comments));
}
