// The rows of the My plan screen. Every subject and reason passes the Mask; status names, ids,
// dates and counts are written as they are.
#include "team/mcp/screen/plan_rows.h"

#include <algorithm>

#include "core/dates.h"
#include "core/json/entry.h"

namespace mcp::screen {

namespace {

json::Value entry_row(const Screen& screen, const plan::TeamPlan& plan, const briefing::Entry& entry) {
    std::optional<std::string_view> subject;
    // The plan's own text for the ticket wins, and the cache is asked only when the plan has none.
    // The subject is a view into one of the two, so both must outlive the rendering of this row.
    if (const auto row = plan.tickets.find(entry.id); row != plan.tickets.end()) subject = row->second;
    else if (const auto ticket = screen.cache.issues.find(entry.id); ticket != screen.cache.issues.end()) subject = ticket->second.subject;
    const auto reason = plan.reasons.find(entry.id);

    json::Value out = json::Value::object();
    out.push("id", json::Value(entry.id));
    // An entry found in neither place keeps its row with a null subject, so the list still matches
    // the plan's entries one for one before the cut.
    out.push("subject", subject ? json::Value(screen.mask.text(*subject)) : json::Value());
    out.push("kind", json::encode(entry.kind));
    out.push("tier", json::Value(entry.tier));
    out.push("days", json::Value(entry.days));
    out.push("due", entry.due ? json::Value(dates::format(*entry.due)) : json::Value());
    // Reasons sit in a map beside the entries, keyed by ticket id. An entry without one gets null,
    // not an empty text.
    out.push("reason", reason != plan.reasons.end() ? json::Value(screen.mask.text(reason->second.text)) : json::Value());
    return out;
}

json::Value in_progress_row(const Screen& screen, const view::InProgressRow& row) {
    json::Value out = json::Value::object();
    out.push("id", json::Value(row.id));
    out.push("subject", json::Value(screen.mask.text(row.subject)));
    out.push("status", json::Value(row.status));
    out.push("days", json::Value(row.days));
    return out;
}

// Inside the body `left_off` means the parameter, which hides the function's name. Without a
// ticket the whole value is null, so a reader tests the block and not its fields.
json::Value left_off(const Screen& screen, const std::optional<plan::LeftOff>& left_off) {
    if (!left_off) return json::Value();
    json::Value out = json::Value::object();
    out.push("id", json::Value(left_off->id));
    out.push("subject", json::Value(screen.mask.text(left_off->subject)));
    return out;
}

json::Value week(const std::optional<plan::WeekReview>& review) {
    if (!review) return json::Value();
    json::Value out = json::Value::object();
    out.push("planned", json::Value(review->planned));
    out.push("moved", json::Value(review->moved));
    // Null here means that the review exists but has no such number; a missing review already made
    // the whole block null above.
    out.push("over", review->over ? json::Value(*review->over) : json::Value());
    return out;
}

}  // namespace

json::Value plan_answer(const Screen& screen, const plan::TeamPlan& plan, bool newest_first, Budget& budget) {
    const std::vector<briefing::Entry>& entries = plan.plan.entries;
    // Entries keep the plan's order and take the budget before the assigned list is even sorted,
    // so `newest_first` has no effect on them.
    Budget::Fitted kept_entries = budget.fit(entries.size(), [&](std::size_t i) { return entry_row(screen, plan, entries[i]); });

    // Fewest days first, ties by id; the whole list turned round when the oldest come first.
    std::vector<const view::InProgressRow*> assigned;
    // The plan is const, so pointers are sorted in place of its rows.
    for (const view::InProgressRow& row : plan.in_progress) assigned.push_back(&row);
    // Only days are compared. Ties come out by id because the sort is stable and as far as
    // `plan.in_progress` arrives in id order, so a plain sort would lose that.
    std::stable_sort(assigned.begin(), assigned.end(), [](const auto* a, const auto* b) { return a->days < b->days; });
    // Reversing turns ties round too. Tickets 4, 7 and 9 with 3, 1 and 3 days sort to 7, 4, 9 and
    // reverse to 9, 4, 7.
    if (!newest_first) std::reverse(assigned.begin(), assigned.end());
    // Rows are fetched by their position in `assigned`, so the final order must be settled before
    // this call.
    Budget::Fitted kept_assigned = budget.fit(assigned.size(), [&](std::size_t i) { return in_progress_row(screen, *assigned[i]); });

    json::Value out = json::Value::object();
    out.push("entries", std::move(kept_entries.rows));
    out.push("entriesMore", json::Value(kept_entries.more));
    // These three counts are the plan's own and stay the same however many rows the budget cut.
    out.push("rest", json::Value(plan.plan.rest));
    out.push("waiting", json::Value(plan.plan.waiting));
    out.push("reminders", json::Value(plan.plan.reminders));
    out.push("leftOff", left_off(screen, plan.left_off));
    out.push("week", week(plan.week));
    out.push("assigned", std::move(kept_assigned.rows));
    out.push("assignedMore", json::Value(kept_assigned.more));
    out.push("newestFirst", json::Value(newest_first));
    return out;

}

}  // namespace mcp::screen
