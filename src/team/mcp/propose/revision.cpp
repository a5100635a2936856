// The per-kind step of a revision. Each value passes the check of the tool that proposes its kind,
// with the same limits and wording, so a revised proposal is never one the tool would refuse;
// values the agent did not send are kept as stored and not checked again.
#include "team/mcp/propose/revision.h"

#include <array>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/utf8.h"
#include "team/hours.h"
#include "team/mcp/mask_records.h"
#include "team/mcp/propose/checks.h"
#include "team/mcp/propose/field_value.h"
#include "team/mcp/propose/person.h"
#include "team/mcp/propose/size_checks.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/reads.h"
#include "team/secrets/one_way.h"

namespace mcp {

namespace {

using proposals::Action;

// The keys each kind takes, and how a refusal names the kind; in the order of Action::Kind.
struct Takes {
    std::string_view name;
    std::array<std::string_view, 3> keys;
    std::size_t count = 0;

    bool takes(std::string_view key) const {
        for (std::size_t i = 0; i < count; ++i) {
            if (keys[i] == key) return true;
        }
        return false;
    }
};

constexpr Takes kTakes[] = {
    {"a logTime", {"hours", "comment", "spentOn"}, 3},
    {"an estimate", {"hours"}, 1},
    {"a points", {"points"}, 1},
    {"a handOff", {"assigneeId", "statusId", "note"}, 3},
    {"a comment", {"text"}, 1},
    {"a nudge", {"personId", "text"}, 2},
    {"a reminder", {"at"}, 1},
    {"a note", {"text"}, 1},
    {"a quiet", {}, 0},
    {"a newIssue", {"title", "description", "assigneeId"}, 3},
    {"a set", {"value"}, 1},
    {"a roadmap", {}, 0},
};
static_assert(std::size(kTakes) == std::variant_size_v<decltype(Action::value)>);

// How a key that tells null from absent was sent.
enum class Sent { Absent, Null, Value };

Sent sent_as(const json::Value& object, std::string_view key) {
    const json::Value* value = object.find(key);
    if (value == nullptr) return Sent::Absent;
    return value->is_null() ? Sent::Null : Sent::Value;
}

// The agent's texts of one revision, read against the stored proposal: each one-way placeholder is
// given the value it stands for among those the proposal's texts show, numbered as the agent was
// shown them; the text so filled is unmasked and checked, and is what "masked" keeps of it, so the
// values are shown one-way again and can be carried through the next revision too.
class Texts {
public:
    Texts(const mask::Mask& mask, const proposals::Proposal& stored, const secrets::Typed& typed)
        : mask_(mask), stored_(stored), typed_(typed) {}

    core::Result<std::optional<std::string>, ToolError> optional(std::string_view key, std::string_view given,
                                                                 std::uint64_t limit) {
        const std::string filled = TRY(fill(given));
        if (!held_) held_ = held_people();
        return unmasked_filled(mask_, key, given, filled, limit, &*held_);
    }

    core::Result<std::string, ToolError> required(std::string_view key, std::string_view given, std::uint64_t limit) {
        std::optional<std::string> real = TRY(optional(key, given, limit));
        if (!real) return core::fail(ToolError{fmt::format("{} must not be empty", key)});
        return std::move(*real);
    }

    // The texts as sent, filled, with their numbered placeholders sealed.
    core::Result<json::Value, ToolError> stored_form(const json::Value& sent) {
        json::Value filled = json::Value::object();
        for (const json::Member& member : sent.as_object()) {
            if (member.value.is_string()) filled.push(member.key, json::Value(TRY(fill(member.value.as_string()))));
        }
        return sealed(mask_.vault, filled);
    }

private:
    core::Result<std::string, ToolError> fill(std::string_view given) {
        // A full-width bracket too: a placeholder written with one is read as one.
        if (given.find('[') == std::string_view::npos && given.find("\xEF\xBC\xBB") == std::string_view::npos) {
            return std::string(given);
        }
        return TRY(secrets::filled(given, typed_));
    }

