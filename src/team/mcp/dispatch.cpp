// Turns a tool call into work. The connection check comes before the name is even looked at: until
// Velmora is connected, every call answers the same not-connected tool error, so an agent is told
// what to fix rather than which tool names exist.
#include "team/mcp/dispatch.h"

#include <algorithm>
#include <string>

#include "team/mcp/argument_bounds.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"

namespace mcp {

ToolOutcome dispatch(Process& process, std::span<const Tool> tools, std::string_view name, const json::Value& arguments) {
    const auto tool = std::find_if(tools.begin(), tools.end(), [&](const Tool& t) { return t.name == name; });
    if (tool != tools.end() && tool->first == First::Record && tool->run.refusal != nullptr) {
        if (auto refused = tool->run.refusal(arguments)) return std::move(*refused);
    }
    // The run's own view of the files: the check and the tool read one snapshot.
    Call call(process);
    if (auto base = call.base(); !base) return std::move(base).error();
    if (tool == tools.end()) return RpcError{-32602, "Unknown tool: " + std::string(name)};
    if (tool->entry != nullptr) {
        const json::Value entry =
            tool->entry({.words = ServerWords::current(), .reminder_presets = {}, .log_comment = call.log_comment()});
        if (const json::Value* input = entry.find("inputSchema")) {
            if (auto refused = out_of_bounds(*input, tool->run.arguments, arguments)) return std::move(*refused);
        }
    }
    return tool->run(call, arguments);
}

ToolOutcome Process::run(std::string_view name, const json::Value& arguments) {
    return dispatch(*this, registry(), name, arguments);
}

}  // namespace mcp
