// Process entry of the vx-mcp server: the command line, the two directories (migrated from the
// previous version when derived), the one Process record with its cache read ahead and the guard
// warmed up, then the input loop, whose result is the exit code. Nothing of the start-up writes to
// standard output.
#include <csignal>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VX_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_LEAK_CHECK 1
#endif
#endif
#ifdef VX_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "core/utf8.h"
#include "server/loop.h"
#include "server/output.h"
#include "team/app_dirs.h"
#include "team/command_line.h"
#include "team/mcp/process.h"
#include "team/mcp/warm_up.h"

namespace {

int run_stdio(const std::vector<std::string>& arguments) {
    // The self-check a running server makes of a new executable before it takes it: start, say the
    // version, touch nothing.
    if (arguments.size() == 1 && arguments.front() == mcp::kVersionArgument) {
        return server::write_all(1, mcp::version_line()).ok() ? 0 : 1;
    }
    const std::optional<command_line::Options> options = command_line::read(arguments);
    if (!options) {
        server::warn(command_line::kUsage);
        return 2;
    }
    auto dirs = app_dirs::default_dirs(app_dirs::application_data_dir(), options->data, options->shared,
                                       server::warn);
    if (!dirs) {
        server::warn("vx-mcp: " + dirs.error().message);
        return 2;
    }

    mcp::Process record;
    record.data_dir = std::move(dirs->data);
    record.shared_dir = std::move(dirs->shared);
    if (const auto executable = mcp::running_executable()) record.exe = mcp::stamp(*executable);
    if (const char* client = std::getenv("VX_MCP_CLIENT")) record.client = utf8::lossy(client);
    // The cache is read, and what every process builds is built, while the client's first
    // requests are answered, which need none of it.
    record.kept.read_ahead(record.data_dir, record.shared_dir);
    mcp::start_warm_up();
    const int code = server::run_loop(record, arguments);
    // Every answer is written and nothing is left to save: the process ends here, at once, without
    // waiting for the read ahead or the warm-up, whose threads may still be building, and without
    // tearing down what they may still be using.
#ifdef VX_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

}  // namespace

int main(int argc, char** argv) {
    // A client that closes its end of standard output must get exit code 1 and a line on standard
    // error, not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Likewise a file that would grow past the size limit (ulimit -f): ignored, the write fails
    // with EFBIG instead, and the tool that wrote refuses with that error, as on a full disk,
    // leaving the file it was replacing as it was.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // Blocks of up to 32 MiB come from the heap and stay there between calls (64 MiB of free heap
    // top is kept): a call's lists of thousands of rows would otherwise take fresh pages from the
    // system, and fault on each, at every call. glibc moves its limits this far by itself only
    // after it frees blocks that large, which a load whose lists are sized before they are filled
    // never does. The idle drop gives the memory back.
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return run_stdio(arguments);
}
