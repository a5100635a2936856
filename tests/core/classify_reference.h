// The needs-you classification written the slow, obvious way: every journal walked oldest first,
// every test tried on every entry, every note parsed whenever it is read. The server's own walk
// must give the same answer on every ticket; this one exists only to hold it to that.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/changes.h"
#include "core/classify.h"
#include "core/mention.h"

namespace classify_reference {

using classify::Id;
using classify::Kind;

// Works in two passes: the first keeps the newest entry by someone else that gives a reason, the
// second asks whether something since, or the ticket's present state, cancels it. A cancelled
// candidate ends in nullopt; there is no falling back to an older reason.
inline std::optional<classify::Reason> needs_you(const model::Issue& ticket, const model::Me& user,
                                                 std::span<const model::RoleRule> roles, const model::Lookups& lookups) {
    const auto journals = classify::by_id(ticket);
    const bool assigned = ticket.assigned_to && ticket.assigned_to->id == user.id;
    const bool author = ticket.author.id == user.id;
    const auto note_text = [](const model::Journal& j) { return j.notes ? mention::plain_text(*j.notes) : std::string(); };
    const auto unquoted = [](const model::Journal& j) { return j.notes ? mention::unquoted(*j.notes) : std::string(); };
    // A missing detail or a null new value equals neither "1" nor "0", so such an entry neither
    // raises nor clears the flag.
    const auto flag = [](const model::Journal& j, const char* value) {
        const model::Detail* detail = classify::attr(j, "easy_helpdesk_need_reaction");
        return detail && detail->new_value && *detail->new_value == std::string_view(value);
    };

    // A null journal stands for the creation of the ticket; status is set only for Resolved and
    // EnteredStatus, the two kinds whose final check dereferences it.
    struct Event {
        Kind kind;
        const model::Journal* journal = nullptr;
        std::optional<Id> status;
    };
    std::optional<Event> candidate;
    if (!author && classify::initial_assignee(ticket, journals) == user.id) candidate = Event{Kind::Assigned, nullptr, std::nullopt};
    for (const model::Journal* j : journals) {
        // The user's own entries give no reason but can cancel one, so they are left to last_own
        // below.
        if (j->user.id == user.id) continue;
        const auto status = classify::new_id(j->details, "status_id");
        const auto resolved = lookups.resolved();
        bool nobody_else = true;
        // Quoted text is left out here, so a reply that merely quotes "@carl" doesn't count as
        // addressed to carl.
        for (const auto& [id, login] : lookups.logins) {
            if (id != user.id && mention::mentions(unquoted(*j), login)) nobody_else = false;
        }
        // The order of the branches is the precedence: an entry that both assigns the ticket to
        // the user and mentions them counts as Assigned. A match replaces the earlier candidate
        // whatever its kind, while an entry that matches nothing leaves it standing.
        if (classify::new_id(j->details, "assigned_to_id") == user.id) {
            candidate = Event{Kind::Assigned, j, std::nullopt};
        } else if (changes::has_note(*j) && mention::mentions(note_text(*j), user.login)) {
            candidate = Event{Kind::Mentioned, j, std::nullopt};
        } else if (author && status && resolved && *status == *resolved) {
            candidate = Event{Kind::Resolved, j, status};
        } else if (assigned && flag(*j, "1")) {
            candidate = Event{Kind::NeedsReaction, j, std::nullopt};
        } else if (status && std::any_of(roles.begin(), roles.end(), [&](const model::RoleRule& r) {
                       return r.project_id == ticket.project.id && r.status_id == *status;
                   })) {
            // Bots are barred from this branch alone; their assignments, mentions and status
            // changes still count.
            candidate = Event{Kind::EnteredStatus, j, status};
        } else if (!lookups.bot(j->user.id, ticket.project.id) && changes::has_note(*j) &&
                   (assigned || (author && nobody_else))) {
            candidate = Event{Kind::Commented, j, std::nullopt};
        }
    }
    if (!candidate) return std::nullopt;
    std::optional<Id> last_own;
    for (const model::Journal* j : journals) {
        if (j->user.id == user.id) last_own = std::max(last_own.value_or(0), j->id);
    }
    // Creation counts as older than any entry of the user's. With a mention in entry 2 and the
    // user's own entry 3 the reason is gone; with the two swapped it stays.
    if (last_own && (!candidate->journal || candidate->journal->id < *last_own)) return std::nullopt;
    // Dereferences the candidate's journal, so it must not be called for Assigned, which may have
    // none.
    const auto later = [&](auto&& test) {
        return std::any_of(journals.begin(), journals.end(),
                           [&](const model::Journal* j) { return j->id > candidate->journal->id && test(*j); });
    };
    if (candidate->kind == Kind::Mentioned) {
        std::vector<Id> others;
        for (const auto& [id, login] : lookups.logins) {
            // The writer is excluded, so a second note of theirs isn't taken for an answer from
            // another person mentioned.
            if (id != user.id && id != candidate->journal->user.id && mention::mentions(unquoted(*candidate->journal), login)) {
                others.push_back(id);
            }
        }
        if (later([&](const model::Journal& j) {
                return std::count(others.begin(), others.end(), j.user.id) > 0 && changes::has_note(j);
            })) {
            return std::nullopt;
        }
    }
    if (candidate->kind == Kind::Mentioned || candidate->kind == Kind::Commented) {
        const auto reacted = [&](const model::Journal& j) {
            return std::count(j.reacted_by.begin(), j.reacted_by.end(), user.id) > 0;
        };
        if (reacted(*candidate->journal) || later(reacted)) return std::nullopt;
    }
    // The last test is against the ticket as it stands now: an entry that set status 3 gives
    // nothing once the ticket is at status 2.
    bool holds = true;
    switch (candidate->kind) {
        case Kind::Assigned: holds = assigned; break;
        case Kind::Commented: holds = author || assigned; break;
        case Kind::NeedsReaction: holds = assigned && !later([&](const model::Journal& j) { return flag(j, "0"); }); break;
        case Kind::Resolved:
        case Kind::EnteredStatus: holds = ticket.status.id == *candidate->status; break;
        case Kind::Mentioned: break;
    }
    if (!holds) return std::nullopt;
    classify::Reason reason;
    reason.kind = candidate->kind;
    // A ticket assigned at creation has no entry to name, so its author and creation time are
    // reported instead.
    reason.who = candidate->journal ? std::string(candidate->journal->user.name) : std::string(ticket.author.name);
    reason.who_id = candidate->journal ? candidate->journal->user.id : ticket.author.id;
    reason.at = candidate->journal ? std::string(candidate->journal->created_on) : std::string(ticket.created_on);
    std::string status_name = "a watched status";
    if (candidate->status && lookups.statuses.contains(*candidate->status)) status_name = lookups.statuses.at(*candidate->status);
    reason.text = classify::reason_text(reason.kind, reason.who, status_name, lang::Lang::En);
    return reason;
}

}  // namespace classify_reference
