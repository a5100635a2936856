// The fast front end for large data-directory files whose fault text is never shown (the cache
// above all): the text is read once and decoded as it goes (json::Stream), by the same record
// declarations as every other file. Where that pass says no, our own strict reader decides and
// words the fault, so both front ends accept exactly the same documents and read the same values.
// The records read keep no view of the reader's text: their texts are copied where they are read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "core/json/buffer.h"
#include "core/json/decode.h"
#include "core/json/stream.h"

namespace json {

// Reads a record from a text followed by kStreamPadding zero bytes by the one pass alone: false
// where it refuses (the strict reader then decides).
template <class T>
bool read_one_pass(std::string_view padded_text, T& out, Context& context) {
    Stream stream(padded_text);
    const Cursor root = stream.root();
    return Codec<T>::decode(root, out, context) && stream.finish(root);
}

// Reads a record from a buffer's text: the one pass, and the strict reader where it says no.
// The record keeps nothing of the buffer (its texts are copied where it reads them), so the
// bytes can serve another reading, as cache.json's serve its address when the whole fails.
template <class T>
core::Result<T, ReadError> read_fast(Buffer& bytes) {
    bytes.pad();
    {
        T out{};
        Context context;
        if (read_one_pass(bytes.text(), out, context)) return out;
    }
    return json::read<T>(bytes.text());
}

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
    std::string_view text() const { return buffer_.text(); }

    // Reads a record from the buffered text.
    template <class T>
    core::Result<T, ReadError> read() {
        return read_fast<T>(buffer_);
    }

    // Reads the buffered text by the one pass alone, without the strict reader behind it: false
    // where it refuses. Tests and fuzz targets hold it to taking every text the strict reader
    // takes, since the fallback in `read` would otherwise hide a slow path.
    template <class T>
    bool read_one_pass(T& out) {
        buffer_.pad();
        Context context;
        return json::read_one_pass(text(), out, context);
    }

    // Gives back the memory held for the last file.
    void release();

private:
    Buffer buffer_;
};

}  // namespace json
