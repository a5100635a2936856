// One read of cache.json: its bytes read once from one descriptor and decoded once as the cache
// with its norms. The address Velmora recorded in the file comes from that cache; only when the
// cache does not read are the same bytes read again for that one key, so a well-formed file whose
// tickets fail still tells which server it belongs to. The status of the descriptor read is kept,
// so a later look at the file can tell whether it is still the one read.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/calendar.h"
#include "core/json/decode.h"
#include "core/logins.h"
#include "core/model/cache.h"

namespace mcp {

class Derived;

// What tells one state of a file from another: which file it is, its size, and when its contents
// and its status last changed, to the nanosecond.
struct FileStamp {
    using Time = std::chrono::sys_time<std::chrono::nanoseconds>;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    Time modified;
    Time changed;

    static FileStamp of(const struct stat& status);
    bool operator==(const FileStamp&) const = default;
};

// What only the shared directory knows of the cache a tool works with, put into its lookups: the
// logins of the people who signed in on this computer (cache.json never carries them), and the
// resolved status of instance.json, which stands whatever cache.json says, absent included.
struct SharedLookups {
    logins::Logins logins;
    std::optional<model::Id> resolved_override;

    bool in(const model::Lookups& lookups) const {
        return lookups.logins == logins && lookups.resolved_override == resolved_override;
    }
    void into(model::Lookups& lookups) const {
        lookups.logins = logins;
        lookups.resolved_override = resolved_override;
    }
    bool operator==(const SharedLookups&) const = default;
};

// What the connection check reads of cache.json: the server address the cache was synced from.
struct Recorded {
    std::optional<std::string> base_url;
    bool operator==(const Recorded&) const = default;
};

struct CacheRead {
    // Never null: the empty cache when the file is missing, unreadable or malformed. Shared and
    // const, so a cache kept for later calls is exactly what the read gave.
    std::shared_ptr<const model::Cache> cache;
    std::optional<std::string> recorded;  // "baseUrl": the server address the cache was synced from
    std::optional<FileStamp> stamp;       // of the descriptor read; none unless a regular file was read whole
    std::chrono::system_clock::time_point began;
    // What calls derive from this read (derived.h); set by whoever serves the read to calls.
    std::shared_ptr<Derived> derived;
};

// Reads cache.json at `path` once and puts `shared` into its lookups (after the norms were learned,
// which take the file's own override). Never fails: every failure is the empty cache, `shared`
// in it too, without a stamp.
// Working days are counted in the calendar given, the current one when none is.
CacheRead read_cache(const std::filesystem::path& path, const SharedLookups& shared = {},
                     std::shared_ptr<const calendar::Calendar> calendar = nullptr);

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::Recorded>() {
    return json::record("Recorded", json::optional("baseUrl", &mcp::Recorded::base_url));
}
