// The whole text of a file, owned, followed by the zero padding the one-pass reader needs
// (json::Stream). Its pages come from the spare (core/json/spare.h) and go back there when it is
// dropped, so a file loaded at every tool call reuses the same memory. The file is read, never
// mapped: a file truncated in place while mapped would kill the process on the next access.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "core/json/spare.h"

namespace json {

class Buffer {
public:
    Buffer() = default;
    Buffer(Buffer&& other) noexcept;
    Buffer& operator=(Buffer&& other) noexcept;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { clear(); }

    // A copy of the text (tests, benchmarks, fuzz targets).
    static Buffer of(std::string_view text);

    // Reads the open file from its current position to its end; `expected` is its size as far
    // as the caller knows (a file that grows meanwhile is still read whole). False on a read
    // error, with the text empty. The descriptor stays open.
    bool read(int descriptor, std::size_t expected);
    // Opens and reads a regular file; false when it is missing, not a regular file or unreadable.
    bool read_file(const std::filesystem::path& path);

    std::string_view text() const { return {pages_.data, size_}; }
    std::size_t size() const { return size_; }
    // Sets the zero bytes after the text that the one-pass reader needs.
    void pad();

    // Gives the pages to the spare; the text is empty.
    void clear();

    // Storage, part of no value: any two compare equal.
    bool operator==(const Buffer&) const { return true; }

private:
    // Room for at least `size` bytes of text and the padding, keeping the text read so far.
    void reserve(std::size_t size);

    spare::Pages pages_;
    std::size_t size_ = 0;
};

}  // namespace json
