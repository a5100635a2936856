// The stalls of the team's open tickets and the facts behind each.
#include "team/stuck/stalls.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/briefing.h"
#include "core/dates.h"
#include "core/mention.h"
#include "core/reminders.h"
#include "core/workdays.h"
#include "team/stuck/words.h"

namespace stuck {

namespace {

using Date = std::chrono::year_month_day;

constexpr std::string_view kNoUpdate = "No update";
constexpr int kDepth = 3;  // blockers are followed this many levels below the stalled ticket

// Returns a view into the context's absences, not a copy, and an empty one for a person without
// any, so days_since then takes nothing off.
std::span<const Date> absences_of(const Context& context, Id person) {
    const auto found = context.absences.find(person);
    if (found == context.absences.end()) return {};
    return found->second;
}

// The due date, when it counts: it reads as a date and the assignee is not done with the ticket.
std::optional<Date> due_date(const model::Issue& ticket, const model::Lookups& lookups) {
    if (!ticket.due_date) return std::nullopt;
    const auto due = dates::parse(*ticket.due_date);
    if (!due || lookups.done_for_assignee(ticket.status.id)) return std::nullopt;
    return due;
}

std::vector<why::Why> because(const Stall& stall, const Context& context, const Tickets& tickets) {
    // The stall's ticket must be in tickets, as the result of find is used without a check.
    // stalls() keeps this by judging tickets of that same list.
    const model::Issue& ticket = *tickets.find(stall.issue);
    std::vector<why::Fact> facts;
    // Indices into facts that could explain the stall. If blockers 3 and 4 are open and the status
    // has lasted too long, facts 0 and 1 are the blockers and fact 2 the status: blockers is {0,
    // 1} and held is {0, 1, 2}.
    std::vector<std::size_t> blockers;  // A
    for (const Id blocker : open_blockers(ticket, context.cache)) {
        blockers.push_back(facts.size());
        facts.push_back({why::facts::BlockedBy{ticket.id, blocker, status_of(blocker, context.cache, tickets)}});
    }
    std::vector<std::size_t> held = blockers;  // B
    // The stay counts as a cause only when it is strictly longer than the slow limit: 8 days
    // against a limit of 8 adds nothing.
    if (const auto usual = context.usual(ticket); usual && usual->now > usual->slow) {
        held.push_back(facts.size());
        facts.push_back({why::facts::InStatus{ticket.id, usual->status, usual->now, usual->slow}});
    }

    // The symptom itself, as opposed to its causes. The due kinds have none here and are described
    // by the due fact alone.
    std::optional<why::Fact> own;
    if (stall.kind == StallKind::Waiting) own = why::Fact{why::facts::AwaitingReply{ticket.id, stall.days}};
    if (stall.kind == StallKind::Quiet || stall.kind == StallKind::Blocked) own = why::Fact{why::facts::Quiet{ticket.id, stall.days}};
    std::optional<why::Fact> due;
    // A due record whose date does not read adds no fact. A record carries usual when judge()
    // found the ticket at risk, and this is what separates DueRisk from DueSoon.
    if (stall.due && dates::parse(stall.due->due)) {
        if (stall.due->overdue) {
            due = why::Fact{why::facts::Overdue{ticket.id, stall.due->due, stall.due->days}};
        } else if (stall.due->usual) {
            due = why::Fact{why::facts::DueRisk{ticket.id, stall.due->due, stall.due->usual->median}};
        } else {
            due = why::Fact{why::facts::DueSoon{ticket.id, stall.due->due}};
        }
    }

    std::vector<std::size_t> roots;
    std::vector<std::vector<std::size_t>> paths;
    // Adds a symptom after its possible causes and records the path that may explain it. With no
    // causes the path is the symptom itself, so it can still be chosen. The index is taken before
    // the push, while it equals the size.
    const auto root = [&](std::optional<why::Fact>& fact, const std::vector<std::size_t>& path) {
        if (!fact) return;
        const std::size_t index = facts.size();
        roots.push_back(index);
        paths.push_back(path.empty() ? std::vector<std::size_t>{index} : path);
        facts.push_back(std::move(*fact));
    };
    // A long stay in the status may explain the silence or the wait, but it is not offered as a
    // cause of the due fact, which gets the blockers alone.
    root(own, held);
    root(due, blockers);

    const std::vector<std::size_t> chosen = why::smallest(paths);
    std::vector<std::size_t> order = chosen;
    // The chosen facts come first and the symptoms not among them follow, so no symptom is lost or
    // listed twice. The binary search relies on chosen being in ascending order.
    for (const std::size_t index : roots) {
        if (!std::binary_search(chosen.begin(), chosen.end(), index)) order.push_back(index);
    }
    std::vector<why::Why> out;
    out.reserve(order.size());
    for (const std::size_t index : order) {
        why::Why entry{facts[index], {}};
        if (const auto* blocked = std::get_if<why::facts::BlockedBy>(&entry.fact.value)) {
            // Starting with both the ticket and its blocker in seen ends a circle of tickets
            // blocking each other. The set is new for each blocker, so a deeper ticket shared by
            // two blockers may appear under both.
            std::set<Id> seen = {ticket.id, blocked->by};
            entry.then = behind(blocked->by, seen, 1, context, tickets);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

// The stalls of one open ticket.
void judge(const model::Issue& ticket, const Context& context, std::vector<Stall>& out) {
    // Works in stages on own, the stalls of this ticket: waits on teammates first, then the
    // assignee's silence or blockers, then the due date. Later stages may replace what earlier
    // ones put there, so out receives the result only at the end.
    const model::Cache& cache = context.cache;
    const team::TeamSettings& team = context.team;
    const Date today = context.today();
    const std::optional<norms::Usual> usual = context.usual(ticket);
    const std::optional<norms::StayNote> note = usual ? usual->note(false) : std::nullopt;

    std::vector<Stall> own;
    const Facts* kept = context.facts(ticket.id);
    std::vector<std::pair<Id, classify::Reason>> asked;
    // The kept asks are copied, so moving the reasons out below leaves the kept facts intact. When
    // facts were collected but lack this ticket, it simply has no waits; they are worked out here
    // only when no facts were given at all.
    if (kept != nullptr) asked = kept->asks;
    else if (context.asked == nullptr) asked = asks(ticket, team.people, cache.lookups);
    for (auto& [mate, reason] : asked) {
        Stall stall;
        stall.kind = StallKind::Waiting;
        stall.issue = ticket.id;
        stall.person = mate;
        stall.since = reason.at;
        stall.days = context.days_since(reason.at, absences_of(context, mate));
        // Reaching the limit is enough: with waiting_days at 3, a wait of 3 days is stuck. The
        // mate's own absences are already taken off.
        stall.stuck = stall.days >= team.waiting_days;
        // The text is built before the reason is moved into the stall below.
        stall.text = pm_text(reason, ticket.status.name);
        stall.note = note;
        stall.reason = std::move(reason);
        own.push_back(std::move(stall));
    }

    // Silence and due dates are charged to an assignee from the team. Without one, the waits are
    // all this ticket can give.
    if (!ticket.assigned_to || team.person(ticket.assigned_to->id) == nullptr) {
        std::move(own.begin(), own.end(), std::back_inserter(out));
        return;
    }
    const Id assignee = ticket.assigned_to->id;
    // Kept facts hold the quiet start only for an assignee who was among the people they were
    // collected for; otherwise the journals are walked here.
    auto [since, who] = kept != nullptr && kept->quiet ? *kept->quiet : quiet_since(ticket, assignee);
    const std::uint32_t quiet = context.days_since(since, absences_of(context, assignee));

    // Due information.
    std::optional<Due> due_record;
    std::string due_first;
    bool at_risk = false;
    const std::optional<Date> due = due_date(ticket, cache.lookups);
    if (due) {
        const std::uint32_t left = workdays::workdays_between(today, *due);
        const std::optional<Id> resolved = cache.lookups.resolved();
        // At risk means the usual stay will outlast the time left. With a median of 10 days, 6
        // spent and 3 left, 10 > 9 holds; with 4 left it does not. The due date must also lie
        // after today with fewer than 6 working days to go, and a resolved ticket is exempt.
        at_risk = usual && usual->median > usual->now + left && today < *due && left < 6 &&
                  !(resolved && ticket.status.id == *resolved);
        // A date already past always gets a record. One within the horizon needs the assignee to
        // have been quiet for waiting_days as well, so a near date on a ticket being worked on
        // raises nothing.
        if (*due < today || (*due <= briefing::due_horizon(today) && quiet >= team.waiting_days)) {
            auto [record, first] = dated(*due, since, who, context);
            if (at_risk) record.usual = usual;
            due_record = std::move(record);
            due_first = std::move(first);
        }
    }

    // Quiet or blocked: only while no one else's wait, and no stuck wait, holds the ticket.
    const std::uint32_t quiet_limit = usual ? std::max(team.quiet_days, usual->slow) : team.quiet_days;
    // Also true when own is empty, so a ticket without waits goes on to the quiet check.
    const bool only_own_waits = std::all_of(own.begin(), own.end(), [&](const Stall& stall) {
        return stall.person == assignee && !stall.stuck;
    });
    if (only_own_waits && quiet >= team.quiet_days) {
        Stall stall;
        const std::vector<Id> blockers = open_blockers(ticket, cache);
        if (!blockers.empty()) {
            stall.kind = StallKind::Blocked;
            // The first blocker is named and the number of the rest goes into the text. A blocker
            // may be missing from the cache, as open_blockers counts it as open, and then the text
            // is made without a status, just as for an empty one.
            stall.blocker = blockers.front();
            const auto entry = cache.blockers.find(stall.blocker);
            std::optional<std::string_view> status;
            if (entry != cache.blockers.end() && !std::string_view(entry->second.status).empty()) status = entry->second.status;
            stall.text = blocked_text(stall.blocker, blockers.size() - 1, status);
        } else {
            stall.kind = StallKind::Quiet;
            stall.text = kNoUpdate;
        }
        stall.issue = ticket.id;
        stall.person = assignee;
        stall.since = since;
        stall.days = quiet;
        stall.stuck = quiet >= quiet_limit;
        // The flag is true when the usual stay, and not the team's own setting, raised the limit.
        if (usual) stall.note = usual->note(usual->slow > team.quiet_days);
        // Drops the assignee's own waits that are not yet stuck: the quiet or blocked stall takes
        // their place, so the person is not listed twice for one ticket.
        own.clear();
        own.push_back(std::move(stall));
    }

    // Due stalls.
    const bool held = std::any_of(own.begin(), own.end(), [](const Stall& stall) {
        return stall.stuck || stall.kind == StallKind::Blocked;
    });
    // The risk replaces whatever is in own, including waits on other people that are not stuck
    // yet. The record is made anew because a risk alone did not lead to one above; due has a value
    // whenever at_risk is true.
    if (at_risk && !held) {
        auto [record, first] = dated(*due, since, who, context);
        record.usual = usual;
        Stall stall;
        stall.kind = StallKind::DueRisk;
        stall.due = std::move(record);
        stall.text = std::move(first);
        stall.issue = ticket.id;
        stall.person = assignee;
        stall.since = since;
        stall.days = quiet;
        stall.note = note;
        own.clear();
        own.push_back(std::move(stall));
    } else if (!own.empty()) {
        attach(own, due_record);
    } else if (due_record) {
        Stall stall;
        // Kind, days and stuck are read from the record before it is moved into the stall. An
        // overdue stall counts days since the due date and is stuck at once; one due soon shows
        // the quiet days.
        stall.kind = due_record->overdue ? StallKind::Overdue : StallKind::DueSoon;
        stall.days = due_record->overdue ? due_record->days : quiet;
        stall.stuck = due_record->overdue;
        stall.due = std::move(due_record);
        stall.text = std::move(due_first);
        stall.issue = ticket.id;
        stall.person = assignee;
        stall.since = since;
        stall.note = note;
        own.push_back(std::move(stall));
    }
    std::move(own.begin(), own.end(), std::back_inserter(out));
}

}  // namespace

// An empty answer is kept too, so a project and status without a norm are looked up once. The key
// leaves out now, so a Memo must serve a single instant. The copy returned lets Context::usual
// fill in a ticket's own values without changing the shared entry.
std::optional<norms::Usual> Memo::usual_in(const model::Cache& cache, Id project, Id status, model::Instant now) {
    const norms::Key key{project, status};
    if (const auto found = usual_.find(key); found != usual_.end()) return found->second;
    return usual_.emplace(key, cache.norms.usual_in(project, status, now)).first->second;
}

// Keyed by the start date alone, so the memo holds for one value of today; using it across
// midnight would give old counts.
std::uint32_t Memo::days_back(Date date, Date today) {
    const std::int64_t day = std::chrono::sys_days{date}.time_since_epoch().count();
    if (const auto found = back_.find(day); found != back_.end()) return found->second;
    return back_.emplace(day, workdays::workdays_between(date, today)).first->second;
}

// Null means either that no facts were collected or that this ticket has none. A caller who must
// tell these apart checks asked itself, as judge() does.
const Facts* Context::facts(Id ticket) const {
    if (asked == nullptr) return nullptr;
    const auto found = asked->find(ticket);
    return found == asked->end() ? nullptr : &found->second;
}

// Taken from now once and then kept, so all counts of one call share the same day. Like usual and
// days_since, this const method writes to memo without a lock, so a Context must not be used from
// several threads at once.
Date Context::today() const {
    if (!memo.today) memo.today = workdays::local_date(now);
    return *memo.today;
}

// Combines the norm shared by a project and status with this ticket's own stay, and keeps the
// result by ticket id, since judge, because and behind may all ask for the same ticket.
std::optional<norms::Usual> Context::usual(const model::Issue& ticket) const {
    if (const auto found = memo.tickets.find(ticket.id); found != memo.tickets.end()) return found->second;
    std::optional<norms::Usual> usual = memo.usual_in(cache, ticket.project.id, ticket.status.id, now);
    if (usual) {
        usual->status = ticket.status.name;
        const Facts* kept = facts(ticket.id);
        // No absences are taken off: this measures the ticket's stay in its status, not one
        // person's delay. The kept entry time saves another walk over the journals.
        usual->now = days_since(kept != nullptr ? kept->entered : norms::status_since(ticket), {});
    }
    return memo.tickets.emplace(ticket.id, std::move(usual)).first->second;
}

// Counts working days from the text's local date to today, less the given days away. A text that
// does not read gives 0, so a bad timestamp never makes a ticket look late.
std::uint32_t Context::days_since(std::string_view text, std::span<const Date> absent) const {
    const auto since = workdays::parse(text);
    if (!since) return 0;
    const Date from = workdays::local_date(since->instant);
    const Date to = today();
    std::uint32_t days = memo.days_back(from, to);
    // Less the absent working days in the range, each once.
    std::vector<Date> away;
    for (const Date day : absent) {
        // The start day is outside the range and today is inside. From Monday to Friday with
        // Monday, Wednesday and again Wednesday listed as away, Monday fails the test and
        // Wednesday is taken off once, if it is a workday.
        if (from < day && day <= to && reminders::is_workday(day)) away.push_back(day);
    }
    std::sort(away.begin(), away.end());
    // Sorting first brings repeats together, so unique can drop them; only the distance is needed
    // and the tail is left as it is.
    days -= static_cast<std::uint32_t>(std::unique(away.begin(), away.end()) - away.begin());
    return days;
}

// Sorts by id because find searches by halves. The tickets are held by pointer, so none may be
// null and the issues must outlive this object.
Tickets::Tickets(std::vector<const model::Issue*> tickets) : tickets_(std::move(tickets)) {
    std::stable_sort(tickets_.begin(), tickets_.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
}

// Null when the id is not there. The second test is needed because lower_bound stops at the next
// higher id when there is no match.
const model::Issue* Tickets::find(Id id) const {
    const auto place =
        std::lower_bound(tickets_.begin(), tickets_.end(), id, [](const model::Issue* ticket, Id key) { return ticket->id < key; });
    return place != tickets_.end() && (*place)->id == id ? *place : nullptr;
}

// Judges first, sorts next and explains last, so that wanted is asked in the final order and the
// facts are gathered only for the stalls it takes.
std::vector<Stall> stalls(const Tickets& tickets, const Context& context, const Wanted& wanted) {
    std::vector<Stall> out;
    for (const model::Issue* ticket : tickets) {
        // A closed ticket yields no stall but stays in tickets, where status_of and behind can
        // still find it.
        if (!context.cache.open_status_ids.contains(ticket->status.id)) continue;
        judge(*ticket, context, out);
    }
    // Sorted by position, so that the large records move once.
    std::vector<std::size_t> order(out.size());
    for (std::size_t at = 0; at < order.size(); ++at) order[at] = at;
    // Stalls of one ticket with equal days keep the order judge() gave them, as the sort is
    // stable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return out[a].days != out[b].days ? out[a].days > out[b].days : out[a].issue < out[b].issue;
    });
    std::vector<Stall> sorted;
    sorted.reserve(out.size());
    for (const std::size_t at : order) {
        sorted.push_back(std::move(out[at]));
        Stall& stall = sorted.back();
        if (!wanted || wanted(stall)) stall.because = because(stall, context, tickets);
    }
    return sorted;
}

// Gives at most one reason per teammate, in the order of people.
std::vector<std::pair<Id, classify::Reason>> asks(const model::Issue& ticket, std::span<const team::Teammate> people,
                                                 const model::Lookups& lookups) {
    // A ticket waits only on its assignee, its author, someone with a role in its project, or
    // someone a note may mention (told without parsing it where the note allows); the others are
    // not asked. Those asked share one reading of the ticket, so each note is parsed once.
    const bool mentionable = std::any_of(ticket.journals.begin(), ticket.journals.end(), [](const model::Journal& journal) {
        return journal.notes && mention::may_mention(*journal.notes);
    });
    // Made at once only when some note may hold a mention, as the check below needs it. Otherwise
    // it waits for the first teammate concerned, and a ticket that concerns no one is never read.
    std::optional<classify::Reading> reading;
    if (mentionable) reading.emplace(ticket);
    const auto mentioned = [&](std::string_view login) {
        if (!reading || login.empty()) return false;
        for (std::size_t i = 0; i < reading->journals().size(); ++i) {
            if (reading->journals()[i]->notes && reading->note(i).may_mention(login)) return true;
        }
        return false;
    };
    const auto concerned = [&](const team::Teammate& mate) {
        return (ticket.assigned_to && ticket.assigned_to->id == mate.id) || ticket.author.id == mate.id ||
               std::any_of(mate.roles.begin(), mate.roles.end(),
                           [&](const model::RoleRule& rule) { return rule.project_id == ticket.project.id; }) ||
               mentioned(mate.login);
    };
    std::vector<std::pair<Id, classify::Reason>> out;
    for (const team::Teammate& mate : people) {
        if (!concerned(mate)) continue;
        if (!reading) reading.emplace(ticket);
        // Each teammate in turn takes the place of the current user, so the waits follow the same
        // rule as a user's own list.
        const model::Me standing_in{mate.id, mate.login, mate.name};
        if (auto reason = classify::needs_you(*reading, standing_in, mate.roles, lookups)) out.emplace_back(mate.id, std::move(*reason));
    }
    return out;
}

// Collects in one pass what judge() would otherwise work out per ticket, for open tickets only.
// Call it with the same people as the later judging, since both the asks and the quiet start
// depend on them.
Asked asked_of(const model::Cache& cache, std::span<const team::Teammate> people) {
    Asked out;
    out.reserve(cache.issues.size());
    for (const auto& [id, ticket] : cache.issues) {
        if (!cache.open_status_ids.contains(ticket.status.id)) continue;
        Facts facts;
        facts.asks = asks(ticket, people, cache.lookups);
        facts.entered = norms::status_since(ticket);
        const auto& assigned = ticket.assigned_to;  // a lambda may not name a structured binding in clang 14
        const bool on_team = assigned && std::any_of(people.begin(), people.end(), [&](const team::Teammate& mate) {
            return mate.id == assigned->id;
        });
        // Left empty for an unassigned ticket or an outside assignee, where judge() returns before
        // it needs a quiet start.
        if (on_team) facts.quiet = quiet_since(ticket, ticket.assigned_to->id);
        out.emplace(id, std::move(facts));
    }
    return out;
}

// A blocker the cache does not know counts as open, so missing data does not hide a block. With 3
// closed, 4 open and 5 unknown, the result is 4 and 5.
std::vector<Id> open_blockers(const model::Issue& ticket, const model::Cache& cache) {
    std::vector<Id> out = model::blocker_ids(ticket);
    std::erase_if(out, [&](Id blocker) {
        const auto entry = cache.blockers.find(blocker);
        return entry != cache.blockers.end() && !entry->second.open;
    });
    return out;
}

// The silence starts at the latest of three things: the person's last journal, the last assignment
// to them and the entry into the current status. A ticket handed over yesterday is thus not quiet
// for the time before. The second value names whoever acted at that moment, if known.
std::pair<std::string, std::optional<std::string>> quiet_since(const model::Issue& ticket, Id person) {
    std::vector<const model::Journal*> journals;
    for (const model::Journal& journal : ticket.journals) journals.push_back(&journal);
    std::stable_sort(journals.begin(), journals.end(), [](const auto* a, const auto* b) { return a->id < b->id; });

    const std::string person_text = std::to_string(person);
    // Stays at the creation time when no journal records the assignment, as for a ticket assigned
    // from the start.
    std::string_view assigned = ticket.created_on;
    for (const model::Journal* journal : journals) {
        for (const model::Detail& detail : journal->details) {
            if (detail.property == std::string_view("attr") && detail.name == std::string_view("assigned_to_id") &&
                detail.new_value && std::string_view(*detail.new_value) == person_text) {
                assigned = journal->created_on;  // the highest id, as the walk ascends
            }
        }
    }
    std::vector<std::string_view> candidates;
    for (const model::Journal* journal : journals) {
        if (journal->user.id == person) candidates.push_back(journal->created_on);
    }
    candidates.push_back(assigned);
    // Kept in a named variable because candidates holds views; a view of a temporary would dangle.
    const std::string entered = norms::status_since(ticket);
    candidates.push_back(entered);

    // The latest instant; one that parses beats one that does not; on a tie the later candidate.
    std::string_view since = candidates.front();
    std::optional<workdays::Timestamp> best = workdays::parse(since);
    for (std::size_t at = 1; at < candidates.size(); ++at) {
        const auto parsed = workdays::parse(candidates[at]);
        // While nothing has parsed yet, any later candidate replaces the current one. With an
        // unreadable text followed by two equal instants, the first instant wins over the text and
        // the second over the first.
        const bool later = parsed ? (!best || parsed->instant >= best->instant) : !best;
        if (!later) continue;
        since = candidates[at];
        best = parsed;
    }

    std::optional<std::string> who;
    const model::Journal* match = nullptr;
    for (const model::Journal* journal : journals) {
        // Journals are compared by their text and the last match wins, so of several entries with
        // the same time the one with the highest id gives the name. It may be someone other than
        // the person, such as whoever assigned the ticket.
        if (std::string_view(journal->created_on) == since) match = journal;
    }
    if (match) {
        who = std::string(match->user.name);
    } else if (since == std::string_view(ticket.created_on)) {
        who = std::string(ticket.author.name);
    }
    // Copied into a string, since the view may point into entered, which ends with this function.
    return {std::string(since), std::move(who)};
}

// The cache's blocker entry comes first, even if its status is empty; only without an entry is the
// ticket list searched. Empty when neither knows the ticket.
std::string status_of(Id ticket, const model::Cache& cache, const Tickets& tickets) {
    if (const auto entry = cache.blockers.find(ticket); entry != cache.blockers.end()) return std::string(entry->second.status);
    if (const model::Issue* found = tickets.find(ticket)) return std::string(found->status.name);
    return {};
}

// Follows the chain of blockers by calling itself, with seen shared by the whole walk so that each
// ticket is entered once. A ticket not in the list ends its branch with nothing.
std::vector<why::Why> behind(Id ticket, std::set<Id>& seen, int depth, const Context& context, const Tickets& tickets) {
    std::vector<why::Why> out;
    const model::Issue* found = tickets.find(ticket);
    if (found == nullptr) return out;
    if (const auto usual = context.usual(*found)) {
        out.push_back({{why::facts::InStatus{ticket, usual->status, usual->now, usual->slow}}, {}});
    }
    // If 1 is blocked by 2, 2 by 3, 3 by 4 and 4 by 5, because() names 2, depth 1 names 3 and
    // depth 2 names 4. Depth 3 still reports the status of 4 but stops before 5.
    if (depth >= kDepth) return out;
    for (const Id blocker : open_blockers(*found, context.cache)) {
        if (!seen.insert(blocker).second) continue;
        why::Why entry{{why::facts::BlockedBy{ticket, blocker, status_of(blocker, context.cache, tickets)}}, {}};
        entry.then = behind(blocker, seen, depth + 1, context, tickets);
        out.push_back(std::move(entry));
    }
    return out;
}

std::pair<Due, std::string> dated(std::chrono::year_month_day due, std::string_view since, std::optional<std::string> who,
                                  const Context& context) {
    const Date today = context.today();
    const auto parsed = workdays::parse(since);
    // A start that does not read is taken as today, so the words can still be made.
    const Date since_date = parsed ? workdays::local_date(parsed->instant) : today;
    DueWords words = due_words(due, since_date, today, context.lang);
    Due record;
    record.due = dates::format(due);
    record.text = std::move(words.brief);
    record.since = std::string(since);
    record.who = std::move(who);
    record.overdue = due < today;
    // An overdue ticket shows at least one day: due on Saturday and seen on Sunday, it has no
    // working day in between but still counts 1. This reads overdue, so that must be set first.
    record.days = std::max(workdays::workdays_between(due, today), record.overdue ? 1u : 0u);
    return {std::move(record), std::move(words.first)};
}

// Every stall of the ticket gets its own copy, since each may become a separate row. Without a
// record the stalls are left untouched.
void attach(std::span<Stall> run, const std::optional<Due>& due) {
    if (!due) return;
    for (Stall& stall : run) stall.due = due;
}

}  // namespace stuck
