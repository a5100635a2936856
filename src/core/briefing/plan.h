// The day plan: the candidates gathered from the user's open tickets, reminders and picks; the
// plan proper (skips, one ranked row per candidate, picks first, five rows); and the two steps
// after it (filling the free slots by the rule ranking, and the day counts of picked and carried
// entries). Pure over its inputs and the current calendar; the caller reads every file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "core/accepted.h"
#include "core/briefing.h"
#include "core/briefing/ranking.h"
#include "core/classify.h"
#include "core/habits.h"
#include "core/model/cache.h"
#include "core/promises.h"
#include "core/ticket_reminders.h"
#include "core/workdays.h"

namespace learn {
struct Memory;
}

namespace briefing {

// One ticket with a claim on the plan.
struct Candidate {
    std::optional<std::size_t> default_priority;  // place of the default priority in the order
    std::optional<promises::Promise> promise;
    std::uint64_t id = 0;
    std::optional<Instant> reason_at;             // since when the ticket needs the user
    std::optional<Instant> reminder_at;           // the user's reminder on it
    std::size_t priority = 0;                     // place of its priority in the order, 0 when not there
    habits::Carry carry;
    std::optional<workdays::Date> due;            // of the user's own open tickets only
    bool operator==(const Candidate&) const = default;
};

// Why a ticket needs the user, as the classification finds it (kept with the kept cache).
using NeedsYou = std::function<std::optional<classify::Reason>(const model::Issue&)>;

// What the day plan reads of the cache's open tickets for one user before anything is compared
// with now: found once per cache, user, calendar and time zone (a promise counts working days from
// a local date), so that a caller may keep it. Views the cache, which must outlive it.
struct UserFacts {
    struct Ticket {
        const model::Issue* ticket = nullptr;
        std::optional<Instant> last_journal;       // habits::last_journal_by
        std::optional<promises::Promise> promise;  // promises::promised
        std::optional<workdays::Date> entered_on;  // the local date of norms::status_since
    };
    std::uint64_t user = 0;
    std::vector<Ticket> open;  // every open ticket, ascending id
    // The moment of each journal entry the user wrote on an open ticket, ascending; equal moments
    // in the order of "issues" and of each ticket's journals.
    std::vector<std::pair<Instant, const model::Issue*>> written;

    const Ticket* find(std::uint64_t id) const;
};
UserFacts user_facts(const model::Cache& cache, std::uint64_t user_id);

// What gathering reads.
struct Sources {
    const model::Cache& cache;                                  // its `me` is the user
    NeedsYou needs_you;                                         // asked of the user's open tickets
    std::span<const ticket_reminders::Reminder> reminders;      // reminders.json, in file order
    const accepted::Map& accepted;                              // the tickets the user noted
    const habits::Log& habits;
    std::span<const std::uint64_t> picks;                       // today's picks of briefing.json
    const UserFacts* facts = nullptr;                           // user_facts for `me`, when kept
};

struct Gathered {
    std::vector<Candidate> candidates;
    std::map<std::uint64_t, classify::Reason> reasons;  // the reason each candidate keeps
    std::vector<std::uint64_t> picks;                   // today's picks the plan may show
};

// One candidate per ticket with a claim, in ascending id order, then the reminders' tickets that
// had none; and today's picks of cached open tickets not done by the user.
Gathered gather(const Sources& sources, const workdays::Timestamp& now);

// The plan proper from the candidates, the active skips, the kept picks, now and today.
Plan plan(std::span<const Candidate> candidates, std::span<const Skip> active_skips, std::span<const std::uint64_t> picks,
          const workdays::Timestamp& now, workdays::Date today, std::uint32_t waiting_days);

// The user's open tickets the fill may choose from, in ascending id order: assigned to the user,
// not done for the assignee, not noted. None without a user.
std::vector<const model::Issue*> fill_pool(const model::Cache& cache, const accepted::Map& accepted);

// Fills the free slots (kPlanSize less the entries) from the rule ranking of the context.
void fill_by_rules(Plan& plan, const RankContext& context, const workdays::Timestamp& now);

// The fill step of the day plan: with a learned memory, the learned fill (which also records
// today's candidates in the memory), else the rule fill. Nothing is filled without a user.
void fill_free_slots(Plan& plan, const RankContext& context, const workdays::Timestamp& now, learn::Memory* memory);

// The picked and carried entries of cached tickets whose candidate has no reason time show the
// working days since their ticket entered its current status.
void count_days(Plan& plan, std::span<const Candidate> candidates, const model::Cache& cache, const workdays::Timestamp& now);

}  // namespace briefing
