// The My plan screen: the user's day plan, its counts, where the user left off, the Friday review
// of the week and the user's other tickets in progress. The plan's files are read in a fixed
// order, so the first that does not read decides the error; the habit log and the waiting rule's
// results come kept where the process keeps them, and nothing the plan computes outlives the call.
// Texts are English.
#include <algorithm>

#include <fmt/format.h>

#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/screen/builders.h"
#include "team/mcp/screen/plan_rows.h"
#include "team/plan/own_plan.h"

namespace mcp::screen {

namespace {

ToolError unreadable_plan(std::string_view reason) {
    return ToolError{fmt::format("The plan can't be read here ({}); it can be read on the My plan screen in Velmora.", reason)};
}

// The waiting rule's verdicts kept with the cache, each with its reason.
briefing::NeedsYou kept_needs_you(Call& call, const model::Cache& cache, const team::TeamSettings& team) {
    if (!cache.me) return {};
    WaitingUser user = waiting_user(*cache.me, team);
    std::shared_ptr<const Waiting> waiting = call.derived().waiting(user);
    return [waiting = std::move(waiting)](const model::Issue& ticket) -> std::optional<classify::Reason> {
        const auto found = std::lower_bound(waiting->tickets.begin(), waiting->tickets.end(), ticket.id,
                                            [](const Waiting::Ticket& kept, model::Id id) { return kept.id < id; });
        if (found == waiting->tickets.end() || found->id != ticket.id) return std::nullopt;
        return found->reason;
    };
}

}  // namespace

ToolResult plan_screen(Screen& screen, const ask::Plan& view, Budget& budget) {
    Call& call = screen.call;
    const workdays::Timestamp now = call.now();
    const ticket_reminders::ReminderFile& reminders = TRY(call.reminder_file().map_error([](const shared::IoError& error) {
        return unreadable_plan(error.message);
    }));
    const std::vector<briefing::Skip> skips = TRY(call.active_skips().map_error([](const shared::IoError& error) {
        return unreadable_plan(error.message);
    }));
    const std::vector<std::uint64_t> picks = TRY(call.picks().map_error([](const shared::IoError& error) {
        return unreadable_plan(error.message);
    }));
    const accepted::Map& accepted = TRY(call.accepted());
    const std::shared_ptr<const habits::Log> habits = call.habits();
    // The call's own copy: the fill labels, trains and extends it, and it is dropped with the call.
    learn::Memory memory = call.learned();
    const team::TeamSettings& team = call.team();

    // What the plan reads of the open tickets before comparing anything with now is kept with the cache.
    std::shared_ptr<const briefing::UserFacts> facts;
    if (screen.cache.me) facts = call.derived().user_facts(screen.cache.me->id);
    const plan::Inputs inputs{reminders.reminders, skips, picks, accepted, *habits, kept_needs_you(call, screen.cache, team), facts.get()};
    const plan::TeamPlan plan = plan::own_plan(team, screen.cache, inputs, now, &memory);

    return plan_answer(screen, plan, view.newest_first, budget);
}

}  // namespace mcp::screen
