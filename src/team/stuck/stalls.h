// Which open team tickets are stalled, on whom each waits, for how many working days, whether
// that counts as stuck, and why: waiting for a teammate's reply, quiet, blocked by another ticket,
// overdue, due soon or at risk of missing its due date. A pure computation over one call's cache,
// the team settings and the clock; the tickets are viewed, never changed or kept.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/classify.h"
#include "core/day_counter.h"
#include "core/lang.h"
#include "core/model/cache.h"
#include "core/norms.h"
#include "core/why.h"
#include "team/team.h"

namespace stuck {

using Id = std::uint64_t;

enum class StallKind { Waiting, Quiet, Blocked, Overdue, DueSoon, DueRisk };

// The due date of a stalled ticket.
struct Due {
    std::string due;                   // "YYYY-MM-DD"
    std::string text;                  // the phrase alone
    std::string since;                 // the ticket's last activity, RFC 3339
    std::optional<std::string> who;    // whoever made that last change
    std::optional<norms::Usual> usual;  // when the due date is at risk
    std::uint32_t days = 0;            // working days overdue, at least 1 when overdue
    bool overdue = false;
    bool operator==(const Due&) const = default;
};

struct Stall {
    std::optional<norms::StayNote> note;
    std::string since;  // RFC 3339: what the days are counted from
    std::string text;   // the reason line
    std::vector<why::Why> because;
    std::optional<Due> due;
    StallKind kind = StallKind::Waiting;
    std::optional<classify::Reason> reason;  // why a waiting stall needs its person
    Id blocker = 0;                          // the first open blocker of a blocked stall
    Id issue = 0;
    Id person = 0;
    std::uint32_t days = 0;
    bool stuck = false;
};

// What one judging of many tickets finds again and again, found once: the usual stay of each
// project's status, and the working days from a date to today (one table of the calendar).
class Memo {
public:
    const std::optional<norms::Usual>& usual_in(const model::Cache& cache, Id project, Id status, model::Instant now);
    // A ticket's own usual stay once found.
    std::unordered_map<Id, std::optional<norms::Usual>> tickets;
    // Working days after `date` up to `today` (workdays::workdays_between).
    std::uint32_t days_back(std::chrono::year_month_day date, std::chrono::year_month_day today);
    // The counter of the calendar in force when first asked for.
    workdays::DayCounter& counter();

    std::optional<std::chrono::year_month_day> today;

private:
    std::unordered_map<norms::Key, std::optional<norms::Usual>, norms::KeyHash> usual_;
    std::optional<workdays::DayCounter> counter_;
};

// What the stall rules read of an open ticket before they compare anything with now, found once
// for a cache, team and time zone and kept: the teammates it waits for (`asks`) and the local date
// of each ask, when it entered its status (norms::status_since), when its assignee is on the team
// the assignee's quiet_since, its due date as it counts, and its open blockers. Views the ticket,
// which must outlive it.
struct Facts {
    using Date = std::chrono::year_month_day;
    const model::Issue* ticket = nullptr;
    std::vector<std::pair<Id, classify::Reason>> asks;
    std::vector<std::optional<Date>> asked_on;  // of each ask; none where its time does not read
    std::string entered;
    std::optional<Date> entered_on;
    Id assignee = 0;  // the assignee when on the team, else 0
    std::optional<std::pair<std::string, std::optional<std::string>>> quiet;  // with an assignee
    std::optional<Date> quiet_on;
    std::optional<Date> due;    // the due date, when it counts (read as a date, not done)
    std::vector<Id> blockers;   // open_blockers
};

// The facts of one open ticket, local dates from `counter`.
Facts facts_of(const model::Issue& ticket, const model::Cache& cache, std::span<const team::Teammate> people,
               workdays::DayCounter& counter);

// The facts of every open ticket of a cache, in ascending id.
class Asked {
public:
    Asked() = default;
    explicit Asked(std::vector<Facts> facts) : facts_(std::move(facts)) {}
    const Facts* find(Id ticket) const;
    const std::vector<Facts>& all() const { return facts_; }
    std::size_t size() const { return facts_.size(); }
    bool empty() const { return facts_.empty(); }

private:
    std::vector<Facts> facts_;
};
// The facts of every open ticket of the cache, with the local dates of this process's time zone.
Asked asked_of(const model::Cache& cache, std::span<const team::Teammate> people);

// What the stalls are judged against. `lang` is the language of the due phrases; the reason lines
// are English.
struct Context {
    const team::TeamSettings& team;
    const model::Cache& cache;
    // The days each person is away (absence.json), left out of the working days counted.
    const std::map<Id, std::vector<std::chrono::year_month_day>>& absences;
    model::Instant now;
    lang::Lang lang = lang::Lang::En;
    mutable Memo memo{};
    // The facts of the open tickets found before for this cache and team; none: found per ticket.
    const Asked* asked = nullptr;

