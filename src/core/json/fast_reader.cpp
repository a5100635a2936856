// Reading a file into a padded buffer and handing it to simdjson.
#include "core/json/fast_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first byte from `at` that equals `a` or `b`, or `end`. Sixteen or eight bytes at a time: the
// scans below pass over whole files. Reads up to fifteen bytes past `end`, which the buffer's
// padding holds.
const char* find_either(const char* at, const char* end, char a, char b) {
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(a);
    const __m128i second = _mm_set1_epi8(b);
    for (; at < end; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, first), _mm_cmpeq_epi8(chunk, second)));
        if (hits != 0) return std::min(at + std::countr_zero(static_cast<unsigned>(hits)), end);
    }
    return end;
#else
    static_assert(std::endian::native == std::endian::little, "the first match is found from the low byte");
    // The lowest set bit of each test is exact (the bits above it may not be).
    const auto equal = [](std::uint64_t word, char c) {
        const std::uint64_t x = word ^ (0x0101010101010101ull * static_cast<unsigned char>(c));
        return (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
    };
    for (; at < end; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        const std::uint64_t hits = equal(word, a) | equal(word, b);
        if (hits != 0) return std::min(at + std::countr_zero(hits) / 8, end);
    }
    return end;
#endif
}

// simdjson reads the number -0 as the integer 0, ours as the float -0.0 (a negative zero is not an
// integer). A document that may hold one goes to our reader. A "-0" inside a text only costs speed.
bool may_hold_negative_zero(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = bytes.data() + bytes.size();
    while (true) {
        const char* minus = find_either(at, end, '-', '-');
        if (minus == end) return false;
        at = minus + 1;
        if (at < end && *at == '0') {
            const char next = at + 1 < end ? at[1] : ' ';
            const bool continues = (next >= '0' && next <= '9') || next == '.' || next == 'e' || next == 'E';
            if (!continues) return true;
        }
    }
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

// Past the closing quote of the string that starts at `at`, or null when it does not close.
const char* string_end(const char* at, const char* end) {
    const char* p = at + 1;
    while (true) {
        p = find_either(p, end, '"', '\\');
        if (p == end) return nullptr;
        if (*p == '"') return p + 1;
        p += 2;  // a backslash and the character it escapes
    }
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
