// Each part of a call read once, when first asked for.
#include "team/mcp/call.h"

#include "core/instance.h"
#include "core/json/entry.h"
#include "core/local_zone.h"
#include "core/logins.h"
#include "core/shared_file.h"
#include "team/mcp/derived.h"
#include "team/mcp/presets.h"
#include "team/mcp/process.h"

namespace mcp {

Call::Call(Process& process) : process_(process) {}

lang::Lang Call::lang() {
    if (!lang_) lang_ = lang::load(process_.data_dir);
    return *lang_;
}

const ServerWords& Call::words() {
    if (!words_) words_ = ServerWords::current();
    return *words_;
}

const Snapshot& Call::snapshot() {
    if (snapshot_) return *snapshot_;
    Snapshot snapshot;
    instance::Connection connection = instance::connection(process_.shared_dir);
    snapshot.address = std::move(connection.address);
    if (!snapshot.address) {
        // Not connected: the cache is not read at all.
        snapshot.cache = std::make_shared<const model::Cache>();
        snapshot.derived = std::make_shared<Derived>(snapshot.cache);
    } else {
        shared_ = SharedLookups{logins::everyone(process_.shared_dir), connection.resolved_override};
        read_into(snapshot);
    }
    return snapshot_.emplace(std::move(snapshot));
}

void Call::read_into(Snapshot& snapshot) {
    CacheRead read = process_.kept.serve(process_.data_dir / "cache.json", shared_);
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
    if (!team_) team_ = team::read_team(process_.data_dir, process_.shared_dir);
    return team_->settings;
}

std::optional<std::string> Call::team_note() {
    team();
    return team_->note();
}

const std::string& Call::agents() {
    if (!agents_) {
        auto bytes = shared::read_file(process_.data_dir / "agents.json");
        agents_ = bytes ? std::move(*bytes) : std::string();
    }
    return *agents_;
}

mask::Level Call::level() {
    if (!level_) {
        // Anything short of a clean file with a known level means noPeople (mask/agents.h). Read
        // from the text, not from a plain value of it: a plain value keeps only the last of a
        // repeated key, and a repeated "level" must fail the read.
        auto read = json::read<mask::Agents>(agents());
        level_ = read ? read->level : mask::Agents{}.level;
    }
    return *level_;
}

bool Call::log_comment() {
    auto value = json::read<json::Value>(agents());
    return log_comment_of(value ? *value : json::Value());
}

std::chrono::system_clock::time_point Call::moment() {
    if (!moment_) moment_ = process_.clock();
    return *moment_;
}

workdays::Timestamp Call::now() { return local_zone::at(std::chrono::time_point_cast<std::chrono::microseconds>(moment())); }

workdays::Date Call::today() { return local_zone::date(now()); }

std::shared_ptr<const writings::ByPerson> Call::written() { return derived().written(); }

}  // namespace mcp
