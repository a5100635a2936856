// The `propose_quiet` tool: its catalogue entry and its run.
#include "team/mcp/tools/propose_quiet.h"

#include <fmt/format.h>

#include "team/mcp/call.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

// Proposes that a ticket no longer be raised for the user. The run is the shortest kind of
// proposal: look up the ticket, then store an action without any data of its own. The entry tells
// the agent when to use it and what accepting it does.
constexpr std::string_view kName = "propose_quiet";

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId", ticket_number_value(context.words)},
        {"why", why_value()},
    });
    return tool(kName,
                fmt::format("Propose to stop raising a ticket for the user: use it when the user asks to ignore, "
                            "skip or stop raising a ticket, such as \"pomijaj #id\". Accepted, Velmora marks the "
                            "ticket as noted, so the user's waiting and quiet rows on it stay out of Your move, "
                            "my_tickets and team_stuck until the ticket changes again. It stays on this computer and "
                            "never reaches {}. A new quiet proposal on the same ticket replaces the pending one.",
                            context.words.name),
                schema(std::move(properties), {"issueId", "why"}));
}

ToolResult body(Call& call, const QuietArgs& args) {
    Road road = TRY(by_lookup(call, args.issue_id, args.why));
    // Quiet is empty because the ticket, which comes with the road, says all there is to say. The
    // reason is the only text the agent supplies, so it is the only one recorded as sent.
    return store(call, std::move(road), sent({{"why", args.why}}), proposals::Action{proposals::Action::Quiet{}});
}

}  // namespace

// The designated initialisers must follow the order in which Tool declares its members, as C++
// requires.
constinit const Tool propose_quiet_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<QuietArgs, body>,
};

}  // namespace mcp
