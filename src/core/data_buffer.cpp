#include "core/data_buffer.h"

namespace shared {

core::Result<std::optional<json::Buffer>, IoError> read_buffer(const std::filesystem::path& path) {
    json::Buffer buffer;
    if (buffer.read_file(path)) return std::optional<json::Buffer>(std::move(buffer));
    // Asked again only to tell a missing file from one that cannot be read, and say why.
    auto bytes = read_file(path);
    if (!bytes) {
        if (bytes.error().kind == IoError::Kind::NotFound) return std::optional<json::Buffer>();
        return core::fail(std::move(bytes).error());
    }
    return std::optional<json::Buffer>(json::Buffer::of(*bytes));
}

}  // namespace shared
