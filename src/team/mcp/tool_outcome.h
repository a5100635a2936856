// What one run of a tool yields: a value, a tool error (one sentence for the agent, still a
// successful JSON-RPC answer), or a JSON-RPC error. Errors are values all the way up.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "core/json/value.h"
#include "core/result.h"

namespace mcp {

struct ToolError {
    std::string text;

    ToolError() = default;
    explicit ToolError(std::string text) : text(std::move(text)) {}
    // A failure below the tool whose message is meant for the agent as it is, so `TRY` passes it on.
    ToolError(core::Error error) : text(std::move(error.message)) {}
    bool operator==(const ToolError&) const = default;
};

struct RpcError {
    std::int64_t code = 0;
    std::string message;
    bool operator==(const RpcError&) const = default;
};

using ToolOutcome = std::variant<json::Value, ToolError, RpcError>;

}  // namespace mcp
