// The `team_stuck` tool: its catalogue entry and its run.
#include "team/mcp/tools/team_stuck.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <chrono>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/json/writer.h"
#include "core/utf8.h"

#include "team/absence.h"
#include "team/mcp/call.h"
#include "team/mcp/schema.h"
#include "team/mcp/server.h"
#include "team/mcp/stuck_rows.h"
#include "team/mcp/tools/tools.h"
#include "team/not_delayed.h"
#include "team/standing.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "team_stuck";
constexpr int kDefaultRows = 30;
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

// The person id the agent passed, as the read tools show people: a pseudonym ("Person-<n>", or
// "the user") while people are masked, the user id otherwise. This is the mask's reading of a
// person id, kept here until the mask offers it.
core::Result<std::uint64_t, ToolError> person_of(const mask::Mask& mask, const json::Value& value) {
    constexpr std::string_view kUsePseudonym = "Use the Person-<number> id from the read tools.";
    const auto refuse = [](std::string message) { return core::fail(ToolError{std::move(message)}); };
    if (value.is_number()) {
        if (mask.masks_people()) return refuse(std::string(kUsePseudonym));
        if (value.is_integer() && (value.kind() == json::Kind::UInt || value.as_i64() >= 0)) return value.as_u64();
        return refuse(fmt::format("Person #{} is not known to Velmora.", json::dump(value)));
    }
    if (!value.is_string()) return refuse(std::string(kUsePseudonym));
    const std::string_view text = utf8::trimmed(value.as_string());
    if (text == "the user" && mask.masks_people()) {
        if (!mask.me) return refuse(std::string(kUsePseudonym));
        return *mask.me;
    }
    constexpr std::string_view kToken = "Person-";
    const std::string_view digits = text.starts_with(kToken) ? text.substr(kToken.size()) : std::string_view();
    std::uint64_t number = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || read.ec != std::errc() || read.ptr != digits.data() + digits.size() ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return refuse(std::string(kUsePseudonym));
    }
    const std::string unknown = fmt::format("{}{} is not known to Velmora.", kToken, number);
    if (number == 0) {
        if (!mask.me) return refuse(unknown);
        return *mask.me;
    }
    for (const auto& [id, given] : mask.numbering.ids) {
        if (given == number) return id;
    }
    return refuse(unknown);
}

ToolResult body(Call& call, const StuckArgs& args) {
    const Server& server = call.server();
    const std::string base = TRY(server.base(call));
    model::Cache cache = server.stuck_cache(TRY(server.synced(call)));
    const team::TeamSettings& team = call.team();
    const mask::Mask mask = TRY(server.mask(team, cache));
    if (args.kind && std::find(kKinds.begin(), kKinds.end(), *args.kind) == kKinds.end()) {
        return core::fail(ToolError{fmt::format("kind must be one of: {}.", fmt::join(kKinds, ", "))});
    }
    std::optional<std::uint64_t> person;
    if (args.person_id) person = TRY(person_of(mask, *args.person_id));
    const accepted::Map noted = TRY(server.accepted());

    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    std::vector<StuckLine> lines = stuck_rows(team, cache, mask, base, noted, Because::Shown, now);

    json::Value rows = json::Value::array();
    std::map<std::string, std::uint64_t> by_reason;  // byte order of the kinds
    std::uint64_t total = 0;
    std::uint64_t set_aside = 0;
    const std::uint64_t limit = args.limit.value_or(kDefaultRows);
    for (StuckLine& line : lines) {
        // A person asked for leaves out the unowned rows, whose person 0 stands for nobody.
        if (person && (line.kind == "unowned" || line.person != *person)) continue;
        if (args.kind && line.kind != *args.kind) continue;
        if (line.noted) {
            ++set_aside;
            continue;
        }
        ++by_reason[line.kind];
        if (total++ < limit) rows.push(std::move(line.row));
    }
    json::Value reasons = json::Value::object();
    for (const auto& [kind, count] : by_reason) reasons.push(kind, json::Value(count));

    json::Value out = json::Value::object();
    out.push("fetchedAt", cache.fetched_at ? json::Value(std::string(*cache.fetched_at)) : json::Value());
    out.push("rows", std::move(rows));
    out.push("more", json::Value(total > limit ? total - limit : 0));
    out.push("total", json::Value(total));
    out.push("byReason", std::move(reasons));
    if (set_aside > 0) out.push("noted", json::Value(set_aside));
    return TRY(mask.done(std::move(out)));
}

}  // namespace

constinit const Tool team_stuck_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<StuckArgs, body>,
};

}  // namespace mcp
