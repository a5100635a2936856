// The `team_stuck` tool: its catalogue entry and its run.
#include "team/mcp/tools/team_stuck.h"

#include <fmt/format.h>

#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "team_stuck";
constexpr int kDefaultRows = 30;

json::Value entry(const CatalogueContext&) {
    json::Value properties = json::object({
        {"personId", person_filter_value()},
        {"kind",
         json::object({{"type", "string"},
                       {"enum", json::Value::array({"overdue", "dueSoon", "quiet", "blocked", "waiting", "unowned"})}})},
        {"limit", limit_value()},
    });
    return tool(kName,
                fmt::format("Tickets of the user's team that wait on someone or on a blocking ticket, went quiet or "
                            "are due, plus open team tickets nobody owns: the rows of Velmora's Stuck screen, with "
                            "the reason, working days and a ready nudge text. personId and kind narrow the rows; at "
                            "most limit rows ({} if left out), and more counts the rows cut off. total counts every "
                            "row that matches before the limit, and byReason counts those rows per kind. The user's "
                            "own waiting or quiet rows on tickets the user marked as noted in Velmora are left out "
                            "until the ticket changes again, and noted counts them; do not look for them elsewhere.",
                            kDefaultRows),
                schema(std::move(properties), {}));
}

ToolResult body(Call&, const StuckArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool team_stuck_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<StuckArgs, body>,
};

}  // namespace mcp
