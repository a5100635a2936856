// What one run of a tool yields: a value, a tool error (one sentence for the agent, still a
// successful JSON-RPC answer), or a JSON-RPC error. Errors are values all the way up.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "core/json/value.h"

namespace mcp {

struct ToolError {
    std::string text;
    bool operator==(const ToolError&) const = default;
};

struct RpcError {
    std::int64_t code = 0;
    std::string message;
    bool operator==(const RpcError&) const = default;
};

using ToolOutcome = std::variant<json::Value, ToolError, RpcError>;

}  // namespace mcp
