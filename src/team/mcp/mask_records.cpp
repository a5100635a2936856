/*
 * Puts the names and texts of tickets, comments, events and stored proposals through the call's
 * Mask on their way to the agent. A stored proposal takes two passes: mask_action replaces people
 * and labels but leaves the agent's own texts raw, then shown rewrites those texts, with one
 * secrets::Typed carrying the numbering from text to text. The earlier values go through the same
 * two passes, by way of mask_previous. typed_values repeats the second pass against a vault of its
 * own to arrive at the same numbers, so its order of texts and its conditions must stay in step
 * with mask_proposal.
 */
#include "team/mcp/mask_records.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <variant>

#include "core/attachments.h"
#include "core/json/decode.h"
#include "team/mcp/schema.h"
#include "team/mask/bare_numbers.h"
#include "team/secrets/found.h"

namespace mcp {

namespace {

using proposals::Action;
using proposals::RoadmapChange;

using mask::kHidden;

void text(const mask::Mask& mask, std::string& value) { value = mask.text(value); }
// An absent value stays absent, so masking never turns a missing text into an empty one.
void text(const mask::Mask& mask, std::optional<std::string>& value) {
    if (value) value = mask.text(*value);
}

// A text the agent wrote into a proposal comes back as an echo: a number it typed is shown without
// a number of the vault's ("[pesel]"), and is never held there. Were it held, a typed guess equal
// to a hidden value would come back under that value's own placeholder, and a wrong one under a
// new number, so one proposal could test guesses by the hundred.
void typed(const mask::Mask& mask, std::string& value) { value = mask.echo(value); }
void typed(const mask::Mask& mask, std::optional<std::string>& value) {
    if (value) value = mask.echo(*value);
}

void mask_change(const mask::Mask& mask, RoadmapChange& change) {
    std::visit(
        [&](auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, RoadmapChange::Reorder>) {
                text(mask, c.team);
            } else if constexpr (std::is_same_v<C, RoadmapChange::Add>) {
                text(mask, c.team);
                text(mask, c.title);
            } else if constexpr (std::is_same_v<C, RoadmapChange::Edit>) {
                // The new value and the one it replaces belong to the same field, so both take the
                // same branch; masking only one would still show the other's name or text.
                const auto one = [&](std::string& value) {
                    switch (c.field) {
                        case proposals::RowField::Title: text(mask, value); break;
                        case proposals::RowField::Info:
                        case proposals::RowField::Ac:
                            // At this level the content is replaced whole, even when it is empty,
                            // so the result does not tell whether there was any text.
                            if (mask.level == mask::Level::Metadata) value = std::string(kHidden);
                            else text(mask, value);
                            break;
                        case proposals::RowField::Pm:
                        case proposals::RowField::PmBackup:
                            // An empty name stays empty, so a row without a person is not given a
                            // masked one.
                            if (!value.empty()) value = mask.named(value);
                            break;
                    }
                };
                one(c.value);
                one(c.was);
            }
        },
        change.value);
}

}  // namespace

void mask_ticket(const mask::Mask& mask, const model::Issue& issue, ticket::Row& row) {
    text(mask, row.subject);
    text(mask, row.project);
    if (row.sprint) text(mask, row.sprint->name);
    // Whether there is an assignee, and who, comes from the issue and not from the row: a name
    // left in the row while the issue has nobody assigned is dropped rather than passed on
    // unmasked.
    if (issue.assigned_to) row.assignee = mask.person_name(issue.assigned_to->id, issue.assigned_to->name);
    else row.assignee.reset();
    row.author = mask.person_name(issue.author.id, row.author);
    if (row.comment) mask_comment(mask, issue, *row.comment);
    if (row.bounce) {
        // The row keeps only names here, no user ids, so these people are looked up by name.
        for (std::string& person : row.bounce->people) person = mask.named(person);
    }
}

void mask_comment(const mask::Mask& mask, const model::Issue& issue, ticket::Comment& comment) {
    const auto entry = std::find_if(issue.journals.begin(), issue.journals.end(),
                                    [&](const model::Journal& journal) { return journal.id == comment.id; });
    mask_comment(mask, entry == issue.journals.end() ? nullptr : &*entry, comment);
}

void mask_comment(const mask::Mask& mask, const model::Journal* entry, ticket::Comment& comment) {
    comment.author = entry ? mask.person_name(entry->user.id, comment.author) : mask.named(comment.author);
    comment.html = mask.text(attachments::plain_spaces(comment.html));
    if (comment.markdown) comment.markdown = mask.text(attachments::plain_spaces(*comment.markdown));
}

