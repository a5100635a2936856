// The History screen written from its content (team_history's view): its own lists, one sprint
// report and the idle tickets. It renders, picks and cuts only: every order is the view's, and
// every count is the whole one, however much the shared budget cut the lists beside it. Free
// texts go through the Mask; status names and dates are shown as stored.
#pragma once

#include "core/json/value.h"
#include "team/ask/view.h"
#include "team/idle.h"
#include "team/mask/mask.h"
#include "team/mcp/screen/budget.h"
#include "team/mcp/screen/screen.h"
#include "team/sprint_report.h"
#include "team/team_history/view.h"

namespace mcp::screen {

// The answer for the view's picks (`week`, `only`, `past`). Its lists take the budget in the order
// older, projects, the sprint's lists, the idle tickets.
json::Value history_answer(Screen& screen, const ask::History& view, Budget& budget, const team_history::HistoryView& history);

// The block of one sprint report. Its lists take the budget in the order added, removed, open.
json::Value sprint_report(const mask::Mask& mask, Budget& budget, const sprint_report::SprintReport& report);

// The idle block. Its reasons are all listed, each with its whole `days`; their ticket lists take
// the budget one after the other in the block's order.
json::Value idle_block(const mask::Mask& mask, Budget& budget, const idle::IdleBlock& block);

}  // namespace mcp::screen
