// The `moved_this_week` tool: its catalogue entry and its run.
#include "team/mcp/tools/moved_this_week.h"

#include <fmt/format.h>

#include "team/mcp/schema.h"
#include "team/mcp/call.h"
#include "team/mcp/moved.h"
#include "team/mcp/team_note.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "moved_this_week";
// Fills the catalogue text only: body does not pass it to moved_answer.
constexpr int kCommentExcerpt = 120;
// Shared by the catalogue text and body's fallback, so the limit the agent reads about is the one
// applied.
constexpr int kDefaultTickets = 30;

json::Value entry(const CatalogueContext&) {
    json::Value properties = json::object({
        {"personId", person_filter_value()},
        {"limit", limit_value()},
        {"range",
         json::object({{"type", "string"},
                       {"enum", json::Value::array({"today", "yesterday", "thisWeek", "lastWeek", "twoWeeks", "sprint",
                                                    "previousSprint"})},
                       {"description", "The period to read; thisWeek if left out"}})},
        {"step",
         json::object({{"type", "integer"}, {"minimum", 0}, {"description", "Periods back from the current one; 0 if left out"}})},
    });
    return tool(
        kName,
        fmt::format(
            "What moved on the team's tickets since Monday: status changes, hand-offs, due date moves and comments, "
            "per person. range picks another period the way the Moved screen does: today, yesterday, thisWeek, "
            "lastWeek, twoWeeks, sprint or previousSprint (the last two need a sprint set in Velmora); step goes that "
            "many periods back, 0 (the default) being the current one; from and to are the period read. When the "
            "user's context names a Moved period, pass its range and step. Each ticket's activity lists the period's "
            "entries one by one: when, who (by and byId), the kind (status, comment, assign or other) and, for a "
            "comment, its first {} characters. personId narrows it to one person; at most limit tickets ({} if left "
            "out), and more counts the tickets cut off. counts says how many tickets were resolved or closed in the "
            "period and how many only moved: each person's counts cover the people shown, and the top-level counts "
            "cover everyone.",
            kCommentExcerpt, kDefaultTickets),
        schema(std::move(properties), {}));
}

// The first step that fails decides the refusal the agent reads: base address, sync, mask, person,
// then period. The activity is asked for only after all of them pass.
ToolResult body(Call& call, const MovedArgs& args) {
    const std::string base = TRY(call.base());
    const model::Cache& cache = TRY(call.synced());
    const team::TeamSettings& team = call.team();
    const mask::Mask& mask = TRY(call.mask());
    std::optional<std::uint64_t> person;
    // The agent knows people by masked ids, so the id is turned back into the real one before it
    // can select anybody. Left out, person stays empty and the answer is not narrowed.
    if (args.person_id) {
        auto id = mask.unmask_id(*args.person_id);
        if (!id) return core::fail(ToolError{std::move(id).error().message});
        person = *id;
    }
    // With neither argument given this is thisWeek at step 0, the current week; thisWeek with step
    // 1 is the week before.
    const moved::Range range = args.range.value_or(moved::Range::ThisWeek);
    const std::uint32_t step = args.step.value_or(0);
    // Taken once, so the check and the view work out the period from the same instant.
    const moved::Instant now = call.now().instant;
    // The check depends on the team settings, so its refusal carries the team's note too.
    if (auto refused = readable(range, step, team, now)) return core::fail(ToolError{team_noted(call, std::move(*refused))});
    // Kept in a local because moved_view gets only the raw pointer, which must stay valid while
    // the view is built.
    const auto activity = call.activity();
    // Built without the person; moved_answer does the narrowing, which lets the top-level counts
    // still cover everyone.
    const view::MovedView view = view::moved_view(team, cache, range, step, {}, now, activity.get());
    // Only an absent limit becomes 30; an explicit 0 is passed on as 0.
    return team_noted(call, moved_answer(mask, cache, view, person, args.limit.value_or(kDefaultTickets), base));
}

}  // namespace

constinit const Tool moved_this_week_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<MovedArgs, body>,
};

}  // namespace mcp
