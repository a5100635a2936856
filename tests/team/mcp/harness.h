// Tool calls through the request handler in this process, as a client sends them and as
// `vx-mcp --data D --shared S` answers them: a table of calls run in order in one process, each
// expected answer beside its call, with the clock fixed. An answer reads as one line: "value {...}",
// "tool error: ...", or "rpc <code>: ...". The executable is left for what is about processes
// (stdin and stdout, two servers at once, self-update, the SDK client).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "team/mcp/process.h"

namespace testing_harness {

// One call of a table and the answer expected of it.
struct Step {
    std::string_view tool;
    std::string arguments;  // the JSON object of "arguments"
    std::string expected;
};

class Harness {
public:
    // The process reads `data` and `shared` and takes now from `now` whatever the wall clock says;
    // without `now`, from the wall clock.
    Harness(const std::filesystem::path& data, const std::filesystem::path& shared,
            std::optional<std::chrono::system_clock::time_point> now = std::nullopt) {
        process_.data_dir = data;
        process_.shared_dir = shared;
        if (now) process_.clock = [at = *now] { return at; };
    }

    mcp::Process& process() { return process_; }

    // The whole JSON-RPC answer to one tools/call of `tool` with these arguments; null when the
    // handler gave no line.
    json::Value answer(std::string_view tool, std::string_view arguments) {
        const auto line = process_.reply(fmt::format(
            R"({{"jsonrpc":"2.0","id":{},"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})", ++id_, tool,
            arguments));
        if (!line) return json::Value();
        auto parsed = json::parse(*line);
        return parsed ? std::move(*parsed) : json::Value(*line);
    }

    // The same answer as one line.
    std::string call(std::string_view tool, std::string_view arguments) {
        const json::Value answer = this->answer(tool, arguments);
        if (answer.is_null()) return "no answer";
        if (answer.is_string()) return "unreadable: " + answer.as_string();
        if (const json::Value* error = answer.find("error")) {
            return fmt::format("rpc {}: {}", json::dump(*error->find("code")), error->find("message")->as_string());
        }
        const json::Value* result = answer.find("result");
        if (result == nullptr) return "no result: " + json::dump(answer);
        if (const json::Value* failed = result->find("isError"); failed != nullptr && failed->as_bool()) {
            return "tool error: " + result->find("content")->as_array().front().find("text")->as_string();
        }
        const json::Value* value = result->find("structuredContent");
        return value ? "value " + json::dump(*value) : "no value: " + json::dump(answer);
    }

    // Runs the calls in order, each answer compared with the one expected beside it.
    void run(std::span<const Step> steps) {
        for (const Step& step : steps) {
            EXPECT_EQ(call(step.tool, step.arguments), step.expected) << step.tool << " " << step.arguments;
        }
    }

private:
    mcp::Process process_;
    int id_ = 0;
};

}  // namespace testing_harness
