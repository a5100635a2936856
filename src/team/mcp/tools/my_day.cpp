// The `my_day` tool: its catalogue entry and its run.
#include "team/mcp/tools/my_day.h"

#include <fmt/format.h>

#include "core/dates.h"
#include "core/utf8.h"
#include "team/hours.h"
#include "team/mcp/call.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "my_day";

json::Value entry(const CatalogueContext&) {
    json::Value properties = json::object({
        {"date", json::object({{"type", "string"}, {"format", "date"}, {"description", "YYYY-MM-DD; today if left out"}})},
    });
    return tool(kName,
                "The user's own hours on one day as Velmora last loaded them: logged, the usual day length, hours in "
                "pending log-time proposals and what is left. A coming day outside the loaded week counts as nothing "
                "logged yet. Call it before propose_log_time.",
                schema(std::move(properties), {}));
}

// The day object has no people in it; the Mask is built all the same, so this call keeps the
// pseudonym bookkeeping every showing tool keeps.
ToolResult body(Call& call, const DayArgs& args) {
    TRY(call.mask());
    const workdays::Date today = call.today();
    workdays::Date day = today;
    if (args.date) {
        const auto read = dates::parse(utf8::trimmed(*args.date));
        if (!read) return core::fail(ToolError{fmt::format("date must be YYYY-MM-DD, like {}", dates::format(today))});
        day = *read;
    }
    const std::vector<proposals::Proposal>& pending = TRY(call.pending());
    return hours::to_json(hours::day_hours(call.week(), pending, day, today, std::nullopt));
}

}  // namespace

constinit const Tool my_day_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<DayArgs, body>,
};

}  // namespace mcp
