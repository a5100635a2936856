// Server::revise_proposal: what needs no lock (the cache, the team, the Mask, the reason, the
// agent's texts sealed, today) is done first; the per-kind step then runs inside the store's
// locked edit, on the file as it is at that moment. A revision that was stored is never reported
// as failed: what cannot be said about its day afterwards is left null.
#include <chrono>

#include <fmt/format.h>

#include "core/proposals/revise.h"
#include "team/mcp/arguments.h"
#include "team/mcp/call.h"
#include "team/mcp/mask_records.h"
#include "team/mcp/proposal_checks.h"
#include "team/mcp/propose.h"
#include "team/mcp/reads.h"
#include "team/mcp/revision.h"
#include "team/mcp/server.h"
#include "team/mcp/tools/revise_proposal.h"

namespace mcp {

namespace {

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

}  // namespace

core::Result<json::Value, ToolError> Server::revise_proposal(Call& call, const ReviseArgs& args) const {
    const model::Cache& cache = TRY(synced(call));
    const team::TeamSettings& team = call.team();
    const mask::Mask mask = TRY(this->mask(call));
    std::string why = TRY(unmasked_required(mask, "why", args.why, kWhyLimit));
    const bool keep_comment = log_comment();
    const json::Value texts = sealed(held, sent_texts(args, keep_comment));
    const workdays::Date today = this->today();

    const RevisionInput input{.server = this,
                              .mask = &mask,
                              .team = &team,
                              .cache = &cache,
                              .id = args.id,
                              .revision = &args.revision,
                              .why = std::move(why),
                              .today = today,
                              .log_comment = keep_comment};
    auto outcome = proposals::revise(
        shared_dir, args.id, texts, [&](const proposals::Proposal& stored) { return revise_step(input, stored); }, clock);
    if (!outcome) return core::fail(store_error(outcome.error()));

    if (const auto* refusal = std::get_if<proposals::Refusal>(&*outcome)) {
        using Kind = proposals::Refusal::Kind;
        switch (refusal->kind) {
            case Kind::Unknown: return core::fail(ToolError{fmt::format("Proposal {} does not exist.", args.id)});
            case Kind::NotPending: {
                const auto newer = proposals::from_newer_build(shared_dir, args.id);
                if (newer && *newer) return core::fail(ToolError{newer_velmora(args.id)});
                return core::fail(ToolError{fmt::format("Proposal {} is no longer pending.", args.id)});
            }
            case Kind::Refused: break;
        }
        return core::fail(ToolError{refusal->message});
    }

    const proposals::Proposal& revised = std::get<proposals::Proposal>(*outcome);
    json::Value answer = json::Value::object();
    answer.push("fetchedAt", fetched_at(cache));
    answer.push("id", revised.id);
    answer.push("message", "Waiting for the user in Velmora.");
    if (const auto* reminder = std::get_if<proposals::Action::Reminder>(&revised.action.value)) {
        answer.push("now", minutes(now()));
        answer.push("at", minutes(reminder->at));
    }
    if (const auto* log = std::get_if<proposals::Action::LogTime>(&revised.action.value)) {
        if (!answer_day(answer, revised.id, date_of(log->spent_on), log->hours, today)) {
            answer.erase("over");
            answer.set("myDay", json::Value());
        }
    }
    return answer;
}

}  // namespace mcp
