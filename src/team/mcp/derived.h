// What calls derive from one read of cache.json, computed the first time a call asks for it and
// then served read-only to every later call on the same read. A store lives exactly as long as the
// read it belongs to: the kept cache's store is dropped with it (a changed file, another calendar,
// other shared lookups, the idle drop); a read that is not kept gets a store of its own, dropped
// with its call.
//
// The rule every value here keeps: no answer may differ from a fresh process's. So a value is
// computed only from the read (with its shared lookups) and the small inputs named in its key, and
// it is served only to a call whose inputs equal that key; anything that depends on the clock, or on
// a file a call may change (proposals, accepted marks, notes, side files), is applied per call on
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

#include "core/lang.h"
#include "core/model/cache.h"
#include "core/model/me.h"
#include "team/mask/agents.h"
#include "team/mask/mask.h"
#include "team/mask/pseudonyms.h"
#include "team/mask/tables.h"
#include "team/ticket/detail.h"
#include "team/stuck/stalls.h"
#include "team/team.h"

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
// per-call file and are applied by the caller): ascending ids, each with its newest journal id.
struct Waiting {
    struct Ticket {
        model::Id id = 0;
        std::uint64_t newest_journal = 0;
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

    // The teammates each open ticket waits for (stuck::asked_of), for the team's people.
    std::shared_ptr<const stuck::Asked> stuck_asks(const std::vector<team::Teammate>& people);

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
    std::optional<WaitingUser> waiting_user_;
    std::shared_ptr<const Waiting> waiting_;
    std::shared_ptr<const OpenByAssignee> open_;
    std::map<std::pair<const model::Issue*, std::string>, std::shared_ptr<const ticket::IssueDetail>> details_;
    std::optional<std::vector<team::Teammate>> asked_people_;
    std::shared_ptr<const stuck::Asked> asked_;
    SearchKey search_key_;
    std::shared_ptr<const SearchIndex> search_;
    static inline std::uint64_t search_builds_ = 0;
};

}  // namespace mcp
