// The `propose_hand_off` and `propose_nudge` tools: their catalogue entries and runs.
#include "team/mcp/tools/propose_hand_off.h"

#include <fmt/format.h>

#include "core/dates.h"
#include "team/absence.h"

#include "team/mcp/team_note.h"
#include "team/mcp/call.h"
#include "team/mcp/propose/person.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/reads.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

// Describes two tools to an agent and runs them, turning a call about a team ticket and a person
// into a stored proposal that the user decides on later. Both runs take the same path: among_team
// yields a Road, whose mask and cache resolve the person and unmask the texts, then an action is
// built, stored and its answer passed through team_noted. Each TRY leaves the run at the first
// failure, and store comes last, so a refused call stores nothing. The Tool constants at the end
// tie each name to its entry and its run.
constexpr std::string_view kHandOff = "propose_hand_off";
constexpr std::string_view kNudge = "propose_nudge";

// statusId and note are left out of the required list, matching the optional fields of
// HandOffArgs. The keys here must stay equal to those in its json::fields record, which refuses
// unknown keys: a property added only here would be advertised and then rejected.
json::Value hand_off_entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId", ticket_number_value(context.words)},
        {"assigneeId",
         person_property(fmt::format("A teammate or someone seen on the team's tickets, by the id the read tools "
                                     "show: Person-<number>, or the {} user id when they show names",
                                     context.words.name))},
        {"statusId", json::object({{"type", "integer"}, {"minimum", 1}})},
        {"note",
         json::object({{"type", "string"},
                       {"maxLength", kDraftLimit},
                       {"description", fmt::format("A comment that goes with the hand-off. {}", kDraftingSentence)}})},
        {"why", why_value()},
    });
    return tool(kHandOff,
                "Propose handing a ticket to someone, optionally with a new status and a note. The user reviews it in "
                "Velmora before anything changes.",
                schema(std::move(properties), {"issueId", "assigneeId", "why"}));
}

json::Value nudge_entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId", ticket_number_value(context.words)},
        {"personId",
         person_property(fmt::format(
             "The teammate, by the id the read tools show: Person-<number>, or the {} user id when they show names",
             context.words.name))},
        {"text", message_value()},
        {"why", why_value()},
    });
    return tool(kNudge,
                "Propose a short message the user can send a teammate about a ticket. The user sends it from Velmora "
                "as a comment on the ticket.",
                schema(std::move(properties), {"issueId", "personId", "text", "why"}));
}

// Any known status passes: Velmora applies the workflow when the user accepts.
ToolResult hand_off_body(Call& call, const HandOffArgs& args) {
    // The road comes first because the mask and the cache used by the steps below belong to it.
    Road road = TRY(among_team(call, args.issue_id, "a hand-off", args.why));
    ProposedPerson assignee = TRY(proposed_person(road.mask, call.team(), road.cache, args.assignee_id));
    std::optional<std::string> status;
    // The local variable hides the function of the same name, hence the mcp:: prefix. The status
    // id is looked up among the cached statuses, so an unknown one can end the call here; without
    // statusId both status fields of the action stay empty.
    if (args.status_id) status = TRY(mcp::status(road.cache.lookups.statuses, *args.status_id));
    std::optional<std::string> note = TRY(unmasked_optional(road.mask, "note", args.note, kDraftLimit));
    proposals::Action action{proposals::Action::HandOff{.assignee_id = assignee.id,
                                                        .assignee = std::move(assignee.name),
                                                        .status_id = args.status_id,
                                                        .status = std::move(status),
                                                        .note = std::move(note)}};
    // The action holds the unmasked note, while sent() gets why and note as the agent wrote them.
    // The road is given away here, so nothing after this line may use it.
    return team_noted(call, TRY(store(call, std::move(road), sent({{"why", args.why}, {"note", args.note}}), std::move(action))));
}
// A nudge to someone away today would reach nobody; one away from a coming day still can. The
// away message comes before the text's own checks: no wording mends it.
ToolResult nudge_body(Call& call, const NudgeArgs& args) {
    Road road = TRY(among_team(call, args.issue_id, "a nudge", args.why));
    ProposedPerson person = TRY(proposed_person(road.mask, call.team(), road.cache, args.person_id));
    const workdays::Date today = call.today();
    const auto& away = call.sides().absences;
    // A person with no entry in the absences goes straight on to the text check.
    if (const auto days = away.find(person.id); days != away.end()) {
        const auto absent = absence::absent(days->second, today);
        // The start is compared too, because an absence may still lie ahead. With today the 10th,
        // one running from the 9th to the 14th is refused and the message names the 14th; one
        // starting on the 12th lets the nudge through.
        if (absent && absent->from <= today) {
            return core::fail(ToolError{fmt::format(
                "This person is away until {}, so a nudge now reaches nobody. Do not propose it; tell the user instead.",
                dates::format(absent->until))});
        }
    }
    std::string text = TRY(unmasked_required(road.mask, "text", args.text, kMessageLimit));
    proposals::Action action{proposals::Action::Nudge{.person_id = person.id, .person = std::move(person.name), .text = std::move(text)}};
    return team_noted(call, TRY(store(call, std::move(road), sent({{"why", args.why}, {"text", args.text}}), std::move(action))));
}

}  // namespace

// constinit makes the compiler reject the table unless it can be initialised at compile time, so
// code running during static initialisation finds it complete.
constinit const Tool propose_hand_off_tool = {
    .name = kHandOff,
    .entry = hand_off_entry,
    .run = typed<HandOffArgs, hand_off_body>,
};

constinit const Tool propose_nudge_tool = {
    .name = kNudge,
    .entry = nudge_entry,
    .run = typed<NudgeArgs, nudge_body>,
};

}  // namespace mcp