    // The people the proposal's texts hold as stored, where the agent was shown them.
    std::vector<mask::HeldPerson> held_people() const {
        std::vector<mask::HeldPerson> out;
        const json::Value texts = json::Codec<proposals::Proposal>::encode(stored_);
        for (const std::string_view key : kTextKeys) {
            const json::Value* text = texts.find(key);
            if (text == nullptr || !text->is_string()) continue;
            std::vector<mask::HeldPerson> held = mask_.held_people(text->as_string());
            out.insert(out.end(), std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
        }
        return out;
    }

    const mask::Mask& mask_;
    const proposals::Proposal& stored_;
    const secrets::Typed& typed_;
    std::optional<std::vector<mask::HeldPerson>> held_;  // worked out once, when first needed
};

class Step {
public:
    Step(const RevisionInput& input, const proposals::Proposal& stored, Revision revision, Texts& texts)
        : in_(input), stored_(stored), revision_(std::move(revision)), object_(*input.revision), texts_(texts) {}

    core::Result<proposals::Revision, ToolError> run(std::string why) {
        Action action = stored_.action;
        TRY(std::visit([this](auto& kind) { return change(kind); }, action.value));
        json::Value copies = TRY(texts_.stored_form(*in_.texts));
        // Judged by the wording the agent sent against the one stored, never by the values it
        // restores to: a guess equal to a hidden value restores to the stored text, a wrong one
        // does not, and the two must read alike.
        std::vector<std::string> rewritten;
        const json::Value* stored_copies = stored_.masked.is_object() ? &stored_.masked : nullptr;
        for (const json::Member& copy : copies.as_object()) {
            const json::Value* before = stored_copies != nullptr ? stored_copies->find(copy.key) : nullptr;
            if (before == nullptr || !(*before == copy.value)) rewritten.push_back(copy.key);
        }
        return proposals::Revision{std::move(why), std::move(action), std::move(cleared_), std::move(copies),
                                   std::move(rewritten)};
    }

private:
    core::Status<ToolError> change(Action::LogTime& log) {
        if (revision_.hours) log.hours = TRY(hours(*revision_.hours, kMaxHours));
        if (revision_.spent_on) {
            if (utf8::trimmed(*revision_.spent_on) == kNextFree) {
                // This proposal's own hours are left out: they are what moves.
                if (in_.pending == nullptr) return core::fail(in_.unread.value_or(ToolError{}));
                const hours::FreeDay free = hours::next_free(*in_.week, *in_.pending, in_.today, in_.id, log.hours);
                if (!free.day) return core::fail(ToolError{free.no_room});
                log.spent_on = local_date(*free.day);
            } else {
                log.spent_on = local_date(TRY(spent_on(revision_.spent_on, in_.today)));
            }
        }
        // With the switch off a comment is taken and ignored, as propose_log_time ignores it.
        if (revision_.comment && in_.log_comment) log.comment = TRY(text("comment", *revision_.comment, kLineLimit));
        return core::Ok{};
    }

    core::Status<ToolError> change(Action::Estimate& estimate) {
        if (revision_.hours) estimate.hours = TRY(hours(*revision_.hours, kMaxEstimate));
        return core::Ok{};
    }

    core::Status<ToolError> change(Action::Points& points) {
        if (!revision_.points) return core::Ok{};
        // The ticket must still be the team's: its project's scale is read from the synced tickets.
        const model::Issue& ticket = TRY(team_only(*in_.cache, stored_.issue_id, "a story-points estimate"));
        points.points = TRY(story_points(*in_.cache, ticket.project.id, *revision_.points));
        return core::Ok{};
    }

    core::Status<ToolError> change(Action::HandOff& hand_off) {
        if (revision_.assignee_id) {
            ProposedPerson person = TRY(named(*revision_.assignee_id));
            hand_off.assignee_id = person.id;
            hand_off.assignee = std::move(person.name);
        }
        switch (sent_as(object_, "statusId")) {
            case Sent::Absent: break;
            case Sent::Null:
                hand_off.status_id.reset();
                hand_off.status.reset();
                break;
            case Sent::Value:
                hand_off.status = TRY(status(in_.cache->lookups.statuses, *revision_.status_id));
                hand_off.status_id = *revision_.status_id;
                break;
        }
        if (sent_as(object_, "note") != Sent::Absent) {
            std::optional<std::string> note;
            if (revision_.note) note = TRY(texts_.optional("note", *revision_.note, kDraftLimit));
            if (!note) clear("note");
            hand_off.note = std::move(note);
        }
        return core::Ok{};
    }

