// The sprint report and idle blocks of the History screen (history.h).
#include "team/mcp/screen/history.h"

#include "core/dates.h"
#include "core/json/decode.h"

namespace mcp::screen {

namespace {

json::Value date(const workdays::Date& day) { return json::encode(day); }

json::Value added_row(const mask::Mask& mask, const sprint_report::AddedRow& added) {
    json::Value out = json::Value::object();
    out.push("id", json::Value(added.id));
    out.push("subject", json::Value(mask.text(added.subject)));
    out.push("on", date(added.on));
    out.push("status", json::Value(added.status));
    out.push("closed", json::Value(added.closed));
    out.push("outside", json::Value(added.outside));
    return out;
}

// Where a removed ticket went. The other sprint's name is a free text like the block's own name:
// a sprint named after a teammate must not reach the agent unmasked.
json::Value dropped_to(const mask::Mask& mask, const sprint_report::Dropped& to) {
    // Every kind but Sprint goes through its encoder without the mask. A new kind that carries
    // free text would need its own branch here, as Sprint has.
    if (to.kind != sprint_report::Dropped::Kind::Sprint) return json::encode(to);
    json::Value out = json::Value::object();
    out.push("sprint", json::Value(mask.text(to.sprint)));
    return out;
}

json::Value removed_row(const mask::Mask& mask, const sprint_report::RemovedRow& removed) {
    json::Value out = json::Value::object();
    out.push("id", json::Value(removed.id));
    out.push("subject", json::Value(mask.text(removed.subject)));
    out.push("on", date(removed.on));
    // Goes through dropped_to and not straight to the encoder, because the destination can hold
    // another sprint's name.
    out.push("to", dropped_to(mask, removed.to));
    return out;
}

json::Value open_row(const mask::Mask& mask, const sprint_report::OpenRow& open) {
    json::Value out = json::Value::object();
    out.push("id", json::Value(open.id));
    out.push("subject", json::Value(mask.text(open.subject)));
    out.push("status", json::Value(open.status));
    out.push("ageDays", json::Value(open.age_days));
    out.push("sprints", json::Value(open.sprints));
    return out;
}

json::Value idle_ticket(const mask::Mask& mask, const idle::IdleTicket& ticket) {
    json::Value out = json::Value::object();
    out.push("id", json::Value(ticket.id));
    out.push("subject", json::Value(mask.text(ticket.subject)));
    out.push("projectId", json::Value(ticket.project));
    out.push("days", json::Value(ticket.days));
    out.push("detail", json::encode(ticket.detail));
    return out;
}

// Cuts `rows` with the budget into `key` and `key + "More"`.
template <class Rows, class Row>
void push_fitted(json::Value& out, const char* key, const char* more, Budget& budget, const Rows& rows, Row&& row) {
    // The budget asks for rows by index and the lambda turns each index into an element, so `rows`
    // must not change during the call. `row` carries the mask in its capture, which lets one
    // helper serve every kind of row.
    Budget::Fitted kept = budget.fit(rows.size(), [&](std::size_t i) { return row(rows[i]); });
    out.push(key, std::move(kept.rows));
    // The number left out, written even when it is zero: 9 rows with 6 kept give 3. Both key names
    // come from the caller and nothing checks that they belong together.
    out.push(more, json::Value(kept.more));
}

}  // namespace

// This function shares its name with the namespace of its data. Lookup before `::` skips
// functions, so `sprint_report::SprintReport` still finds the namespace, while a plain call finds
// the function.
json::Value sprint_report(const mask::Mask& mask, Budget& budget, const sprint_report::SprintReport& report) {
    json::Value out = json::Value::object();
    out.push("name", json::Value(mask.text(report.name)));
    out.push("from", date(report.from));
    out.push("to", date(report.to));
    out.push("ended", json::Value(report.ended));
    out.push("start", json::Value(report.start));
    out.push("closed", json::Value(report.closed));
    // Taken from the report's own field, not from the rows kept below, so a cut list does not
    // change it. The key "open" is thereby in use, which is why the list goes under "openRows".
    out.push("open", json::Value(report.open));
    // The three calls run in the order in which the lists take room. Swapping them would change
    // which tickets are shown, not just where the keys stand.
    push_fitted(out, "added", "addedMore", budget, report.added,
                [&](const sprint_report::AddedRow& row) { return added_row(mask, row); });
    push_fitted(out, "removed", "removedMore", budget, report.removed,
                [&](const sprint_report::RemovedRow& row) { return removed_row(mask, row); });
    push_fitted(out, "openRows", "openRowsMore", budget, report.open_rows,
                [&](const sprint_report::OpenRow& row) { return open_row(mask, row); });
    return out;
}

json::Value idle_block(const mask::Mask& mask, Budget& budget, const idle::IdleBlock& block) {
    json::Value reasons = json::Value::array();
    for (const idle::IdleReason& reason : block.reasons) {
        json::Value out = json::Value::object();
        out.push("kind", json::encode(reason.kind));
        out.push("days", json::Value(reason.days));
        // Each reason draws on what earlier reasons left. One whose tickets find no room is still
        // pushed, with its kind, its days and the number left out, so the set of reasons stays
        // complete.
        push_fitted(out, "tickets", "ticketsMore", budget, reason.tickets,
                    [&](const idle::IdleTicket& ticket) { return idle_ticket(mask, ticket); });
        reasons.push(std::move(out));
    }
    // Built after the loop, which has an `out` of its own for each reason. The two counts come
    // from the block and do not depend on how many tickets were listed.
    json::Value out = json::Value::object();
    out.push("open", json::Value(block.open));
    out.push("moving", json::Value(block.moving));
    out.push("reasons", std::move(reasons));
    return out;
}

}  // namespace mcp::screen
