// The `withdraw_proposal` tool: its catalogue entry and its run. Its argument is the proposal's
// number.
#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/schema.h"
#include "team/mcp/server.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "withdraw_proposal";

json::Value entry(const CatalogueContext&) {
    return tool(kName, "Withdraw a pending proposal by its id.",
                schema(json::object({{"id", json::object({{"type", "integer"}, {"minimum", 1}})}}), {"id"}));
}

ToolResult body(Call& call, const IdArgs& args) { return call.server().withdraw_proposal(call, args.id); }

}  // namespace

constinit const Tool withdraw_proposal_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<IdArgs, body>,
};

}  // namespace mcp
