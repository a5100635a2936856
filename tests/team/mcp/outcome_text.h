// A tool outcome as one line of text, so tables of dispatch cases can name what they expect.
#pragma once

#include <string>
#include <variant>

#include "core/json/writer.h"
#include "team/mcp/tool_outcome.h"

namespace testing_mcp {

inline std::string outcome_text(const mcp::ToolOutcome& outcome) {
    if (const auto* value = std::get_if<json::Value>(&outcome)) return "value " + json::dump(*value);
    if (const auto* error = std::get_if<mcp::ToolError>(&outcome)) return "tool error: " + error->text;
    const auto& rpc = std::get<mcp::RpcError>(outcome);
    return "rpc " + std::to_string(rpc.code) + ": " + rpc.message;
}

}  // namespace testing_mcp
