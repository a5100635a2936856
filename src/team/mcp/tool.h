// One entry of the tool catalogue: its name, its catalogue entry (description and input schema,
// which may depend on the server kind, the reminder presets and the log-comment switch), and how
// to run it (read the argument record, call the handler). Each tool's file defines its `Tool`
// beside its handler; `registry()` lists them in catalogue order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/decode.h"
#include "core/json/value.h"
#include "team/mcp/server_words.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

class Server;

// What a catalogue entry may vary with: the server kind of the request, the reminder presets and
// the log-comment switch.
struct CatalogueContext {
    ServerWords words = ServerWords::easy8();
    std::string_view reminder_presets;
    bool log_comment = true;
};

struct Tool {
    std::string_view name;
    json::Value (*entry)(const CatalogueContext& context) = nullptr;
    ToolOutcome (*run)(Server& server, const json::Value& arguments) = nullptr;
};

// Every tool, in catalogue order.
const std::vector<Tool>& registry();

// Reads a tool's argument record; a refusal is the JSON-RPC error -32602 "Invalid params: {}".
template <class Args>
core::Result<Args, RpcError> parse(const json::Value& arguments) {
    auto read = json::decode<Args>(arguments);
    if (!read) return core::fail(RpcError{-32602, "Invalid params: " + read.error().message});
    return std::move(read).value();
}

}  // namespace mcp
