// Gathering, the plan key and its rows, the picks, the rule fill and the day counts.
#include "core/briefing/plan.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "core/dates.h"
#include "core/day_counter.h"
#include "core/learn/fill.h"
#include "core/local_zone.h"
#include "core/model/issue.h"
#include "core/norms.h"

namespace briefing {

namespace {

using std::chrono::seconds;


// The cache's own set of open status ids decides, so a ticket whose status the cache does not list
// counts as not open.
bool open(const model::Cache& cache, const model::Issue& ticket) { return cache.open_status_ids.contains(ticket.status.id); }

bool assigned_to(const model::Issue& ticket, const std::optional<model::Me>& me) {
    return me && ticket.assigned_to && ticket.assigned_to->id == me->id;
}

// The mark holds while it is at least model::max_journal of the ticket: a mark of 40 covers 40,
// and 41 ends it. A mark of 0 notes nothing, even on a ticket whose max_journal is 0.
bool noted(const accepted::Map& accepted, const model::Issue& ticket) {
    const auto mark = accepted.find(ticket.id);
    return mark != accepted.end() && mark->second != 0 && mark->second >= model::max_journal(ticket);
}

// Whole seconds since 1970 of an instant.
std::int64_t whole_seconds(Instant instant) { return std::chrono::floor<seconds>(instant).time_since_epoch().count(); }

// The first instant of the local day; 0 when the day has no midnight.
std::int64_t local_midnight(workdays::Date day) {
    const auto midnight = local_zone::make(day, seconds{0});
    return midnight ? whole_seconds(midnight->instant) : 0;
}

// Compared ascending: tier, priority larger first, carried rows first, time, id.
struct PlanKey {
    std::uint8_t tier = 0;
    std::size_t priority = 0;
    // Stored negated because false sorts before true, which puts carried rows ahead of others with
    // the same tier and priority.
    bool not_carried = true;
    std::int64_t time = 0;
    std::uint64_t id = 0;

