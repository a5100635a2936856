// One run of a tool: what it reads of the user's data, made by the dispatcher for each run and
// handed to the tool. Each part is read the first time it is asked for and stays the same for the
// rest of the run, so two steps of one run never see two versions of a file. A run after the
// pseudonym conflict gets a new Call and reads afresh. Per-call state lives here and is never
// written into a value another call sees: the cache is shared, but only as a const value.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/lang.h"
#include "core/model/cache.h"
#include "team/mask/agents.h"
#include "team/mcp/cache_read.h"
#include "team/mcp/server_words.h"
#include "team/team.h"

namespace mcp {

class Server;

// What the connection check and every use of the cache in a run read: instance.json, then, only
// when it gives an address, cache.json, logins.json and people.json, once.
struct Snapshot {
    std::optional<std::string> address;  // the normalised server address; none: not connected
    // Never null: the empty cache when cache.json is unread, missing, unreadable or malformed.
    // Once read, its lookups hold the logins and the resolved override of the shared directory.
    std::shared_ptr<const model::Cache> cache;
    std::optional<std::string> recorded;  // the address cache.json was synced from
    std::optional<FileStamp> stamp;       // which file the cache was read from; none when none was read whole
    // What calls derive from `cache`: the kept cache's store, else one for this call alone. Never null.
    std::shared_ptr<Derived> derived;
};

class Call {
public:
    // The server must outlive the call.
    explicit Call(Server& server);
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    const Server& server() const { return server_; }

    // The user's language (lang.json).
    lang::Lang lang();
    // The server's name in the texts, by the kind of the request being handled.
    const ServerWords& words();
    // instance.json and cache.json as this run sees them.
    const Snapshot& snapshot();
    // The loaded cache of the snapshot, norms learned, the shared directory's lookups in it; also
    // one Velmora never synced (Server::synced refuses that).
    const model::Cache& cache() { return *snapshot().cache; }
    // Reads cache.json again into the snapshot (the wait for a fetched ticket, after Velmora
    // rewrote the file). References to the earlier cache become invalid.
    void reread_cache();
    // The store of values derived from the snapshot's cache (derived.h), shared with later calls
    // while the cache is kept. Invalidated with the cache by reread_cache.
    Derived& derived() { return *snapshot().derived; }
    // team.json.
    const team::TeamSettings& team();
    // The privacy level of agents.json.
    mask::Level level();

private:
    void read_into(Snapshot& snapshot);

    Server& server_;
    SharedLookups shared_;  // what the shared directory adds to the cache's lookups, read with it
    std::optional<lang::Lang> lang_;
    std::optional<ServerWords> words_;
    std::optional<Snapshot> snapshot_;
    std::optional<team::TeamSettings> team_;
    std::optional<mask::Level> level_;
};

}  // namespace mcp
