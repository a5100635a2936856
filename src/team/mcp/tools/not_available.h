// The answer of a tool whose work has not been built into this server yet. Its body runs after the
// tool's argument record was read, so the agent learns about a malformed call exactly as it will
// later, and then says plainly that the tool is missing: it never makes up a result.
#pragma once

#include <string_view>

#include <fmt/format.h>

#include "core/result.h"
#include "team/mcp/tool.h"

namespace mcp {

inline core::Unexpected<ToolError> not_available(std::string_view tool_name) {
    return core::fail(ToolError{fmt::format("The {} tool is not available yet in this version of the vx server.", tool_name)});
}

}  // namespace mcp
