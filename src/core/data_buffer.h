// A data file read whole into the buffer the one-pass reader takes, for the files that grow with
// every action of the user and are read at each call. Never writes, never locks: Velmora's files
// are replaced by rename, so a read sees one version or the other.
#pragma once

#include <filesystem>
#include <optional>

#include "core/json/buffer.h"
#include "core/result.h"
#include "core/shared_file.h"

namespace shared {

// The file's bytes; none when there is no file; the reason when it exists but cannot be read.
core::Result<std::optional<json::Buffer>, IoError> read_buffer(const std::filesystem::path& path);

}  // namespace shared
