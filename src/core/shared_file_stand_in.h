// Stand-in for the readers of the shared-file protocol until that module is merged: the same
// names and the same results (missing file → default; rejected content → error or default).
// Delete once core/shared_file.h is here.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "core/json/decode.h"
#include "core/result.h"

namespace shared {

// The readers below branch on kind alone: load turns NotFound into a default, and load_or_default
// does the same for InvalidData and UnexpectedEof. The message is only carried along.
struct IoError {
    enum class Kind { NotFound, InvalidData, UnexpectedEof, WouldDeadlock, Other };
    Kind kind = Kind::Other;
    std::string message;
};

inline core::Result<std::string, IoError> read_file(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Any failure to query the path is reported as NotFound too, so load answers it with a default
    // value.
    if (error || !std::filesystem::exists(status)) return core::fail(IoError{IoError::Kind::NotFound, "not found"});
    if (!std::filesystem::is_regular_file(status)) return core::fail(IoError{IoError::Kind::Other, "not a file"});
    // Binary mode hands the bytes to the JSON reader without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return core::fail(IoError{IoError::Kind::Other, "cannot open"});
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

template <class T>
core::Result<T, IoError> load(const std::filesystem::path& dir, std::string_view stem) {
    auto bytes = read_file(dir / (std::string(stem) + ".json"));
    if (!bytes) {
        if (bytes.error().kind == IoError::Kind::NotFound) return T{};
        return core::fail(std::move(bytes).error());
    }
    auto value = json::read<T>(*bytes);
    if (!value) {
        // Text that ends too early is told apart from text that is wrong; load_or_default treats
        // both alike.
        const auto kind = value.error().eof ? IoError::Kind::UnexpectedEof : IoError::Kind::InvalidData;
        return core::fail(IoError{kind, value.error().message});
    }
    return std::move(value).value();
}

// Only rejected content falls back to T{}. A directory under that name, or a file that cannot be
// opened, still fails with Other.
template <class T>
core::Result<T, IoError> load_or_default(const std::filesystem::path& dir, std::string_view stem) {
    auto value = load<T>(dir, stem);
    if (!value && value.error().kind != IoError::Kind::InvalidData && value.error().kind != IoError::Kind::UnexpectedEof) {
        return core::fail(std::move(value).error());
    }
    if (!value) return T{};
    return std::move(value).value();
}

}  // namespace shared
