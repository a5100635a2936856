// The journals are walked newest first and the walk stops at the first one that gives a reason:
// a later reason always replaces an earlier one, and nothing older than the user's own last entry
// counts, so the newest passing entry at or after it is the answer. Notes are parsed only where a
// test on their text can still hold, and each at most once.
#include "core/classify.h"

#include <algorithm>

#include "core/mention.h"

namespace classify {
namespace {

using model::Journal;

// A new value of "1" for this attribute raises the flag in event_in, and a later "0" lowers it
// again in stands; both are compared as text.
constexpr std::string_view kReaction = "easy_helpdesk_need_reaction";

// The candidate while the journals are walked.
struct Event {
    Kind kind = Kind::Assigned;
    std::optional<std::size_t> journal;  // index into the sorted journals; none: the ticket's creation
    std::optional<Id> status;            // for the kinds resolved and entered status
};

// With no journal set, described takes the name and time from the ticket's author and creation.
Event from_creation() { return Event{Kind::Assigned, std::nullopt, std::nullopt}; }
// The kinds Resolved and EnteredStatus must pass a status, because stands dereferences it for them
// without a test.
Event from_journal(Kind kind, std::size_t index, std::optional<Id> status = std::nullopt) {
    return Event{kind, index, status};
}

class Walk {
public:
    Walk(Reading& reading, const model::Me& user, std::span<const model::RoleRule> roles, const model::Lookups& lookups)
        : ticket_(reading.ticket()),
          user_(user),
          roles_(roles),
          lookups_(lookups),
          journals_(reading.journals()),
          reading_(reading),
          assigned_(ticket_.assigned_to && ticket_.assigned_to->id == user.id),
          author_(ticket_.author.id == user.id) {}

    // There is one candidate only: when it no longer stands, the answer is nothing and no older
    // entry is tried in its place.
    std::optional<Reason> reason() {
        const std::optional<Event> event = candidate();
        if (!event || !stands(*event)) return std::nullopt;
        return described(*event);
    }

private:
    // Steps 1 to 5: the newest entry that gives a reason and is not older than the user's last.
    std::optional<Event> candidate() {
        // The highest id among the user's own entries, whether or not they hold a note.
        std::optional<Id> last_own;
        for (const Journal* journal : journals_) {
            if (journal->user.id == user_.id) last_own = std::max(last_own.value_or(0), journal->id);
        }
        // The index is tested before it is lowered, so three journals are visited as 2, 1, 0 and
        // an empty list not at all.
        for (std::size_t i = journals_.size(); i-- > 0;) {
            const Journal& journal = *journals_[i];
            // The comparison is strict, so entries sharing the id of the user's last one are still
            // tested. With ids 5, 7, 7, 9 and the user's last at 7, the walk tests 9 and the other
            // 7, then stops at 5.
            if (last_own && journal.id < *last_own) break;
            if (journal.user.id == user_.id) continue;
            if (auto event = event_in(i)) return event;
        }
        // Any entry by the user is newer than the creation, so the first assignment no longer
        // counts.
        if (last_own) return std::nullopt;
        // An author who assigned the ticket to themselves gets no reason. An empty initial
        // assignee compares unequal to every id.
        if (!author_ && initial_assignee(ticket_, journals_) == user_.id) return from_creation();
        return std::nullopt;
    }

    // The first test that holds for one entry written by someone else.
    std::optional<Event> event_in(std::size_t i) {
        // The order of the tests decides between reasons in one entry: one that both assigns the
        // ticket to the user and mentions them is reported as Assigned.
        const Journal& journal = *journals_[i];
        if (new_id(journal.details, "assigned_to_id") == user_.id) return from_journal(Kind::Assigned, i);
        // note_of dereferences the notes, so their presence is tested first.
        if (!user_.login.empty() && journal.notes) {
            mention::Note& note = note_of(i);
            if (note.may_mention(user_.login) && note.plain_mentions().of(user_.login)) return from_journal(Kind::Mentioned, i);
        }
        const std::optional<Id> status = new_id(journal.details, "status_id");
        const std::optional<Id> resolved = lookups_.resolved();
        // Tried before the role rules, so an author who also has a role for the resolved status
        // gets Resolved, not EnteredStatus.
        if (author_ && status && resolved && *status == *resolved) return from_journal(Kind::Resolved, i, status);
        if (assigned_) {
            const model::Detail* flag = attr(journal, kReaction);
            if (flag && flag->new_value && *flag->new_value == std::string_view("1")) return from_journal(Kind::NeedsReaction, i);
        }
        if (status && std::any_of(roles_.begin(), roles_.end(), [&](const model::RoleRule& rule) {
                return rule.project_id == ticket_.project.id && rule.status_id == *status;
            })) {
            return from_journal(Kind::EnteredStatus, i, status);
        }
        // The assignee is told of any such comment, an author who is not the assignee only of one
        // that calls nobody else by login. has_note must come before addresses_nobody_else, which
        // reads the note without testing that there is one.
        if ((assigned_ || author_) && !lookups_.bot(journal.user.id, ticket_.project.id) && has_note(i) &&
            (assigned_ || addresses_nobody_else(i))) {
            return from_journal(Kind::Commented, i);
        }
        return std::nullopt;
    }

