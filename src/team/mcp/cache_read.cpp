// The one place cache.json is read for a tool call: open, the status of that descriptor, all the
// bytes, one decode into the cache with its norms, and the recorded address.
#include "team/mcp/cache_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "core/json/buffer.h"
#include "core/json/fast_reader.h"

namespace mcp {

namespace {

// A time too far from 1970 for 64 bits of nanoseconds (a file dated centuries ahead) stands at a
// bound an hour inside the range: all such times compare alike, which leaves a change to the
// status-change time to show, and a file dated that far ahead is never settled.
FileStamp::Time nanoseconds(const struct timespec& time) {
    using std::chrono::hours;
    constexpr std::int64_t kPerSecond = 1'000'000'000;
    std::int64_t nanos = 0;
    if (__builtin_mul_overflow(static_cast<std::int64_t>(time.tv_sec), kPerSecond, &nanos) ||
        __builtin_add_overflow(nanos, static_cast<std::int64_t>(time.tv_nsec), &nanos)) {
        return time.tv_sec > 0 ? FileStamp::Time::max() - hours(1) : FileStamp::Time::min() + hours(1);
    }
    return FileStamp::Time(std::chrono::nanoseconds(nanos));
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
std::optional<model::Cache> read_and_decode(const std::filesystem::path& path, CacheRead& out,
                                            std::shared_ptr<const calendar::Calendar> calendar) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));  // a pipe must not stall the open
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    json::Buffer bytes;
    if (!bytes.read(file.get(), static_cast<std::size_t>(status.st_size))) return std::nullopt;
    out.stamp = FileStamp::of(status);
    if (auto cache = model::Cache::decode(bytes, std::move(calendar))) return cache;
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

CacheRead read_cache(const std::filesystem::path& path, const SharedLookups& shared,
                     std::shared_ptr<const calendar::Calendar> calendar) {
    CacheRead out;
    out.began = std::chrono::system_clock::now();
    std::optional<model::Cache> cache = read_and_decode(path, out, std::move(calendar));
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
