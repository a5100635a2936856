// Reads with read(2) straight into the one buffer: a stdio stream would keep bytes of its own that
// a replacing process image could never get back.
#include "team/mcp/line_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace mcp {

// Copied into a string, since a later change of the environment may invalidate the pointer. Unset
// gives the empty string.
std::string carried() {
    const char* value = std::getenv("VX_MCP_PENDING");
    return value == nullptr ? std::string() : std::string(value);
}

int stdin_source() {
    // The duplicate closes on exec, so it does not leak into a replacing process image. When
    // duplicating fails, descriptor 0 itself is read.
    const int duplicate = ::fcntl(0, F_DUPFD_CLOEXEC, 0);
    return duplicate < 0 ? 0 : duplicate;
}

LineReader::LineReader(std::string carried, int descriptor) : carried_(std::move(carried)), descriptor_(descriptor) {}

// Overwrites the buffer, so call it only once every byte in it is consumed. Carried bytes come
// before the descriptor's, as they were received earlier; false means the input has ended.
core::Result<bool> LineReader::refill() {
    position_ = 0;
    filled_ = 0;
    if (carried_at_ < carried_.size()) {
        // Carried text longer than the buffer arrives in several pieces, one per call.
        filled_ = std::min(kBufferSize, carried_.size() - carried_at_);
        std::memcpy(buffer_.data(), carried_.data() + carried_at_, filled_);
        carried_at_ += filled_;
        return true;
    }
    if (ended_) return false;
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer_.data(), buffer_.size());
        if (count > 0) {
            filled_ = static_cast<std::size_t>(count);
            return true;
        }
        if (count == 0) {
            ended_ = true;
            return false;
        }
        if (errno != EINTR) return core::fail(std::error_code(errno, std::system_category()).message());
    }
}

// The line keeps its newline. Input "a\nbc" gives "a\n", then "bc" with true although no newline
// ended it, then false. On a read error, the part gathered so far stays in `line`.
core::Result<bool> LineReader::read_line(std::string& line) {
    line.clear();
    for (;;) {
        if (position_ == filled_ && !TRY(refill())) return !line.empty();
        const char* start = buffer_.data() + position_;
        const std::size_t available = filled_ - position_;
        const void* feed = std::memchr(start, '\n', available);
        if (feed != nullptr) {
            const std::size_t taken = static_cast<std::size_t>(static_cast<const char*>(feed) - start) + 1;
            line.append(start, taken);
            position_ += taken;
            return true;
        }
        line.append(start, available);
        position_ = filled_;
    }
}

// True means the next refill should not block, not that a whole line is there: read_line may still
// wait for the newline.
bool LineReader::wait(std::chrono::milliseconds timeout) const {
    if (position_ < filled_ || carried_at_ < carried_.size() || ended_) return true;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        // Recomputed each round, so interrupting signals do not prolong the wait. Rounded up, or a
        // last 0.4 ms would become 0 and end it early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watched{descriptor_, POLLIN, 0};
        // Clamped at 0, because poll takes a negative timeout as waiting forever.
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0) return false;
        // A failed wait is left to the read that follows, which reports it.
        if (errno != EINTR) return true;
    }
}

// Joined in stream order: the line already taken, the unread buffer, then carried bytes not yet
// copied into it. Nothing is consumed here.
std::string LineReader::pending(std::string_view line) const {
    std::string out;
    out.reserve(line.size() + (filled_ - position_) + (carried_.size() - carried_at_));
    out.append(line);
    out.append(buffer_.data() + position_, filled_ - position_);
    out.append(carried_, carried_at_);
    return out;
}

}  // namespace mcp
