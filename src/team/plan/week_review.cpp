// Days are local dates, compared as instants against the local start of Monday (the clock's dates
// only ever follow the instants forwards), so a long log costs no zone lookup per entry.
#include "team/plan/week_review.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <map>

#include "core/local_zone.h"

namespace plan {

namespace {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;
using namespace std::chrono_literals;

constexpr std::chrono::seconds kReviewFrom = 14h;
constexpr std::size_t kClosedForOver = 2;

// Looks for one sign of progress from `first` on and stops at the first found: an acted-on entry
// in the habit log, a journal the user wrote, then a day with logged time.
bool moved(const habits::Log& log, const model::Cache& cache, std::uint64_t user_id, std::uint64_t id, Instant first) {
    for (const std::uint32_t at : log.of_ticket(id)) {
        const habits::Entry& entry = log.entries()[at];
        if (entry.kind == habits::HabitKind::Acted && entry.at.instant >= first) return true;
    }
    if (const auto ticket = cache.issues.find(id); ticket != cache.issues.end()) {
        for (const model::Journal& journal : ticket->second.journals) {
            if (journal.user.id != user_id) continue;
            // A journal whose date does not parse is no evidence either way, so the search goes
            // on.
            const auto written = workdays::parse(journal.created_on);
            if (written && written->instant >= first) return true;
        }
    }
    if (const auto days = cache.my_days.find(id); days != cache.my_days.end()) {
        // The day of the pick counts whole: time logged that morning moved the ticket too.
        const workdays::Date picked_on = workdays::local_date(first);
        for (auto day = days->second.lower_bound(picked_on); day != days->second.end(); ++day) {
            if (day->second > 0.0) return true;
        }
    }
    return false;
}

}  // namespace

// Takes the ratio's distance from 1 in percent: 11 hours on an estimate of 8 give 37.5, rounded to
// 38, and 6 hours give -25. Zero over zero is not a number and yields none, while 5 over zero is
// infinite and ends at the upper limit.
std::optional<std::int64_t> overrun(double hours, double estimated) {
    const double percent = std::round((hours / estimated - 1.0) * 100.0);
    if (std::isnan(percent)) return std::nullopt;
    // 2^63 is the first double past the range; the lower end is exactly representable.
    constexpr double kTop = 9223372036854775808.0;
    // The limits are tested before the cast because converting a double outside the integer's
    // range is undefined behaviour.
    if (percent >= kTop) return std::numeric_limits<std::int64_t>::max();
    if (percent <= static_cast<double>(std::numeric_limits<std::int64_t>::min())) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(percent);
}

std::optional<WeekReview> week_review(const habits::Log& log, const model::Cache& cache, std::uint64_t user_id,
                                      const workdays::Timestamp& now) {
    const workdays::Date today = local_zone::date(now);
    // The wall clock decides: on a day the clocks change, 14:00 is not 14 hours after midnight.
    if (std::chrono::weekday{today} != std::chrono::Friday || local_zone::time_of_day(now) < kReviewFrom) return std::nullopt;
    const workdays::Date monday{std::chrono::sys_days{today} - std::chrono::days{4}};
    const Instant week_start = local_zone::day_start(monday).instant;

    std::map<std::uint64_t, Instant> first_picks;
    for (const habits::Entry& entry : log.entries()) {
        // Picks from before Monday are dropped, so a ticket picked last week and again on Tuesday
        // is judged from Tuesday.
        if (entry.kind != habits::HabitKind::Picked || entry.at.instant < week_start) continue;
        const auto [place, added] = first_picks.emplace(entry.issue_id, entry.at.instant);
        // Keeps the earliest pick whatever order the log is in; each ticket counts once however
        // often it was picked.
        if (!added && entry.at.instant < place->second) place->second = entry.at.instant;
    }
    WeekReview out;
    out.planned = static_cast<std::uint32_t>(first_picks.size());
    for (const auto& [id, first] : first_picks) {
        if (moved(log, cache, user_id, id, first)) ++out.moved;
    }

    const std::set<model::Id> closed_statuses = cache.closed_status_ids();
    std::size_t closed = 0;
    double hours = 0.0;
    double estimated = 0.0;
    for (const auto& [id, ticket] : cache.issues) {
        // The present status must be a closed one too, so a reopened ticket that still carries a
        // closing date stays out.
        if (!ticket.assigned_to || ticket.assigned_to->id != user_id || !closed_statuses.contains(ticket.status.id)) continue;
        // Written as a negated comparison so that a NaN estimate is rejected along with zero and
        // negative ones.
        if (!ticket.estimated_hours || !(*ticket.estimated_hours > 0.0) || !ticket.closed_on) continue;
        const auto logged = cache.my_hours.find(id);
        if (logged == cache.my_hours.end()) continue;
        const auto closed_at = workdays::parse(*ticket.closed_on);
        if (!closed_at || closed_at->instant < week_start) continue;
        ++closed;
        // Totals are compared, not percentages averaged: 2 hours on 1 and 8 on 10 make 10 on 11,
        // which is -9 percent.
        hours += logged->second;
        estimated += *ticket.estimated_hours;
    }
    if (closed >= kClosedForOver) out.over = overrun(hours, estimated);
    // An overrun of exactly 0 percent is still a value and keeps the review, even with nothing
    // picked.
    if (out.planned == 0 && !out.over) return std::nullopt;
    return out;
}

}  // namespace plan
