// Reading a file into a padded buffer.
#include "core/json/buffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/json/stream.h"

namespace json {

Buffer::Buffer(Buffer&& other) noexcept
    : pages_(std::exchange(other.pages_, spare::Pages{})), size_(std::exchange(other.size_, 0)) {}

Buffer& Buffer::operator=(Buffer&& other) noexcept {
    if (this == &other) return *this;
    clear();
    pages_ = std::exchange(other.pages_, spare::Pages{});
    size_ = std::exchange(other.size_, 0);
    return *this;
}

void Buffer::clear() {
    size_ = 0;
    spare::keep_text(std::exchange(pages_, spare::Pages{}));
}

Buffer Buffer::of(std::string_view text) {
    Buffer buffer;
    buffer.reserve(text.size());
    if (!text.empty()) std::memcpy(buffer.pages_.data, text.data(), text.size());
    buffer.size_ = text.size();
    return buffer;
}

void Buffer::reserve(std::size_t size) {
    const std::size_t needed = size + kStreamPadding;
    if (needed <= pages_.size) return;
    // Not zeroed: the bytes past the text are set before each parse, and zeroing tens of
    // megabytes costs as much as reading them.
    const spare::Pages bigger = spare::take_text(std::max(needed, pages_.size + pages_.size / 4));
    if (size_ > 0) std::memcpy(bigger.data, pages_.data, size_);
    spare::release(std::exchange(pages_, bigger));
}

bool Buffer::read(int descriptor, std::size_t expected) {
    size_ = 0;
    // One byte more than the file holds, so that reading a file that did not grow ends on the
    // read that returns nothing instead of growing the buffer to look for more.
    reserve(expected + 1);
    while (true) {
        if (size_ + kStreamPadding == pages_.size) reserve(pages_.size * 2);  // the file grew meanwhile
        const ssize_t got = ::read(descriptor, pages_.data + size_, pages_.size - kStreamPadding - size_);
        if (got < 0) {
            if (errno == EINTR) continue;
            size_ = 0;
            return false;
        }
        if (got == 0) return true;
        size_ += static_cast<std::size_t>(got);
    }
}

bool Buffer::read_file(const std::filesystem::path& path) {
    size_ = 0;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a pipe must not stall the open
    if (descriptor < 0) return false;
    struct stat info {};
    const bool ok = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
                    read(descriptor, static_cast<std::size_t>(info.st_size));
    ::close(descriptor);
    return ok;
}

void Buffer::pad() {
    reserve(size_);
    std::memset(pages_.data + size_, 0, kStreamPadding);
}

}  // namespace json
