// Reading a file into a padded buffer for the one-pass reader.
#include "core/json/fast_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace json {

namespace {

// Below this a buffer comes from the heap; above it, from pages mapped for it alone.
constexpr std::size_t kMappedFrom = std::size_t{1} << 21;

// A buffer of tens of megabytes that is new for each tool call costs a page fault and a zeroed
// page every 4 KiB, as much time as reading the file; asking for huge pages makes that a fault
// every 2 MiB. The kernel may decline, which costs nothing but the gain.
char* map_pages(std::size_t size) {
    void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(pages, size, MADV_HUGEPAGE);
#endif
    return static_cast<char*>(pages);
}

}  // namespace

void FastReader::Unmap::operator()(char* pages) const {
    if (size < kMappedFrom) {
        delete[] pages;
        return;
    }
    ::munmap(pages, size);
}

FastReader::FastReader() = default;

void FastReader::allocate(std::size_t capacity) {
    // Not zeroed: the bytes past the text are set before each parse, and zeroing tens of
    // megabytes costs as much as reading them.
    char* const pages = capacity < kMappedFrom ? new char[capacity] : map_pages(capacity);
    std::unique_ptr<char[], Unmap> bigger(pages, Unmap{capacity});
    if (size_ > 0) std::memcpy(bigger.get(), buffer_.get(), size_);
    buffer_ = std::move(bigger);
    capacity_ = capacity;
}

void FastReader::reserve(std::size_t size) {
    const std::size_t needed = size + kStreamPadding;
    if (needed <= capacity_) return;
    allocate(std::max(needed, capacity_ + capacity_ / 4));
}

bool FastReader::load_file(const std::filesystem::path& path) {
    size_ = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a pipe must not stall the open
    if (fd < 0) return false;
    struct stat info {};
    const bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && load_descriptor(fd, static_cast<std::size_t>(info.st_size));
    ::close(fd);
    return ok;
}

bool FastReader::load_descriptor(int descriptor, std::size_t expected) {
    size_ = 0;
    // One byte more than the file holds, so that reading a file that did not grow ends on the
    // read that returns nothing instead of doubling the buffer to look for more.
    reserve(expected + 1);
    while (true) {
        if (size_ == capacity_ - kStreamPadding) {
            // The file grew while being read: make room and go on.
            allocate(capacity_ * 2);
        }
        const ssize_t got = ::read(descriptor, buffer_.get() + size_, capacity_ - kStreamPadding - size_);
        if (got < 0) {
            if (errno == EINTR) continue;
            size_ = 0;
            return false;
        }
        if (got == 0) return true;
        size_ += static_cast<std::size_t>(got);
    }
}

void FastReader::load_text(std::string_view text) {
    size_ = 0;  // the text before is not carried into a bigger buffer
    reserve(text.size());
    std::memcpy(buffer_.get(), text.data(), text.size());
    size_ = text.size();
}

void FastReader::pad() {
    if (buffer_ == nullptr) reserve(0);
    std::memset(buffer_.get() + size_, 0, kStreamPadding);
}

void FastReader::release() {
    buffer_.reset();
    capacity_ = 0;
    size_ = 0;
}

}  // namespace json
