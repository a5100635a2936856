// Storing a proposal: one locked edit of proposals.json (core/proposals/store.h).
#include "team/mcp/propose/store.h"

#include <utility>
#include <vector>

#include "core/proposals/store.h"
#include "team/mcp/call.h"
#include "team/mcp/mask_records.h"
#include "team/mcp/process.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/reads.h"
#include "team/mcp/rows/ticket_row.h"

namespace mcp {

core::Result<json::Value, ToolError> store(Call& call, About about, std::string why, const json::Value& sent,
                                           proposals::Action action) {
    const Process& process = call.process();
    // The proposal is complete before the store is called: the texts as the agent sent them are
    // sealed here, apart from the action and the reason, which arrive already checked.
    const proposals::NewProposal proposal{.source = process.client,
                                          .issue_id = about.issue_id,
                                          .subject = std::move(about.subject),
                                          .why = std::move(why),
                                          .action = std::move(action),
                                          .masked = sealed(process.held, sent)};
    std::vector<proposals::Proposal> written;
    // A store failure returns here, before call.stored, so the call's view of the pending
    // proposals changes only after a successful add.
    const proposals::Added added = TRY(proposals::add(process.shared_dir, proposal, process.clock, &written).map_error(store_error));
    call.stored(std::move(written));
    json::Value answer = json::Value::object();
    answer.push("fetchedAt", rows::fetched_at(call.cache()));
    answer.push("id", added.id);
    answer.push("replaced", added.replaced);
    answer.push("message", "Waiting for the user in Velmora.");
    return answer;
}

// The two callbacks and the step share `entry` and `typed` by reference. That works only in the
// order read, step, write: the step builds its numbering from the entry that was read, and the
// write carries on from the numbering the step left.
core::Result<proposals::Revised, ToolError> revise(Call& call, const RevisionInput& input) {
    const Process& process = call.process();
    std::vector<proposals::Proposal> written;
    // The numbers kept for the proposal, then those of its stored texts that were never kept (a
    // proposal not revised since): what the agent's placeholders are read against, and where the
    // revised texts' new values are numbered on from.
    json::Value entry;
    secrets::Typed typed;
    const auto step = [&](const proposals::Proposal& stored) {
        // The result stays in the outer `typed`, not in a local, because the write callback
        // continues from the same numbers the step checked the agent's placeholders against.
        typed = typed_values(*input.mask, stored, secrets::Typed::kept(entry));
        return revise_step(input, stored, typed);
    };
    const proposals::Kept kept{
        .read = [&](const json::Value& held) { entry = held; },
        .write =
            [&](const proposals::Proposal& revised) {
                typed.again();
                // `typed` is moved from here, so nothing may use it after the write callback has
                // run.
                return typed_values(*input.mask, revised, std::move(typed)).saved();
            },
    };
    proposals::Revised revised =
        TRY(proposals::revise(process.shared_dir, input.id, step, process.clock, &written, &kept).map_error(store_error));
    call.stored(std::move(written));
    return revised;
}

// An id that matches no pending proposal is a success holding an empty optional; the error side is
// for store failures alone.
core::Result<std::optional<proposals::Proposal>, ToolError> withdraw(Call& call, std::uint64_t id) {
    return TRY(proposals::remove(call.process().shared_dir, id).map_error(store_error));
}

bool from_newer_build(Call& call, std::uint64_t id) {
    // The first test is whether the file could be read, the second is the answer itself, so a
    // failed read counts as false and raises no error.
    const auto newer = proposals::from_newer_build(call.process().shared_dir, id);
    return newer && *newer;
}

core::Result<json::Value, ToolError> store(Call& call, Road road, const json::Value& sent, proposals::Action action) {
    // About gets its own copy of the subject, since the ticket belongs to the cache. Moving the
    // reason out leaves the ticket reference intact, so the order in which the arguments are
    // evaluated doesn't matter.
    return store(call, About{road.ticket.id, std::string(road.ticket.subject)}, std::move(road.why), sent,
                 std::move(action));
}

}  // namespace mcp
