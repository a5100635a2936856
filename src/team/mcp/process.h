// The one `Process` of the server: what outlives a tool call. Its directories, the client's name,
// the executable stamp that tells when to re-execute, the fetch wait, the secrets vault, the one
// kept cache and the clock. Request handling changes only `client` and, through a call's snapshot,
// the kept cache. Everything one call reads or builds belongs to its `Call` (call.h), never here:
// a tool body asks the Call, and no file under tools/ includes this header. Methods live in the
// files named after them (request.cpp, dispatch.cpp, self_update.cpp, ...).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/value.h"
#include "core/result.h"
#include "core/workdays.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/kept_file.h"
#include "team/mcp/kept_habits.h"
#include "team/mcp/kept_learned.h"
#include "team/mask/given.h"
#include "team/mcp/tool_outcome.h"
#include "team/secrets/vault.h"
#include "team/team_history/history.h"

namespace mcp {

class LineReader;

// The tool result for a `tools/call` while the executable has changed under the running process.
inline constexpr std::string_view kUpdated =
    "Velmora was updated. Reconnect the vx server (in Claude Code: /mcp, then reconnect vx) and call the tool "
    "again.";
// How many times a call is run again after another process numbered people meanwhile, at most.
inline constexpr int kReruns = 3;

// The running executable's canonical path and modification time (full precision).
struct ExecutableStamp {
    std::filesystem::path path;
    std::filesystem::file_time_type modified;
};

// The self-check a changed executable passes before it is taken: run with this one argument, it
// prints version_line() and exits with 0, reading and writing no file.
inline constexpr std::string_view kVersionArgument = "--version";
// A changed executable is taken only once its file has been unchanged this long.
inline constexpr std::chrono::seconds kExecutableSettled{2};

class Process {
public:
    std::filesystem::path data_dir;
    std::filesystem::path shared_dir;
    std::string client = "agent";
    std::optional<ExecutableStamp> exe;
    // self_update.cpp: the changed executable last self-checked, by its file stamp, and whether it
    // passed; a file is checked once, until it changes again.
    mutable std::optional<std::pair<FileStamp, bool>> checked_exe;
    std::chrono::milliseconds fetch_wait{8000};
    // What the fetch wait does in place of sleeping, when set (the loop's, which keeps reading
    // input meanwhile): waits at most the time given, and says whether the waiting call was
    // cancelled, which ends the wait. Unset: the wait sleeps.
    std::function<bool(std::chrono::steady_clock::duration)> pause;
    // Whether the input has ended, when set (the loop's): the client has gone, so a call that would
    // wait for Velmora is not started; `pause` then gives any call up at once, unanswered.
    std::function<bool()> input_ended;
    // A new, empty vault for each process; every Mask of a tool call holds a copy of the handle.
    secrets::Vault held;
    // The pseudonym numbers this process has seen given, for every Mask of a tool call (given.h).
    mask::Given given;
    // Runs one tool in place of `run` when set; tests put a stand-in tool here.
    std::function<ToolOutcome(std::string_view name, const json::Value& arguments)> runner;
    // What the process keeps between calls is kept one way, in two kinds: the loaded cache with
    // everything derived from it (its store, derived.h), kept while cache.json is unchanged
    // (kept_cache.h); and a side file's value, kept while that file is unchanged (kept_file.h): the
    // habit log (kept_habits.h), the learned-ranking store (kept_learned.h) and history.json.
    KeptCache kept;
    KeptHabits habits;
    KeptLearned learned;
    KeptFile<team_history::HistoryFile> history;
    // How long the kept cache outlives the last request.
    std::chrono::milliseconds idle_drop{std::chrono::seconds(120)};
    // Where every call takes now and today from: the wall clock, unless a test fixes it.
    std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };

    // process.cpp: the clock's moment with this computer's offset at it, and its local date. A
    // call reads them once through its Call; these serve what lies outside a call (the catalogue).
    workdays::Timestamp now() const;
    workdays::Date today() const;

    // request.cpp: one input line to at most one answer line (without its line end).
    std::optional<std::string> reply(std::string_view line);
    // request.cpp: a tools/call from reading its params on; the tool result object or an error.
    core::Result<json::Value, RpcError> call(const json::Value& params);

    // self_update.cpp: true when the executable's modification time changed since the process
    // started and the new file is ready to take over: a regular file unchanged for
    // kExecutableSettled, whose child process passed the self-check. A file still being copied,
    // one cut short, or none at all leaves the running image answering. Always false without a
    // stamp.
    bool stale() const;
    // self_update.cpp: replaces the process by the stamped executable with the same `arguments`
    // (those after the program name), handing over the client name and every unhandled byte
    // (`line`, then what `reader` holds). Returns only when that fails, with the failure.
    core::Error swap(std::string_view line, const LineReader& reader, std::span<const std::string> arguments) const;

    // initialize.cpp: the result of `initialize`; stores the client's name.
    json::Value initialize(const json::Value& params);

    // dispatch.cpp: the run's Call, the connection check, the tool lookup, the argument record,
    // the body and the run's end.
    ToolOutcome run(std::string_view name, const json::Value& arguments);

    // process.cpp: drops the kept cache with the values derived from it and the kept side files,
    // and gives their memory back; the loop calls it once no request came for `idle_drop`.
    void idle();

    // presets.cpp: the reminder presets shown in the catalogue, and the log-comment switch.
    std::string reminder_times() const;
    bool log_comment() const;
};

// self_update.cpp: "vx-mcp <version>" and a line end: what the self-check expects of a new image.
std::string version_line();
// self_update.cpp: whether the executable at the path holds every byte its headers name and,
// started with kVersionArgument, prints a version line and exits with 0 within a few seconds (it
// is killed after that).
bool passes_self_check(const std::filesystem::path& executable);
// self_update.cpp: the path of the running executable, as the platform gives it.
std::optional<std::filesystem::path> running_executable();
// self_update.cpp: the canonical path and modification time of `executable`, or nothing.
std::optional<ExecutableStamp> stamp(const std::filesystem::path& executable);
// self_update.cpp: `environment` ("NAME=value" entries) with VX_MCP_CLIENT and VX_MCP_PENDING set
// to the given values, replacing earlier ones.
std::vector<std::string> handover_environment(const char* const* environment, std::string_view client,
                                              std::string_view pending);

// catalogue.cpp: the entries of `tools/list`, in catalogue order.
json::Value tools(std::string_view reminder_presets, bool log_comment);

// request.cpp: a JSON-RPC error line.
std::string error(json::Value id, std::int64_t code, std::string_view message);

}  // namespace mcp
