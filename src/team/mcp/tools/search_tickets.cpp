// The `search_tickets` tool: its catalogue entry and its run.
#include "team/mcp/tools/search_tickets.h"

#include <fmt/format.h>

#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "search_tickets";

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"query", json::object({{"type", "string"}, {"minLength", 1}})},
        {"projectId",
         json::object({{"type", "integer"},
                       {"minimum", 1},
                       {"description", fmt::format("Only this {} project", context.words.name)}})},
    });
    return tool(kName,
                "Open cached tickets whose subject contains every word of the query anywhere, ignoring case and "
                "Polish diacritics, newest change first, at most 20.",
                schema(std::move(properties), {"query"}));
}

ToolResult body(Call&, const SearchArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool search_tickets_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<SearchArgs, body>,
};

}  // namespace mcp