// Works on a copy. The person's id inside the returned action is still the real one: a caller that
// encodes the action must afterwards write mask.person_id over the key given in `person`, as
// mask_previous and mask_proposal do.
MaskedAction mask_action(const mask::Mask& mask, const Action& action, AgentTexts texts) {
    MaskedAction out{action, std::nullopt};
    // With AgentTexts::Left this does nothing, so the stored text stays raw in the result and has
    // to go through shown before anyone sees it.
    const auto agent_text = [&](auto& value) {
        if (texts == AgentTexts::Echoed) typed(mask, value);
    };
    std::visit(
        [&](auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, Action::LogTime>) {
                agent_text(a.comment);
            } else if constexpr (std::is_same_v<A, Action::HandOff>) {
                a.assignee = mask.person_name(a.assignee_id, a.assignee);
                agent_text(a.note);
                out.person = PersonKey{"assigneeId", a.assignee_id};
            } else if constexpr (std::is_same_v<A, Action::Comment> || std::is_same_v<A, Action::Note>) {
                agent_text(a.text);
            } else if constexpr (std::is_same_v<A, Action::Nudge>) {
                a.person = mask.person_name(a.person_id, a.person);
                agent_text(a.text);
                out.person = PersonKey{"personId", a.person_id};
            } else if constexpr (std::is_same_v<A, Action::NewIssue>) {
                text(mask, a.project);
                agent_text(a.title);
                agent_text(a.description);
                // A name is kept only together with its id; a name alone is removed. An id without
                // a name still sets `person` below, so the id gets masked as well.
                if (a.assignee_id && a.assignee) a.assignee = mask.person_name(*a.assignee_id, *a.assignee);
                else a.assignee.reset();
                if (a.assignee_id) out.person = PersonKey{"assigneeId", *a.assignee_id};
            } else if constexpr (std::is_same_v<A, Action::Set>) {
                // These labels are not under kTextKeys, so shown would not reach them; they are
                // masked here whatever `texts` says.
                text(mask, a.label);
                text(mask, a.current_label);
            } else if constexpr (std::is_same_v<A, Action::Roadmap>) {
                text(mask, a.row);
                mask_change(mask, a.change);
            }
        },
        out.action.value);
    return out;
}

namespace {

// The action as it was before the last revision; none when the earlier values no longer read as
// an action of its kind.
std::optional<Action> earlier_action(const Action& action, const json::Value& previous) {
    if (!previous.is_object()) return std::nullopt;
    json::Value earlier = json::Value::object();
    json::Codec<Action>::encode_into(action, earlier);
    // The earlier values are laid over the current action, since `previous` may hold just some of
    // its keys. With {"note": "a"} over a hand-off, the result is the current hand-off with the
    // note "a".
    for (const auto& member : previous.as_object()) earlier.set(member.key, member.value);
    auto read = json::decode<Action>(earlier);
    if (!read) return std::nullopt;
    return std::move(read).value();
}

}  // namespace

std::optional<json::Value> mask_previous(const mask::Mask& mask, const Action& action, const json::Value& previous) {
    const std::optional<Action> read = earlier_action(action, previous);
    if (!read) return std::nullopt;
    const MaskedAction masked = mask_action(mask, *read, AgentTexts::Left);
    json::Value written = json::Value::object();
    json::Codec<Action>::encode_into(masked.action, written);
    // Set even when `previous` has no such key; the loop below copies only the keys of `previous`,
    // so it then goes no further.
    if (masked.person) written.set(masked.person->key, mask.person_id(masked.person->id));
    json::Value out = json::Value::object();
    for (const auto& member : previous.as_object()) {
        const json::Value* value = written.find(member.key);
        // A key the encoded action does not have is kept with null, so the result has the same
        // keys as `previous`.
        out.push(member.key, value ? *value : json::Value(nullptr));
    }
    return out;
}

json::Value mask_proposal(const mask::Mask& mask, proposals::Proposal proposal, std::string_view base,
                          const json::Value* kept) {
    const std::string link = std::string(base) + "/issues/" + std::to_string(proposal.issue_id);
    MaskedAction masked = mask_action(mask, proposal.action, AgentTexts::Left);
    std::optional<json::Value> earlier;
    // Must run before proposal.action is replaced by its masked copy: the earlier values are laid
    // over the real action, and over a masked one the names would be masked twice.
    if (proposal.previous) earlier = mask_previous(mask, proposal.action, *proposal.previous);
    proposal.subject = mask.text(proposal.subject);
    proposal.action = std::move(masked.action);
    // The raw earlier values and the sealed copies are taken out before encoding, or they would be
    // written into the object the agent gets.
    proposal.previous.reset();
    const json::Value copies = std::move(proposal.masked);
    proposal.masked = json::Value::object();

    json::Value out = json::Codec<proposals::Proposal>::encode(proposal);
    if (masked.person) out.set(masked.person->key, mask.person_id(masked.person->id));
    // Numbered as typed_values numbers them: the earlier texts first.
    secrets::Typed typed = kept != nullptr ? secrets::Typed::kept(*kept) : secrets::Typed();
    // Unsealed values go into the call's own vault here, so their placeholders mean the same as
    // elsewhere in the call.
    if (earlier) shown(mask, mask.vault, *earlier, copies.is_object() ? copies.find("previous") : nullptr, typed);
    shown(mask, mask.vault, out, &copies, typed);
    if (earlier) out.push("previous", std::move(*earlier));
    if (proposal.issue_id != 0) out.push("url", json::Value(link));
    if (mask.level == mask::Level::Metadata) {
        // Done last, after both passes have numbered the typed values. `previous` goes too,
        // because it can hold earlier versions of the same texts.
        for (const std::string_view key : kTextKeys) remove_moving_last(out, key);
        remove_moving_last(out, "previous");
    }
    return out;
}

