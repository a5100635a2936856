// The rank key: worked or opened tickets first by their day, then tickets above the default
// priority, then the rest by how long they have stood in their status.
#include "core/briefing/ranking.h"

#include <algorithm>
#include <tuple>

#include "core/norms.h"

namespace briefing {

// If an id is listed twice, its first place counts.
std::optional<std::size_t> position(const std::vector<std::uint64_t>& order, std::uint64_t id) {
    const auto found = std::find(order.begin(), order.end(), id);
    if (found == order.end()) return std::nullopt;
    return static_cast<std::size_t>(found - order.begin());
}

namespace {

using std::chrono::days;
using std::chrono::seconds;

constexpr auto kHeldBack = std::chrono::duration_cast<std::chrono::microseconds>(days{14});  // 1 209 600 s


// Compared ascending: later activity days, higher priority places and earlier status changes
// come first, and what is unknown where the tables put it.
struct RankKey {
    int klass = 2;
    std::optional<workdays::Date> day;        // later first, none last
    std::optional<std::size_t> priority;      // higher first, none last
    std::optional<Instant> since;             // none first, then the earliest
    std::uint64_t id = 0;

    // Fields are compared in turn, and the first difference decides. When one side lacks a value,
    // has_value() puts the known day or priority first, while the negated test for since puts the
    // unknown one first.
    bool operator<(const RankKey& other) const {
        if (klass != other.klass) return klass < other.klass;
        if (day != other.day) {
            if (!day || !other.day) return day.has_value();
            return *day > *other.day;
        }
        if (priority != other.priority) {
            if (!priority || !other.priority) return priority.has_value();
            return *priority > *other.priority;
        }
        if (since != other.since) {
            if (!since || !other.since) return !since.has_value();
            return *since < *other.since;
        }
        return id < other.id;
    }
};

RankKey key_of(std::uint64_t id, const Signals& facts) {
    // The later of the two days is used. Worked on Wednesday and opened on Thursday gives
    // Thursday; worked on Friday and opened on Thursday gives Friday.
    if (facts.worked_on && (!facts.opened_on || *facts.opened_on <= *facts.worked_on)) {
        return {0, facts.worked_on, facts.priority_rank, facts.status_since, id};
    }
    if (facts.opened_on) return {0, facts.opened_on, facts.priority_rank, facts.status_since, id};
    if (facts.above_default == AboveDefault::Yes) return {1, std::nullopt, facts.priority_rank, facts.status_since, id};
    // The priority is left empty on purpose of the order: in this class, tickets at, below or
    // without a known place compare by since and then id alone.
    return {2, std::nullopt, std::nullopt, facts.status_since, id};
}

// The days every ticket's facts are read over: today, the previous working day and the first day
// of the recent window.
struct Window {
    workdays::Date today;
    std::optional<workdays::Date> previous;
    workdays::Date first;

