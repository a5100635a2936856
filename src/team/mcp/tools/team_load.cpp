// The `team_load` tool: its catalogue entry and its run.
#include "team/mcp/tools/team_load.h"

#include <fmt/format.h>

#include "team/loads/usual.h"
#include "team/mcp/schema.h"
#include "team/mcp/call.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/team_note.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

// Compares open tickets with a usual count, either for the whole team or for one person. Both
// forms walk the same list of loads and build each person's figures with the same helper; they
// differ in what is kept. One person asked for gets the full figures and ends the run from inside
// the loop, while the team list is stripped of the counts before it is sent. The id is unmasked
// before the loads are read, so an id that does not resolve fails early.
constexpr std::string_view kName = "team_load";

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"personId",
         person_property(fmt::format("One teammate, by the id the read tools show: Person-<number>, or the {} user "
                                     "id when they show names",
                                     context.words.name))},
    });
    return tool(kName,
                "Whether each teammate has room for one more ticket against their own usual load: room is true when "
                "their open tickets plus pending hand-offs of open tickets to them stay under their usual count. "
                "With personId, that one person's open tickets now against their usual count and whether that is "
                "clearly more than usual. Never list several people's numbers together.",
                schema(std::move(properties), {}));
}

// Used when the id resolves but no load carries it, which is a different failure from an id that
// cannot be unmasked.
constexpr std::string_view kNotOnTeam = "team_load covers the people on the team; for someone else, call person.";
constexpr std::string_view kNextRead = "usual comes with the next working day's read";
// Formatted through fmt::runtime, so the placeholders are not checked at compile time: the first
// takes the days needed, the second the days recorded so far, and both must match the call in
// entry_of.
constexpr std::string_view kNeedsDays = "usual load needs {} recorded working days; {} so far";

// One person's figures: {"personId","person","now","usual","overloaded","room"[,"note"]}.
json::Value entry_of(const mask::Mask& mask, const team::TeamSettings& team, const model::Cache& cache, std::uint64_t person,
                     const loads::Seen& seen, std::uint32_t handed, bool read_on) {
    // Null for a person the team settings do not hold; the name then comes from the cache's
    // lookups.
    const team::Teammate* teammate = team.person(person);
    json::Value out = json::Value::object();
    out.push("personId", mask.person_id(person));
    out.push("person", json::Value(mask.person_name(person, teammate ? teammate->name : cache.lookups.user_name(person))));
    out.push("now", json::Value(seen.now));
    // With no usual count there is nothing to compare with, so the three figures that depend on it
    // are sent as null and a note says why. The keys stay in place, so a reader finds the same
    // shape either way.
    if (!seen.usual) {
        out.push("usual", json::Value());
        out.push("overloaded", json::Value());
        out.push("room", json::Value());
        // Once the history has been read, the note points to the next read; before that it counts
        // recorded days, so 3 recorded days end the text with "3 so far".
        out.push("note", json::Value(read_on ? std::string(kNextRead) : fmt::format(fmt::runtime(kNeedsDays), loads::kMinDays, seen.recorded)));
        return out;
    }
    out.push("usual", json::Value(*seen.usual));
    out.push("overloaded", json::Value(loads::overloaded(seen.now, *seen.usual)));
    // Pending hand-offs count towards room but not towards overloaded. By the rule in the
    // catalogue entry, 4 open tickets and 1 pending against a usual of 5 leave no room, since 5 is
    // not under 5.
    out.push("room", json::Value(loads::room(handed, seen.now, *seen.usual)));
    return out;
}

ToolResult body(Call& call, const LoadArgs& args) {
    const model::Cache& cache = TRY(call.synced());
    const team::TeamSettings& team = call.team();
    const mask::Mask& mask = TRY(call.mask());
    std::optional<std::uint64_t> asked;
    if (args.person_id) {
        auto id = mask.unmask_id(*args.person_id);
        if (!id) return core::fail(ToolError{std::move(id).error().message});
        asked = *id;
    }
    // One read of history.json serves the rebuilt days and the note.
    const bool read_on = call.history().fetched_on.has_value();
    const loads::LoadFile& load = call.load_file();
    const auto& handed = TRY(call.handed_to()).get();

    std::vector<std::uint64_t> team_ids;
    for (const team::Teammate& teammate : team.people) team_ids.push_back(teammate.id);
    json::Value people = json::Value::array();
    // A team file that cannot be read is read as a missing one, the note beside: the people are
    // those the loads Velmora recorded name.
    for (const auto& [person, seen] : loads::seen(team_ids, load, cache)) {
        if (asked && person != *asked) continue;
        const auto pending = handed.find(person);
        // A person absent from the hand-off map has no pending ones, hence the 0.
        json::Value entry = entry_of(mask, team, cache, person, seen, pending == handed.end() ? 0 : pending->second, read_on);
        if (asked) {
            entry.push("fetchedAt", rows::fetched_at(cache));
            return team_noted(call, std::move(entry));
        }
        // The list keeps the id, the name, room and a note if there is one. This is what holds the
        // promise in the catalogue entry that several people's numbers are not listed together, so
        // a new numeric key in entry_of needs a place here too.
        for (const std::string_view key : {"now", "usual", "overloaded"}) remove_moving_last(entry, key);
        people.push(std::move(entry));
    }
    // The token resolved, so the person is known, only not on the team: the same words at every level.
    if (asked) return core::fail(ToolError{team_noted(call, std::string(kNotOnTeam))});
    // Reached when no person was asked for; with no loads at all, people is an empty array and not
    // an error.
    json::Value out = json::Value::object();
    out.push("fetchedAt", rows::fetched_at(cache));
    out.push("people", std::move(people));
    return team_noted(call, std::move(out));
}

}  // namespace

constinit const Tool team_load_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<LoadArgs, body>,
};

}  // namespace mcp
