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
//   days), and so does the rule of local dates (the norms hold the local dates stays began on);
// - it is the very value the read gave, with the shared directory's lookups of the call (which a
//   call whose shared lookups differ gets in a copy that is kept in its place): calls get it shared
//   and const.
// Otherwise it is dropped before the file is read again, with everything derived from it (each
// read carries its own store of derived values, derived.h). After a while without any request the
// loop drops it too and gives the memory back.
//
// At the start of a process the file may be read ahead, on a thread of its own, while the client's
// first requests are answered: read as the first call would read it, with the calendar and the
// shared lookups a call would have, and the Mask tables built for team.json. The first call takes
// that read only where it could have kept its own read under the rules above, against its own
// calendar; otherwise the read ahead is dropped and the call reads the file itself.
#pragma once

#include <chrono>
#include <filesystem>
#include <future>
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

    // Starts reading the data directory's cache.json ahead of the first call, when the shared
    // directory says Velmora is connected (a call reads no cache otherwise) and the file has
    // settled (a read of it could not be kept otherwise).
    void read_ahead(const std::filesystem::path& data_dir, const std::filesystem::path& shared_dir);

    bool holds() const { return kept_.has_value() || ahead_.valid(); }
    // Drops the kept read, and the read ahead once it has ended.
    void drop();

private:
    struct Ahead {
        std::filesystem::path path;
        CacheRead read;
        std::shared_ptr<const calendar::Calendar> calendar;  // the read's
        std::optional<std::string> zone;                     // the rule of local dates of the read
    };
    void start_ahead(const std::filesystem::path& data_dir, const std::filesystem::path& shared_dir);
    // Keeps the read ahead when the call in `calendar` could have kept its own read of `path`.
    void take_ahead(const std::filesystem::path& path, const calendar::Calendar& calendar);

    std::optional<CacheRead> kept_;
    std::shared_ptr<const calendar::Calendar> calendar_;  // in force when the kept read was made
    // The rule of local dates then: the norms hold the local dates their stays began on.
    std::optional<std::string> zone_;
    std::future<Ahead> ahead_;
};

// Gives memory the process freed back to the system, after a large cache is dropped.
void give_back_memory();

}  // namespace mcp
