// What one run of a tool yields: a value, a tool error (one sentence for the agent, still a
// successful JSON-RPC answer), or a JSON-RPC error. Errors are values all the way up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "core/json/value.h"
#include "core/result.h"

namespace mcp {

struct ToolError {
    // What the request handler does with the error besides showing it: a refusal ends the call;
    // after a pseudonym conflict (another process numbered people meanwhile) the call runs again.
    enum class Kind { Refusal, PseudonymsChanged };

    std::string text;
    Kind kind = Kind::Refusal;

    ToolError() = default;
    explicit ToolError(std::string text, Kind kind = Kind::Refusal) : text(std::move(text)), kind(kind) {}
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

// "The {file} file can't be read: {reason}": the one wording of a file a call needs and cannot read.
inline ToolError unreadable(std::string_view file, std::string_view reason) {
    return ToolError{fmt::format("The {} file can't be read: {}", file, reason)};
}

}  // namespace mcp
