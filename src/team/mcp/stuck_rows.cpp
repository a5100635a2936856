// Snapshot rows made stuck rows: kinds, noted and pressing flags, masked JSON.
#include "team/mcp/stuck_rows.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/why.h"
#include "core/workdays.h"
#include "team/stuck/words.h"

namespace mcp {

namespace {

std::string_view kind_of(const stuck::Verdict& verdict) {
    switch (verdict.kind) {
        case stuck::StallKind::Blocked: return "blocked";
        case stuck::StallKind::Overdue:
        case stuck::StallKind::DueSoon:
        case stuck::StallKind::DueRisk: return verdict.due && verdict.overdue ? "overdue" : "dueSoon";
        case stuck::StallKind::Quiet: return "quiet";
        case stuck::StallKind::Waiting: break;
    }
    return "waiting";
}

// The user's own quiet or waiting row on a ticket the user marked as noted at its newest journal
// entry or later (a mark at entry 0 marks nothing).
bool noted_row(std::string_view kind, std::uint64_t person, std::uint64_t ticket_id, const model::Cache& cache,
               const accepted::Map& noted) {
    if (!(kind == "quiet" || kind == "waiting") || !cache.me || person != cache.me->id) return false;
    const auto ticket = cache.issues.find(ticket_id);
    const auto mark = noted.find(ticket_id);
    return ticket != cache.issues.end() && mark != noted.end() && mark->second != 0 &&
           mark->second >= model::max_journal(ticket->second);
}

json::Value text_or_null(const mask::Mask& mask, std::string_view text) {
    if (text.empty()) return json::Value();
    return json::Value(mask.text(text));
}

// The nudge with its pieces masked each on its own (the head with the login and ticket id, the
// subject, the rest): glued to "#id", a number at the subject's start would not stand apart from
// other digits and would show here while the row's subject shows its placeholder. The subject is
// masked as the row's own, so both show the same placeholder.
json::Value masked_nudge(const mask::Mask& mask, const team::Teammate* mate, const stuck::StuckRow& row) {
    const std::string_view nudge = row.nudge;
    const std::string head = stuck::nudge_head(mate ? std::string_view(mate->login) : std::string_view(), row.id);
    if (nudge.empty() || !nudge.starts_with(head) || !nudge.substr(head.size()).starts_with(row.subject)) {
        return text_or_null(mask, nudge);
    }
    return json::Value(mask.text(head) + mask.text(row.subject) + mask.text(nudge.substr(head.size() + row.subject.size())));
}

}  // namespace

namespace {

// The line of a verdict without its row's texts: the rules the callers filter by.
StuckLine line_of(const stuck::Verdict& verdict, const model::Cache& cache, const accepted::Map& noted,
                  const std::map<stuck::Id, std::chrono::year_month_day>& away) {
    StuckLine line;
    line.person = verdict.person;
    line.kind = kind_of(verdict);
    line.row.id = verdict.issue();
    line.row.days = verdict.days;
    line.row.stuck = verdict.stuck && !away.contains(verdict.person);
    line.pressing = line.row.stuck || line.kind == "overdue" || line.kind == "dueSoon";
    line.noted = noted_row(line.kind, line.person, verdict.issue(), cache, noted);
    return line;
}

// The lines of a board's verdicts, those of `person` alone when given; the rows of those `shown`
// takes made whole, with why-stuck facts when `because`.
std::vector<StuckLine> lines_of(const stuck::Board& board, const model::Cache& cache, const accepted::Map& noted,
                                const Shown& shown, std::optional<std::uint64_t> person, bool because) {
    std::vector<StuckLine> out;
    out.reserve(board.verdicts().size());
    for (const stuck::Verdict& verdict : board.verdicts()) {
        if (person && verdict.person != *person) continue;
        out.push_back(line_of(verdict, cache, noted, board.away()));
        StuckLine& line = out.back();
        const bool whole = !shown || shown(line);
        line.row = board.row(verdict, whole, whole && because);
        line.pressing = line.row.stuck || line.row.due_kind;
    }
    return out;
}

}  // namespace

std::vector<StuckLine> stuck_rows(const team::TeamSettings& team, const model::Cache& cache,
                                  const team::SideFiles& sides, std::string_view base_url, const accepted::Map& noted,
                                  model::Instant now, const Shown& shown, const stuck::Asked* asked) {
    const stuck::Board board(team, cache, sides, now, base_url, asked);
    std::vector<StuckLine> out = lines_of(board, cache, noted, shown, std::nullopt, true);
    std::vector<stuck::StuckRow> unowned = board.unowned();
    out.reserve(out.size() + unowned.size());
    for (stuck::StuckRow& row : unowned) {
        StuckLine line;
        line.kind = "unowned";
        line.pressing = true;
        line.row = std::move(row);
        out.push_back(std::move(line));
    }
    return out;
}

std::vector<const model::Issue*> concerned(const model::Cache& cache, const stuck::Asked& asked,
                                           std::span<const model::Issue* const> assigned, std::uint64_t person) {
    std::vector<const model::Issue*> out(assigned.begin(), assigned.end());
    for (const stuck::Facts& facts : asked.all()) {
        const bool waits = std::any_of(facts.asks.begin(), facts.asks.end(), [&](const auto& ask) { return ask.first == person; });
        if (!waits) continue;
        const model::Issue& ticket = *facts.ticket;
        // The person's own tickets are in already.
        if (!cache.issues.contains(ticket.id) || (ticket.assigned_to && ticket.assigned_to->id == person)) continue;
        out.push_back(&ticket);
    }
    return out;
}

std::vector<StuckLine> person_stuck_rows(const team::TeamSettings& team, const model::Cache& cache,
                                         const team::SideFiles& sides, std::string_view base_url,
                                         const accepted::Map& noted, model::Instant now, std::uint64_t person,
                                         std::span<const model::Issue* const> concerned, const stuck::Asked* asked,
                                         const Shown& shown) {
    const stuck::Board board(team, cache, sides, now, base_url, concerned, asked);
    return lines_of(board, cache, noted, shown, person, false);
}

json::Value stuck_row(const mask::Mask& mask, const team::TeamSettings& team, const StuckLine& line,
                      std::string_view base_url, Because because) {
    const stuck::StuckRow& row = line.row;
    json::Value ticket = json::Value::object();
    ticket.push("id", json::Value(row.id));
    ticket.push("subject", json::Value(mask.text(row.subject)));
    ticket.push("url", json::Value(fmt::format("{}/issues/{}", base_url, row.id)));

    const team::Teammate* mate = row.person ? team.person(*row.person) : nullptr;
    json::Value out = json::Value::object();
    out.push("person", mate ? json::Value(mask.person_name(mate->id, mate->name)) : json::Value());
    out.push("personId", row.person ? mask.person_id(*row.person) : json::Value());
    out.push("ticket", std::move(ticket));
    out.push("kind", json::Value(line.kind));
    out.push("reason", json::Value(mask.text(row.reason)));
    out.push("days", json::Value(row.days));
    out.push("stuck", json::Value(row.stuck));
    out.push("due", row.due ? text_or_null(mask, row.due->text) : json::Value());
    out.push("nudge", masked_nudge(mask, mate, row));
    if (row.absent_until) out.push("absentUntil", json::Value(dates::format(*row.absent_until)));
    if (because == Because::Shown) {
        json::Value facts = json::Value::array();
        for (const why::Why& why : row.because) facts.push(json::encode(why));
        out.push("because", std::move(facts));
    }
    return out;
}

}  // namespace mcp
