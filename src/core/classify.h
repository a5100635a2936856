// Whether a cached ticket waits for the user's move, and why: someone assigned it to the user,
// mentioned the user, commented, resolved the user's ticket, flagged it for the user's reaction,
// or moved it into a status that is the user's role. Computed from one ticket, the user and the
// reference tables; nothing is stored and nothing fails.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lang.h"
#include "core/mention.h"
#include "core/model/issue.h"
#include "core/model/lookups.h"
#include "core/model/me.h"
#include "core/norms.h"

namespace classify {

using Id = std::uint64_t;

// In the order the journal tests are tried.
enum class Kind { Assigned, Mentioned, Commented, Resolved, NeedsReaction, EnteredStatus };

struct Reason {
    Kind kind = Kind::Assigned;
    std::string who;     // the name of the person behind it
    Id who_id = 0;
    std::string at;      // the RFC 3339 time of that journal, or of the ticket's creation
    std::string text;    // the English line
    bool operator==(const Reason&) const = default;
};

// A ticket read once for questions about several people: its journals by id and the readings of
// their notes, each made when first asked for. Views the ticket, which must outlive it.
class Reading {
public:
    explicit Reading(const model::Issue& ticket);
    const model::Issue& ticket() const { return ticket_; }
    const std::vector<const model::Journal*>& journals() const { return journals_; }
    // The note of the i-th journal by id, which has one.
    mention::Note& note(std::size_t i);

private:
    const model::Issue& ticket_;
    std::vector<const model::Journal*> journals_;
    std::vector<std::optional<mention::Note>> notes_;
};

// Why the ticket waits for the user, or nothing. The role rules are the statuses of projects in
// which the user has a role.
std::optional<Reason> needs_you(const model::Issue& ticket, const model::Me& user, std::span<const model::RoleRule> roles,
                                const model::Lookups& lookups);
// The same over a ticket already read, for asking about one person after another.
std::optional<Reason> needs_you(Reading& reading, const model::Me& user, std::span<const model::RoleRule> roles,
                                const model::Lookups& lookups);

// The line of each kind, in the order of Kind. Its one field takes who, except for an entered
// status, where it takes the status name; "needs your reaction" has none.
inline constexpr lang::Text kReasonTexts[] = {
    {"{} assigned it to you", "Przypisanie do Ciebie: {}"},
    {"{} mentioned you", "Wzmianka o Tobie: {}"},
    {"{} commented", "Komentarz: {}"},
    {"{} resolved it, confirm or reopen", "Rozwiązanie: {}, potwierdź lub otwórz ponownie"},
    {"Needs your reaction", "Czeka na Twoją reakcję"},
    {"Entered {}", "Nowy status: {}"},
};

// The line for a reason in the user's language.
std::string reason_text(Kind kind, std::string_view who, std::string_view status, lang::Lang lang);

// Whether someone works on the ticket: not closed, not in the tracker's (else the server's)
// initial status, not resolved. False without the closed statuses.
bool in_progress(const model::Issue& ticket, const model::Lookups& lookups);

// Whom the ticket was first assigned to: the old value of the first assignee change in journal
// order (the journals are given sorted by id), else the current assignee.
std::optional<Id> initial_assignee(const model::Issue& ticket, std::span<const model::Journal* const> journals_by_id);

// The journal's first detail of the ticket attribute `name`, or null.
const model::Detail* attr(const model::Journal& journal, std::string_view name);

// The new value of the first detail of the ticket attribute `name`, read as an id (decimal, an
// optional "+", within 64 bits); later details of that name are not looked at.
template <class Details>
std::optional<Id> new_id(const Details& details, std::string_view name);

// The journals of the ticket by id, ascending; equal ids keep their file order.
std::vector<const model::Journal*> by_id(const model::Issue& ticket);

}  // namespace classify

template <class Details>
std::optional<classify::Id> classify::new_id(const Details& details, std::string_view name) {
    for (const model::Detail& detail : details) {
        if (detail.property != std::string_view("attr") || detail.name != name) continue;
        if (!detail.new_value) return std::nullopt;
        return norms::id_of(*detail.new_value);
    }
    return std::nullopt;
}
