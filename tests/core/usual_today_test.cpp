// The norms of one day answer exactly as the stay-by-stay definition: each running stay's local
// date asked of the zone, its working days to today counted over the calendar's holidays. Stays
// begin around midnight in Warsaw (the previous day in UTC), across the change to summer time and
// over a holiday, and "now" falls on either side of those.
#include "core/usual_today.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "helpers/local_clock.h"
#include "support/tickets.h"

namespace core_usual_today_test {

using namespace std::chrono;
using norms::Norms;
using norms::Usual;
using support::move;
using support::ticket;

// Day `n` of 2024 (1 is 1 January) at minutes past midnight UTC.
model::Instant at(int n, int minutes) { return sys_days(year(2024) / 1 / 1) + days(n - 1) + std::chrono::minutes(minutes); }
std::string text(int n, int minutes) { return model::rfc3339(floor<seconds>(at(n, minutes))); }

// The usual stay as defined: every running stay's date and count worked out on its own.
std::optional<Usual> by_definition(const Norms& norms, const model::Issue& ticket, model::Instant now) {
    const norms::StatusNorm* norm = norms.stay(ticket.project.id, ticket.status.id);
    if (norm == nullptr) return std::nullopt;
    const workdays::Date today = workdays::local_date(now);
    std::vector<std::uint32_t> open;
    for (const model::Instant start : norm->open) {
        open.push_back(workdays::workdays_between(std::min(workdays::local_date(start), today), today));
    }
    std::sort(open.begin(), open.end());
    const norms::Survival median = norms::survival(norm->days, open, 0.5);
    if (!median.found) return std::nullopt;
    Usual usual{std::string(ticket.status.name), norm->samples, median.day, 0, 0};
    const norms::Survival slow = norms::survival(norm->days, open, 0.2);
    usual.slow = slow.found ? slow.day : std::max(norm->days.back(), open.empty() ? 0u : open.back());
    if (const auto since = workdays::parse(norms::status_since(ticket))) {
        usual.now = workdays::working_days_except(since->instant, now, {});
    }
    return usual;
}

TEST(UsualToday, AnswersAsEachStayCountedOnItsOwn) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    // Easter Monday (1 April) is a holiday of the default calendar; 2 April is one of this test's.
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({year(2024) / 4 / 2}));

    // Tickets of two projects move from status 1 to 2 and some on to 3, at 23:30 UTC (the next
    // day in Warsaw) or at noon, from mid-March into April; the learned stays come in no order.
    std::map<norms::Id, model::Issue> tickets;
    for (norms::Id id = 1; id <= 60; ++id) {
        const int created = 70 + static_cast<int>(id * 7 % 13);
        const int minutes = id % 3 == 0 ? 23 * 60 + 30 : 12 * 60;
        const bool on = id % 4 != 0;
        model::Issue issue = ticket(id, 10 + id % 2, on ? 3 : 2, text(created, minutes));
        move(issue, id * 10, text(created + static_cast<int>(id % 5), minutes), 1, 2);
        if (on) move(issue, id * 10 + 1, text(created + 5 + static_cast<int>(id * 3 % 11), minutes), 2, 3);
        tickets.emplace(id, issue);
    }
    const Norms norms = norms::compute(tickets);
    for (const auto& [key, norm] : norms.stays) {
        EXPECT_TRUE(std::is_sorted(norm.open.begin(), norm.open.end())) << key.project << " " << key.status;
    }

    // Before and after the clocks change, on the holiday, and a minute either side of midnight.
    const model::Instant nows[] = {at(89, 12 * 60), at(90, 22 * 60 + 59), at(90, 23 * 60 + 1), at(92, 12 * 60),
                                   at(93, 21 * 60 + 59), at(93, 22 * 60 + 1), at(120, 8 * 60)};
    std::size_t usual_found = 0;
    for (const model::Instant now : nows) {
        norms::UsualToday today(norms, now);
        for (const auto& [id, issue] : tickets) {
            const std::optional<Usual> expected = by_definition(norms, issue, now);
            usual_found += expected.has_value();
            EXPECT_EQ(today.usual(issue), expected) << id << " at " << model::rfc3339(floor<seconds>(now));
            EXPECT_EQ(norms.usual(issue, now), expected) << id << " at " << model::rfc3339(floor<seconds>(now));
        }
    }
    EXPECT_GT(usual_found, 0u) << "the cases reach a usual stay";

    // Norms made by hand carry no dates, and their running stays any order.
    Norms by_hand = norms;
    by_hand.open_dates = {};
    for (auto& [key, norm] : by_hand.stays) std::reverse(norm.open.begin(), norm.open.end());
    for (const model::Instant now : nows) {
        norms::UsualToday today(by_hand, now);
        for (const auto& [id, issue] : tickets) EXPECT_EQ(today.usual(issue), by_definition(by_hand, issue, now)) << id;
    }
}

}  // namespace
