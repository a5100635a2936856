// The Proposals screen: the `proposals` tool's answer on the call's one read of cache.json and its
// Mask, with its pending list cut by the budget, the count left out, and the proposal the user has
// open. Its errors are the tool's, unchanged. `history` and the ratios are never cut.
#include <utility>
#include <vector>

#include "team/mcp/call.h"
#include "team/mcp/screen/builders.h"
#include "team/mcp/tools/proposals.h"

namespace mcp::screen {

ToolResult proposals_screen(Screen& screen, const ask::Proposals& view, Budget& budget) {
    json::Value answer = TRY(proposals_answer(screen.call));
    json::Array pending;
    json::Value* listed = answer.find("proposals");
    if (listed != nullptr && listed->is_array()) pending = std::move(listed->as_array());
    Budget::Fitted kept = budget.fit(pending.size(), [&](std::size_t i) { return std::move(pending[i]); });
    answer.set("proposals", std::move(kept.rows));
    answer.push("proposalsMore", json::Value(kept.more));
    answer.push("viewing", view.viewing ? json::Value(*view.viewing) : json::Value());
    return answer;
}

}  // namespace mcp::screen
