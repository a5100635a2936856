// The fast front end for large data-directory files whose fault text is never shown (the cache
// above all): the text is read once and decoded as it goes (json::Stream), by the same record
// declarations as every other file. Where that pass says no, our own strict reader decides and
// words the fault, so both front ends accept exactly the same documents and read the same values.
// The file buffer is kept between calls: a fresh allocation of tens of megabytes costs more than
// the decoding itself.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/json/decode.h"
#include "core/json/stream.h"

namespace json {

class FastReader {
public:
    FastReader();

    // Reads the whole file into the reader's buffer; false when it cannot be read.
    bool load_file(const std::filesystem::path& path);
    // Reads an open descriptor to its end into the buffer, `expected` bytes sizing the buffer
    // (more are read if the file grew); false when a read fails. The descriptor stays the caller's.
    bool load_descriptor(int descriptor, std::size_t expected);
    // Copies text into the buffer (tests, benchmarks, the fuzz target).
    void load_text(std::string_view text);
    std::string_view text() const { return {buffer_.get(), size_}; }

    // Reads a record from the buffered text.
    template <class T>
    core::Result<T, ReadError> read() {
        {
            T out{};
            if (read_one_pass(out)) return out;
        }
        return json::read<T>(text());
    }

    // Reads the buffered text by the one pass alone, without the strict reader behind it: false
    // where it refuses. Tests and fuzz targets hold it to taking every text the strict reader
    // takes, since the fallback in `read` would otherwise hide a slow path.
    template <class T>
    bool read_one_pass(T& out) {
        pad();
        Stream stream(text());
        const Cursor root = stream.root();
        Context context;
        return Codec<T>::decode(root, out, context) && stream.finish(root);
    }

    // Gives back the memory held for the last file.
    void release();

private:
    // Zeroes the padding the one-pass reader needs after the text.
    void pad();
    void reserve(std::size_t size);
    // Replaces the buffer by one of `capacity` bytes that starts with the text read so far.
    void allocate(std::size_t capacity);

    // Large buffers are mapped pages of their own (see fast_reader.cpp), so the deleter knows
    // the size it gives back.
    struct Unmap {
        std::size_t size;  // no initialiser: it would keep the deleter from being default-made here
        void operator()(char* pages) const;
    };
    std::unique_ptr<char[], Unmap> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

}  // namespace json
