// Building the display row of a ticket.
#include "team/ticket/row.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/sanitize.h"
#include "team/ticket/comment.h"

namespace ticket {

namespace {

// Turns a view into the cache's text into an owned string; none stays none.
std::optional<std::string> copy(const std::optional<std::string_view>& text) {
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// Entries from the greatest id down, the later listed first among equal ids: only the notes up to
// the first that says anything are parsed.
std::optional<Comment> last_comment(const model::Issue& issue, std::string_view base) {
    // Collects pointers, so ordering the entries copies no journal; entries without notes are
    // dropped before anything is parsed.
    std::vector<const model::Journal*> entries;
    entries.reserve(issue.journals.size());
    for (const model::Journal& entry : issue.journals) {
        if (entry.notes) entries.push_back(&entry);
    }
    // Reversing first makes the stable sort put the later listed entry ahead among equal ids. Ids
    // 5, 7, 7 are reversed to second 7, first 7, 5 and stay so. Without this step the first 7
    // would win, and the row would differ from the one detail() builds.
    std::reverse(entries.begin(), entries.end());
    std::stable_sort(entries.begin(), entries.end(), [](const model::Journal* a, const model::Journal* b) { return a->id > b->id; });
    for (const model::Journal* entry : entries) {
        // A note that gives nothing is passed over in favour of the next lower id. No user id is
        // given, so the comment is never marked as the user's own.
        if (auto html = sanitize::noted(*entry->notes, base)) return comment(*entry, std::move(*html), std::nullopt);
    }
    return std::nullopt;
}

}  // namespace

std::string issue_url(std::string_view base, std::uint64_t id) { return fmt::format("{}/issues/{}", base, id); }

// For callers without cleaned notes: finds the last comment itself, then shares the other overload
// for all the remaining fields.
Row row(const model::Issue& issue, const model::Lookups& lookups, std::string_view base) {
    return row(issue, lookups, base, last_comment(issue, base));
}

Row row(const model::Issue& issue, const model::Lookups& lookups, std::string_view base, std::optional<Comment> last) {
    Row out;
    out.id = issue.id;
    out.subject = std::string(issue.subject);
    out.project = std::string(issue.project.name);
    out.project_id = issue.project.id;
    out.tracker = std::string(issue.tracker.name);
    out.status = std::string(issue.status.name);
    out.priority = std::string(issue.priority.name);
    // An unassigned ticket keeps none here, which the JSON writes as null, not as an empty name.
    if (issue.assigned_to) out.assignee = std::string(issue.assigned_to->name);
    out.author = std::string(issue.author.name);
    out.updated_on = std::string(issue.updated_on);
    out.due_date = copy(issue.due_date);
    out.url = issue_url(base, issue.id);
    out.comment = std::move(last);
    out.bounce = bounce::bounce(issue, lookups);
    if (issue.easy_sprint) out.sprint = SprintName{issue.easy_sprint->id, std::string(issue.easy_sprint->name)};
    // Points, like the estimated hours below, are passed on as optionals, so a ticket without a
    // value stays distinct from one with 0.
    out.story_points = issue.easy_story_points;
    if (issue.parent) out.parent_id = issue.parent->id;
    out.estimated_hours = issue.estimated_hours;
    // Decided from the status id through the lookups, not from the status name shown in the row.
    out.done_for_assignee = lookups.done_for_assignee(issue.status.id);
    return out;
}

}  // namespace ticket