    // The kept facts of the ticket, if any.
    const Facts* facts(Id ticket) const;

    std::chrono::year_month_day today() const;
    // The cache's usual stay of the ticket in its status (norms::Norms::usual).
    std::optional<norms::Usual> usual(const model::Issue& ticket) const;
    // Working days from the local date of a timestamp text to today, without the absent days; 0
    // when the text does not parse.
    std::uint32_t days_since(std::string_view text, std::span<const std::chrono::year_month_day> absent) const;
    // The same from a local date; 0 without one.
    std::uint32_t days_from(std::optional<std::chrono::year_month_day> from,
                            std::span<const std::chrono::year_month_day> absent) const;
};

// One stall as its ranking and the lists' filters see it, before any text is made: what ticket
// (through its facts), whose, its kind, days and whether it counts as stuck, and whether it
// carries the ticket's due record. `expand` makes the whole Stall of it.
struct Verdict {
    const Facts* facts = nullptr;
    Id person = 0;
    std::uint32_t days = 0;
    std::uint32_t ask = 0;  // a waiting verdict's ask among the facts'
    StallKind kind = StallKind::Waiting;
    bool stuck = false;
    bool due = false;      // carries the due record
    bool overdue = false;  // that record's date has passed
    bool at_risk = false;  // that record carries the usual stay

    Id id = 0;  // the ticket's, beside its facts for the ranking

    Id issue() const { return id; }
};

// The tickets the stalls are made from, by id: found by halving, walked in ascending id order. Or
// every ticket of a cache but those set aside, which are found by id alone and walk as none.
class Tickets {
public:
    explicit Tickets(std::vector<const model::Issue*> tickets);
    // `all` must outlive the view; `aside` in ascending order.
    Tickets(const model::Tickets& all, std::vector<Id> aside) : all_(&all), aside_(std::move(aside)) {}
    const model::Issue* find(Id id) const;
    bool aside(Id id) const { return std::binary_search(aside_.begin(), aside_.end(), id); }
    auto begin() const { return tickets_.begin(); }
    auto end() const { return tickets_.end(); }

private:
    std::vector<const model::Issue*> tickets_;
    const model::Tickets* all_ = nullptr;
    std::vector<Id> aside_;
};

// Whether a stall is shown with its why-stuck facts. Asked once for each stall, in the final order,
// so a caller may count what it takes.
using Wanted = std::function<bool(const Verdict&)>;

// The verdicts of one open ticket, appended to `out` in the order the ticket's stalls come.
void judge(const Facts& facts, const Context& context, std::vector<Verdict>& out);
// Days descending, then ticket id ascending; a ticket's own verdicts keep their order.
void rank(std::vector<Verdict>& verdicts);

// The verdicts of the open tickets among `tickets`, by days descending, then ticket id ascending.
// Each points into `facts` (the context's kept facts, else facts found here and kept in it), which
// must outlive them.
std::vector<Verdict> verdicts(const Tickets& tickets, const Context& context, std::vector<Facts>& found);
// The whole stall of a verdict, without its why-stuck facts.
Stall expand(const Verdict& verdict, const Context& context);
// The why-stuck facts of a stall.
std::vector<why::Why> because(const Stall& stall, const Context& context, const Tickets& tickets);

// Every stall of the open tickets among `tickets`, by days descending, then ticket id ascending.
// The why-stuck facts (`because`) are found only for the stalls `wanted` takes (without it, for
// all): the ranking needs none of them.
std::vector<Stall> stalls(const Tickets& tickets, const Context& context, const Wanted& wanted = {});

// The teammates for whom the ticket waits, in team order, each with the reason.
std::vector<std::pair<Id, classify::Reason>> asks(const model::Issue& ticket, std::span<const team::Teammate> people,
                                                 const model::Lookups& lookups);
// The ticket's blockers, ascending, except those the cache knows to be no longer open.
std::vector<Id> open_blockers(const model::Issue& ticket, const model::Cache& cache);
// The ticket's last activity as the person sees it (their own entries, their assignment, the
// ticket entering its status), and who made it when known.
std::pair<std::string, std::optional<std::string>> quiet_since(const model::Issue& ticket, Id person);
// The status of a ticket as the cache's blockers or the tickets know it, else empty.
std::string status_of(Id ticket, const model::Cache& cache, const Tickets& tickets);
// What holds up a blocker: its stay in its status, and its own open blockers down to depth 3,
// each ticket once (`seen`).
std::vector<why::Why> behind(Id ticket, std::set<Id>& seen, int depth, const Context& context, const Tickets& tickets);
// The due record of a ticket and the phrase for a first message.
std::pair<Due, std::string> dated(std::chrono::year_month_day due, std::string_view since, std::optional<std::string> who,
                                  const Context& context);
// Sets the due record of every stall of the run; nothing without a record.
void attach(std::span<Stall> run, const std::optional<Due>& due);

}  // namespace stuck
