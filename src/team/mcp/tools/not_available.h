// The answer of a tool whose work has not been built into this server yet. It still reads the
// tool's argument record, so the agent learns about a malformed call exactly as it will later,
// and then says plainly that the tool is missing: it never makes up a result.
#pragma once

#include <string_view>

#include <fmt/format.h>

#include "core/json/value.h"
#include "team/mcp/tool.h"

namespace mcp {

inline ToolError not_available(std::string_view tool_name) {
    return ToolError{fmt::format("The {} tool is not available yet in this version of the vx server.", tool_name)};
}

template <class Args>
ToolOutcome not_available_after_reading(std::string_view tool_name, const json::Value& arguments) {
    auto read = parse<Args>(arguments);
    if (!read) return std::move(read).error();
    return not_available(tool_name);
}

}  // namespace mcp
