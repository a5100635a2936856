// The values of a read's store that need no more than the cache, the team and the user: the Mask
// tables, the waiting rule, the open tickets by assignee, the stuck board's asks and the tickets
// built in full.
#include "team/mcp/derived.h"

#include <algorithm>
#include <cstdlib>

#include "core/classify.h"
#include "team/mask/tables.h"

namespace mcp {

// The lookup goes by id alone, and the login and name the team holds replace those in "me" while
// the id stays. The whole result is the key of waiting(), so an edit to the user's name or role
// rules makes the waiting list anew.
WaitingUser waiting_user(const model::Me& me, const team::TeamSettings& team) {
    if (const team::Teammate* teammate = team.person(me.id)) {
        return {model::Me{me.id, teammate->login, teammate->name}, teammate->roles};
    }
    return {me, {}};
}

// Tries three sources in turn: the tables already held, those handed on from the previous read,
// and a fresh build. The cache's sources are not compared on the first path, because the cache
// cannot change within one store.
std::shared_ptr<const mask::Tables> Derived::tables(const team::TeamSettings& team) {
    if (tables_ && tables_team_ && *tables_team_ == team) return tables_;
    // Must come before the checks below: the build further down runs only while tables_ is null,
    // so tables left from another team would be served under the new one.
    tables_.reset();
    if (previous_ && previous_->team == team) {
        // Velmora rewrote the file: most rewrites change tickets, not who is in them.
        mask::Sources now = mask::sources(*cache_);
        if (now == previous_->sources) {
            tables_ = std::move(previous_->tables);
            tables_sources_ = std::move(now);
        }
    }
    // The handed-on tables get one chance. Taken or not, they are let go here, and a later change
    // of team goes straight to a build.
    previous_.reset();
    // The build also fills tables_sources_, which hand_on() passes along so that the next store
    // can compare its own cache with it.
    if (!tables_) tables_ = mask::build_tables(team, *cache_, &tables_sources_);
    tables_team_ = team;
    return tables_;
}

// Empty until tables() has run on this store. What was taken over but never asked for is not
// passed further, so a read whose tables nobody wanted makes the next one build its own.
std::optional<HandedOn> Derived::hand_on() const {
    if (!tables_ || !tables_team_) return std::nullopt;
    return HandedOn{*tables_team_, tables_, tables_sources_};
}

std::shared_ptr<const Waiting> Derived::waiting(const WaitingUser& user) {
    return waiting_.of(user, [&] {
        Waiting built;
        for (const auto& [key, ticket] : cache_->issues) {
            if (!cache_->open_status_ids.contains(ticket.status.id)) continue;
            std::optional<classify::Reason> reason = classify::needs_you(ticket, user.me, user.roles, cache_->lookups);
            if (!reason) continue;
            built.tickets.push_back(Waiting::Ticket{ticket.id, model::max_journal(ticket), std::move(*reason)});
        }
        // Callers are promised ascending ids, so the list is sorted rather than left in the order
        // of "issues".
        std::sort(built.tickets.begin(), built.tickets.end(),
                  [](const Waiting::Ticket& a, const Waiting::Ticket& b) { return a.id < b.id; });
        return built;
    });
}

// The lists point into the cache's own issues, so they are valid only as long as that cache. The
// constant key means one build per store. A person without open tickets has no entry at all, not
// an empty list.
std::shared_ptr<const OpenByAssignee> Derived::open_by_assignee() {
    return open_.of(true, [&] {
        OpenByAssignee built;
        for (const auto& [key, ticket] : cache_->issues) {
            // Unassigned tickets are left out, so the lists together can hold fewer tickets than
            // are open.
            if (!cache_->open_status_ids.contains(ticket.status.id) || !ticket.assigned_to) continue;
            built[ticket.assigned_to->id].push_back(&ticket);
        }
        // Newest change first, as the byte order of the server's texts; equal texts keep the order
        // of "issues".
        for (auto& [assignee, tickets] : built) {
            std::stable_sort(tickets.begin(), tickets.end(),
                             [](const model::Issue* a, const model::Issue* b) { return a->updated_on > b->updated_on; });
        }
        return built;
    });
}

// The key is the ticket's address, not its id, so `issue` must be the cache's own object: a copy
// would miss, and a temporary's address could later stand for another ticket.
std::shared_ptr<const ticket::IssueDetail> Derived::detail(const model::Issue& issue, const std::string& base) {
    // A bound on what an agent reading ticket after ticket leaves behind; rebuilt on demand.
    constexpr std::size_t kKept = 256;
    const auto key = std::make_pair(&issue, base);
    if (const auto found = details_.find(key); found != details_.end()) return found->second;
    // Empties everything instead of picking the oldest: with 256 kept, a new ticket leaves a map
    // of one. Details already given out live on through their shared pointers.
    if (details_.size() >= kKept) details_.clear();
    const std::optional<model::Id> me = cache_->me ? std::optional<model::Id>(cache_->me->id) : std::nullopt;
    auto built = std::make_shared<const ticket::IssueDetail>(ticket::detail(issue, cache_->lookups, me, base));
    details_.emplace(key, built);
    return built;
}

// An unset TZ (null) and an empty one ("") give different keys. The text is copied, since a later
// change of the environment may invalidate the pointer.
std::optional<std::string> zone_rule() {
    const char* rule = std::getenv("TZ");
    return rule == nullptr ? std::nullopt : std::optional<std::string>(rule);
}

// One slot only: asking for two different lists of people by turns rebuilds each time, and the
// order of the people counts as a difference too.
std::shared_ptr<const stuck::Asked> Derived::stuck_asks(const std::vector<team::Teammate>& people) {
    return asked_.of(AsksKey{people, zone_rule()}, [&] { return stuck::asked_of(*cache_, people); });
}

std::shared_ptr<const moved::Activity> Derived::activity() {
    return activity_.of(true, [&] { return moved::activity_of(*cache_); });
}

std::shared_ptr<const team_history::Holdings> Derived::holdings() {
    return holdings_.of(true, [&] { return team_history::holdings(*cache_); });
}

std::shared_ptr<const idle::QuietSince> Derived::quiet() {
    return quiet_.of(true, [&] { return idle::quiet_since_of(*cache_); });
}

std::shared_ptr<const sprint_report::Trails> Derived::trails() {
    return trails_.of(true, [&] { return sprint_report::trails_of(*cache_); });
}

std::shared_ptr<const briefing::UserFacts> Derived::user_facts(std::uint64_t user) {
    return user_facts_.of(UserKey{user, zone_rule()}, [&] { return briefing::user_facts(*cache_, user); });
}

std::shared_ptr<const team_history::TicketDates> Derived::dates() {
    return dates_.of(zone_rule(), [&] { return team_history::dates_of(*cache_); });
}

std::shared_ptr<const writings::ByPerson> Derived::written() {
    return written_.of(true, [&] { return writings::by_person(*cache_); });
}

}  // namespace mcp
