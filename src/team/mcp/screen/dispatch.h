// From a screen description to its builder.
#pragma once

#include "team/ask/view.h"
#include "team/mcp/screen/budget.h"
#include "team/mcp/screen/screen.h"
#include "team/mcp/tool.h"

namespace mcp::screen {

// The builder of the view's kind, handed its fields (and the budget when it cuts lists).
ToolResult build(Screen& screen, const ask::View& view, Budget& budget);

}  // namespace mcp::screen
