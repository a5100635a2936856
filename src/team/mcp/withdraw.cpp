// Server::withdraw_proposal: takes a pending proposal back before the user answers it. It shows
// no person and takes no text, so it needs no Mask; the removal is one locked edit, so a writer
// taking the same lock (Velmora answering the proposal) sees the file before or after it.
#include <fmt/format.h>

#include "core/proposals/store.h"
#include "team/mcp/call.h"
#include "team/mcp/propose.h"
#include "team/mcp/reads.h"
#include "team/mcp/server.h"

namespace mcp {

core::Result<json::Value, ToolError> Server::withdraw_proposal(Call& call, std::uint64_t id) const {
    auto removed = proposals::remove(shared_dir, id);
    if (!removed) return core::fail(store_error(removed.error()));
    if (!*removed) {
        // An entry of a newer build is never removed here: this build cannot tell what it holds.
        const auto newer = proposals::from_newer_build(shared_dir, id);
        if (newer && *newer) return core::fail(ToolError{newer_velmora(id)});
        return core::fail(ToolError{fmt::format("Proposal {} is not pending.", id)});
    }
    const model::Cache& cache = call.cache();
    json::Value answer = json::Value::object();
    answer.push("fetchedAt", fetched_at(cache));
    answer.push("id", id);
    answer.push("message", "Withdrawn.");
    return answer;
}

}  // namespace mcp