secrets::OneWayText shown_text(const mask::Mask& mask, const secrets::Vault& vault, std::string_view stored,
                               const json::Value* copy) {
    secrets::OneWayText out;
    if (copy != nullptr && copy->is_string()) {
        out.text = vault.unseal(copy->as_string(), [&](std::string_view gap) {
            secrets::OneWayText part = mask.echoed(gap);
            // What each gap's placeholders stand for is appended as the gap is handled, which
            // keeps the list in step with the placeholders in the text.
            out.stands_for.insert(out.stands_for.end(), std::make_move_iterator(part.stands_for.begin()),
                                  std::make_move_iterator(part.stands_for.end()));
            return std::move(part.text);
        });
        return out;
    }
    // The bare numbers the echo left are masked on the echo, whose one-way placeholders pass
    // unchanged: they stand for what the echo found, in order.
    const secrets::OneWayText echoed = mask.echoed(stored);
    // A local vault, so the bare numbers found here do not enter the one the call shares.
    const secrets::Vault bare;
    out = secrets::one_way_held(mask::with_bare_numbers_held(echoed.text, bare), bare);
    auto from_echo = echoed.stands_for.begin();
    for (secrets::OneWay& one : out.stands_for) {
        // Entries without a value are the echo's placeholders, met again in the second pass; each
        // takes the next of the echo's entries. If the echo left A and B and a bare number N
        // stands between them, the list goes from (none, N, none) to (A, N, B).
        if (one.value || from_echo == echoed.stands_for.end()) continue;
        one = *from_echo++;
    }
    return out;
}

void shown(const mask::Mask& mask, const secrets::Vault& vault, json::Value& object, const json::Value* masked,
           secrets::Typed& typed) {
    if (!object.is_object()) return;
    const bool copies = masked != nullptr && masked->is_object();
    // The order of kTextKeys, not of the object's members, decides which text is numbered first,
    // so two objects with the same texts number alike.
    for (const std::string_view key : kTextKeys) {
        json::Value* value = object.find(key);
        if (value == nullptr || !value->is_string()) continue;
        const json::Value* copy = copies ? masked->find(key) : nullptr;
        // Without the agent's wording, a value it copied reads as one it typed.
        const auto source = copy != nullptr && copy->is_string() ? secrets::Typed::Source::Typed
                                                                 : secrets::Typed::Source::Mixed;
        *value = json::Value(typed.number(shown_text(mask, vault, value->as_string(), copy), source));
    }
}

secrets::Typed typed_values(const mask::Mask& mask, const proposals::Proposal& proposal, secrets::Typed from) {
    // A vault of its own: the call's vault is not the place of values nobody was shown.
    const secrets::Vault own;
    secrets::Typed typed = std::move(from);
    const json::Value* copies = proposal.masked.is_object() ? &proposal.masked : nullptr;
    // The texts before the last revision first: a value keeps the number the echo the agent
    // revised from gave it, so a second revision from that echo still puts each value in its place.
    if (proposal.previous && earlier_action(proposal.action, *proposal.previous)) {
        json::Value earlier = *proposal.previous;
        shown(mask, own, earlier, copies != nullptr ? copies->find("previous") : nullptr, typed);
    }
    // Only the numbering in `typed` is wanted; the rewritten texts are thrown away.
    json::Value texts = json::Codec<proposals::Proposal>::encode(proposal);
    shown(mask, own, texts, copies, typed);
    return typed;
}

json::Value sealed(const secrets::Vault& vault, const json::Value& object) {
    json::Value out = json::Value::object();
    // The empty object holds no copies, so shown falls back to the stored text for each key.
    if (!object.is_object()) return out;
    for (const auto& member : object.as_object()) {
        out.push(member.key, member.value.is_string() ? json::Value(vault.seal(member.value.as_string())) : member.value);
    }
    return out;
}

moved::Event mask_event(const mask::Mask& mask, const moved::Event& event) {
    moved::Event out = event;
    std::visit(
        [&](auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, moved::Comments>) {
                // Leaves only the visitor; the copy is still returned, with this kind unchanged.
                return;
            } else {
                kind.by = mask.named(kind.by);
                if constexpr (std::is_same_v<Kind, moved::HandedOff>) {
                    kind.from = mask.named(kind.from);
                    if (kind.to) kind.to = mask.named(*kind.to);
                } else if constexpr (std::is_same_v<Kind, moved::StatusChanged>) {
                    for (moved::StatusStep& step : kind.steps) step.by = mask.named(step.by);
                }
            }
        },
        out);
    return out;
}

}  // namespace mcp
