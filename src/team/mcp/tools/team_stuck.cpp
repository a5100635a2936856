// The `team_stuck` tool: its catalogue entry and its run.
#include "team/mcp/tools/team_stuck.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/json/writer.h"
#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/schema.h"
#include "team/mcp/stuck_rows.h"
#include "team/mcp/team_note.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

// Filters the stuck rows by person and kind, sends at most a limited number of them and counts the
// rest. Two passes share one filter: a predicate handed to the row builder picks the rows that get
// their texts, and the loop afterwards picks the rows to send and does the counting. Both must
// choose the same rows, so a change to the filter, the noted rule or the limit has to reach both.
// Arguments are checked after the sync and the mask, so those failures are reported first.
constexpr std::string_view kName = "team_stuck";
// Also printed in the catalogue text, so the stated default follows the one applied.
constexpr int kDefaultRows = 30;
// The schema in the entry spells out the same six kinds, so a new kind must go in both places. The
// order here is the order in the error message.
constexpr std::array<std::string_view, 6> kKinds = {"overdue", "dueSoon", "quiet", "blocked", "waiting", "unowned"};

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

ToolResult body(Call& call, const StuckArgs& args) {
    const std::string base = TRY(call.base());
    const model::Cache& cache = TRY(call.synced());
    const team::SideFiles& sides = call.sides();
    const mask::Mask& mask = TRY(call.mask());
    if (args.kind && std::find(kKinds.begin(), kKinds.end(), *args.kind) == kKinds.end()) {
        return core::fail(ToolError{fmt::format("kind must be one of: {}.", fmt::join(kKinds, ", "))});
    }
    std::optional<std::uint64_t> person;
    if (args.person_id) {
        auto id = mask.unmask_id(*args.person_id);
        if (!id) return core::fail(ToolError{std::move(id).error().message});
        person = *id;
    }
    const accepted::Map& noted = TRY(call.accepted());

    // Read once, so every row is measured against the same moment.
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(call.moment());
    const team::TeamSettings& team = call.team();
    const std::uint64_t limit = args.limit.value_or(kDefaultRows);
    // A person asked for leaves out the unowned rows, whose person 0 stands for nobody.
    const auto matches = [&](const StuckLine& line) {
        // An absent filter lets everything through. With person 7, a row of person 9 fails; a
        // person together with the kind "unowned" matches nothing and gives an empty answer.
        return !(person && (line.kind == "unowned" || line.person != *person)) && !(args.kind && line.kind != *args.kind);
    };
    // Only the rows shown get their texts and facts made.
    std::uint64_t taken = 0;
    // This predicate carries state: taken goes up just for rows that match and are not noted,
    // because the count comes last in the condition. It agrees with the loop below as long as it
    // is asked once per row, in the order of the lines.
    const auto shown = [&](const StuckLine& line) { return matches(line) && !line.noted && taken++ < limit; };
    // Whom each open ticket waits for is kept with the cache; the days since are counted per call.
    const std::shared_ptr<const stuck::Asked> asked = call.derived().stuck_asks(team.people);
    const std::vector<StuckLine> lines = stuck_rows(team, cache, sides, base, noted, now, shown, asked.get());

    json::Value rows = json::Value::array();
    // The keys are views of text the map does not own, so the lines must stay alive until the
    // counts are copied into the answer.
    std::map<std::string_view, std::uint64_t> by_reason;  // byte order of the kinds
    std::uint64_t total = 0;
    std::uint64_t set_aside = 0;
    for (const StuckLine& line : lines) {
        if (!matches(line)) continue;
        // Tested after the filter, so noted counts the set-aside rows of this question alone, and
        // they stay out of total and byReason.
        if (line.noted) {
            ++set_aside;
            continue;
        }
        ++by_reason[line.kind];
        // The total goes up past the limit as well. With a limit of 30 and 42 matching rows, 30
        // are pushed, total is 42 and more is 12.
        if (total++ < limit) rows.push(stuck_row(mask, team, line, base, Because::Shown));
    }
    json::Value reasons = json::Value::object();
    for (const auto& [kind, count] : by_reason) reasons.push(std::string(kind), json::Value(count));

    json::Value out = json::Value::object();
    out.push("fetchedAt", cache.fetched_at ? json::Value(std::string(*cache.fetched_at)) : json::Value());
    out.push("rows", std::move(rows));
    // The comparison guards an unsigned subtraction: 5 rows under a limit of 30 would otherwise
    // wrap to a huge number.
    out.push("more", json::Value(total > limit ? total - limit : 0));
    out.push("total", json::Value(total));
    out.push("byReason", std::move(reasons));
    // Left out when zero, unlike more and total.
    if (set_aside > 0) out.push("noted", json::Value(set_aside));
    return team_noted(call, std::move(out));
}

}  // namespace

constinit const Tool team_stuck_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<StuckArgs, body>,
};

}  // namespace mcp