    // Steps 6 to 8: the candidate still holds now.
    bool stands(const Event& event) {
        // Whether a test holds for some entry with a higher id than the candidate's. Entries with
        // an equal id do not count as later, and a candidate from the creation has no later
        // entries here.
        const auto later = [&](auto&& test) {
            if (!event.journal) return false;
            const Id id = journals_[*event.journal]->id;
            for (std::size_t i = *event.journal + 1; i < journals_.size(); ++i) {
                if (journals_[i]->id > id && test(i)) return true;
            }
            return false;
        };
        // A mention shared with others lapses once one of them writes a note afterwards: if entry
        // 10 calls the user and person 8, a note by 8 in entry 12 settles it, while a bare status
        // change by 8 does not.
        if (event.kind == Kind::Mentioned) {
            const std::vector<Id> others = mentioned_others(*event.journal);
            if (!others.empty() && later([&](std::size_t i) {
                    return std::find(others.begin(), others.end(), journals_[i]->user.id) != others.end() && has_note(i);
                })) {
                return false;
            }
        }
        // Both kinds come only from from_journal, so the journal index is set. A reaction by the
        // user to the entry itself or to a later one counts as an answer.
        if (event.kind == Kind::Mentioned || event.kind == Kind::Commented) {
            const auto reacted = [&](std::size_t i) {
                const auto& by = journals_[i]->reacted_by;
                return std::find(by.begin(), by.end(), user_.id) != by.end();
            };
            if (reacted(*event.journal) || later(reacted)) return false;
        }
        switch (event.kind) {
            case Kind::Assigned: return assigned_;
            case Kind::Commented: return author_ || assigned_;
            case Kind::NeedsReaction:
                // Only a lowering needs looking for: a later entry by someone else that raised the
                // flag again would have been the candidate itself.
                return assigned_ && !later([&](std::size_t i) {
                           const model::Detail* flag = attr(*journals_[i], kReaction);
                           return flag && flag->new_value && *flag->new_value == std::string_view("0");
                       });
            case Kind::Resolved:
            // The ticket must still be in the status the entry set: moved to 3 and then on to 5,
            // it gives no reason for 3.
            case Kind::EnteredStatus: return ticket_.status.id == *event.status;
            case Kind::Mentioned: return true;
        }
        return false;
    }

    Reason described(const Event& event) const {
        Reason reason;
        reason.kind = event.kind;
        if (event.journal) {
            const Journal& journal = *journals_[*event.journal];
            reason.who = std::string(journal.user.name);
            reason.who_id = journal.user.id;
            reason.at = std::string(journal.created_on);
        } else {
            reason.who = std::string(ticket_.author.name);
            reason.who_id = ticket_.author.id;
            reason.at = std::string(ticket_.created_on);
        }
        // Stands in when the status table lacks the id; reason_text uses the status name for
        // EnteredStatus only.
        std::string_view status = "a watched status";
        if (event.status) {
            const auto found = lookups_.statuses.find(*event.status);
            if (found != lookups_.statuses.end()) status = found->second;
        }
        reason.text = reason_text(event.kind, reason.who, status, lang::Lang::En);
        return reason;
    }

    mention::Note& note_of(std::size_t i) {
        return reading_.note(i);
    }

    bool has_note(std::size_t i) { return journals_[i]->notes && note_of(i).has_text(); }

    // The people of the login table, the user and the entry's writer aside, whom the entry's own
    // words (not what it quotes) call by their login.
    std::vector<Id> mentioned_others(std::size_t i) {
        // Empty when the entry has no note or the login table is empty, and then stands keeps the
        // mention without looking for answers.
        std::vector<Id> out;
        if (!journals_[i]->notes || lookups_.logins.empty() || !note_of(i).may_mention()) return out;
        mention::Note& note = note_of(i);
        const Id writer = journals_[i]->user.id;
        for (const auto& [id, login] : lookups_.logins) {
            if (id != user_.id && id != writer && note.may_mention(login) && note.own_mentions().of(login)) out.push_back(id);
        }
        return out;
    }

