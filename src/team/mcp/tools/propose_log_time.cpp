// The `propose_log_time` tool: its catalogue entry and its run.
#include "team/mcp/tools/propose_log_time.h"

#include <fmt/format.h>

#include "core/proposals/store.h"
#include "core/utf8.h"
#include "team/mcp/call.h"
#include "team/mcp/propose/log_day.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

// Proposes hours on a ticket for a given day, for the user to confirm. The run looks the ticket
// up, checks the hours and the comment, settles the day through log_day, stores a LogTime action
// and finally has answer_day work on the result. The day is settled late because the search for a
// free one needs the checked hours. The call's log-comment switch and the catalogue's own flag
// govern the comment in the same way, so what is advertised and what is kept agree.
constexpr std::string_view kName = "propose_log_time";

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId", ticket_number_value(context.words)},
        {"hours", json::object({{"type", "number"}, {"exclusiveMinimum", 0}, {"maximum", 24}})},
        {"comment",
         json::object({{"type", "string"},
                       {"maxLength", kLineLimit},
                       {"description", fmt::format("One line saying what was done. {}", kDraftingSentence)}})},
        {"spentOn",
         json::object({{"type", "string"},
                       {"pattern", kSpentOnPattern},
                       {"description",
                        fmt::format("Day of the work, YYYY-MM-DD; today if left out; at most {} days back and at most "
                                    "{} workdays ahead; next-free picks the first workday from today with room for "
                                    "the hours",
                                    kLogDaysBack, kLogWorkdaysAhead)}})},
        {"why", why_value()},
    });
    // With the switch off the agent is not offered a comment at all, in line with body, which
    // ignores one that is sent anyway.
    if (!context.log_comment) remove_moving_last(properties, "comment");
    return tool(kName,
                "Propose logging hours on a ticket for work done together with the user. The user confirms it in "
                "Velmora; nothing is logged until then, and hours for a coming day only from that day. A new "
                "log-time proposal on the same ticket replaces the pending one. When the hours exceed what is left "
                "on that day, the proposal is kept and the result has an over field with that day's left and "
                "nextFree, the first workday from today with room for them; spentOn next-free picks that day "
                "directly.",
                schema(std::move(properties), {"issueId", "hours", "why"}));
}

// The day of the work. "next-free" (trimmed, exactly so) picks the first day with room, leaving out
// the pending log time on this ticket: the new proposal takes its place, so its hours free up.
// Anything else is the checked spentOn.
core::Result<workdays::Date, ToolError> log_day(Call& call, const LogTimeArgs& args, double hours) {
    const workdays::Date today = call.today();
    // A missing spentOn also goes to spent_on, together with today, so the default day and the
    // allowed range are handled there. The pending proposals are read only for next-free.
    if (!args.spent_on || utf8::trimmed(*args.spent_on) != kNextFree) return TRY(spent_on(args.spent_on, today));
    const std::vector<proposals::Proposal>& pending = TRY(call.pending());
    // Stays empty when no log time is pending on this ticket, and then no proposal is left out. If
    // one with 3 hours is pending, its id is passed on so those 3 hours do not count against a
    // day. Pending proposals of another kind, or on another ticket, are skipped.
    std::optional<std::uint64_t> replaced;
    for (const proposals::Proposal& proposal : pending) {
        if (proposal.issue_id == args.issue_id && proposal.action.kind() == proposals::Action::Kind::LogTime) {
            replaced = proposal.id;
            break;
        }
    }
    return next_free_day(call, today, replaced, hours);
}

ToolResult body(Call& call, const LogTimeArgs& args) {
    Road road = TRY(by_lookup(call, args.issue_id, args.why));
    // The prefix is needed because the new variable already hides the function inside its own
    // initialiser.
    const double hours = TRY(mcp::hours(args.hours, kMaxHours));
    // With the switch off the comment is not read at all: not unmasked, measured or kept.
    const std::optional<std::string> comment_sent = call.log_comment() ? args.comment : std::nullopt;
    const json::Value texts = sent({{"why", args.why}, {"comment", comment_sent}});
    // A comment that was left out and one dropped by the switch both end up as an empty string.
    const std::string comment = TRY(unmasked_optional(road.mask, "comment", comment_sent, kLineLimit)).value_or("");
    const workdays::Date day = TRY(log_day(call, args, hours));
    json::Value answer = TRY(store(call, std::move(road), texts,
                                   proposals::Action{proposals::Action::LogTime{args.hours, local_date(day), comment}}));
    // Has to follow store, because the id it passes is read from the answer that store returned;
    // that answer must therefore carry an id.
    answer_day(call, answer, answer.find("id")->as_u64(), day, hours);
    return answer;
}

}  // namespace

constinit const Tool propose_log_time_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<LogTimeArgs, body>,
};

}  // namespace mcp
