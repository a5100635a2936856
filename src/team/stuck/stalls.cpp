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

}  // namespace

std::vector<why::Why> because(const Stall& stall, const Context& context, const Tickets& tickets) {
    const model::Issue& ticket = *tickets.find(stall.issue);
    std::vector<why::Fact> facts;
    std::vector<std::size_t> blockers;  // A
    for (const Id blocker : open_blockers(ticket, context.cache)) {
        blockers.push_back(facts.size());
        facts.push_back({why::facts::BlockedBy{ticket.id, blocker, status_of(blocker, context.cache, tickets)}});
    }
    std::vector<std::size_t> held = blockers;  // B
    if (const auto usual = context.usual(ticket); usual && usual->now > usual->slow) {
        held.push_back(facts.size());
        facts.push_back({why::facts::InStatus{ticket.id, usual->status, usual->now, usual->slow}});
    }

    std::optional<why::Fact> own;
    if (stall.kind == StallKind::Waiting) own = why::Fact{why::facts::AwaitingReply{ticket.id, stall.days}};
    if (stall.kind == StallKind::Quiet || stall.kind == StallKind::Blocked) own = why::Fact{why::facts::Quiet{ticket.id, stall.days}};
    std::optional<why::Fact> due;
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
    const auto root = [&](std::optional<why::Fact>& fact, const std::vector<std::size_t>& path) {
        if (!fact) return;
        const std::size_t index = facts.size();
        roots.push_back(index);
        paths.push_back(path.empty() ? std::vector<std::size_t>{index} : path);
        facts.push_back(std::move(*fact));
    };
    root(own, held);
    root(due, blockers);

    const std::vector<std::size_t> chosen = why::smallest(paths);
    std::vector<std::size_t> order = chosen;
    for (const std::size_t index : roots) {
        if (!std::binary_search(chosen.begin(), chosen.end(), index)) order.push_back(index);
    }
    std::vector<why::Why> out;
    out.reserve(order.size());
    for (const std::size_t index : order) {
        why::Why entry{facts[index], {}};
        if (const auto* blocked = std::get_if<why::facts::BlockedBy>(&entry.fact.value)) {
            std::set<Id> seen = {ticket.id, blocked->by};
            entry.then = behind(blocked->by, seen, 1, context, tickets);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

namespace {

// The usual stay of a ticket's status beside its own stay, as far as the verdicts need it.
struct Stay {
    std::uint32_t median = 0;
    std::uint32_t slow = 0;
    std::uint32_t now = 0;
};

std::optional<Stay> stay_of(const Facts& facts, const Context& context) {
    const model::Issue& ticket = *facts.ticket;
    const std::optional<norms::Usual>& usual = context.memo.usual_in(context.cache, ticket.project.id, ticket.status.id, context.now);
    if (!usual) return std::nullopt;
    return Stay{usual->median, usual->slow, context.days_from(facts.entered_on, {})};
}

// The due record of a ticket as a stall carries it, with the phrase for a first message.
std::pair<Due, std::string> due_record(const Verdict& verdict, const Context& context, const std::optional<norms::Usual>& usual) {
    const Facts& facts = *verdict.facts;
    const auto& [since, who] = *facts.quiet;
    auto out = dated(*facts.due, since, who, context);
    if (verdict.at_risk) out.first.usual = usual;
    return out;
}

Verdict verdict_of(const Facts& facts, Id person, std::uint32_t days, StallKind kind) {
    Verdict out;
    out.facts = &facts;
    out.id = facts.ticket->id;
    out.person = person;
    out.days = days;
    out.kind = kind;
    return out;
}

}  // namespace

void judge(const Facts& facts, const Context& context, std::vector<Verdict>& out) {
    const model::Issue& ticket = *facts.ticket;
    const team::TeamSettings& team = context.team;
    const Date today = context.today();
    const std::optional<Stay> stay = stay_of(facts, context);

    const std::size_t first = out.size();
    for (std::size_t at = 0; at < facts.asks.size(); ++at) {
        const Id mate = facts.asks[at].first;
        Verdict verdict = verdict_of(facts, mate, context.days_from(facts.asked_on[at], absences_of(context, mate)), StallKind::Waiting);
        verdict.ask = static_cast<std::uint32_t>(at);
        verdict.stuck = verdict.days >= team.waiting_days;
        out.push_back(verdict);
    }
    if (facts.assignee == 0) return;
    const Id assignee = facts.assignee;
    const std::uint32_t quiet = context.days_from(facts.quiet_on, absences_of(context, assignee));

    // Due information.
    bool recorded = false;
    bool overdue = false;
    std::uint32_t overdue_days = 0;
    bool at_risk = false;
    if (const std::optional<Date>& due = facts.due) {
        const std::uint32_t left = context.memo.days_back(today, *due);
        const std::optional<Id> resolved = context.cache.lookups.resolved();
        at_risk = stay && stay->median > stay->now + left && today < *due && left < 6 && !(resolved && ticket.status.id == *resolved);
        if (*due < today || (*due <= briefing::due_horizon(today) && quiet >= team.waiting_days)) {
            recorded = true;
            overdue = *due < today;
            overdue_days = std::max(context.memo.days_back(*due, today), overdue ? 1u : 0u);
        }
    }
    const auto own = [&] { return std::span<Verdict>(out).subspan(first); };

    // Quiet or blocked: only while no one else's wait, and no stuck wait, holds the ticket.
    const std::uint32_t quiet_limit = stay ? std::max(team.quiet_days, stay->slow) : team.quiet_days;
    const bool only_own_waits = std::all_of(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                            [&](const Verdict& verdict) { return verdict.person == assignee && !verdict.stuck; });
    if (only_own_waits && quiet >= team.quiet_days) {
        out.resize(first);
        Verdict verdict = verdict_of(facts, assignee, quiet, facts.blockers.empty() ? StallKind::Quiet : StallKind::Blocked);
        verdict.stuck = quiet >= quiet_limit;
        out.push_back(verdict);
    }

    // Due stalls.
    const auto mine = own();
    const bool held = std::any_of(mine.begin(), mine.end(), [](const Verdict& verdict) {
        return verdict.stuck || verdict.kind == StallKind::Blocked;
    });
    if (at_risk && !held) {
        out.resize(first);
        Verdict verdict = verdict_of(facts, assignee, quiet, StallKind::DueRisk);
        verdict.due = true;
        verdict.at_risk = true;
        out.push_back(verdict);
    } else if (!mine.empty()) {
        for (Verdict& verdict : mine) {
            verdict.due = recorded;
            verdict.overdue = overdue;
            verdict.at_risk = recorded && at_risk;
        }
    } else if (recorded) {
        Verdict verdict = verdict_of(facts, assignee, overdue ? overdue_days : quiet, overdue ? StallKind::Overdue : StallKind::DueSoon);
        verdict.stuck = overdue;
        verdict.due = true;
        verdict.overdue = overdue;
        verdict.at_risk = at_risk;
        out.push_back(verdict);
    }
}

void rank(std::vector<Verdict>& verdicts) {
    std::stable_sort(verdicts.begin(), verdicts.end(), [](const Verdict& a, const Verdict& b) {
        return a.days != b.days ? a.days > b.days : a.issue() < b.issue();
    });
}

Stall expand(const Verdict& verdict, const Context& context) {
    const Facts& facts = *verdict.facts;
    const model::Issue& ticket = *facts.ticket;
    const std::optional<norms::Usual> usual = context.usual(ticket);
    Stall stall;
    stall.kind = verdict.kind;
    stall.issue = ticket.id;
    stall.person = verdict.person;
    stall.days = verdict.days;
    stall.stuck = verdict.stuck;
    stall.note = usual ? usual->note(false) : std::nullopt;
    if (verdict.kind == StallKind::Waiting) {
        const classify::Reason& reason = facts.asks[verdict.ask].second;
        stall.since = reason.at;
        stall.text = pm_text(reason, ticket.status.name);
        stall.reason = reason;
    } else {
        stall.since = facts.quiet->first;
    }
    if (verdict.kind == StallKind::Quiet || verdict.kind == StallKind::Blocked) {
        stall.note = usual ? usual->note(usual->slow > context.team.quiet_days) : std::nullopt;
    }
    if (verdict.kind == StallKind::Quiet) stall.text = kNoUpdate;
    if (verdict.kind == StallKind::Blocked) {
        stall.blocker = facts.blockers.front();
        const auto entry = context.cache.blockers.find(stall.blocker);
        std::optional<std::string_view> status;
        if (entry != context.cache.blockers.end() && !std::string_view(entry->second.status).empty()) status = entry->second.status;
        stall.text = blocked_text(stall.blocker, facts.blockers.size() - 1, status);
    }
    if (verdict.due) {
        auto [record, first] = due_record(verdict, context, usual);
        const bool own_text = verdict.kind == StallKind::DueRisk || verdict.kind == StallKind::Overdue || verdict.kind == StallKind::DueSoon;
        if (own_text) stall.text = std::move(first);
        stall.due = std::move(record);
    }
    return stall;
}

std::vector<Verdict> verdicts(const Tickets& tickets, const Context& context, std::vector<Facts>& found) {
    // Found facts are kept in `found`, whose places must not move once a verdict points there.
    std::size_t missing = 0;
    for (const model::Issue* ticket : tickets) {
        if (context.cache.open_status_ids.contains(ticket->status.id) && context.facts(ticket->id) == nullptr) ++missing;
    }
    found.reserve(found.size() + missing);
    std::vector<Verdict> out;
    for (const model::Issue* ticket : tickets) {
        if (!context.cache.open_status_ids.contains(ticket->status.id)) continue;
        const Facts* facts = context.facts(ticket->id);
        if (facts == nullptr) facts = &found.emplace_back(facts_of(*ticket, context.cache, context.team.people, context.memo.counter()));
        judge(*facts, context, out);
    }
    rank(out);
    return out;
}

const std::optional<norms::Usual>& Memo::usual_in(const model::Cache& cache, Id project, Id status, model::Instant now) {
    const norms::Key key{project, status};
    if (const auto found = usual_.find(key); found != usual_.end()) return found->second;
    return usual_.emplace(key, cache.norms.usual_in(project, status, now)).first->second;
}

workdays::DayCounter& Memo::counter() {
    if (!counter_) counter_.emplace();
    return *counter_;
}

std::uint32_t Memo::days_back(Date date, Date today) { return counter().between(date, today); }

const Facts* Context::facts(Id ticket) const { return asked == nullptr ? nullptr : asked->find(ticket); }

Date Context::today() const {
    if (!memo.today) memo.today = workdays::local_date(now);
    return *memo.today;
}

std::optional<norms::Usual> Context::usual(const model::Issue& ticket) const {
    if (const auto found = memo.tickets.find(ticket.id); found != memo.tickets.end()) return found->second;
    std::optional<norms::Usual> usual = memo.usual_in(cache, ticket.project.id, ticket.status.id, now);
    if (usual) {
        usual->status = ticket.status.name;
        const Facts* kept = facts(ticket.id);
        usual->now = kept != nullptr ? days_from(kept->entered_on, {}) : days_since(norms::status_since(ticket), {});
    }
    return memo.tickets.emplace(ticket.id, std::move(usual)).first->second;
}

std::uint32_t Context::days_since(std::string_view text, std::span<const Date> absent) const {
    const auto since = workdays::parse(text);
    if (!since) return 0;
    return days_from(memo.counter().local_date(since->instant), absent);
}

std::uint32_t Context::days_from(std::optional<Date> from, std::span<const Date> absent) const {
    if (!from) return 0;
    const Date to = today();
    std::uint32_t days = memo.days_back(*from, to);
    if (absent.empty()) return days;
    // Less the absent working days in the range, each once.
    std::vector<Date> away;
    for (const Date day : absent) {
        if (*from < day && day <= to && reminders::is_workday(day)) away.push_back(day);
    }
    std::sort(away.begin(), away.end());
    days -= static_cast<std::uint32_t>(std::unique(away.begin(), away.end()) - away.begin());
    return days;
}

Tickets::Tickets(std::vector<const model::Issue*> tickets) : tickets_(std::move(tickets)) {
    std::stable_sort(tickets_.begin(), tickets_.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
}

const model::Issue* Tickets::find(Id id) const {
    if (all_ != nullptr) {
        const auto found = all_->find(id);
        return found == all_->end() || aside(id) ? nullptr : &found->second;
    }
    const auto place =
        std::lower_bound(tickets_.begin(), tickets_.end(), id, [](const model::Issue* ticket, Id key) { return ticket->id < key; });
    return place != tickets_.end() && (*place)->id == id ? *place : nullptr;
}

std::vector<Stall> stalls(const Tickets& tickets, const Context& context, const Wanted& wanted) {
    std::vector<Facts> found;
    const std::vector<Verdict> ranked = verdicts(tickets, context, found);
    std::vector<Stall> out;
    out.reserve(ranked.size());
    for (const Verdict& verdict : ranked) {
        out.push_back(expand(verdict, context));
        if (!wanted || wanted(verdict)) out.back().because = because(out.back(), context, tickets);
    }
    return out;
}

std::vector<std::pair<Id, classify::Reason>> asks(const model::Issue& ticket, std::span<const team::Teammate> people,
                                                 const model::Lookups& lookups) {
    // A ticket waits only on its assignee, its author, someone with a role in its project, or
    // someone a note may mention (told without parsing it where the note allows); the others are
    // not asked. Those asked share one reading of the ticket, so each note is parsed once.
    const bool mentionable = std::any_of(ticket.journals.begin(), ticket.journals.end(), [](const model::Journal& journal) {
        return journal.notes && mention::may_mention(*journal.notes);
    });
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
        const model::Me standing_in{mate.id, mate.login, mate.name};
        if (auto reason = classify::needs_you(*reading, standing_in, mate.roles, lookups)) out.emplace_back(mate.id, std::move(*reason));
    }
    return out;
}

Facts facts_of(const model::Issue& ticket, const model::Cache& cache, std::span<const team::Teammate> people,
               workdays::DayCounter& counter) {
    const auto local = [&](std::string_view text) -> std::optional<Date> {
        const auto parsed = workdays::parse(text);
        if (!parsed) return std::nullopt;
        return counter.local_date(parsed->instant);
    };
    Facts facts;
    facts.ticket = &ticket;
    facts.asks = asks(ticket, people, cache.lookups);
    facts.asked_on.reserve(facts.asks.size());
    for (const auto& [mate, reason] : facts.asks) facts.asked_on.push_back(local(reason.at));
    facts.entered = norms::status_since(ticket);
    facts.entered_on = local(facts.entered);
    const bool on_team = ticket.assigned_to && std::any_of(people.begin(), people.end(), [&](const team::Teammate& mate) {
        return mate.id == ticket.assigned_to->id;
    });
    if (on_team) {
        facts.assignee = ticket.assigned_to->id;
        facts.quiet = quiet_since(ticket, facts.assignee);
        facts.quiet_on = local(facts.quiet->first);
    }
    facts.due = due_date(ticket, cache.lookups);
    facts.blockers = open_blockers(ticket, cache);
    return facts;
}

const Facts* Asked::find(Id ticket) const {
    const auto place = std::lower_bound(facts_.begin(), facts_.end(), ticket, [](const Facts& facts, Id key) { return facts.ticket->id < key; });
    return place != facts_.end() && place->ticket->id == ticket ? &*place : nullptr;
}

Asked asked_of(const model::Cache& cache, std::span<const team::Teammate> people) {
    workdays::DayCounter counter;
    std::vector<Facts> out;
    for (const auto& [id, ticket] : cache.issues) {
        if (cache.open_status_ids.contains(ticket.status.id)) out.push_back(facts_of(ticket, cache, people, counter));
    }
    return Asked(std::move(out));
}

std::vector<Id> open_blockers(const model::Issue& ticket, const model::Cache& cache) {
    std::vector<Id> out = model::blocker_ids(ticket);
    std::erase_if(out, [&](Id blocker) {
        const auto entry = cache.blockers.find(blocker);
        return entry != cache.blockers.end() && !entry->second.open;
    });
    return out;
}

std::pair<std::string, std::optional<std::string>> quiet_since(const model::Issue& ticket, Id person) {
    std::vector<const model::Journal*> journals;
    for (const model::Journal& journal : ticket.journals) journals.push_back(&journal);
    std::stable_sort(journals.begin(), journals.end(), [](const auto* a, const auto* b) { return a->id < b->id; });

    const std::string person_text = std::to_string(person);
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
    const std::string entered = norms::status_since(ticket);
    candidates.push_back(entered);

    // The latest instant; one that parses beats one that does not; on a tie the later candidate.
    std::string_view since = candidates.front();
    std::optional<workdays::Timestamp> best = workdays::parse(since);
    for (std::size_t at = 1; at < candidates.size(); ++at) {
        const auto parsed = workdays::parse(candidates[at]);
        const bool later = parsed ? (!best || parsed->instant >= best->instant) : !best;
        if (!later) continue;
        since = candidates[at];
        best = parsed;
    }

    std::optional<std::string> who;
    const model::Journal* match = nullptr;
    for (const model::Journal* journal : journals) {
        if (std::string_view(journal->created_on) == since) match = journal;
    }
    if (match) {
        who = std::string(match->user.name);
    } else if (since == std::string_view(ticket.created_on)) {
        who = std::string(ticket.author.name);
    }
    return {std::string(since), std::move(who)};
}

std::string status_of(Id ticket, const model::Cache& cache, const Tickets& tickets) {
    if (const auto entry = cache.blockers.find(ticket); entry != cache.blockers.end()) return std::string(entry->second.status);
    if (const model::Issue* found = tickets.find(ticket)) return std::string(found->status.name);
    return {};
}

std::vector<why::Why> behind(Id ticket, std::set<Id>& seen, int depth, const Context& context, const Tickets& tickets) {
    std::vector<why::Why> out;
    const model::Issue* found = tickets.find(ticket);
    if (found == nullptr) return out;
    if (const auto usual = context.usual(*found)) {
        out.push_back({{why::facts::InStatus{ticket, usual->status, usual->now, usual->slow}}, {}});
    }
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
    const Date since_date = parsed ? workdays::local_date(parsed->instant) : today;
    DueWords words = due_words(due, since_date, today, context.lang);
    Due record;
    record.due = dates::format(due);
    record.text = std::move(words.brief);
    record.since = std::string(since);
    record.who = std::move(who);
    record.overdue = due < today;
    record.days = std::max(workdays::workdays_between(due, today), record.overdue ? 1u : 0u);
    return {std::move(record), std::move(words.first)};
}

void attach(std::span<Stall> run, const std::optional<Due>& due) {
    if (!due) return;
    for (Stall& stall : run) stall.due = due;
}

}  // namespace stuck
