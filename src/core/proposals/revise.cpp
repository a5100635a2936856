// The record update of a revision. "previous" always describes the latest revision that changed
// the action, so Velmora never shows a change that is no longer the latest as if it were.
#include "core/proposals/revise.h"

#include <algorithm>
#include <optional>

#include "core/json/decode.h"

namespace proposals {
namespace {

using json::Value;

// The stored action's members whose values the new action lacks or holds differently, in the
// stored order. Numbers differ across kinds (1 and 1.0), objects are equal in any member order.
// A rewritten text counts as replaced whatever its value.
Value replaced_values(const Action& stored, const Action& revised, const std::vector<std::string>& rewritten) {
    const Value before = json::encode(stored);
    const Value after = json::encode(revised);
    Value out = Value::object();
    for (const json::Member& member : before.as_object()) {
        const Value* now = after.find(member.key);
        const bool written = std::find(rewritten.begin(), rewritten.end(), member.key) != rewritten.end();
        if (now == nullptr || !(*now == member.value) || written) out.push(member.key, member.value);
    }
    return out;
}

// The stored form of those replaced values that "masked" holds, in the same order.
Value replaced_texts(const Value& masked, const Value& replaced) {
    Value out = Value::object();
    for (const json::Member& member : replaced.as_object()) {
        if (const Value* text = masked.find(member.key)) out.push(member.key, *text);
    }
    return out;
}

// Takes a member out of an object, the last member moving into its place.
void swap_remove(Value& object, std::string_view key) {
    json::Object& members = object.as_object();
    const auto found = std::find_if(members.begin(), members.end(), [&](const json::Member& member) { return member.key == key; });
    if (found == members.end()) return;
    if (found != members.end() - 1) *found = std::move(members.back());
    members.pop_back();
}

void apply(Proposal& proposal, Revision revision, std::chrono::system_clock::time_point now) {
    if (!proposal.masked.is_object()) proposal.masked = Value::object();
    const Value replaced = replaced_values(proposal.action, revision.action, revision.rewritten);
    const Value replaced_stored = replaced_texts(proposal.masked, replaced);
    proposal.why = std::move(revision.why);
    proposal.action = std::move(revision.action);
    proposal.revised_at = utc_milliseconds(now);
    if (!replaced.as_object().empty()) {
        proposal.previous = replaced;
        swap_remove(proposal.masked, "previous");
        if (!replaced_stored.as_object().empty()) proposal.masked.push("previous", replaced_stored);
    }
    for (const std::string& key : revision.cleared) swap_remove(proposal.masked, key);
    if (revision.texts.is_object()) {
        for (json::Member& member : revision.texts.as_object()) proposal.masked.set(member.key, std::move(member.value));
    }
}

}  // namespace

namespace detail {

Revised revise_in(Proposals& proposals, std::uint64_t id, const Reviser& change,
                  std::chrono::system_clock::time_point now) {
    const auto found = std::find_if(proposals.list.begin(), proposals.list.end(),
                                    [&](const Proposal& proposal) { return proposal.id == id; });
    if (found == proposals.list.end()) {
        const bool given = id > 0 && id < proposals.next;
        return Refusal{given ? Refusal::Kind::NotPending : Refusal::Kind::Unknown, {}};
    }
    auto revision = change(*found);
    if (!revision) return Refusal{Refusal::Kind::Refused, std::move(revision.error().message)};
    // A kind never changes in a proposal's life; a change function that tries is at fault.
    if (revision->action.kind() != found->action.kind()) {
        return Refusal{Refusal::Kind::Refused, "a revision cannot change the kind of a proposal"};
    }
    apply(*found, std::move(revision).value(), now);
    return *found;
}

}  // namespace detail

core::Result<Revised, StoreError> revise(const std::filesystem::path& shared_dir, std::uint64_t id,
                                         const Reviser& change, const Clock& clock, std::vector<Proposal>* written,
                                         const Kept* kept) {
    // A refusal is the change's result, not the edit's: the file is still written back.
    std::optional<Revised> outcome;
    TRY(detail::edit(shared_dir, [&](Proposals& proposals, Numbers& numbers) {
        if (kept != nullptr && kept->read) {
            const auto entry = numbers.entries.find(id);
            kept->read(entry == numbers.entries.end() ? Value() : entry->second);
        }
        outcome = detail::revise_in(proposals, id, change, clock());
        if (kept != nullptr && kept->write) {
            if (const auto* revised = std::get_if<Proposal>(&*outcome)) numbers.entries[id] = kept->write(*revised);
        }
        if (written != nullptr) *written = proposals.list;
    }));
    return std::move(*outcome);
}

}  // namespace proposals
