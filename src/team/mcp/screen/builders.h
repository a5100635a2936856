// The twelve screen builders, one per kind of screen description, each defined in a file of its own
// beside this one (team.cpp holds team_screen). A builder takes the fields of its own kind as typed
// values and returns the answer object with its keys in the screen's order; `on_screen` adds
// `screen` and `fetchedAt` after them. The builders whose lists are cut get the call's budget and
// spend it in the order their screen gives its lists room; Search and Team are bounded otherwise.
// Which builder serves which kind is said in one place, dispatch.cpp.
#pragma once

#include <type_traits>

#include "team/ask/view.h"
#include "team/mcp/screen/budget.h"
#include "team/mcp/screen/screen.h"
#include "team/mcp/tool.h"

namespace mcp::screen {

ToolResult stuck_screen(Screen& screen, const ask::Stuck& view, Budget& budget);
ToolResult moved_screen(Screen& screen, const ask::Moved& view, Budget& budget);
ToolResult standup_screen(Screen& screen, const ask::Standup& view, Budget& budget);
ToolResult history_screen(Screen& screen, const ask::History& view, Budget& budget);
ToolResult roadmap_screen(Screen& screen, const ask::Roadmap& view, Budget& budget);
ToolResult notes_screen(Screen& screen, const ask::Notes& view, Budget& budget);
ToolResult stash_screen(Screen& screen, const ask::Stash& view, Budget& budget);
ToolResult time_screen(Screen& screen, const ask::Time& view, Budget& budget);
ToolResult plan_screen(Screen& screen, const ask::Plan& view, Budget& budget);
ToolResult search_screen(Screen& screen, const ask::Search& view);
ToolResult proposals_screen(Screen& screen, const ask::Proposals& view, Budget& budget);
ToolResult team_screen(Screen& screen, const ask::Team& view);

// Whether a kind's builder takes the budget.
template <class Kind>
inline constexpr bool kBudgeted = true;
template <>
inline constexpr bool kBudgeted<ask::Search> = false;
template <>
inline constexpr bool kBudgeted<ask::Team> = false;

template <class Kind>
using Builder = std::conditional_t<kBudgeted<Kind>, ToolResult (*)(Screen&, const Kind&, Budget&),
                                   ToolResult (*)(Screen&, const Kind&)>;

}  // namespace mcp::screen
