// The `on_screen` tool: its catalogue entry and its run, the road every screen shares. The checks
// come before the view is looked at, so a call without a view on a computer where Velmora is not
// connected says so first. The texts this tool makes are English, whatever lang.json says; the
// not-connected text and the Mask's word for someone unknown follow the user's language.
#include "team/mcp/tools/on_screen.h"

#include "team/mcp/call.h"
#include "team/mcp/schema.h"
#include "team/mcp/screen/answer_cap.h"
#include "team/mcp/screen/budget.h"
#include "team/mcp/screen/dispatch.h"
#include "team/mcp/screen/screen.h"
#include "team/mcp/screen/unmask_view.h"
#include "team/mcp/team_note.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "on_screen";

json::Value entry(const CatalogueContext&) {
    // The inside of view is left undescribed: the hand-off prompt gives it whole.
    json::Value properties = json::object({
        {"view", json::object({{"type", "object"}, {"description", "The screen and its filters, as the hand-off prompt gives them"}})},
    });
    return tool(kName,
                "What the Velmora screen the user is looking at shows, with the filters set there, built the way the "
                "screen builds it: its ticket ids, periods, usual days and counts. Use it for questions about the "
                "screen the user is on; for anything else use the other tools. In Velmora's own chat the screen is "
                "already known and view can be left out; other clients pass view as the hand-off prompt gives it. "
                "Each list keeps what fits and a More count says how many it left out.",
                schema(std::move(properties), {}));
}

constexpr std::string_view kNoScreen =
    "No screen was given. Pass view, the screen and its filters as the hand-off prompt names them.";

ToolResult body(Call& call, const ScreenArgs& args) {
    const std::string base = TRY(call.base());
    const model::Cache& cache = TRY(call.synced());
    // The one read of team.json: the Mask is built from it, and every builder asks the call for it.
    call.team();
    const mask::Mask& mask = TRY(call.mask());
    if (!args.view || args.view->value().is_null()) return core::fail(ToolError{std::string(kNoScreen)});
    const ask::View view = TRY(screen::unmask_view(mask, args.view->value()));
    screen::Budget budget;
    screen::Screen screen(call, base, cache, mask);
    // Every screen shows the team's people and texts through a Mask built on team.json.
    json::Value answer = team_noted(call, TRY(screen::build(screen, view, budget)));
    answer.set("screen", json::Value(ask::kind_name(view)));
    answer.set("fetchedAt", json::Value(*cache.fetched_at));
    screen::cap_answer(answer);
    // The frame ends the run with Mask::done: only an answer saves the numbers it handed out.
    return answer;
}

}  // namespace

constinit const Tool on_screen_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<ScreenArgs, body>,
    // A description with a key besides view is refused before any file is read, connected or not.
    .first = First::Record,
};

}  // namespace mcp
