// The board snapshot: standing and not-delayed tickets left out, stalls made rows, unowned rows.
#include "team/stuck/snapshot.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/workdays.h"
#include "team/absence.h"
#include "team/not_delayed.h"
#include "team/standing.h"
#include "team/stuck/words.h"

namespace stuck {

namespace {

using Date = std::chrono::year_month_day;

// Groups the three due kinds so that row() can choose the due wording for the nudge and flag the
// row, without repeating the test.
bool due_kind(stuck::StallKind kind) {
    return kind == stuck::StallKind::Overdue || kind == stuck::StallKind::DueSoon || kind == stuck::StallKind::DueRisk;
}

bool listed(const std::vector<Id>& ids, Id id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Leaves person unset, which marks the row as unowned. The days run from creation and no absences
// are taken off, since there is no owner whose days away could count.
StuckRow unowned_row(const model::Issue& ticket, const stuck::Context& context) {
    StuckRow row;
    row.id = ticket.id;
    row.subject = std::string(ticket.subject);
    row.reason = fmt::format("{}, created by {}", ticket.project.name, ticket.author.name);
    row.days = context.days_since(ticket.created_on, {});
    return row;
}

}  // namespace

// Keeps the last day of each absence that covers today. An absence found but starting after today
// fails the from test and is dropped. The end hint only saves time when people come in ascending
// order; a wrong hint would still insert correctly.
std::map<Id, Date> away_today(const team::SideFiles& sides, Date today) {
    std::map<Id, Date> out;
    for (const auto& [person, days] : sides.absences) {
        if (const auto away = absence::absent(days, today); away && away->from <= today) out.emplace_hint(out.end(), person, away->until);
    }
    return out;
}

bool on_board(const model::Issue& ticket, const model::Cache& cache, const team::SideFiles& sides, Date today) {
    // Only an open ticket can stand.
    if (cache.open_status_ids.contains(ticket.status.id) && standing::of(cache, sides.standing, ticket, today)) return false;
    // This mark is checked whatever the ticket's status, while the rule for standing tickets runs
    // for open ones only.
    return !not_delayed::marked(sides.not_delayed, ticket);
}

std::vector<Id> off_board(const model::Cache& cache, const team::SideFiles& sides, Date today) {
    // A ticket stands only by the user's verdict or by weeks the user worked on it, and is marked
    // only in not-delayed.json: no other ticket needs a look.
    std::vector<Id> looked;
    // A verdict of false is collected too: the ids are mere candidates, and on_board decides about
    // each. With verdicts for 9 and 5 and weeks for 9 and 3, the list becomes 3, 5, 9 after
    // sorting and removing repeats.
    for (const auto& [id, verdict] : sides.standing) looked.push_back(id);
    for (const auto& [id, weeks] : cache.my_weeks) looked.push_back(id);
    for (const auto& [id, mark] : sides.not_delayed) looked.push_back(id);
    std::sort(looked.begin(), looked.end());
    looked.erase(std::unique(looked.begin(), looked.end()), looked.end());
    std::vector<Id> out;
    for (const Id id : looked) {
        const auto ticket = cache.issues.find(id);
        // The side files may name tickets the cache does not hold; those are skipped. The walk
        // over sorted ids is what makes the result ascending.
        if (ticket != cache.issues.end() && !on_board(ticket->second, cache, sides, today)) out.push_back(id);
    }
    return out;
}

// The initialisers run in the order the members are declared, and context_ takes the address of
// found_, so found_ must stay declared before it. That pointer into the object is also a reason
// why a Board cannot be copied. Facts passed in are used as they are; otherwise they are found
// here, so context_.asked is never null on this path.
Board::Board(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides, model::Instant now,
             std::string_view base_url, const stuck::Asked* asked)
    : team_(team),
      cache_(cache),
      base_url_(base_url),
      away_(away_today(sides, workdays::local_date(now))),
      found_(asked == nullptr ? std::optional<stuck::Asked>(stuck::asked_of(cache, team.people)) : std::nullopt),
      tickets_(cache.issues, off_board(cache, sides, workdays::local_date(now))),
      context_{team, cache, sides.absences, now, lang::Lang::En, {}, found_ ? &*found_ : asked} {
    for (const stuck::Facts& facts : context_.asked->all()) {
        // Tickets set aside are skipped before judging, so they yield no verdict and cost no work.
        if (!tickets_.aside(facts.ticket->id)) stuck::judge(facts, context_, verdicts_);
    }
    stuck::rank(verdicts_);
}

namespace {

std::vector<const model::Issue*> on_board_of(std::span<const model::Issue* const> concerned, const model::Cache& cache,
                                             const team::SideFiles& sides, Date today) {
    std::vector<const model::Issue*> out;
    out.reserve(concerned.size());
    for (const model::Issue* ticket : concerned) {
        if (on_board(*ticket, cache, sides, today)) out.push_back(ticket);
    }
    return out;
}

}  // namespace

// Here found_ stays empty and asked may be null, and then unowned() has nothing to walk and
// returns no rows. Tickets are filtered by on_board one at a time, without building the list of
// everything off the board.
Board::Board(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides, model::Instant now,
             std::string_view base_url, std::span<const model::Issue* const> concerned, const stuck::Asked* asked)
    : team_(team),
      cache_(cache),
      base_url_(base_url),
      away_(away_today(sides, workdays::local_date(now))),
      tickets_(on_board_of(concerned, cache, sides, workdays::local_date(now))),
      context_{team, cache, sides.absences, now, lang::Lang::En, {}, asked} {
    verdicts_ = stuck::verdicts(tickets_, context_, found_list_);
}

StuckRow Board::row(const stuck::Verdict& verdict, bool shown, bool because) const {
    StuckRow row;
    row.id = verdict.issue();
    row.person = verdict.person;
    row.blocked = verdict.kind == stuck::StallKind::Blocked;
    row.quiet = verdict.kind == stuck::StallKind::Quiet;
    row.due_kind = due_kind(verdict.kind);
    row.days = verdict.days;
    if (const auto until = away_.find(verdict.person); until != away_.end()) row.absent_until = until->second;
    // Someone away is not held responsible today: a stuck verdict on a person with an absent_until
    // becomes a row with stuck false, while its days stay as counted.
    row.stuck = verdict.stuck && !row.absent_until;
    // Everything above comes from the verdict and the absences alone. The costly texts start
    // below, so a row that is not shown returns here.
    if (!shown) return row;

    stuck::Stall stall = stuck::expand(verdict, context_);
    // Must come before the moves below, because it reads the stall's due record as well as its
    // kind and days.
    if (because) stall.because = stuck::because(stall, context_, tickets_);
    row.subject = std::string(verdict.facts->ticket->subject);
    row.reason = std::move(stall.text);
    row.because = std::move(stall.because);
    // A blocked ticket or an absent person gets no nudge, so the field stays empty.
    if (!row.blocked && !row.absent_until) {
        const Date today = context_.today();
        const team::Teammate* mate = team_.person(stall.person);
        const std::string_view login = mate ? std::string_view(mate->login) : std::string_view();
        const std::string link = fmt::format("{}/issues/{}", base_url_, row.id);
        // The words are worked out again because context_ is set to English while the nudge is
        // Polish. When the since text does not read, today stands in for it; when the due date
        // does not read, the words stay empty.
        std::optional<stuck::DueWords> words;
        if (row.due_kind && stall.due) {
            if (const auto due = dates::parse(stall.due->due)) {
                const auto since = workdays::parse(stall.due->since);
                words = stuck::due_words(*due, since ? workdays::local_date(since->instant) : today, today, lang::Lang::Pl);
            }
        }
        // Without due words, as for a waiting or quiet stall, the nudge speaks of the number of
        // days instead.
        row.nudge = words ? stuck::due_nudge(login, row.id, row.subject, words->brief, link)
                          : stuck::nudge(login, row.id, row.subject, row.days, link);
    }
    // Moved out last, since the nudge above still reads the due record.
    if (stall.due) row.due = std::make_shared<const stuck::Due>(std::move(*stall.due));
    return row;
}

std::vector<StuckRow> Board::unowned() const {
    std::vector<StuckRow> out;
    if (context_.asked == nullptr) return out;
    for (const stuck::Facts& facts : context_.asked->all()) {
        const model::Issue& ticket = *facts.ticket;
        if (ticket.assigned_to || tickets_.aside(ticket.id)) continue;
        // A project listed both among the team's projects and in its backlog is left out: the
        // backlog wins.
        if (!listed(team_.projects, ticket.project.id) || listed(team_.backlog, ticket.project.id)) continue;
        out.push_back(unowned_row(ticket, context_));
    }
    // Rows of 7 days for ticket 12, 7 days for ticket 4 and 9 days for ticket 30 come out as 30,
    // 4, 12.
    std::stable_sort(out.begin(), out.end(), [](const StuckRow& a, const StuckRow& b) {
        return a.days != b.days ? a.days > b.days : a.id < b.id;
    });
    return out;
}

std::vector<StuckRow> person_rows(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides,
                                  model::Instant now, std::string_view base_url, Id person,
                                  std::span<const model::Issue* const> concerned, const stuck::Asked* asked,
                                  const stuck::Wanted& wanted) {
    const Board board(team, cache, sides, now, base_url, concerned, asked);
    std::vector<StuckRow> out;
    for (const stuck::Verdict& verdict : board.verdicts()) {
        // Other people's verdicts are passed over before wanted is asked, so it sees this person's
        // stalls alone. They were still judged, because a wait by someone else can suppress this
        // person's quiet stall.
        if (verdict.person != person) continue;
        const bool shown = !wanted || wanted(verdict);
        out.push_back(board.row(verdict, shown, false));
    }
    return out;
}

Snapshot snapshot(const team::TeamSettings& team, const model::Cache& cache, const team::SideFiles& sides,
                  model::Instant now, std::string_view base_url, const stuck::Wanted& wanted,
                  const stuck::Asked* asked) {
    const Board board(team, cache, sides, now, base_url, asked);
    Snapshot out;
    out.stalls.reserve(board.verdicts().size());
    for (const stuck::Verdict& verdict : board.verdicts()) {
        // An empty wanted takes every stall. The same answer asks for the why-stuck facts, so a
        // row has either both the texts and those facts or neither.
        const bool shown = !wanted || wanted(verdict);
        out.stalls.push_back(board.row(verdict, shown, shown));
    }
    out.unowned = board.unowned();
    return out;
}

}  // namespace stuck
