// The `withdraw_proposal` tool: its catalogue entry and its run. Its argument is the proposal's
// number. It takes a pending proposal back before the user answers it. It shows no person and
// takes no text, so it needs no Mask; the removal is one locked edit, so a writer taking the same
// lock (Velmora answering the proposal) sees the file before or after it.
#include <fmt/format.h>

#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/reads.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "withdraw_proposal";

json::Value entry(const CatalogueContext&) {
    return tool(kName, "Withdraw a pending proposal by its id.",
                schema(json::object({{"id", json::object({{"type", "integer"}, {"minimum", 1}})}}), {"id"}));
}

ToolResult body(Call& call, const IdArgs& args) {
    const auto removed = TRY(withdraw(call, args.id));
    if (!removed) {
        // An entry of a newer build is never removed here: this build cannot tell what it holds.
        if (from_newer_build(call, args.id)) return core::fail(ToolError{newer_velmora(args.id)});
        return core::fail(ToolError{fmt::format("Proposal {} is not pending.", args.id)});
    }
    json::Value answer = json::Value::object();
    answer.push("fetchedAt", rows::fetched_at(call.cache()));
    answer.push("id", args.id);
    answer.push("message", "Withdrawn.");
    return answer;
}

}  // namespace

constinit const Tool withdraw_proposal_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<IdArgs, body>,
};

}  // namespace mcp
