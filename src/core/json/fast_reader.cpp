// Reading a file into a padded buffer and handing it to simdjson.
#include "core/json/fast_reader.h"

#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace json {

FastReader::FastReader() = default;

void FastReader::reserve(std::size_t size) {
    const std::size_t needed = size + simdjson::SIMDJSON_PADDING;
    if (needed <= capacity_) return;
    const std::size_t capacity = std::max(needed, capacity_ + capacity_ / 4);
    buffer_ = std::make_unique<char[]>(capacity);
    capacity_ = capacity;
}

bool FastReader::load_file(const std::filesystem::path& path) {
    size_ = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a pipe must not stall the open
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    std::size_t expected = static_cast<std::size_t>(info.st_size);
    reserve(expected);
    bool ok = true;
    while (true) {
        if (size_ == capacity_ - simdjson::SIMDJSON_PADDING) {
            // The file grew while being read: make room and go on.
            auto bigger = std::make_unique<char[]>(capacity_ * 2);
            std::memcpy(bigger.get(), buffer_.get(), size_);
            buffer_ = std::move(bigger);
            capacity_ *= 2;
        }
        const ssize_t got = ::read(fd, buffer_.get() + size_, capacity_ - simdjson::SIMDJSON_PADDING - size_);
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (got == 0) break;
        size_ += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (!ok) size_ = 0;
    return ok;
}

void FastReader::load_text(std::string_view text) {
    reserve(text.size());
    std::memcpy(buffer_.get(), text.data(), text.size());
    size_ = text.size();
}

namespace {

// simdjson reads the number -0 as the integer 0, ours as the float -0.0 (a negative zero is not an
// integer). A document that may hold one goes to our reader. A "-0" inside a text only costs speed.
bool may_hold_negative_zero(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = bytes.data() + bytes.size();
    while (at < end) {
        const void* found = std::memchr(at, '-', static_cast<std::size_t>(end - at));
        if (found == nullptr) return false;
        const char* minus = static_cast<const char*>(found);
        at = minus + 1;
        if (at < end && *at == '0') {
            const char next = at + 1 < end ? at[1] : ' ';
            const bool continues = (next >= '0' && next <= '9') || next == '.' || next == 'e' || next == 'E';
            if (!continues) return true;
        }
    }
    return false;
}

}  // namespace

bool FastReader::simd_parse(simdjson::dom::element& root) {
    const std::string_view bytes = text();
    // simdjson may skip a byte-order mark; the files this reads must not begin with one.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") return false;
    if (may_hold_negative_zero(bytes)) return false;
    std::memset(buffer_.get() + size_, 0, simdjson::SIMDJSON_PADDING);
    auto result = parser_.parse(reinterpret_cast<const uint8_t*>(buffer_.get()), size_, false);
    if (result.error() != simdjson::SUCCESS) return false;
    root = result.value_unsafe();
    return true;
}

void FastReader::release() {
    parser_ = simdjson::dom::parser();
    buffer_.reset();
    capacity_ = 0;
    size_ = 0;
}

}  // namespace json
