// The one place cache.json is read for a tool call: open, the status of that descriptor, all the
// bytes, one decode into the cache with its norms, and the recorded address.
#include "team/mcp/cache_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "core/json/buffer.h"
#include "core/json/fast_reader.h"
#include "team/mcp/base.h"

namespace mcp {

namespace {

FileStamp::Time nanoseconds(const struct timespec& time) {
    return FileStamp::Time(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

// Closes on every path out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// The file's bytes and their one decode into the cache, norms learned. Sets the stamp once the
// file is read whole, and the recorded address from the same bytes when they do not read as a
// cache.
std::optional<model::Cache> read_and_decode(const std::filesystem::path& path, CacheRead& out) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));  // a pipe must not stall the open
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    json::Buffer bytes;
    if (!bytes.read(file.get(), static_cast<std::size_t>(status.st_size))) return std::nullopt;
    out.stamp = FileStamp::of(status);
    if (auto cache = model::Cache::decode(bytes)) return cache;
    if (auto recorded = json::read_fast<Recorded>(bytes)) out.recorded = std::move(recorded->base_url);
    return std::nullopt;
}

}  // namespace

FileStamp FileStamp::of(const struct stat& status) {
#ifdef __APPLE__
    const struct timespec& modified = status.st_mtimespec;
    const struct timespec& changed = status.st_ctimespec;
#else
    const struct timespec& modified = status.st_mtim;
    const struct timespec& changed = status.st_ctim;
#endif
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size), nanoseconds(modified), nanoseconds(changed)};
}

CacheRead read_cache(const std::filesystem::path& path, const SharedLookups& shared) {
    CacheRead out;
    out.began = std::chrono::system_clock::now();
    std::optional<model::Cache> cache = read_and_decode(path, out);
    if (!cache) {
        model::Cache empty;
        shared.into(empty.lookups);
        out.cache = std::make_shared<const model::Cache>(std::move(empty));
        return out;
    }
    shared.into(cache->lookups);
    if (cache->base_url) out.recorded = std::string(*cache->base_url);
    out.cache = std::make_shared<const model::Cache>(std::move(*cache));
    return out;
}

}  // namespace mcp
