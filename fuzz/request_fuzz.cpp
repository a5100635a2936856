// Arbitrary bytes as one request line: whatever a client sends, `Process::reply` must answer or stay
// silent, never crash, hang or run out of memory. The server works on scratch directories.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "team/mcp/process.h"

namespace {

mcp::Process& server() {
    static mcp::Process* instance = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vx-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        auto* made = new mcp::Process;
        made->data_dir = std::filesystem::path(pattern) / "data";
        made->shared_dir = std::filesystem::path(pattern) / "shared";
        // Connected, so that tool calls get past the connection check to their argument readers.
        std::filesystem::create_directories(made->shared_dir);
        std::ofstream(made->shared_dir / "instance.json") << R"({"url":"https://pm.example","kind":"redmine"})";
        return made;
    }();
    return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto answer = server().reply(line);
    // An answer is one line: the loop adds the only line feed.
    if (answer && answer->find('\n') != std::string::npos) std::abort();
    return 0;
}
