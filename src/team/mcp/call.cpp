// Each part of a call read once, when first asked for.
#include "team/mcp/call.h"

#include "core/instance.h"
#include "core/logins.h"
#include "team/mcp/derived.h"
#include "team/mcp/server.h"
#include "team/store.h"

namespace mcp {

Call::Call(Server& server) : server_(server) {}

lang::Lang Call::lang() {
    if (!lang_) lang_ = lang::load(server_.data_dir);
    return *lang_;
}

const ServerWords& Call::words() {
    if (!words_) words_ = ServerWords::current();
    return *words_;
}

const Snapshot& Call::snapshot() {
    if (snapshot_) return *snapshot_;
    Snapshot snapshot;
    instance::Connection connection = instance::connection(server_.shared_dir);
    snapshot.address = std::move(connection.address);
    if (!snapshot.address) {
        // Not connected: the cache is not read at all.
        snapshot.cache = std::make_shared<const model::Cache>();
        snapshot.derived = std::make_shared<Derived>(snapshot.cache);
    } else {
        shared_ = SharedLookups{logins::everyone(server_.shared_dir), connection.resolved_override};
        read_into(snapshot);
    }
    return snapshot_.emplace(std::move(snapshot));
}

void Call::read_into(Snapshot& snapshot) {
    CacheRead read = server_.kept.serve(server_.data_dir / "cache.json", shared_);
    snapshot.cache = std::move(read.cache);
    snapshot.recorded = std::move(read.recorded);
    snapshot.stamp = read.stamp;
    snapshot.derived = std::move(read.derived);
}

void Call::reread_cache() {
    snapshot();
    if (snapshot_->address) read_into(*snapshot_);
}

const team::TeamSettings& Call::team() {
    if (!team_) team_ = store::load<team::TeamSettings>(server_.data_dir / "team.json");
    return *team_;
}

mask::Level Call::level() {
    if (!level_) level_ = mask::Agents::load(server_.data_dir).level;
    return *level_;
}

}  // namespace mcp
