// What calls derive from one read of cache.json, computed the first time a call asks for it and
// then served read-only to every later call on the same read: the one store of what the process
// keeps of the cache. A store lives exactly as long as the read it belongs to: the kept cache's
// store is dropped with it (a changed file, another calendar, other shared lookups, the idle drop);
// a read that is not kept gets a store of its own, dropped with its call.
//
// The rule every value here keeps: no answer may differ from a fresh process's. So a value is
// computed only from the read (with its shared lookups) and the small inputs named in its key (the
// team's people, the time zone of local dates, the stamps of the other files it read), and it is
// served only to a call whose inputs equal that key; anything that depends on the clock, or on a
// file a call may change (proposals, accepted marks, notes, side files), is applied per call on
// top. Values never point into anything but the read's cache, which the store's owner holds.
//
// Not safe for concurrent use: the server answers one request at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/briefing/plan.h"
#include "core/lang.h"
#include "core/model/cache.h"
#include "core/model/me.h"
#include "core/workdays.h"
#include "team/idle.h"
#include "team/loads/load_file.h"
#include "team/mask/agents.h"
#include "team/mask/mask.h"
#include "team/mask/pseudonyms.h"
#include "team/mask/tables.h"
#include "team/mcp/kept_file.h"
#include "team/moved/events.h"
#include "team/sprint_report.h"
#include "team/ticket/detail.h"
#include "team/stuck/stalls.h"
#include "team/team.h"
#include "team/team_history/held.h"
#include "team/team_history/history.h"
#include "team/writings.h"

namespace mcp {

// The user as the waiting rule sees them: as a teammate when the team lists them (login, name and
// role rules), else as the cache's "me" without role rules.
struct WaitingUser {
    model::Me me;
    std::vector<model::RoleRule> roles;
    bool operator==(const WaitingUser&) const = default;
};
WaitingUser waiting_user(const model::Me& me, const team::TeamSettings& team);

// The open tickets someone waits on the user for, by the rule alone (the user's noted marks are a
// per-call file and are applied by the caller): ascending ids, each with its newest journal id
// and the rule's reason.
struct Waiting {
    struct Ticket {
        model::Id id = 0;
        std::uint64_t newest_journal = 0;
        classify::Reason reason;
    };
    std::vector<Ticket> tickets;
};

// The open tickets of "issues" by assignee, each list newest change first (ties in id order).
using OpenByAssignee = std::map<model::Id, std::vector<const model::Issue*>>;

// Each open ticket's subject as a search compares it: masked at the level in force (through a probe,
// so no secret enters the process's vault), folded, and its words' stems; in id order.
struct SearchIndex {
    struct Entry {
        const model::Issue* ticket = nullptr;
        std::string folded;
        std::string stems;  // the stem texts, each once, in byte order, joined by spaces
    };
    std::vector<Entry> entries;
};

// What a search index was built under besides the read: everything the masked subjects depend on.
struct SearchKey {
    std::shared_ptr<const mask::Tables> tables;  // held, so a rebuilt table never takes its address
    mask::Level level = mask::Level::NoPeople;
    lang::Lang lang = lang::Lang::En;
    std::map<mask::Id, std::uint64_t> numbers;  // every pseudonym number the masking may use
    bool operator==(const SearchKey&) const = default;
};

// What a store hands on to the store of the next read of cache.json: values whose sources the next
// cache is checked against before one is served again (none of them holds the cache).
struct HandedOn {
    team::TeamSettings team;
    std::shared_ptr<const mask::Tables> tables;
    mask::Sources sources;
};

// The rule of this process's local dates (TZ as the C library reads it; none: the system's), for
// values that hold local dates.
std::optional<std::string> zone_rule();

// One value of a store: made by `make()` the first time it is asked for under a key, then served
// under that key; asked for under another, made anew in its place.
template <class T, class Key = bool>
class Kept {
public:
    template <class Make>
    std::shared_ptr<const T> of(const Key& key, Make&& make) {
        if (value_ && key_ == key) return value_;
        value_.reset();
        value_ = std::make_shared<const T>(make());
        key_ = key;
        return value_;
    }
    // The value held under `key`, else null; and keeping one made elsewhere under its key.
    std::shared_ptr<const T> find(const Key& key) const { return value_ && key_ == key ? value_ : nullptr; }
    void keep(Key key, std::shared_ptr<const T> value) {
        value_ = std::move(value);
        key_ = std::move(key);
    }
    bool holds() const { return value_ != nullptr; }

private:
    std::shared_ptr<const T> value_;
    Key key_{};
};

// What the board's facts were found under besides the read.
struct AsksKey {
    std::vector<team::Teammate> people;
    std::optional<std::string> zone;
    bool operator==(const AsksKey&) const = default;
};

// Whose plan facts were found, under which zone.
struct UserKey {
    std::uint64_t user = 0;
    std::optional<std::string> zone;
    bool operator==(const UserKey&) const = default;
};

// What the completed load record was made from besides the read: loads.json and history.json as
// read, the day it was completed on and the zone of its local dates.
struct LoadKey {
    FileMark loads;
    FileMark history;
    workdays::Date today;
    std::optional<std::string> zone;
    bool operator==(const LoadKey&) const = default;
};

class Derived {
public:
    // `cache` is the read the store belongs to; its owner keeps it alive as long as the store.
    explicit Derived(std::shared_ptr<const model::Cache> cache) : cache_(std::move(cache)) {}

