// The My plan screen's answer written from the user's plan: its rows masked, its two lists cut by
// the call's budget (the entries first), its keys in the screen's order. Apart from the reading of
// the plan's files so that what the screen itself costs can be measured alone.
#pragma once

#include "core/json/value.h"
#include "team/mcp/screen/budget.h"
#include "team/mcp/screen/screen.h"
#include "team/plan/own_plan.h"

namespace mcp::screen {

// The answer object without `screen` and `fetchedAt`.
json::Value plan_answer(const Screen& screen, const plan::TeamPlan& plan, bool newest_first, Budget& budget);

}  // namespace mcp::screen
