// Requests are answered one at a time, in order; the next line is read only after the previous
// answer is written. Standard output gets exactly one line per answer and nothing else. While the
// server keeps a loaded cache, the wait for the next line is bounded: once no request came for the
// server's idle time, the cache is dropped and its memory given back.
#include "server/loop.h"

#include <unistd.h>

#include "server/output.h"
#include "team/mcp/line_reader.h"

namespace server {

int run_loop(mcp::Process& server, std::span<const std::string> arguments) {
    const int source = mcp::stdin_source();
    mcp::LineReader reader(mcp::carried(), source);
    std::string line;
    int code = 0;
    for (;;) {
        if (server.kept.holds() && !reader.wait(server.idle_drop)) server.idle();
        const auto read = reader.read_line(line);
        if (!read) {
            warn("vx-mcp: reading stdin failed: " + read.error().message);
            code = 1;
            break;
        }
        if (!*read) break;
        if (server.stale()) {
            const core::Error failure = server.swap(line, reader, arguments);
            warn("vx-mcp: switching to the updated executable failed: " + failure.message);
        }
        std::optional<std::string> answer = server.reply(line);
        if (!answer) continue;
        answer->push_back('\n');
        if (const auto written = write_all(1, *answer); !written) {
            warn("vx-mcp: writing stdout failed: " + written.error().message);
            code = 1;
            break;
        }
    }
    if (source != 0) ::close(source);
    return code;
}

}  // namespace server
