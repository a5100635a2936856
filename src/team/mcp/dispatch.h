// The dispatcher over any list of tools, so the order of its checks can be shown with tools of a
// test's own; Process::run calls it with the registry.
#pragma once

#include <span>
#include <string_view>

#include "core/json/value.h"
#include "team/mcp/tool.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

class Process;

// For a tool that reads its record first (First::Record), its record's refusal before anything.
// Then makes the run's Call, and: the connection check (its tool error ends the call, whatever the
// name or arguments), the tool by its exact name (-32602 "Unknown tool: {}", arguments unread),
// the bounds its input schema states (argument_bounds.h), then the tool itself with the same
// Call, which reads its argument record and answers.
ToolOutcome dispatch(Process& process, std::span<const Tool> tools, std::string_view name, const json::Value& arguments);

}  // namespace mcp
