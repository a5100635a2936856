// Server::accepted: the accepted map of this call, or the tool error that ends the call.
#include <fmt/format.h>

#include "team/mcp/server.h"

namespace mcp {

core::Result<accepted::Map, ToolError> Server::accepted() const {
    auto map = accepted::map(shared_dir);
    if (!map) return core::fail(ToolError{fmt::format("The accepted file can't be read: {}", map.error().message)});
    return std::move(map).value();
}

}  // namespace mcp