    // The entry must have a note. Unlike in mentioned_others, the writer is not set aside, so a
    // note naming its own writer's login counts as addressing someone else.
    bool addresses_nobody_else(std::size_t i) {
        if (lookups_.logins.empty() || !note_of(i).may_mention()) return true;
        mention::Note& note = note_of(i);
        for (const auto& [id, login] : lookups_.logins) {
            if (id != user_.id && note.may_mention(login) && note.own_mentions().of(login)) return false;
        }
        return true;
    }

    const model::Issue& ticket_;
    const model::Me& user_;
    std::span<const model::RoleRule> roles_;
    const model::Lookups& lookups_;
    const std::vector<const Journal*>& journals_;
    Reading& reading_;
    // Initialised from ticket_, so it and author_ must stay declared after it.
    bool assigned_;
    bool author_;
};

}  // namespace

std::optional<Reason> needs_you(const model::Issue& ticket, const model::Me& user, std::span<const model::RoleRule> roles,
                                const model::Lookups& lookups) {
    Reading reading(ticket);
    return needs_you(reading, user, roles, lookups);
}

std::optional<Reason> needs_you(Reading& reading, const model::Me& user, std::span<const model::RoleRule> roles,
                                const model::Lookups& lookups) {
    // The Walk lasts for this call, while the notes it parsed stay in the Reading for the next
    // person asked about.
    return Walk(reading, user, roles, lookups).reason();
}

// notes_ takes its size from journals_, so journals_ must be declared first. Each slot starts
// empty and matches the journal at the same index.
Reading::Reading(const model::Issue& ticket) : ticket_(ticket), journals_(by_id(ticket)), notes_(journals_.size()) {}

// Dereferences the journal's notes unchecked, so callers test them first. notes_ is not resized
// after construction, so the returned reference stays valid as long as the Reading.
mention::Note& Reading::note(std::size_t i) {
    if (!notes_[i]) notes_[i].emplace(*journals_[i]->notes);
    return *notes_[i];
}

std::string reason_text(Kind kind, std::string_view who, std::string_view status, lang::Lang lang) {
    // The kind is used as the index, so a new Kind needs its line at the same place in the table.
    const lang::Text& text = kReasonTexts[static_cast<std::size_t>(kind)];
    if (kind == Kind::NeedsReaction) return std::string(lang::in(lang, text));
    return lang::format(lang, text, kind == Kind::EnteredStatus ? status : who);
}

bool in_progress(const model::Issue& ticket, const model::Lookups& lookups) {
    if (!lookups.closed_status_ids) return false;
    const Id status = ticket.status.id;
    if (lookups.closed_status_ids->contains(status)) return false;
    if (lookups.tracker_initial) {
        const auto initial = lookups.tracker_initial->find(ticket.tracker.id);
        // The tracker's own initial status settles it; the resolved one is not looked at then.
        if (initial != lookups.tracker_initial->end()) return status != initial->second;
    }
    // Reached only when the ticket's tracker has no initial status of its own. Without a
    // server-wide initial status, only the resolved one is left to rule the ticket out.
    if (lookups.initial_status_id && status == *lookups.initial_status_id) return false;
    const std::optional<Id> resolved = lookups.resolved();
    return !(resolved && status == *resolved);
}

// For changes 7 to 9 and then 9 to 4 the answer is 7, from the first change alone.
std::optional<Id> initial_assignee(const model::Issue& ticket, std::span<const model::Journal* const> journals_by_id) {
    for (const Journal* journal : journals_by_id) {
        if (const model::Detail* change = attr(*journal, "assigned_to_id")) {
            // No old value means the ticket began unassigned, so the answer is nobody rather than
            // the current assignee.
            return change->old_value ? norms::id_of(*change->old_value) : std::nullopt;
        }
    }
    if (ticket.assigned_to) return ticket.assigned_to->id;
    return std::nullopt;
}

// The pointer leads into the journal's own details and is valid only while they are unchanged.
const model::Detail* attr(const model::Journal& journal, std::string_view name) {
    for (const model::Detail& detail : journal.details) {
        if (detail.property == std::string_view("attr") && detail.name == name) return &detail;
    }
    return nullptr;
}

// The pointers lead into ticket.journals, so adding or removing journals there can leave them
// dangling.
std::vector<const model::Journal*> by_id(const model::Issue& ticket) {
    std::vector<const Journal*> out;
    out.reserve(ticket.journals.size());
    for (const Journal& journal : ticket.journals) out.push_back(&journal);
    std::stable_sort(out.begin(), out.end(), [](const Journal* a, const Journal* b) { return a->id < b->id; });
    return out;
}

}  // namespace classify
