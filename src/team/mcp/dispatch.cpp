// Turns a tool call into work. A stand-in until the catalogue's tools land: every name is unknown.
#include "team/mcp/server.h"

namespace mcp {

ToolOutcome Server::run(std::string_view name, json::Value) {
    return RpcError{-32602, "Unknown tool: " + std::string(name)};
}

}  // namespace mcp
