// Building the display row of a ticket.
#include "team/view/ticket.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/sanitize.h"
#include "team/detail/comment.h"

namespace view {

namespace {

std::optional<std::string> copy(const std::optional<std::string_view>& text) {
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// Entries from the greatest id down, the later listed first among equal ids: only the notes up to
// the first that says anything are parsed.
std::optional<Comment> last_comment(const model::Issue& issue, std::string_view base) {
    std::vector<const model::Journal*> entries;
    entries.reserve(issue.journals.size());
    for (const model::Journal& entry : issue.journals) {
        if (entry.notes) entries.push_back(&entry);
    }
    std::reverse(entries.begin(), entries.end());
    std::stable_sort(entries.begin(), entries.end(), [](const model::Journal* a, const model::Journal* b) { return a->id > b->id; });
    for (const model::Journal* entry : entries) {
        if (auto html = sanitize::noted(*entry->notes, base)) return detail::comment(*entry, std::move(*html), std::nullopt);
    }
    return std::nullopt;
}

}  // namespace

std::string issue_url(std::string_view base, std::uint64_t id) { return fmt::format("{}/issues/{}", base, id); }

Ticket ticket(const model::Issue& issue, const model::Lookups& lookups, std::string_view base) {
    return ticket(issue, lookups, base, last_comment(issue, base));
}

Ticket ticket(const model::Issue& issue, const model::Lookups& lookups, std::string_view base, std::optional<Comment> last) {
    Ticket row;
    row.id = issue.id;
    row.subject = std::string(issue.subject);
    row.project = std::string(issue.project.name);
    row.project_id = issue.project.id;
    row.tracker = std::string(issue.tracker.name);
    row.status = std::string(issue.status.name);
    row.priority = std::string(issue.priority.name);
    if (issue.assigned_to) row.assignee = std::string(issue.assigned_to->name);
    row.author = std::string(issue.author.name);
    row.updated_on = std::string(issue.updated_on);
    row.due_date = copy(issue.due_date);
    row.url = issue_url(base, issue.id);
    row.comment = std::move(last);
    row.bounce = bounce::bounce(issue, lookups);
    if (issue.easy_sprint) row.sprint = SprintName{issue.easy_sprint->id, std::string(issue.easy_sprint->name)};
    row.story_points = issue.easy_story_points;
    if (issue.parent) row.parent_id = issue.parent->id;
    row.estimated_hours = issue.estimated_hours;
    row.done_for_assignee = lookups.done_for_assignee(issue.status.id);
    return row;
}

}  // namespace view