    // Both priorities change sides, so the larger place wins while the other fields stay
    // ascending: in tier 2, place 3 comes before place 1. The id comes last and gives rows that
    // tie on the rest a fixed order.
    bool operator<(const PlanKey& other) const {
        return std::tuple(tier, other.priority, not_carried, time, id) <
               std::tuple(other.tier, priority, other.not_carried, other.time, other.id);
    }
};

}  // namespace

const UserFacts::Ticket* UserFacts::find(std::uint64_t id) const {
    // The binary search needs open in ascending id order, as user_facts() leaves it by walking
    // cache.issues. The result points into open, so a change to that vector can leave it dangling.
    const auto place = std::lower_bound(open.begin(), open.end(), id, [](const Ticket& ticket, std::uint64_t key) { return ticket.ticket->id < key; });
    return place != open.end() && place->ticket->id == id ? &*place : nullptr;
}

// One pass over the open tickets collects both lists. Their pointers lead into cache.issues, and
// nothing here depends on the current time, which is what lets a caller keep the result.
UserFacts user_facts(const model::Cache& cache, std::uint64_t user_id) {
    UserFacts out;
    out.user = user_id;
    workdays::DayCounter counter;
    for (const auto& [id, ticket] : cache.issues) {
        if (!open(cache, ticket)) continue;
        UserFacts::Ticket facts{&ticket, habits::last_journal_by(ticket, user_id), promises::promised(ticket, user_id), std::nullopt};
        // entered_on stays empty when the status time cannot be parsed; the ticket is kept all the
        // same.
        if (const auto since = workdays::parse(norms::status_since(ticket))) facts.entered_on = counter.local_date(since->instant);
        out.open.push_back(std::move(facts));
        for (const model::Journal& journal : ticket.journals) {
            if (journal.user.id != user_id) continue;
            // An entry whose time cannot be parsed is left out, since it would have no place in
            // the time order.
            if (const auto written = workdays::parse(journal.created_on)) out.written.emplace_back(written->instant, &ticket);
        }
    }
    // Only the moments are compared, and the sort must be stable so that equal moments keep the
    // order in which the loop met them.
    std::stable_sort(out.written.begin(), out.written.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// Open tickets are considered first and reminders second, so that a reminder can join the
// candidate its ticket already has. Without a user the first step is skipped, and candidates come
// from the reminders alone.
Gathered gather(const Sources& sources, const workdays::Timestamp& now) {
    const model::Cache& cache = sources.cache;
    const model::Lookups& lookups = cache.lookups;
    const std::optional<model::Me>& me = cache.me;
    const std::optional<std::size_t> default_priority =
        lookups.default_priority_id ? position(lookups.priority_order, *lookups.default_priority_id) : std::nullopt;
    const auto done_by_user = [&](const model::Issue& ticket) {
        return assigned_to(ticket, me) && lookups.done_for_assignee(ticket.status.id);
    };
    // The facts kept for this user, if any.
    const UserFacts* kept = sources.facts != nullptr && me && sources.facts->user == me->id ? sources.facts : nullptr;
    const auto carry_of = [&](const model::Issue& ticket, const UserFacts::Ticket* facts) {
        // Carrying reads nothing of a ticket the log does not name.
        if (!me || done_by_user(ticket) || sources.habits.of_ticket(ticket.id).empty()) return habits::Carry{};
        // The journal time is taken from the kept facts when there are some; otherwise the
        // ticket's journals are read here. me is set at this point because the test above returns
        // without it.
        return habits::carry(sources.habits, ticket.id, facts ? facts->last_journal : habits::last_journal_by(ticket, me->id), now);
    };

    Gathered out;
    std::map<std::uint64_t, std::size_t> place;  // ticket -> its candidate
    const auto consider = [&](const model::Issue& ticket, const UserFacts::Ticket* facts) {
        const std::uint64_t id = ticket.id;
        std::optional<classify::Reason> reason = sources.needs_you ? sources.needs_you(ticket) : std::nullopt;
        // Noting removes the reason alone. The ticket can still become a candidate through its due
        // date, a carry or a promise.
        if (reason && noted(sources.accepted, ticket)) reason.reset();
        std::optional<workdays::Date> due;
        if (ticket.due_date && assigned_to(ticket, me) && !lookups.done_for_assignee(ticket.status.id)) {
            due = dates::parse(*ticket.due_date);
        }
        const habits::Carry carry = carry_of(ticket, facts);
        // me can be read without a test because both loops that call consider run only when there
        // is a user.
        std::optional<promises::Promise> promise = facts ? facts->promise : promises::promised(ticket, me->id);
        if (!reason && !due && !carry.picked_last_workday && !promise) return;

        Candidate candidate;
        candidate.default_priority = default_priority;
        candidate.promise = std::move(promise);
        candidate.id = id;
        if (reason) {
            // With a time that cannot be parsed, the reason is still stored in reasons but
            // reason_at stays empty, so plan() does not count the ticket as waiting.
            if (const auto at = workdays::parse(reason->at)) candidate.reason_at = at->instant;
        }
        candidate.priority = position(lookups.priority_order, ticket.priority.id).value_or(0);
        candidate.carry = carry;
        candidate.due = due;
        // The index is taken before push_back, so it is the position the candidate is about to
        // get. Indexes stay valid when the vector grows, which pointers would not.
        place.emplace(id, out.candidates.size());
        out.candidates.push_back(std::move(candidate));
        // The reason is moved away here, so this must stay after the last use of its contents.
        if (reason) out.reasons.emplace(id, std::move(*reason));
    };
    if (kept) {
        for (const UserFacts::Ticket& facts : kept->open) consider(*facts.ticket, &facts);
    } else if (me) {
        for (const auto& [id, ticket] : cache.issues) {
            if (open(cache, ticket)) consider(ticket, nullptr);
        }
    }
    for (const ticket_reminders::Reminder& reminder : sources.reminders) {
        if (const auto found = place.find(reminder.issue_id); found != place.end()) {
            // When several reminders name one ticket, the last in file order sets the time,
            // because each later one finds the place and overwrites it.
            out.candidates[found->second].reminder_at = reminder.at.instant;
            continue;
        }
        // This candidate exists for its reminder, even if the ticket is closed or not cached. Its
        // default_priority stays empty, so plan() does not raise its tier.
        Candidate candidate;
        candidate.id = reminder.issue_id;
        candidate.reminder_at = reminder.at.instant;
        if (const auto ticket = cache.issues.find(reminder.issue_id); ticket != cache.issues.end()) {
            candidate.carry = carry_of(ticket->second, kept ? kept->find(reminder.issue_id) : nullptr);
        }
        place.emplace(reminder.issue_id, out.candidates.size());
        out.candidates.push_back(std::move(candidate));
    }
    for (const std::uint64_t id : sources.picks) {
        const auto ticket = cache.issues.find(id);
        // Without a user done_by_user is false, so picks are then tested for being cached and open
        // alone.
        if (ticket == cache.issues.end() || !open(cache, ticket->second) || done_by_user(ticket->second)) continue;
        out.picks.push_back(id);
    }
    return out;
}

// Skips are settled first because both the rows and the picks leave skipped tickets out. The rows
// are then sorted, picks take theirs out, and the first kPlanSize of the remainder follow.
Plan plan(std::span<const Candidate> candidates, std::span<const Skip> active_skips, std::span<const std::uint64_t> picks,
          const workdays::Timestamp& now, workdays::Date today, std::uint32_t waiting_days) {
    Plan out;
    std::map<std::uint64_t, const Candidate*> by_ticket;
    for (const Candidate& candidate : candidates) by_ticket.emplace(candidate.id, &candidate);

    std::set<std::uint64_t> skipped;
    for (const Skip& skip : active_skips) {
        const auto candidate = by_ticket.find(skip.issue_id);
        // Something new happened after the user skipped the ticket.
        if (candidate != by_ticket.end() && candidate->second->reason_at && skip.at && skip.at->instant < *candidate->second->reason_at) continue;
        out.skips.push_back(skip);
        skipped.insert(skip.issue_id);
    }

    const workdays::Date horizon = due_horizon(today);
    std::vector<std::pair<PlanKey, Entry>> rows;
    for (const Candidate& candidate : candidates) {
        if (skipped.contains(candidate.id)) continue;
        const bool due_soon = candidate.due && *candidate.due <= horizon;
        const bool reminder_due = candidate.reminder_at && *candidate.reminder_at <= now.instant;
        // A promise dated after today is not live yet, and one stops being live once
        // workdays_between reaches 6.
        const bool promise_live = candidate.promise && candidate.promise->on <= today &&
                                  workdays::workdays_between(candidate.promise->on, today) < 6;
        std::uint32_t waited = 0;
        if (candidate.reason_at) {
            waited = workdays::working_days_except(*candidate.reason_at, now.instant, {});
            // Counted before the tier is chosen, so tickets that have waited less than
            // waiting_days, or that end up in rest, are included.
            ++out.waiting;
        }
        if (reminder_due) ++out.reminders;

        Kind kind = Kind::Wait;
        unsigned tier = 0;
        std::int64_t time = 0;
        std::uint32_t days = 0;
        // The first branch that fits names the entry. With waiting_days 2, a ticket waiting 3 days
        // is Wait in tier 1; one waiting 1 day is Reminder in tier 2 if its reminder has come, and
        // Wait in tier 3 if nothing but the wait applies.
        if (candidate.reason_at && waited >= waiting_days) {
            kind = Kind::Wait, tier = 1, time = whole_seconds(*candidate.reason_at), days = waited;
        } else if (reminder_due) {
            kind = Kind::Reminder, tier = 2, time = whole_seconds(*candidate.reminder_at);
        } else if (promise_live) {
            kind = Kind::Promised, tier = 2, time = local_midnight(candidate.promise->on);
        } else if (candidate.reason_at) {
            kind = Kind::Wait, tier = 3, time = whole_seconds(*candidate.reason_at), days = waited;
        } else if (candidate.carry.picked_last_workday) {
            kind = Kind::Carried, tier = 3;
        } else if (due_soon) {
            kind = Kind::Due, tier = 4, time = local_midnight(*candidate.due);
        } else {
            continue;
        }
        // A ticket due today or overdue moves to tier 1 but keeps its kind, so a promised ticket
        // due today still shows as promised.
        if (due_soon && *candidate.due <= today) tier = 1;
        if (candidate.default_priority && candidate.priority > *candidate.default_priority) {
            const std::uint64_t above = candidate.priority - *candidate.default_priority;
            // Each place above the default lifts the row one tier, down to 1. With the default at
            // place 1 and the ticket at place 3, tier 4 becomes 2 and tier 2 becomes 1. Testing
            // above >= tier first keeps the unsigned subtraction from wrapping.
            tier = above >= tier ? 1 : static_cast<unsigned>(std::max<std::uint64_t>(1, tier - above));
        }

        Entry entry;
        if (kind == Kind::Promised) entry.promise = candidate.promise;
        entry.id = candidate.id;
        entry.days = days;
        // The due date is shown whatever kind was chosen, as long as it is within the horizon.
        if (due_soon) entry.due = candidate.due;
        entry.kind = kind;
        entry.tier = static_cast<std::uint8_t>(tier);
        rows.emplace_back(PlanKey{entry.tier, candidate.priority, kind != Kind::Carried, time, candidate.id}, std::move(entry));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::set<std::uint64_t> picked;
    for (const std::uint64_t id : picks) {
        if (skipped.contains(id)) continue;
        picked.insert(id);
        Entry entry;
        entry.id = id;
        entry.kind = Kind::Picked;
        entry.tier = 0;
        // The row is looked up while rows still holds the picked tickets; they are erased after
        // this loop. A pick without a row still gets an entry, with 0 days and no due date.
        const auto row = std::find_if(rows.begin(), rows.end(), [id](const auto& r) { return r.second.id == id; });
        if (row != rows.end()) {
            entry.days = row->second.days;
            entry.due = row->second.due;
        }
        out.entries.push_back(std::move(entry));
    }
    std::erase_if(rows, [&](const auto& row) { return picked.contains(row.second.id); });
    // Picks do not use up ranked places: 2 picks and 8 remaining rows give 7 entries and a rest of
    // 3. Moving an entry out leaves rows.size() unchanged, so rest can be computed afterwards.
    for (std::size_t i = 0; i < rows.size() && i < kPlanSize; ++i) out.entries.push_back(std::move(rows[i].second));
    out.rest = rows.size() > kPlanSize ? rows.size() - kPlanSize : 0;
    return out;
}

std::vector<const model::Issue*> fill_pool(const model::Cache& cache, const accepted::Map& accepted) {
    std::vector<const model::Issue*> out;
    if (!cache.me) return out;
    for (const auto& [id, ticket] : cache.issues) {
        if (!open(cache, ticket) || !assigned_to(ticket, cache.me) || cache.lookups.done_for_assignee(ticket.status.id)) continue;
        // A ticket noted up to its latest journal stays out until max_journal passes the mark.
        if (noted(accepted, ticket)) continue;
        out.push_back(&ticket);
    }
    return out;
}

void fill_by_rules(Plan& plan, const RankContext& context, const workdays::Timestamp& now) {
    // Picks can push the plan past kPlanSize, so the sizes are compared before subtracting: 7
    // entries leave 0 free slots, 3 leave 2.
    const std::size_t free = plan.entries.size() < kPlanSize ? kPlanSize - plan.entries.size() : 0;
    if (free == 0) return;
    // ranked() reads the entries and skips of this plan, so both must be complete before the fill.
    std::vector<Entry> ranking = ranked(plan, context, now);
    if (ranking.size() > free) ranking.resize(free);
    for (Entry& entry : ranking) plan.entries.push_back(std::move(entry));
}

void fill_free_slots(Plan& plan, const RankContext& context, const workdays::Timestamp& now, learn::Memory* memory) {
    if (!context.cache.me) return;
    if (memory != nullptr) return learn::fill(plan, context, now, kPlanSize, *memory);
    fill_by_rules(plan, context, now);
}

void count_days(Plan& plan, std::span<const Candidate> candidates, const model::Cache& cache, const workdays::Timestamp& now) {
    for (Entry& entry : plan.entries) {
        if (entry.kind != Kind::Picked && entry.kind != Kind::Carried) continue;
        // Entries whose candidate has a reason time keep the days plan() gave them; a count since
        // the status change would replace the wait.
        const bool waits = std::any_of(candidates.begin(), candidates.end(),
                                       [&](const Candidate& candidate) { return candidate.id == entry.id && candidate.reason_at; });
        if (waits) continue;
        const auto ticket = cache.issues.find(entry.id);
        if (ticket == cache.issues.end()) continue;
        const auto since = workdays::parse(norms::status_since(ticket->second));
        // An unreadable status time sets the count to 0, while a ticket missing from the cache
        // keeps the value it had.
        entry.days = since ? workdays::working_days_except(since->instant, now.instant, {}) : 0;
    }
}

}  // namespace briefing