    core::Status<ToolError> change(Action::Comment& comment) {
        if (revision_.text) comment.text = TRY(text("text", *revision_.text, kDraftLimit));
        return core::Ok{};
    }

    core::Status<ToolError> change(Action::Nudge& nudge) {
        if (revision_.person_id) {
            ProposedPerson person = TRY(named(*revision_.person_id));
            nudge.person_id = person.id;
            nudge.person = std::move(person.name);
        }
        if (revision_.text) nudge.text = TRY(text("text", *revision_.text, kMessageLimit));
        return core::Ok{};
    }

    core::Status<ToolError> change(Action::Reminder& reminder) {
        // Now is the call's, read once, so the check and the answer name the same minute.
        if (revision_.at) reminder.at = TRY(remind_at(*revision_.at, in_.now));
        return core::Ok{};
    }

    core::Status<ToolError> change(Action::Note& note) {
        if (revision_.text) note.text = TRY(text("text", *revision_.text, kDraftLimit));
        return core::Ok{};
    }

    core::Status<ToolError> change(Action::Quiet&) { return core::Ok{}; }

    core::Status<ToolError> change(Action::NewIssue& issue) {
        switch (sent_as(object_, "assigneeId")) {
            case Sent::Absent: break;
            case Sent::Null:
                issue.assignee_id.reset();
                issue.assignee.reset();
                break;
            case Sent::Value: {
                ProposedPerson person = TRY(named(*revision_.assignee_id));
                issue.assignee_id = person.id;
                issue.assignee = std::move(person.name);
                break;
            }
        }
        if (revision_.title) issue.title = TRY(text("title", *revision_.title, kLineLimit));
        if (revision_.description) {
            std::optional<std::string> description =
                TRY(texts_.optional("description", *revision_.description, kDescriptionLimit));
            if (!description) clear("description");
            issue.description = std::move(description).value_or("");
        }
        return core::Ok{};
    }

    core::Status<ToolError> change(Action::Set& set) {
        if (sent_as(object_, "value") == Sent::Absent) return core::Ok{};
        const model::Issue& ticket = TRY(team_only(*in_.cache, stored_.issue_id, "a field change"));
        FieldPair next = TRY(field_value(*in_.mask, *in_.cache, ticket, revision_.value.value_or(json::Value()), set.field,
                                         in_.today));
        set.value = std::move(next.value);
        set.label = std::move(next.label);
        return core::Ok{};
    }

    core::Status<ToolError> change(Action::Roadmap&) { return core::Ok{}; }

    // The text rule: the agent's text in real names and values, trimmed, not blank, within the limit.
    core::Result<std::string, ToolError> text(std::string_view key, const std::string& given, std::uint64_t limit) {
        return texts_.required(key, given, limit);
    }

    // The person rule: the id as the read tools show it, then the name Velmora knows the person by.
    core::Result<ProposedPerson, ToolError> named(const json::Value& given) const {
        return proposed_person(*in_.mask, *in_.team, *in_.cache, given);
    }

    void clear(std::string key) { cleared_.push_back(std::move(key)); }

    const RevisionInput& in_;
    const proposals::Proposal& stored_;
    const Revision revision_;
    const json::Value& object_;
    Texts& texts_;
    std::vector<std::string> cleared_;
};

}  // namespace

core::Result<proposals::Revision> revise_step(const RevisionInput& input, const proposals::Proposal& stored,
                                              const secrets::Typed& typed) {
    Texts texts(*input.mask, stored, typed);
    auto why = texts.required("why", input.why, kWhyLimit);
    if (!why) return core::fail(std::move(why).error().text);
    const Takes& takes = kTakes[static_cast<std::size_t>(stored.action.kind())];
    for (const json::Member& member : input.revision->as_object()) {
        if (!takes.takes(member.key)) {
            return core::fail(fmt::format("Proposal {} is {}; it has no {}.", input.id, takes.name, member.key));
        }
    }
    auto read = json::decode<Revision>(*input.revision);
    if (!read) return core::fail("Invalid params: " + read.error().message);
    auto revised = Step(input, stored, std::move(read).value(), texts).run(std::move(why).value());
    if (!revised) return core::fail(std::move(revised).error().text);
    return std::move(revised).value();
}

}  // namespace mcp
