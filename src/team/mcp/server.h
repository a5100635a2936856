// The one `Server` of the process: its directories, the client's name, the executable stamp that
// tells when to re-execute, the fetch wait, the secrets vault, the one kept cache. Request handling
// changes only `client` and, through a call's snapshot, the kept cache; tools get the record
// read-only through their Call. Methods live in the files named after them (request.cpp,
// dispatch.cpp, ...).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/accepted.h"
#include "core/json/value.h"
#include "core/model/cache.h"
#include "core/on_demand/requests.h"
#include "core/proposals/action.h"
#include "core/result.h"
#include "core/workdays.h"
#include "team/mask/mask.h"
#include "team/mask/pseudonyms.h"
#include "team/mcp/day.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/kept_habits.h"
#include "team/mcp/tool_outcome.h"
#include "team/secrets/vault.h"
#include "team/side_files.h"

namespace mcp {

class Call;
class LineReader;
struct ReviseArgs;

// The cache of a call that needs one ticket, and that ticket in it (in "issues" or fetched on
// request). Both live as long as the call's snapshot of cache.json.
struct Looked {
    const model::Cache* cache = nullptr;
    const model::Issue* ticket = nullptr;
};

// The cache of a call that shows the team board, and the board's side files read for the call.
// The cache lives as long as the call's snapshot of cache.json.
struct StuckCache {
    const model::Cache* cache = nullptr;
    team::SideFiles sides;
};

// The tool result for a `tools/call` while the executable has changed under the running process.
inline constexpr std::string_view kUpdated =
    "Velmora was updated. Reconnect the vx server (in Claude Code: /mcp, then reconnect vx) and call the tool "
    "again.";
// The one tool error after which a call is run again: another process numbered people meanwhile.
inline constexpr std::string_view kPseudonymsChanged = mask::kPseudonymsChanged;
// The tool error of every tool that needs the cache while Velmora has never synced. English only.
inline constexpr std::string_view kNeverSynced = "Velmora has not synced yet. Open Velmora once and try again.";
// How many times a call is run again after kPseudonymsChanged, at most.
inline constexpr int kReruns = 3;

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
    // A new, empty vault for each process; every Mask of a tool call holds a copy of the handle.
    secrets::Vault held;
    // Runs one tool in place of `run` when set; tests put a stand-in tool here.
    std::function<ToolOutcome(std::string_view name, json::Value arguments)> runner;
    // The loaded cache kept between calls while cache.json is unchanged (kept_cache.h).
    KeptCache kept;
    // The habit log kept between calls while habits.json is unchanged (kept_habits.h).
    KeptHabits habits;
    // How long the kept cache outlives the last request.
    std::chrono::milliseconds idle_drop{std::chrono::seconds(120)};
    // Where every tool takes now and today from: the wall clock, unless a test fixes it.
    std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };

    // clock.cpp: the clock's moment with this computer's offset at it, and its local date.
    workdays::Timestamp now() const;
    workdays::Date today() const;

    // request.cpp: one input line to at most one answer line (without its line end).
    std::optional<std::string> reply(std::string_view line);
    // request.cpp: a tools/call from reading its params on; the tool result object or an error.
    core::Result<json::Value, RpcError> call(const json::Value& params);

    // self_update.cpp: true when the executable changed since the process started, or can no
    // longer be read. Always false without a stamp.
    bool stale() const;
    // self_update.cpp: replaces the process by the stamped executable with the same `arguments`
    // (those after the program name), handing over the client name and every unhandled byte
    // (`line`, then what `reader` holds). Returns only when that fails, with the failure.
    core::Error swap(std::string_view line, const LineReader& reader, std::span<const std::string> arguments) const;

    // initialize.cpp: the result of `initialize`; stores the client's name.
    json::Value initialize(const json::Value& params);

    // base.cpp: the base address of the server Velmora is connected to, when cache.json is that
    // server's; otherwise the not-connected tool error, in the user's language. Reads the call's
    // snapshot; without a call, through a call of its own.
    core::Result<std::string, ToolError> base(Call& call) const;
    core::Result<std::string, ToolError> base();

    // synced.cpp: the call's cache (Call::cache) once Velmora has synced it, else kNeverSynced.
    // The cache lives as long as the call.
    core::Result<std::reference_wrapper<const model::Cache>, ToolError> synced(Call& call) const;

    // mask.cpp: the call's Mask, from its privacy level, language, team and cache, holding the
    // process's vault; the tool error when pseudonyms.json cannot be saved. The one way a tool
    // builds its Mask.
    core::Result<mask::Mask, ToolError> mask(Call& call) const;

    // load.cpp: the call's synced cache once it holds the ticket (or the ticket's subtask list),
    // asked of Velmora and waited for up to `fetch_wait` when it does not; else the tool error
    // saying why it cannot be had. Rereads the call's snapshot of cache.json when Velmora
    // rewrites it meanwhile.
    core::Result<std::reference_wrapper<const model::Cache>, ToolError> load(Call& call, model::Id id,
                                                                            on_demand::Kind kind) const;
    // load.cpp: load for the ticket itself, with the ticket found in the cache.
    core::Result<Looked, ToolError> lookup(Call& call, model::Id id) const;

    // accepted.cpp: the tickets the user marked as noted, from the shared directory; a file that
    // cannot be read is the tool error naming it.
    core::Result<accepted::Map, ToolError> accepted() const;

    // stuck_cache.cpp: the call's synced cache (as `synced`) with the team board's side files read
    // beside it: the standing verdicts of standing.json, the absences of absence.json and the
    // marks of not-delayed.json, each empty when its file does not read.
    core::Result<StuckCache, ToolError> stuck_cache(Call& call) const;

    // dispatch.cpp: the connection check, the tool lookup, the argument record, the handler.
    ToolOutcome run(std::string_view name, json::Value arguments);

    // kept_cache.cpp: drops the kept cache and the kept habit log and gives their memory back;
    // the loop calls it once no request came for `idle_drop`.
    void idle();

    // day.cpp: the user's hours on `day` as seen on `today`, the pending proposal `left_out` not
    // counted; fails only when proposals.json cannot be read.
    core::Result<DayHours, ToolError> day_hours(workdays::Date day, workdays::Date today,
                                                std::optional<std::uint64_t> left_out) const;
    // day.cpp: the first workday from `from` through last_ahead(from) with room for the hours.
    core::Result<FreeDay, ToolError> next_free(workdays::Date from, std::optional<std::uint64_t> left_out,
                                               double hours) const;
    // day.cpp: appends "myDay" (every pending proposal counted) and, when the hours exceed the
    // room the day had without `left_out`, "over": {"left", "nextFree"}.
    core::Status<ToolError> answer_day(json::Value& answer, std::optional<std::uint64_t> left_out, workdays::Date day,
                                       double hours, workdays::Date today) const;

    // propose.cpp: stores one pending proposal (source: the client's name; `sent` sealed into
    // "masked") and answers {"fetchedAt", "id", "replaced", "message"}; the store's failure as the
    // tool error. `propose` is about a cached ticket, `propose_to` names the ticket (0: none).
    core::Result<json::Value, ToolError> propose_to(const model::Cache& cache, std::uint64_t issue_id,
                                                    std::string subject, std::string why, const json::Value& sent,
                                                    proposals::Action action) const;
    core::Result<json::Value, ToolError> propose(const model::Cache& cache, const model::Issue& ticket,
                                                 std::string why, const json::Value& sent,
                                                 proposals::Action action) const;

    // proposals.cpp: the pending proposals as the agent may see them, and what the user's answers
    // of the last 56 days teach ({"fetchedAt","language","proposals","history"[,"hoursRatio"]
    // [,"estimateRatio"]}); ends with Mask::done. Without a call, through a call of its own (a
    // screen's body).
    core::Result<json::Value, ToolError> proposals(Call& call) const;
    core::Result<json::Value, ToolError> proposals();

    // revise.cpp: changes the pending proposal in place as the revision asks, each value checked
    // as its propose_ tool checks it, and answers {"fetchedAt", "id", "message"} (a reminder's
    // with "now" and "at", a log time's with "myDay" and maybe "over").
    core::Result<json::Value, ToolError> revise_proposal(Call& call, const ReviseArgs& args) const;

    // withdraw.cpp: removes the pending proposal with the id and answers {"fetchedAt", "id",
    // "message"}; an id not pending, or of an entry a newer build wrote, is the tool error.
    core::Result<json::Value, ToolError> withdraw_proposal(Call& call, std::uint64_t id) const;

    // presets.cpp: the reminder presets shown in the catalogue, and the log-comment switch.
    std::string reminder_times() const;
    bool log_comment() const;
};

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
