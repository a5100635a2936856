// The server as a client runs it, beside a stand-in for Velmora: the test writes Velmora's files
// (cache.json, instance.json, fetch-results.json) and, from a thread of its own while the server
// waits, takes or answers the server's fetch requests the way Velmora does.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/shared_file.h"
#include "helpers/file_text.h"
#include "scratch_dir.h"
#include "server/child.h"

namespace testing_velmora {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What one tools/call answered: the text of its content, whether it is a tool error, and the value.
struct Answer {
    std::string text;
    bool error = false;
    json::Value value;
};

class Velmora {
public:
    fs::path data() const { return dir_ / "data"; }
    fs::path shared() const { return dir_ / "shared"; }

    Velmora() {
        fs::create_directories(data());
        fs::create_directories(shared());
        testing_files::write_text(shared() / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
        options_.arguments = {"--data", data().string(), "--shared", shared().string()};
        options_.environment = {{"HOME", (dir_ / "home").string()},
                                {"XDG_DATA_HOME", std::nullopt},
                                {"VX_MCP_CLIENT", std::nullopt},
                                {"VX_MCP_PENDING", std::nullopt}};
    }

    // Replaces a file the way Velmora does: written beside it, renamed over it.
    static void replace(const fs::path& path, std::string_view text) {
        const fs::path temporary = path.string() + ".velmora";
        testing_files::write_text(temporary, text);
        fs::rename(temporary, path);
    }
    void cache(std::string_view text) { replace(data() / "cache.json", text); }
    void results(std::string_view text) { replace(shared() / "fetch-results.json", text); }

    std::string requests_text() const {
        auto bytes = shared::read_file(shared() / "fetch-requests.json");
        return bytes ? *bytes : std::string("<missing>");
    }

    // The requestedAt text of the server's request for the ticket and kind, once it is in the file.
    std::optional<std::string> await_request(std::uint64_t id, std::string_view kind = "ticket",
                                             std::chrono::milliseconds limit = 5000ms) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (auto queue = json::parse(requests_text()); queue && queue->find("requests")) {
                for (const json::Value& request : queue->find("requests")->as_array()) {
                    const json::Value* asked = request.find("id");
                    const json::Value* what = request.find("kind");
                    if (asked && asked->as_u64() == id && what && what->as_string() == kind) {
                        return request.find("requestedAt")->as_string();
                    }
                }
            }
            if (std::chrono::steady_clock::now() >= end) return std::nullopt;
            std::this_thread::sleep_for(10ms);
        }
    }

    // Starts the server (once) and makes one tools/call.
    Answer call(std::string_view tool, std::string_view arguments) {
        if (!child_) child_.emplace(VX_MCP_EXE, options_);
        child_->write(fmt::format(R"({{"jsonrpc":"2.0","id":{},"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})",
                                  ++calls_, tool, arguments) +
                      "\n");
        const auto line = child_->read_line(30);
        Answer out;
        if (!line) {
            ADD_FAILURE() << "no answer to " << tool << " " << arguments;
            return out;
        }
        const auto parsed = json::parse(*line);
        const json::Value* result = parsed ? parsed->find("result") : nullptr;
        if (result == nullptr) {
            out.text = *line;
            out.error = true;
            return out;
        }
        const json::Value* is_error = result->find("isError");
        out.error = is_error && is_error->as_bool();
        out.text = result->find("content")->as_array().at(0).find("text")->as_string();
        if (const json::Value* structured = result->find("structuredContent")) out.value = *structured;
        return out;
    }

private:
    ScratchDir dir_;
    Child::Options options_;
    std::optional<Child> child_;
    int calls_ = 0;
};

// A cache.json of one synced ticket (or none), with `extra` keys after the tickets ("key": value, ...).
inline std::string cache_json(std::string_view issues = "{}", std::string_view extra = "") {
    return fmt::format(R"({{"baseUrl":"https://tickets.example.com","fetchedAt":"2026-03-02T08:00:00Z","issues":{}{}{}}})",
                       issues, extra.empty() ? "" : ",", extra);
}

// An RFC 3339 text of the wall clock moved by `offset`.
inline std::string clock_text(std::chrono::system_clock::duration offset = {}) {
    const auto at = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now() + offset);
    const auto seconds = std::chrono::floor<std::chrono::seconds>(at);
    const std::time_t time = std::chrono::system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                       utc.tm_min, utc.tm_sec, (at - seconds).count());
}

}  // namespace testing_velmora
