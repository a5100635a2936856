// Writes a file whole, for tests that set up Velmora's files byte for byte.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace testing_files {

inline void write_text(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace testing_files
