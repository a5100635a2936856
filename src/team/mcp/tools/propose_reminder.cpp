// The `propose_reminder` tool: its catalogue entry and its run. Its description lists the quick
// reminder times the user's menu offers right now, so the agent maps "tomorrow morning" alike.
#include "team/mcp/tools/propose_reminder.h"

#include <fmt/format.h>

#include "team/mcp/call.h"
#include "team/mcp/propose/checks.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "propose_reminder";

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId", ticket_number_value(context.words)},
        {"at",
         json::object({{"type", "string"},
                       {"pattern", "^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}$"},
                       {"description", "Local date and time, YYYY-MM-DDTHH:MM"}})},
        {"why", why_value()},
    });
    return tool(kName,
                fmt::format("Propose a reminder for the user on a ticket in Velmora: at that time the app reminds "
                            "them of the ticket. It stays on this computer and never reaches {}. at is a local date "
                            "and time YYYY-MM-DDTHH:MM after now; the result and any refusal give the current local "
                            "time as now and the resolved at, so check the day there. The user's reminder menu "
                            "offers: {}. Map \"tomorrow morning\" or \"jutro rano\" to morning. A new reminder "
                            "proposal on the same ticket replaces the pending one.",
                            context.words.name, context.reminder_presets),
                schema(std::move(properties), {"issueId", "at", "why"}));
}

// The time is not unmasked and not kept among the sent texts: it names nobody and hides nothing.
// Now is the call's, read once, so the check and the answer name the same minute.
ToolResult body(Call& call, const ReminderArgs& args) {
    Road road = TRY(by_lookup(call, args.issue_id, args.why));
    const workdays::Timestamp now = call.now();
    const proposals::LocalDateTime at = TRY(remind_at(args.at, now));
    json::Value answer =
        TRY(store(call, std::move(road), sent({{"why", args.why}}), proposals::Action{proposals::Action::Reminder{at}}));
    answer.push("now", minutes(now));
    answer.push("at", minutes(at));
    return answer;
}

}  // namespace

constinit const Tool propose_reminder_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<ReminderArgs, body>,
};

}  // namespace mcp
