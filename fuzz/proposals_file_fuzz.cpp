// Whatever proposals.json holds, reading it never crashes, and a file this build accepted is
// written back in a form that reads as the same contents and writes back byte for byte the same:
// a save never corrupts what it read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/proposals/file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = json::read<proposals::Proposals>(text);
    if (!first) return 0;
    const std::string saved = json::to_file_text(*first);
    const auto second = json::read<proposals::Proposals>(saved);
    if (!second || !(*second == *first)) std::abort();
    if (json::to_file_text(*second) != saved) std::abort();
    return 0;
}
