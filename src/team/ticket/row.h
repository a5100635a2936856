// The display row of one ticket (`ticket::Row`) and its last comment (`ticket::Comment`): what the
// tools show about a ticket, with names instead of ids. Velmora stores such rows in its saved
// weeks, so besides the writer the row has a strict reader; one row it rejects fails the whole
// document that holds it. Every row owns its texts: nothing points back into a cache.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/decode.h"
#include "core/model/issue.h"
#include "core/model/lookups.h"
#include "team/bounce.h"
#include "team/ticket/comment.h"

namespace ticket {

// The Easy8 sprint a row names: id and name, no due date.
struct SprintName {
    std::uint64_t id = 0;
    std::string name;
    bool operator==(const SprintName&) const = default;
};

struct Row {
    std::uint64_t id = 0;
    std::string subject;
    std::string project;
    std::uint64_t project_id = 0;
    std::string tracker;
    std::string status;
    std::string priority;
    std::optional<std::string> assignee;
    std::string author;
    std::string updated_on;              // the server's timestamp text, unchanged
    std::optional<std::string> due_date;  // "YYYY-MM-DD" as stored
    std::string url;
    std::optional<Comment> comment;
    std::optional<bounce::Bounce> bounce;
    std::optional<SprintName> sprint;
    std::optional<double> story_points;
    std::optional<std::uint64_t> parent_id;
    std::optional<double> estimated_hours;
    bool done_for_assignee = false;
    bool operator==(const Row&) const = default;
};

// "{base}/issues/{id}": the base used exactly as given, a trailing "/" included.
std::string issue_url(std::string_view base, std::uint64_t id);

// The row of a cached ticket: the names stored with the ticket, its link on the server, its last
// comment (the noted entry of the greatest id, the later one listed among equal ids, cleaned against
// the base), the reassignment ping-pong, the Easy8 sprint and points, and whether its status is
// done for the assignee. The base must read as an absolute URL once a "/" ends it.
Row row(const model::Issue& issue, const model::Lookups& lookups, std::string_view base);
// The same with the last comment built by a caller that has cleaned the notes already.
Row row(const model::Issue& issue, const model::Lookups& lookups, std::string_view base, std::optional<Comment> last);

}  // namespace ticket

template <>
constexpr auto json::fields<ticket::SprintName>() {
    return json::record("Named",
        json::required("id", &ticket::SprintName::id),
        json::defaulted("name", &ticket::SprintName::name));
}

// The four optional keys before "sprint" are always written (null for none) and must be given in
// the array form; the four after it are written only when present and may be left off its end.
template <>
constexpr auto json::fields<ticket::Row>() {
    using Ticket = ticket::Row;
    return json::record("Ticket",
        json::required("id", &Ticket::id),
        json::required("subject", &Ticket::subject),
        json::required("project", &Ticket::project),
        json::required("projectId", &Ticket::project_id),
        json::required("tracker", &Ticket::tracker),
        json::required("status", &Ticket::status),
        json::required("priority", &Ticket::priority),
        json::optional("assignee", &Ticket::assignee).write_null(),
        json::required("author", &Ticket::author),
        json::required("updatedOn", &Ticket::updated_on),
        json::optional("dueDate", &Ticket::due_date).write_null(),
        json::required("url", &Ticket::url),
        json::optional("comment", &Ticket::comment).write_null(),
        json::optional("bounce", &Ticket::bounce).write_null(),
        json::defaulted("sprint", &Ticket::sprint).omit_default(),
        json::defaulted("storyPoints", &Ticket::story_points).omit_default(),
        json::defaulted("parentId", &Ticket::parent_id).omit_default(),
        json::defaulted("estimatedHours", &Ticket::estimated_hours).omit_default(),
        json::defaulted("doneForAssignee", &Ticket::done_for_assignee));
}