    // first is initialized from today, so today must stay declared before it.
    explicit Window(const workdays::Timestamp& now) : today(workdays::local_date(now.instant)), first(today) {
        const std::vector<workdays::Date> before = habits::workdays_before(today);
        if (!before.empty()) previous = before.front();
        // before[2] is the third working day back: for a Friday preceded by Thursday, Wednesday
        // and Tuesday, the window starts on Tuesday. With fewer than three days listed it covers
        // today alone.
        if (before.size() >= 3) first = before[2];
    }
};

Signals signals_in(const model::Issue& ticket, const RankContext& context, const workdays::Timestamp& now, const Window& window) {
    Signals out;
    const model::Lookups& lookups = context.cache.lookups;
    out.priority_rank = position(lookups.priority_order, ticket.priority.id);

    if (const auto hours = context.hours_by_day.find(ticket.id); hours != context.hours_by_day.end()) {
        // The map is ordered by day, so the last day with hours above 0 stays in worked_on. With 2
        // hours on Tuesday, 0 on Wednesday and 3 on Thursday, recent_hours is 5, worked_on is
        // Thursday and worked_hours is 3.
        for (auto day = hours->second.lower_bound(window.first); day != hours->second.end() && day->first <= window.today; ++day) {
            out.recent_hours += day->second;
            if (day->second > 0) {
                out.worked_on = day->first;
                out.worked_hours = day->second;
            }
        }
    }

    // If the time cannot be parsed, status_since stays empty and status_days 0, and the ticket
    // sorts ahead of others that tie with it up to that field.
    if (const auto since = workdays::parse(norms::status_since(ticket))) {
        out.status_since = since->instant;
        out.status_days = workdays::working_days_except(since->instant, now.instant, {});
    }

    if (window.previous) {
        for (const std::uint32_t at : context.habits.of_ticket(ticket.id)) {
            const habits::Entry& entry = context.habits.entries()[at];
            if (entry.kind != habits::HabitKind::Opened && entry.kind != habits::HabitKind::Picked) continue;
            // Log times are instants, so they are turned into local dates before being compared
            // with the previous working day.
            if (workdays::local_date(entry.at.instant) == *window.previous) {
                out.opened_on = window.previous;
                break;
            }
        }
    }

    if (lookups.default_priority_id && out.priority_rank) {
        if (const auto standard = position(lookups.priority_order, *lookups.default_priority_id)) {
            // The default priority itself gives No. If the default or the ticket's priority has no
            // place in the order, the value stays Unknown, which key_of() ranks like No.
            out.above_default = *standard < *out.priority_rank ? AboveDefault::Yes : AboveDefault::No;
        }
    }
    return out;
}

}  // namespace

bool held_back(const habits::Log& habits, std::uint64_t issue_id, Instant now) {
    std::vector<Instant> skips;
    for (const std::uint32_t at : habits.of_ticket(issue_id)) {
        const habits::Entry& entry = habits.entries()[at];
        if (entry.kind == habits::HabitKind::Skipped) skips.push_back(entry.at.instant);
    }
    // Sorting makes neighbouring pairs enough: the skip just before a recent one is the closest
    // earlier skip, so if that gap is too long, older ones are too.
    std::sort(skips.begin(), skips.end());
    for (std::size_t i = 1; i < skips.size(); ++i) {
        // The gap limit is inclusive and the age limit is not. Skips at noon on day 1 and day 15
        // are exactly 14 days apart and count; the ticket is held back until just before noon on
        // day 29.
        if (skips[i] - skips[i - 1] <= kHeldBack && now - skips[i] < kHeldBack) return true;
    }
    return false;
}

Signals signals(const model::Issue& ticket, const RankContext& context, const workdays::Timestamp& now) {
    return signals_in(ticket, context, now, Window(now));
}

std::vector<Entry> ranked(const Plan& plan, const RankContext& context, const workdays::Timestamp& now) {
    const auto placed = [&](std::uint64_t id) {
        return std::any_of(plan.entries.begin(), plan.entries.end(), [id](const Entry& entry) { return entry.id == id; });
    };
    const auto skipped = [&](std::uint64_t id) {
        return std::any_of(plan.skips.begin(), plan.skips.end(), [id](const Skip& skip) { return skip.issue_id == id; });
    };
    // One window serves the whole ranking, so the calendar is not worked out again per ticket and
    // the facts cover the same days.
    const Window window(now);
    std::vector<std::pair<RankKey, Entry>> rows;
    for (const model::Issue* ticket : context.tickets) {
        const std::uint64_t id = ticket->id;
        // Tickets that cannot be placed are dropped before their facts are gathered.
        if (placed(id) || skipped(id) || context.standing.contains(id) || held_back(context.habits, id, now.instant)) continue;
        const Signals facts = signals_in(*ticket, context, now, window);
        // The entry shows the working days in the current status, and tier 5 marks it as filled.
        // The order comes from the RankKey, which is discarded after sorting.
        rows.emplace_back(key_of(id, facts), Entry{std::nullopt, id, facts.status_days, std::nullopt, Kind::Fill, 5});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Entry> out;
    out.reserve(rows.size());
    for (auto& row : rows) out.push_back(std::move(row.second));
    return out;
}

}  // namespace briefing
