// The end of the proposal road: the sent texts and the wording of the store's failures.
#include "team/mcp/propose.h"

#include <fmt/format.h>

#include "core/utf8.h"
#include "team/mcp/arguments.h"
#include "team/mcp/call.h"
#include "team/mcp/mask_records.h"
#include "team/mcp/server.h"

namespace mcp {

// Read and write failures get a sentence naming the proposals file in front of the store's
// message. Full and NoIdLeft leave the switch, and their message is passed on as it is.
ToolError store_error(const proposals::StoreError& error) {
    using Kind = proposals::StoreError::Kind;
    switch (error.kind) {
        case Kind::Unreadable: return ToolError{fmt::format("The proposals file can't be read: {}", error.message)};
        case Kind::Unwritable: return ToolError{fmt::format("The proposals file can't be written: {}", error.message)};
        case Kind::Full:
        case Kind::NoIdLeft: break;
    }
    return ToolError{error.message};
}

std::string newer_velmora(std::uint64_t id) {
    return fmt::format("Proposal {} comes from a newer Velmora. Ask the user to update Velmora before changing it.", id);
}

// Unmasking comes before the check, so required and its limit judge the real text and not the
// placeholders the agent sent. A failed unmasking returns at once, before any check.
core::Result<std::string, ToolError> unmasked_required(const mask::Mask& mask, std::string_view name,
                                                       std::string_view text, std::uint64_t limit) {
    std::string real = TRY(mask.unmask_proposal(text));
    return TRY(required(name, std::move(real), limit));
}

core::Result<std::optional<std::string>, ToolError> unmasked_optional(const mask::Mask& mask, std::string_view name,
                                                                      const std::optional<std::string>& text,
                                                                      std::uint64_t limit) {
    // An absent text stays absent and is neither unmasked nor checked; a present one takes the
    // same path as in unmasked_required.
    if (!text) return std::optional<std::string>();
    std::string real = TRY(mask.unmask_proposal(*text));
    return TRY(optional(name, std::move(real), limit));
}

// Gathers what a proposal about an existing ticket needs: the cache, the ticket and a mask for the
// same call. If the lookup fails, its error is returned and no mask is made.
core::Result<Road, ToolError> by_lookup(Call& call, std::uint64_t issue_id) {
    const Looked looked = TRY(call.server().lookup(call, issue_id));
    mask::Mask mask = TRY(call.server().mask(call));
    return Road{*looked.cache, *looked.ticket, std::move(mask)};
}

// Keeps the texts under their keys in the order given, trimmed. Absent and blank ones are both
// left out, so " fix login " is kept as "fix login" while a text of spaces gives no key at all.
json::Value sent(const std::vector<std::pair<std::string_view, std::optional<std::string_view>>>& texts) {
    json::Value object = json::Value::object();
    for (const auto& [key, text] : texts) {
        if (!text) continue;
        const std::string_view trimmed = utf8::trimmed(*text);
        if (!trimmed.empty()) object.push(std::string(key), json::Value(trimmed));
    }
    return object;
}

// The texts are sealed, not left as placeholders: the vault lives only as long as this process,
// and the stored proposal must still carry the real values when the agent is shown it again.
core::Result<json::Value, ToolError> Server::propose_to(const model::Cache& cache, std::uint64_t issue_id,
                                                        std::string subject, std::string why, const json::Value& sent,
                                                        proposals::Action action) const {
    // Here sent is the parameter, an object of texts, not the function above. The action and the
    // sealed texts are stored side by side in one proposal.
    const proposals::NewProposal proposal{.source = client,
                                          .issue_id = issue_id,
                                          .subject = std::move(subject),
                                          .why = std::move(why),
                                          .action = std::move(action),
                                          .masked = sealed(held, sent)};
    auto added = proposals::add(shared_dir, proposal, clock);
    // A failed add ends here, so the agent is told that something waits for the user only once the
    // store has accepted it.
    if (!added) return core::fail(store_error(added.error()));
    json::Value answer = json::Value::object();
    // The key is present even when the cache has no fetch time; it then holds an empty value.
    answer.push("fetchedAt", cache.fetched_at ? json::Value(std::string(*cache.fetched_at)) : json::Value());
    answer.push("id", added->id);
    answer.push("replaced", added->replaced);
    answer.push("message", "Waiting for the user in Velmora.");
    return answer;
}

// For callers that hold the ticket itself: its id and a copy of its subject are taken from it, and
// the rest is handed on unchanged. propose_to serves those that have only an id and a subject.
core::Result<json::Value, ToolError> Server::propose(const model::Cache& cache, const model::Issue& ticket,
                                                     std::string why, const json::Value& sent,
                                                     proposals::Action action) const {
    return propose_to(cache, ticket.id, std::string(ticket.subject), std::move(why), sent, std::move(action));
}

}  // namespace mcp
