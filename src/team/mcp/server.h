// The one `Server` of the process: its directories, the client's name, the executable stamp that
// tells when to re-execute, the fetch wait. Request handling changes only `client`; tools get the
// record read-only. Methods live in the files named after them (request.cpp, dispatch.cpp, ...).
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/value.h"
#include "core/result.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

// The running executable's canonical path and modification time (full precision).
struct ExecutableStamp {
    std::filesystem::path path;
    std::filesystem::file_time_type modified;
};

class Server {
public:
    std::filesystem::path data_dir;
    std::filesystem::path shared_dir;
    std::string client = "agent";
    std::optional<ExecutableStamp> exe;
    std::chrono::milliseconds fetch_wait{8000};

    // request.cpp: one input line to at most one answer line (without its line end).
    std::optional<std::string> reply(std::string_view line);
    // request.cpp: a tools/call from reading its params on; the tool result object or an error.
    core::Result<json::Value, RpcError> call(const json::Value& params);

    // self_update.cpp: true when the executable changed since the process started.
    bool stale() const;

    // initialize.cpp: the result of `initialize`; stores the client's name.
    json::Value initialize(const json::Value& params);

    // base.cpp: the base address of the server Velmora is connected to, when cache.json is that
    // server's; otherwise the not-connected tool error, in the user's language.
    core::Result<std::string, ToolError> base() const;

    // dispatch.cpp: the connection check, the tool lookup, the argument record, the handler.
    ToolOutcome run(std::string_view name, json::Value arguments);

    // presets.cpp: the reminder presets shown in the catalogue, and the log-comment switch.
    std::string reminder_times() const;
    bool log_comment() const;
};

// catalogue.cpp: the entries of `tools/list`, in catalogue order.
json::Value tools(std::string_view reminder_presets, bool log_comment);

// request.cpp: a JSON-RPC error line.
std::string error(json::Value id, std::int64_t code, std::string_view message);

}  // namespace mcp
