// The `revise_proposal` tool: its catalogue entry and its run. Every field a proposal of some
// kind may change is offered; the description says which kind takes which. What needs no lock (the
// cache, the team, the Mask, today, and for next-free the week and the pending proposals) is done
// first; the step then runs inside the store's locked edit, on the file as it is at that moment,
// and reads nothing: the agent's texts, the reason among them, are checked there, since a one-way
// placeholder in them stands for a value of the proposal as stored. A revision that was stored
// is never reported as failed: what cannot be said about its day afterwards is left null.
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/tools/revise_proposal.h"

#include <chrono>

#include <fmt/format.h>

#include "core/utf8.h"
#include "team/mcp/call.h"
#include "team/mcp/propose/checks.h"
#include "team/mcp/propose/log_day.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/reads.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/propose_log_time.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "revise_proposal";

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"id", json::object({{"type", "integer"}, {"minimum", 1}, {"description", "The proposal id"}})},
        {"why", why_value()},
        {"hours",
         json::object({{"type", "number"},
                       {"exclusiveMinimum", 0},
                       {"maximum", 1000},
                       {"description", "logTime: at most 24; estimate: at most 1000"}})},
        {"comment", json::object({{"type", "string"}, {"minLength", 1}, {"maxLength", kLineLimit}})},
        {"spentOn", json::object({{"type", "string"}, {"pattern", kSpentOnPattern}})},
        {"points", json::object({{"type", "number"}, {"exclusiveMinimum", 0}})},
        {"assigneeId", assignee_or_none_value()},
        {"statusId", json::object({{"type", json::Value::array({"integer", "null"})}, {"minimum", 1}})},
        {"note", json::object({{"type", json::Value::array({"string", "null"})}, {"maxLength", kDraftLimit}})},
        {"personId", person_property("nudge: the teammate, like in propose_nudge")},
        {"text",
         json::object({{"type", "string"},
                       {"minLength", 1},
                       {"maxLength", kDraftLimit},
                       {"description",
                        "nudge: at most 1000 characters, like in propose_nudge. No greeting and no name. comment: the "
                        "comment text. note: the note text"}})},
        {"at", json::object({{"type", "string"}, {"description", "reminder: local date and time YYYY-MM-DDTHH:MM"}})},
        {"title",
         json::object({{"type", "string"}, {"minLength", 1}, {"maxLength", kLineLimit}, {"description", "newIssue: the ticket's subject"}})},
        {"description",
         json::object({{"type", "string"}, {"maxLength", kDescriptionLimit}, {"description", "newIssue: the ticket's description"}})},
        {"value",
         json::object({{"type", json::Value::array({"string", "integer", "null"})},
                       {"description", "set: the new value, like in propose_field"}})},
    });
    if (!context.log_comment) remove_moving_last(properties, "comment");
    return tool(kName,
                fmt::format("Change a pending proposal in place; it keeps its id. Send why and only the fields to "
                            "change: logTime takes hours, {}spentOn (a day or next-free, as in propose_log_time); "
                            "estimate takes hours; points takes points; handOff takes assigneeId, statusId, note "
                            "(null clears statusId or note); nudge takes personId, text; comment takes text; "
                            "reminder takes at; note takes text; newIssue takes title, description, assigneeId; set "
                            "takes value (null clears a due date, sprint or parent). A roadmap proposal takes no "
                            "field: withdraw it and call propose_roadmap again. Each value is checked like in the "
                            "matching propose_ tool. A value you typed keeps its placeholder for the proposal's life: "
                            "[phone #1] or [password #2], from any proposals answer, puts that value back wherever "
                            "you write it, once, twice or not at all; a bare [phone] only where the proposal shows "
                            "one such value.",
                            context.log_comment ? "comment, " : ""),
                schema(std::move(properties), {"id", "why"}));
}

// The agent's wording of the texts it sent, as propose_ tools keep it: only texts, trimmed, the
// log-time comment only while the switch keeps comments; "why" last.
json::Value sent_texts(const ReviseArgs& args, bool log_comment) {
    const auto string_at = [&](std::string_view key) -> std::optional<std::string_view> {
        const json::Value* value = args.revision.find(key);
        if (value == nullptr || !value->is_string()) return std::nullopt;
        return std::string_view(value->as_string());
    };
    return sent({{"text", string_at("text")},
                 {"note", string_at("note")},
                 {"comment", log_comment ? string_at("comment") : std::nullopt},
                 {"title", string_at("title")},
                 {"description", string_at("description")},
                 {"why", args.why}});
}

workdays::Date date_of(const proposals::LocalDate& date) {
    return workdays::Date{std::chrono::year{date.year}, std::chrono::month{date.month}, std::chrono::day{date.day}};
}

// Whether the revision asks for the first day with room: the step needs the week and the pending
// proposals then, read here, before the lock.
bool asks_next_free(const json::Value& revision) {
    const json::Value* spent_on = revision.find("spentOn");
    return spent_on != nullptr && spent_on->is_string() && utf8::trimmed(spent_on->as_string()) == kNextFree;
}

ToolResult body(Call& call, const ReviseArgs& args) {
    const model::Cache& cache = TRY(call.synced());
    const team::TeamSettings& team = call.team();
    const mask::Mask& mask = TRY(call.mask());
    const bool keep_comment = call.log_comment();
    const json::Value texts = sent_texts(args, keep_comment);
    const workdays::Date today = call.today();

    RevisionInput input{.mask = &mask,
                        .team = &team,
                        .cache = &cache,
                        .id = args.id,
                        .revision = &args.revision,
                        .why = args.why,
                        .texts = &texts,
                        .today = today,
                        .now = call.now(),
                        .log_comment = keep_comment,
                        .week = nullptr,
                        .pending = nullptr,
                        .unread = std::nullopt};
    if (asks_next_free(args.revision)) {
        input.week = &call.week();
        auto pending = call.pending();
        if (pending) input.pending = &pending->get();
        else input.unread = std::move(pending).error();
    }
    const proposals::Revised outcome = TRY(revise(call, input));

    if (const auto* refusal = std::get_if<proposals::Refusal>(&outcome)) {
        using Kind = proposals::Refusal::Kind;
        switch (refusal->kind) {
            case Kind::Unknown: return core::fail(ToolError{fmt::format("Proposal {} does not exist.", args.id)});
            case Kind::NotPending: {
                if (from_newer_build(call, args.id)) return core::fail(ToolError{newer_velmora(args.id)});
                return core::fail(ToolError{fmt::format("Proposal {} is no longer pending.", args.id)});
            }
            case Kind::Refused: break;
        }
        return core::fail(ToolError{refusal->message});
    }

    const proposals::Proposal& revised = std::get<proposals::Proposal>(outcome);
    json::Value answer = json::Value::object();
    answer.push("fetchedAt", rows::fetched_at(cache));
    answer.push("id", revised.id);
    answer.push("message", "Waiting for the user in Velmora.");
    if (const auto* reminder = std::get_if<proposals::Action::Reminder>(&revised.action.value)) {
        answer.push("now", minutes(input.now));
        answer.push("at", minutes(reminder->at));
    }
    if (const auto* log = std::get_if<proposals::Action::LogTime>(&revised.action.value)) {
        answer_day(call, answer, revised.id, date_of(log->spent_on), log->hours);
    }
    return answer;
}

}  // namespace

constinit const Tool revise_proposal_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<ReviseArgs, body>,
};

}  // namespace mcp
