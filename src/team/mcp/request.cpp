// One JSON-RPC line in, at most one answer line out. Every fault of a message becomes an answer,
// nothing here throws, ends the process or writes to standard error, and the answer's members
// always stand in the order "jsonrpc", "id", "result" or "error".
#include <variant>

#include "core/calendar.h"
#include "core/instance.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/utf8.h"
#include "team/mcp/call_params.h"
#include "team/mcp/process.h"
#include "team/mcp/tool.h"

namespace mcp {

namespace {

constexpr std::int64_t kParseError = -32700;
constexpr std::int64_t kInvalidRequest = -32600;
constexpr std::int64_t kMethodNotFound = -32601;
constexpr std::int64_t kInvalidParams = -32602;

std::string answer(json::Value id, json::Value result) {
    json::Value out = json::Value::object();
    out.push("jsonrpc", "2.0");
    out.push("id", std::move(id));
    out.push("result", std::move(result));
    return json::dump(out);
}

json::Value text_content(std::string text) {
    json::Value item = json::Value::object();
    item.push("type", "text");
    item.push("text", std::move(text));
    return json::Value::array({std::move(item)});
}

json::Value value_result(json::Value value) {
    json::Value out = json::Value::object();
    out.push("content", text_content(json::pretty(value)));
    out.push("structuredContent", std::move(value));
    return out;
}

json::Value error_result(std::string text) {
    json::Value out = json::Value::object();
    out.push("content", text_content(std::move(text)));
    out.push("isError", true);
    return out;
}

bool pseudonyms_changed(const ToolOutcome& outcome) {
    const auto* failure = std::get_if<ToolError>(&outcome);
    return failure != nullptr && failure->kind == ToolError::Kind::PseudonymsChanged;
}

}  // namespace

std::string error(json::Value id, std::int64_t code, std::string_view message) {
    json::Value body = json::Value::object();
    body.push("code", code);
    body.push("message", std::string(message));
    json::Value out = json::Value::object();
    out.push("jsonrpc", "2.0");
    out.push("id", std::move(id));
    out.push("error", std::move(body));
    return json::dump(out);
}

std::optional<std::string> Process::reply(std::string_view line) {
    if (utf8::blank(line)) return std::nullopt;  // U+00A0 and U+3000 are white space too
    auto parsed = json::parse(line);
    if (!parsed) return error(json::Value(), kParseError, "Parse error: " + parsed.error().message());
    json::Value& request = *parsed;
    if (!request.is_object()) return error(json::Value(), kInvalidRequest, "Invalid Request");
    json::Value* id_member = request.find("id");
    if (id_member == nullptr) return std::nullopt;
    json::Value id = std::move(*id_member);
    const json::Value* method_member = request.find("method");
    if (method_member == nullptr || !method_member->is_string()) {
        return error(std::move(id), kInvalidRequest, "Invalid Request: method must be a string");
    }
    const std::string& method = method_member->as_string();
    json::Value* params_member = request.find("params");
    const json::Value params = params_member != nullptr ? std::move(*params_member) : json::Value::object();

    // Every text of this request that names the server (catalogue, instructions, tools) reads it.
    instance::set_current(instance::kind(shared_dir));

    core::Result<json::Value, RpcError> result = json::Value();
    if (method == "ping") {
        result = json::Value::object();
    } else if (method == "initialize") {
        result = initialize(params);
    } else if (method == "tools/list") {
        // The whole list is one page: a cursor is one this server never gave.
        const json::Value* cursor = params.find("cursor");
        if (cursor != nullptr && !cursor->is_null()) {
            result = core::fail(RpcError{kInvalidParams, "Invalid params: invalid cursor"});
        } else {
            json::Value listing = json::Value::object();
            listing.push("tools", tools(reminder_times(), log_comment()));
            result = std::move(listing);
        }
    } else if (method == "tools/call") {
        if (stale()) {
            result = error_result(std::string(kUpdated));
        } else {
            // The team's calendar when calendar.json exists; otherwise the current one stays.
            if (auto saved = calendar::load_saved(shared_dir)) calendar::set(std::move(*saved));
            result = call(params);
        }
    } else {
        result = core::fail(RpcError{kMethodNotFound, "Method not found: " + method});
    }
    if (!result) return error(std::move(id), result.error().code, result.error().message);
    return answer(std::move(id), std::move(*result));
}

core::Result<json::Value, RpcError> Process::call(const json::Value& params) {
    const CallParams request = TRY(parse<CallParams>(params));
    const json::Value none = json::Value::object();
    const json::Value& arguments = request.arguments->is_null() ? none : request.arguments.value();

    // The tools read their arguments and never change them: every run, a re-run too, reads the
    // request's own, never a copy.
    const auto run_once = [&] { return runner ? runner(request.name, arguments) : run(request.name, arguments); };
    ToolOutcome outcome = run_once();
    for (int rerun = 0; rerun < kReruns && pseudonyms_changed(outcome); ++rerun) outcome = run_once();

    if (auto* failure = std::get_if<RpcError>(&outcome)) return core::fail(std::move(*failure));
    if (auto* failure = std::get_if<ToolError>(&outcome)) return error_result(std::move(failure->text));
    return value_result(std::get<json::Value>(std::move(outcome)));
}

}  // namespace mcp
