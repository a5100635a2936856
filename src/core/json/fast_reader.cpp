// Reading a file into the reader's buffer.
#include "core/json/fast_reader.h"

namespace json {

FastReader::FastReader() = default;

bool FastReader::load_file(const std::filesystem::path& path) { return buffer_.read_file(path); }

bool FastReader::load_descriptor(int descriptor, std::size_t expected) { return buffer_.read(descriptor, expected); }

void FastReader::load_text(std::string_view text) { buffer_ = Buffer::of(text); }

void FastReader::release() { buffer_.clear(); }

}  // namespace json
