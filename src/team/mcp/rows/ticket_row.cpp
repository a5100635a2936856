// The columns of a ticket row.
#include "team/mcp/rows/ticket_row.h"

#include <chrono>

#include "team/ticket/row.h"

namespace mcp::rows {

namespace {

// The optional is tested, not the number in it, so an estimate of 0 is written as 0 and only a
// missing one becomes null.
json::Value optional_number(const std::optional<double>& value) { return value ? json::Value(*value) : json::Value(); }

}  // namespace

// Starts from an empty object and leaves the columns to `add`, so a column reads the same whether
// it opens the row or is added later.
json::Value TicketRows::row(const model::Issue& ticket, std::initializer_list<Column> columns) const {
    json::Value out = json::Value::object();
    add(out, ticket, columns);
    return out;
}

// Columns are pushed in the order of the caller's list, not of the enum. The switch has no
// default: a new Column without a case here would be left out of the row silently.
void TicketRows::add(json::Value& out, const model::Issue& ticket, std::initializer_list<Column> columns) const {
    for (const Column column : columns) {
        switch (column) {
            case Column::Id: out.push("id", ticket.id); break;
            case Column::Subject: out.push("subject", mask_.text(ticket.subject)); break;
            case Column::Url: out.push("url", ticket::issue_url(base_, ticket.id)); break;
            case Column::Project: out.push("project", mask_.text(ticket.project.name)); break;
            case Column::ProjectId: out.push("projectId", ticket.project.id); break;
            case Column::Status: out.push("status", ticket.status.name); break;
            case Column::Priority: out.push("priority", ticket.priority.name); break;
            case Column::Assignee:
                out.push("assignee", ticket.assigned_to
                                         ? json::Value(mask_.person_name(ticket.assigned_to->id, ticket.assigned_to->name))
                                         : json::Value());
                break;
            case Column::DueDate: out.push("dueDate", ticket.due_date ? json::Value(*ticket.due_date) : json::Value()); break;
            case Column::EstimatedHours: out.push("estimatedHours", optional_number(ticket.estimated_hours)); break;
            // The one column read from the cache instead of the ticket; the ticket supplies only
            // its id.
            case Column::MyHours: out.push("myHours", cache_.hours_on(ticket.id)); break;
            case Column::UpdatedOn: out.push("updatedOn", ticket.updated_on); break;
        }
    }
}

json::Value fetched_at(const model::Cache& cache) {
    return cache.fetched_at ? json::Value(*cache.fetched_at) : json::Value();
}

// Fractions are floored, not rounded: a fetch at 12:00:00.9 is shown as 12:00:00, never as a
// second that had not yet come.
json::Value fetched_at(model::Instant fetched) {
    return model::rfc3339(std::chrono::floor<std::chrono::seconds>(fetched));
}

}  // namespace mcp::rows
