// Request lines, first from the input a previous process image handed over, then from standard
// input, through one 8192-byte buffer. Every byte taken from the descriptor is either in the line
// being handled, in the buffer's unread part, or handled: nothing hides in a second buffer, so a
// self-update can hand all unread input to the next image (`pending`).
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/result.h"

namespace mcp {

// The input a previous image handed over: VX_MCP_PENDING as raw bytes, empty when unset.
std::string carried();

// A close-on-exec duplicate of descriptor 0, so a replacing image does not inherit it; 0 itself
// when no duplicate can be made.
int stdin_source();

class LineReader {
public:
    static constexpr std::size_t kBufferSize = 8192;

    // Reads `carried` first, then `descriptor` with read(2). The descriptor stays the caller's.
    LineReader(std::string carried, int descriptor);

    // Empties `line` and reads the next line into it: the bytes through the next line feed, or to
    // the end of input. False at the end of input; a failed read is the platform's description.
    core::Result<bool> read_line(std::string& line);

    // Waits at most `timeout` for something to read: false when the time passed without input,
    // true when a line can be read (or the end or a failure met) without waiting longer.
    bool wait(std::chrono::milliseconds timeout) const;

    // Every byte not yet handled, in order: `line`, the buffer's unread part, the rest of the
    // carried input.
    std::string pending(std::string_view line) const;

private:
    core::Result<bool> refill();

    std::string carried_;
    std::size_t carried_at_ = 0;
    int descriptor_;
    bool ended_ = false;
    std::array<char, kBufferSize> buffer_{};
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
};

}  // namespace mcp
