// Serving, keeping and dropping the one kept cache, reading it ahead of the first call, and giving
// its memory back.
#include "team/mcp/kept_cache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __APPLE__
#include <malloc/malloc.h>
#endif

#include <sys/stat.h>

#include <system_error>

#include "core/instance.h"
#include "core/json/spare.h"
#include "core/logins.h"
#include "team/mcp/derived.h"
#include "team/mcp/kept_file.h"
#include "team/team_file.h"

namespace mcp {

namespace {

// True when a read may serve later calls: a whole regular file, settled when the read began.
bool keepable(const CacheRead& read) { return read.stamp && settled(*read.stamp, read.began); }

}  // namespace

void KeptCache::read_ahead(const std::filesystem::path& data_dir, const std::filesystem::path& shared_dir) {
    if (kept_ || ahead_.valid()) return;
    // Without a thread of its own, the first call reads the file as it always could.
    try {
        start_ahead(data_dir, shared_dir);
    } catch (const std::system_error&) {
    }
}

void KeptCache::start_ahead(const std::filesystem::path& data_dir, const std::filesystem::path& shared_dir) {
    ahead_ = std::async(std::launch::async, [data_dir, shared_dir, current = calendar::current()] {
        Ahead ahead;
        ahead.path = data_dir / "cache.json";
        // What a call reads before the cache: the connection, the logins and the calendar, which
        // the first call sets from calendar.json and otherwise leaves as it is.
        instance::Connection connection = instance::connection(shared_dir);
        if (!connection.address) return ahead;
        // A file that has not settled cannot be kept: the first call reads it for itself.
        struct stat status {};
        if (::stat(ahead.path.c_str(), &status) != 0 || !settled(FileStamp::of(status), std::chrono::system_clock::now())) {
            return ahead;
        }
        const SharedLookups shared{logins::everyone(shared_dir), connection.resolved_override};
        auto saved = calendar::load_saved(shared_dir);
        ahead.calendar = saved ? std::make_shared<const calendar::Calendar>(std::move(*saved)) : current;
        ahead.zone = zone_rule();
        ahead.read = read_cache(ahead.path, shared, ahead.calendar);
        ahead.read.derived = std::make_shared<Derived>(ahead.read.cache);
        if (keepable(ahead.read)) ahead.read.derived->tables(team::masking_team(team::read_team(data_dir, shared_dir)));
        return ahead;
    });
}

void KeptCache::take_ahead(const std::filesystem::path& path, const calendar::Calendar& calendar) {
    Ahead ahead;
    try {
        ahead = ahead_.get();
    } catch (const std::exception&) {
        return;  // the call reads the file itself
    }
    if (ahead.path != path || !ahead.calendar || *ahead.calendar != calendar || ahead.zone != zone_rule()) return;
    if (!keepable(ahead.read) || !unchanged(path, *ahead.read.stamp)) return;
    kept_ = std::move(ahead.read);
    calendar_ = std::move(ahead.calendar);
    zone_ = std::move(ahead.zone);
}

CacheRead KeptCache::serve(const std::filesystem::path& path, const SharedLookups& shared) {
    std::shared_ptr<const calendar::Calendar> calendar = calendar::current();
    std::optional<std::string> zone = zone_rule();
    if (ahead_.valid()) take_ahead(path, *calendar);
    if (kept_) {
        if (*calendar == *calendar_ && zone == zone_ && unchanged(path, *kept_->stamp)) {
            // Someone signed in, or the resolved status was set: rare, so a copy, kept from now on.
            if (!shared.in(kept_->cache->lookups)) {
                auto completed = std::make_shared<model::Cache>(kept_->cache->clone());
                shared.into(completed->lookups);
                kept_->cache = std::move(completed);
                // What was derived came from the other lookups.
                kept_->derived = std::make_shared<Derived>(kept_->cache);
            }
            return *kept_;
        }
    }
    // The tables go on to the next read, which serves them only where its cache has the same
    // people; the cache itself goes before the file is read again.
    std::optional<HandedOn> previous = kept_ ? kept_->derived->hand_on() : std::nullopt;
    drop();
    CacheRead read = read_cache(path, shared);
    read.derived = std::make_shared<Derived>(read.cache);
    read.derived->take_over(std::move(previous));
    if (keepable(read)) {
        kept_ = read;
        calendar_ = std::move(calendar);
        zone_ = std::move(zone);
    }
    return read;
}

void KeptCache::drop() {
    if (ahead_.valid()) ahead_.wait();
    ahead_ = {};
    kept_.reset();
    calendar_.reset();
    zone_.reset();
}

void give_back_memory() {
    json::spare::give_back();
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
#ifdef __APPLE__
    ::malloc_zone_pressure_relief(nullptr, 0);
#endif
}

}  // namespace mcp
