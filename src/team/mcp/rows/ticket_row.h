// The one way a list shows a ticket (my_tickets, search_tickets, subtasks, person; later the
// screens): each list names the columns it shows, in their order, and every column is built the
// same way in every list, through the call's Mask. Also the one "fetchedAt" of every answer.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/json/value.h"
#include "core/model/cache.h"
#include "team/mask/mask.h"

namespace mcp::rows {

enum class Column {
    Id,              // "id"
    Subject,         // "subject", masked
    Url,             // "url": the ticket's page on the server
    Project,         // "project", masked
    ProjectId,       // "projectId"
    Status,          // "status"
    Priority,        // "priority"
    Assignee,        // "assignee": the pseudonym or name, or null
    DueDate,         // "dueDate" or null
    EstimatedHours,  // "estimatedHours" or null
    MyHours,         // "myHours": the hours the user logged on it
    UpdatedOn,       // "updatedOn"
};

// What every row of one answer shares. All three must outlive the builder.
class TicketRows {
public:
    TicketRows(const mask::Mask& mask, const model::Cache& cache, std::string_view base)
        : mask_(mask), cache_(cache), base_(base) {}

    // The ticket's row with these columns in this order; a list pushes its own members after them.
    json::Value row(const model::Issue& ticket, std::initializer_list<Column> columns) const;
    // The same columns pushed after the members a list put in between.
    void add(json::Value& row, const model::Issue& ticket, std::initializer_list<Column> columns) const;

private:
    const mask::Mask& mask_;
    const model::Cache& cache_;
    std::string_view base_;
};

// "fetchedAt" of an answer: when Velmora last synced, as cache.json says it, or null.
json::Value fetched_at(const model::Cache& cache);
// "fetchedAt" of what Velmora fetched on request, to the second.
json::Value fetched_at(model::Instant fetched);

}  // namespace mcp::rows
