// One entry of the tool catalogue: its name, its catalogue entry (description and input schema,
// which may depend on the server kind, the reminder presets and the log-comment switch), and how
// to run it (read the argument record, call the body with the call and the record). Each tool's
// file defines its `Tool` beside its body; `registry()` lists them in catalogue order.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/decode.h"
#include "core/json/value.h"
#include "core/result.h"
#include "team/mcp/server_words.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

class Call;

// What the catalogue entry may vary with: the server kind of the request, the reminder presets and
// the log-comment switch.
struct CatalogueContext {
    ServerWords words = ServerWords::easy8();
    std::string_view reminder_presets;
    bool log_comment = true;
};

// What a tool body yields: its value, or a tool error (so `TRY` works inside it).
using ToolResult = core::Result<json::Value, ToolError>;

// How a tool runs (read its argument record, call its body), and the member names of that record,
// which its input schema offers (the catalogue test holds the two together).
struct ToolRun {
    ToolOutcome (*run)(Call& call, const json::Value& arguments) = nullptr;
    std::span<const std::string_view> arguments = {};
    // The refusal of the argument record alone, without running anything; none when it reads.
    std::optional<RpcError> (*refusal)(const json::Value& arguments) = nullptr;

    ToolOutcome operator()(Call& call, const json::Value& given) const { return run(call, given); }
};

// What the dispatcher checks first: the connection (the rule), or, for a tool whose arguments must
// be refused before any file is read, the argument record.
enum class First { Connection, Record };

struct Tool {
    std::string_view name;
    json::Value (*entry)(const CatalogueContext& context) = nullptr;
    ToolRun run;
    First first = First::Connection;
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

// tool.cpp: the end of every run: a body's value with the run's chores done (Call::finish: the
// numbers the call's Mask handed out saved, or the conflict that runs the call again), or its
// tool error as it is.
ToolOutcome end_run(Call& call, ToolResult result);

// Reads the argument record, hands the call and the record to the body, then ends the run.
template <class Args, ToolResult (*body)(Call&, const Args&)>
ToolOutcome run_typed(Call& call, const json::Value& arguments) {
    auto read = parse<Args>(arguments);
    if (!read) return std::move(read).error();
    return end_run(call, body(call, *read));
}

template <class Args>
std::optional<RpcError> refusal_of(const json::Value& arguments) {
    auto read = parse<Args>(arguments);
    if (!read) return std::move(read).error();
    return std::nullopt;
}

// The run of a tool whose arguments read as `Args`: `.run = typed<NoteArgs, note_body>`.
template <class Args, ToolResult (*body)(Call&, const Args&)>
inline constexpr ToolRun typed{run_typed<Args, body>, json::RecordCodec<Args>::names, refusal_of<Args>};

}  // namespace mcp
