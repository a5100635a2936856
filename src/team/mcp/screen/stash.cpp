// The Stash screen: the user's ticket reminders, then the tickets saved without one, both cut by
// the budget in that order. A ticket with any reminder (also one the budget left out) is never
// listed as saved. The search text is only echoed: it narrows neither list. The screen has no
// error: a reminders file that does not read is no reminders, a stash that does not read is empty.
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/model/instant.h"
#include "team/mcp/call.h"
#include "team/mcp/screen/builders.h"
#include "team/mcp/screen/query.h"

namespace mcp::screen {

namespace {

json::Value reminder_row(const mask::Mask& mask, const ticket_reminders::Reminder& reminder) {
    json::Value out = json::Value::object();
    out.push("id", json::Value(reminder.issue_id));
    out.push("subject", json::Value(mask.text(reminder.subject)));
    out.push("project", json::Value(mask.text(reminder.project)));
    out.push("at", json::Value(model::rfc3339_in_offset(reminder.at)));
    return out;
}

json::Value saved_row(const mask::Mask& mask, const stash::StashEntry& entry) {
    json::Value out = json::Value::object();
    out.push("id", json::Value(entry.issue_id));
    out.push("subject", json::Value(mask.text(entry.subject)));
    out.push("project", json::Value(mask.text(entry.project)));
    out.push("status", json::Value(entry.status));
    out.push("assignee", entry.assignee ? json::Value(mask.named(*entry.assignee)) : json::Value());
    out.push("addedAt", json::Value(entry.added_at));
    return out;
}

}  // namespace

ToolResult stash_screen(Screen& screen, const ask::Stash& view, Budget& budget) {
    const mask::Mask& mask = screen.mask;
    const stash::Stash& saved = screen.call.stash();
    const auto file = screen.call.reminders();
    static const std::vector<ticket_reminders::Reminder> kNone;
    const std::vector<ticket_reminders::Reminder>& reminders = file ? file.value().get().reminders : kNone;

    std::unordered_set<std::uint64_t> reminded;
    for (const ticket_reminders::Reminder& reminder : reminders) reminded.insert(reminder.issue_id);
    std::vector<const stash::StashEntry*> unreminded;
    for (const stash::StashEntry& entry : saved) {
        if (!reminded.contains(entry.issue_id)) unreminded.push_back(&entry);
    }

    Budget::Fitted first = budget.fit(reminders.size(), [&](std::size_t i) { return reminder_row(mask, reminders[i]); });
    Budget::Fitted second = budget.fit(unreminded.size(), [&](std::size_t i) { return saved_row(mask, *unreminded[i]); });
    json::Value out = json::Value::object();
    out.push("reminders", std::move(first.rows));
    out.push("remindersMore", json::Value(first.more));
    out.push("saved", std::move(second.rows));
    out.push("savedMore", json::Value(second.more));
    if (!utf8::trimmed(view.query).empty()) out.push("query", json::Value(echoed_query(mask, view.query)));
    return out;
}

}  // namespace mcp::screen
