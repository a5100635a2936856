// The My time screen: the week of the user's time sheet that Velmora saved on this computer, with
// its queued time changes laid over it. The server cannot ask the project-management server for a
// sheet, so a week without a saved copy is an error, not an empty week. `day` is only echoed: the
// screen lists the whole week. Reads the offline time files and nothing else; writes nothing.
#include "core/dates.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"
#include "team/mcp/screen/builders.h"
#include "team/offline.h"

namespace mcp::screen {

namespace {

constexpr std::string_view kNoSavedCopy =
    "Velmora keeps no saved copy of this week on this computer; it can be read only on the My time screen in Velmora.";

json::Value entry(const mask::Mask& mask, const timesheet::Timesheet& sheet, const timesheet::Entry& entry) {
    json::Value out = json::Value::object();
    out.push("issueId", entry.issue_id ? json::Value(*entry.issue_id) : json::Value());
    json::Value subject;
    if (entry.issue_id) {
        if (const auto found = sheet.tickets.find(*entry.issue_id); found != sheet.tickets.end()) {
            subject = json::Value(mask.text(found->second.subject));
        }
    }
    out.push("subject", std::move(subject));
    out.push("project", json::Value(mask.text(entry.project_name)));
    out.push("activity", json::Value(entry.activity_name));
    out.push("day", json::Value(entry.spent_on));
    out.push("hours", json::Value(entry.hours));
    if (!entry.comments.empty() && mask.level != mask::Level::Metadata) out.push("comment", json::Value(mask.text(entry.comments)));
    return out;
}

}  // namespace

ToolResult time_screen(Screen& screen, const ask::Time& view, Budget& budget) {
    const offline::Offline files = offline::Offline::peek(screen.call.process().data_dir);
    // The saved copy is matched by its Monday as written; a date that is no Monday simply has none.
    std::optional<offline::Saved> saved = files.copy(view.monday);
    if (!saved) return core::fail(ToolError{std::string(kNoSavedCopy)});
    // An unreadable queue shows the saved copy as it is: the answer has no key to say so.
    const timesheet::Timesheet sheet = files.present(std::move(saved->sheet), false, std::move(saved->saved_at));

    const mask::Mask& mask = screen.mask;
    Budget::Fitted entries = budget.fit(sheet.entries.size(), [&](std::size_t i) { return entry(mask, sheet, sheet.entries[i]); });
    json::Value out = json::Value::object();
    out.push("monday", json::Value(dates::format(view.monday)));
    out.push("day", view.day ? json::Value(dates::format(*view.day)) : json::Value());
    out.push("entries", std::move(entries.rows));
    out.push("entriesMore", json::Value(entries.more));
    out.push("pending", json::Value(sheet.pending.size()));
    out.push("failed", json::Value(sheet.failed.size()));
    out.push("asOf", sheet.as_of ? json::Value(*sheet.as_of) : json::Value());
    out.push("usualDay", sheet.usual_day ? json::Value(*sheet.usual_day) : json::Value());
    return out;
}

}  // namespace mcp::screen