    const model::Cache& cache() const { return *cache_; }

    // The Mask tables for the team settings (kept while a call's team.json reads the same). Tables
    // handed on from the previous read serve when this cache gives them equal sources.
    std::shared_ptr<const mask::Tables> tables(const team::TeamSettings& team);

    // What the next read's store may take over (see HandedOn), and taking it over.
    std::optional<HandedOn> hand_on() const;
    void take_over(std::optional<HandedOn> previous) { previous_ = std::move(previous); }

    // The waiting rule over every open ticket, for the user as the team describes them.
    std::shared_ptr<const Waiting> waiting(const WaitingUser& user);

    std::shared_ptr<const OpenByAssignee> open_by_assignee();

    // A ticket of the cache in full before masking (ticket::detail with the cache's lookups and
    // user), for the server address it was built with; kept for the tickets a call asked for.
    std::shared_ptr<const ticket::IssueDetail> detail(const model::Issue& issue, const std::string& base);

    // What the board judges each open ticket by (stuck::asked_of), for the team's people and the
    // process's time zone.
    std::shared_ptr<const stuck::Asked> stuck_asks(const std::vector<team::Teammate>& people);

    // What depends on the cache alone: each ticket's moments of activity for the moved views, the
    // open tickets' reassignments for the rebuilt loads, each open ticket's last move and each
    // ticket's sprints for the History screen, who wrote which tickets and journal entries.
    std::shared_ptr<const moved::Activity> activity();
    std::shared_ptr<const team_history::Holdings> holdings();
    std::shared_ptr<const idle::QuietSince> quiet();
    std::shared_ptr<const sprint_report::Trails> trails();
    std::shared_ptr<const writings::ByPerson> written();
    // Each ticket's local dates of creation and closing (team_history::dates_of), for the
    // process's time zone.
    std::shared_ptr<const team_history::TicketDates> dates();
    // What the day plan reads of the open tickets for `user` (briefing::user_facts), for the
    // process's time zone.
    std::shared_ptr<const briefing::UserFacts> user_facts(std::uint64_t user);
    // Whether the History screen's values are held (tests tell a kept value by it).
    bool holds_history() const { return quiet_.holds() && trails_.holds(); }

    // The load record completed from the history, kept under `key` (`keep_load`); null when
    // none is kept under it.
    std::shared_ptr<const loads::LoadFile> load(const LoadKey& key) const { return load_.find(key); }
    void keep_load(LoadKey key, std::shared_ptr<const loads::LoadFile> load) { load_.keep(std::move(key), std::move(load)); }

    // The index kept under `key`, else the one `build` makes, which answers the index and the key it
    // was built under (masking may number people as it goes).
    template <class Build>
    std::shared_ptr<const SearchIndex> search(const SearchKey& key, Build&& build) {
        if (search_ && search_key_ == key) return search_;
        search_.reset();
        auto [index, built_under] = build();
        search_ = std::make_shared<const SearchIndex>(std::move(index));
        search_key_ = std::move(built_under);
        ++search_builds_;
        return search_;
    }

    // How many search indexes this process built: tests tell a warm search, which builds none, by it.
    static std::uint64_t search_builds() { return search_builds_; }

private:
    std::shared_ptr<const model::Cache> cache_;
    std::optional<team::TeamSettings> tables_team_;
    std::shared_ptr<const mask::Tables> tables_;
    mask::Sources tables_sources_;
    std::optional<HandedOn> previous_;
    Kept<Waiting, WaitingUser> waiting_;
    Kept<OpenByAssignee> open_;
    std::map<std::pair<const model::Issue*, std::string>, std::shared_ptr<const ticket::IssueDetail>> details_;
    Kept<stuck::Asked, AsksKey> asked_;
    Kept<moved::Activity> activity_;
    Kept<team_history::Holdings> holdings_;
    Kept<idle::QuietSince> quiet_;
    Kept<sprint_report::Trails> trails_;
    Kept<writings::ByPerson> written_;
    Kept<loads::LoadFile, LoadKey> load_;
    Kept<briefing::UserFacts, UserKey> user_facts_;
    Kept<team_history::TicketDates, std::optional<std::string>> dates_;
    SearchKey search_key_;
    std::shared_ptr<const SearchIndex> search_;
    static inline std::uint64_t search_builds_ = 0;
};

}  // namespace mcp
