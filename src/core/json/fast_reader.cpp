// Reading a file into a padded buffer and handing it to simdjson.
#include "core/json/fast_reader.h"

#include <bit>
#include <cstdint>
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
    // Not zeroed: the bytes past the text are set before each parse, and zeroing tens of
    // megabytes costs as much as reading them.
    buffer_.reset(new char[capacity]);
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
    // One byte more than the file holds, so that reading a file that did not grow ends on the
    // read that returns nothing instead of doubling the buffer to look for more.
    std::size_t expected = static_cast<std::size_t>(info.st_size);
    reserve(expected + 1);
    bool ok = true;
    while (true) {
        if (size_ == capacity_ - simdjson::SIMDJSON_PADDING) {
            // The file grew while being read: make room and go on.
            std::unique_ptr<char[]> bigger(new char[capacity_ * 2]);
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

bool FastReader::simd_safe() const {
    const std::string_view bytes = text();
    // simdjson may skip a byte-order mark; the files this reads must not begin with one.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") return false;
    return !may_hold_negative_zero(bytes);
}

void FastReader::pad() { std::memset(buffer_.get() + size_, 0, simdjson::SIMDJSON_PADDING); }

bool FastReader::simd_parse(simdjson::dom::element& root) {
    if (!simd_safe()) return false;
    pad();
    return simd_parse(text(), root);
}

// A piece lies inside the buffer, so at least the padding simdjson may read past it is there.
bool FastReader::simd_parse(std::string_view piece, simdjson::dom::element& root) {
    auto result = parser_.parse(reinterpret_cast<const uint8_t*>(piece.data()), piece.size(), false);
    if (result.error() != simdjson::SUCCESS) return false;
    root = result.value_unsafe();
    return true;
}

namespace {

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The bytes of `word` equal to the byte repeated in `pattern`: the lowest set bit is exact (the
// bits above it may not be).
std::uint64_t bytes_equal(std::uint64_t word, std::uint64_t pattern) {
    const std::uint64_t x = word ^ pattern;
    return (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
}

// Past the closing quote of the string that starts at `at`, or null when it does not close.
// Eight bytes at a time: strings are most of a cache file. Reads up to seven bytes past `end`,
// which the buffer's padding holds.
const char* string_end(const char* at, const char* end) {
    static_assert(std::endian::native == std::endian::little, "the first match is found from the low byte");
    const char* p = at + 1;
    while (p < end) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t hits = bytes_equal(word, 0x2222222222222222ull) | bytes_equal(word, 0x5C5C5C5C5C5C5C5Cull);
        if (hits == 0) {
            p += sizeof word;
            continue;
        }
        p += std::countr_zero(hits) / 8;
        if (p >= end) return nullptr;
        if (*p == '"') return p + 1;
        p += 2;  // a backslash and the character it escapes
    }
    return nullptr;
}

}  // namespace

void FastReader::Scanner::skip_space() {
    while (at < end && space(*at)) ++at;
}

bool FastReader::Scanner::take(char c) {
    skip_space();
    if (at == end || *at != c) return false;
    ++at;
    return true;
}

bool FastReader::Scanner::name(std::string_view& out) {
    skip_space();
    if (at == end || *at != '"') return false;
    const char* close = string_end(at, end);
    if (close == nullptr) return false;
    const std::string_view inside(at + 1, static_cast<std::size_t>(close - at - 2));
    for (const char c : inside) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    if (!valid_utf8(inside)) return false;
    out = inside;
    at = close;
    return true;
}

bool FastReader::Scanner::value(std::string_view& out) {
    const char* const start = at;
    if (at == end) return false;
    if (*at == '"') {
        at = string_end(at, end);
        if (at == nullptr) return false;
    } else if (*at == '{' || *at == '[') {
        std::size_t depth = 0;
        while (true) {
            if (at == end) return false;
            const char c = *at;
            if (c == '"') {
                at = string_end(at, end);
                if (at == nullptr) return false;
                continue;
            }
            ++at;
            if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                break;
            }
        }
    } else {
        while (at < end && !space(*at) && *at != ',' && *at != '}' && *at != ']') ++at;
    }
    out = std::string_view(start, static_cast<std::size_t>(at - start));
    return !out.empty();
}

bool FastReader::Scanner::done() {
    skip_space();
    return at == end;
}

void FastReader::release() {
    parser_ = simdjson::dom::parser();
    buffer_.reset();
    capacity_ = 0;
    size_ = 0;
}

}  // namespace json
