// Stored proposals as the agent sees them: every person and text of the record through the call's
// Mask, what the privacy level `metadata` withholds removed, and the agent's own wording of its
// texts kept across storage (sealed when stored, shown again with its placeholders).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/value.h"
#include "core/model/issue.h"
#include "core/proposals/proposal.h"
#include "team/mask/mask.h"
#include "team/moved/events.h"
#include "team/secrets/one_way.h"
#include "team/secrets/vault.h"
#include "team/ticket/row.h"

namespace mcp {

// The action key that holds a person's user id, with that id.
struct PersonKey {
    std::string_view key;
    std::uint64_t id = 0;
    bool operator==(const PersonKey&) const = default;
};

struct MaskedAction {
    proposals::Action action;
    std::optional<PersonKey> person;
};

// The row of the issue masked in place: subject, project and sprint name as free text, assignee
// and author as the issue's people, the last comment as by mask_comment, the bounce's people by
// name. Everything else is no person and no free text.
void mask_ticket(const mask::Mask& mask, const model::Issue& issue, ticket::Row& row);
// A comment of the issue masked in place: its author as the person of the issue's entry with the
// comment's id, or by name when the issue has no such entry; its HTML and Markdown with HTML
// spaces made plain first, so that a name spelt with &nbsp; is still found.
void mask_comment(const mask::Mask& mask, const model::Issue& issue, ticket::Comment& comment);
// The same with the entry found by the caller (none when the issue has none of the comment's id).
void mask_comment(const mask::Mask& mask, const model::Journal* entry, ticket::Comment& comment);

// A masked copy of a moved-view event: the people it names (who wrote, a hand-off's two ends, each
// status step's author) by name through the Mask; kinds, statuses, dates, times and counts as
// they are.
moved::Event mask_event(const mask::Mask& mask, const moved::Event& event);

// How a masked action gives the texts the agent wrote (the `kTextKeys`): echoed, or left as stored
// for `shown`, which shows them from the agent's own wording where it was kept.
enum class AgentTexts { Echoed, Left };

// A masked copy of the action, and the key naming a person by id, if any.
MaskedAction mask_action(const mask::Mask& mask, const proposals::Action& action,
                         AgentTexts texts = AgentTexts::Echoed);
// The action's values before the last revision, masked but for the agent's texts, which are left
// as stored for `shown`, under the keys of `previous` in their stored order; none when they no
// longer read as an action of its kind.
std::optional<json::Value> mask_previous(const mask::Mask& mask, const proposals::Action& action,
                                         const json::Value& previous);
// The object shown for one stored proposal; its typed values numbered from `kept`, the numbers the
// server keeps for it (none for a proposal never revised since they were kept).
json::Value mask_proposal(const mask::Mask& mask, proposals::Proposal proposal, std::string_view base,
                          const json::Value* kept = nullptr);
// A text of a stored proposal as the agent is shown it, and what each one-way placeholder in it
// stands for. With the agent's copy (`copy`, a string), its own wording: the sealed values held in
// `vault` again, what it typed echoed; without, the stored text echoed, its bare personal numbers
// masked as well.
secrets::OneWayText shown_text(const mask::Mask& mask, const secrets::Vault& vault, std::string_view stored,
                               const json::Value* copy);
// The text keys of the object, which hold the stored texts, replaced by their shown_text with
// `vault` and the copies in `masked`, each typed value numbered by `typed` (one for the whole
// proposal, so that a number names one value in all its texts).
void shown(const mask::Mask& mask, const secrets::Vault& vault, json::Value& object, const json::Value* masked,
           secrets::Typed& typed);
// The typed values of a stored proposal, numbered as mask_proposal shows them: the texts before
// its last revision, then its own, each in the order of `kTextKeys`, going on from the numbers
// `from` gives. The call's vault is left alone.
secrets::Typed typed_values(const mask::Mask& mask, const proposals::Proposal& proposal, secrets::Typed from = {});
// The object with every text's numbered placeholders sealed, for storing as a proposal's copies.
json::Value sealed(const secrets::Vault& vault, const json::Value& object);

// The keys of a proposal that hold the agent's free texts, in the order they are treated.
inline constexpr std::string_view kTextKeys[] = {"why", "text", "note", "comment", "title", "description"};

}  // namespace mcp
