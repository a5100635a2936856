// The one loaded cache the server keeps between tool calls. Reading cache.json anew at every call
// is what Velmora's files ask for; keeping the loaded value is allowed only where no answer can
// differ from a fresh read's, so it is served to a call only while all of these hold:
// - cache.json is a regular file whose device, inode, size, and modification and status-change
//   times to the nanosecond are those of the descriptor the kept read came from;
// - that read began at least kSettled after the file's modification and status-change times (a
//   file rewritten in place, to the same size, within one tick of the file system's clock would
//   pass the first test, also when its modification time is then set back, as copying tools do;
//   such a read serves its own call only);
// - the working calendar in force equals the one it was loaded under (the norms count working
//   days);
// - it is the very value the read gave, with the shared directory's lookups of the call (which a
//   call whose shared lookups differ gets in a copy that is kept in its place): calls get it shared
//   and const.
// Otherwise it is dropped before the file is read again, with everything derived from it (each
// read carries its own store of derived values, derived.h). After a while without any request the
// loop drops it too and gives the memory back.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/calendar.h"
#include "team/mcp/cache_read.h"
#include "team/mcp/kept_file.h"

namespace mcp {

class KeptCache {
public:
    // How long after its last modification and status change a file must have been when the read
    // began.
    static constexpr std::chrono::seconds kSettled = mcp::kSettled;

    // The read of cache.json for one call, `shared` in its lookups: the kept one while it may
    // serve, else a fresh read, which is kept for later calls when it may serve them.
    CacheRead serve(const std::filesystem::path& path, const SharedLookups& shared = {});

    bool holds() const { return kept_.has_value(); }
    void drop();

private:
    std::optional<CacheRead> kept_;
    std::shared_ptr<const calendar::Calendar> calendar_;  // in force when the kept read was made
};

// Gives memory the process freed back to the system, after a large cache is dropped.
void give_back_memory();

}  // namespace mcp
