// The `propose_log_time` tool: its catalogue entry and its run.
#include "team/mcp/tools/propose_log_time.h"

#include <fmt/format.h>

#include "team/mcp/arguments.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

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

ToolResult body(Call&, const LogTimeArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool propose_log_time_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<LogTimeArgs, body>,
};

}  // namespace mcp
