/*
 * Bytes go straight to the descriptor with write(2), and a warning takes the same loop as an
 * answer, its own write failure dropped.
 */
#include "server/output.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace server {

core::Status<> write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0) {
            // A signal interrupted the call before any byte went out, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            return core::fail(std::error_code(errno, std::system_category()).message());
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return core::Ok{};
}

void warn(std::string_view line) {
    std::string text(line);
    text.push_back('\n');
    (void)write_all(2, text);
}

}  // namespace server
