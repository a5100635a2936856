// Requests are answered one at a time, in order; standard output gets exactly one line per answer
// and nothing else. While the server keeps a loaded cache, the wait for the next line is bounded:
// once no request came for the server's idle time, the cache is dropped and its memory given back.
// While a call waits for Velmora, input is still read: a ping is answered at once, a cancel of the
// waiting call ends its wait without an answer, a cancel of a request kept for after the call drops
// it unrun and unanswered, the end of input ends the wait as a cancel would, and every other line
// is kept, in order, for after the call. Once input has ended, a kept call that would wait too is
// given up before it asks Velmora for anything; the kept calls that need no wait are answered.
#include "server/loop.h"

#include <unistd.h>

#include <deque>
#include <optional>
#include <thread>
#include <utility>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "server/output.h"
#include "team/mcp/line_reader.h"

namespace server {

namespace {

// A line kept for after the call, with the id of its request once a cancel asked for it.
struct HeldLine {
    std::string text;
    std::optional<std::optional<json::Value>> id;  // read when first needed; none: no request id

    const std::optional<json::Value>& request_id() {
        if (!id) {
            id.emplace();
            if (const auto message = json::parse(text); message && message->is_object()) {
                if (const json::Value* found = message->find("id")) *id = *found;
            }
        }
        return *id;
    }
};

// What the input held while a call waited.
struct Held {
    std::deque<HeldLine> lines;         // for after the call, in order
    bool ended = false;                 // no more input (end or failure) after `lines`
    std::optional<std::string> failure; // why the input failed, when it did
    bool unanswered = false;            // the waiting call was cancelled: no answer for it
    bool output_failed = false;         // an answer written during the wait failed
};

std::string pong(json::Value id) {
    json::Value out = json::Value::object();
    out.push("jsonrpc", "2.0");
    out.push("id", std::move(id));
    out.push("result", json::Value::object());
    return json::dump(out) + "\n";
}

// The id of a ping request, when the line is one.
std::optional<json::Value> ping_id(const json::Value& message) {
    const json::Value* method = message.find("method");
    const json::Value* id = message.find("id");
    if (method == nullptr || id == nullptr || !method->is_string() || method->as_string() != "ping") return std::nullopt;
    return *id;
}

// The request id a cancel notification names, when the message is one.
const json::Value* cancelled_id(const json::Value& message) {
    const json::Value* method = message.find("method");
    const json::Value* params = message.find("params");
    if (method == nullptr || params == nullptr || !method->is_string() ||
        method->as_string() != "notifications/cancelled" || message.find("id") != nullptr) {
        return nullptr;
    }
    return params->find("requestId");
}

// Whether `cancelled` is the id of the request on the line `request`.
bool is_request(const json::Value& cancelled, std::string_view request) {
    const auto parsed = json::parse(request);
    if (!parsed || !parsed->is_object()) return false;
    const json::Value* id = parsed->find("id");
    return id != nullptr && *id == cancelled;
}

// A line read during a wait: answered now (a ping), ending the wait (a cancel of the waiting call),
// dropping a held request with the one it cancels, or held. Only lines that name either method are
// parsed here; the rest are read once, later (or, when a cancel asks, for their id alone).
void take(std::string next, std::string_view request, Held& held) {
    const bool may_matter = next.find("ping") != std::string::npos || next.find("notifications/cancelled") != std::string::npos;
    if (may_matter) {
        if (const auto message = json::parse(next); message && message->is_object()) {
            if (auto id = ping_id(*message)) {
                if (!write_all(1, pong(std::move(*id)))) held.output_failed = true;
                return;
            }
            if (const json::Value* cancelled = cancelled_id(*message)) {
                if (is_request(*cancelled, request)) {
                    held.unanswered = true;
                    return;
                }
                // A request not started yet is never run: the client no longer waits for it.
                for (auto line = held.lines.begin(); line != held.lines.end(); ++line) {
                    if (const auto& id = line->request_id(); id && *id == *cancelled) {
                        held.lines.erase(line);
                        return;
                    }
                }
            }
        }
    }
    held.lines.push_back(HeldLine{std::move(next), std::nullopt});
}

// The wait of a call: at most `duration`, reading input meanwhile; true once the call is cancelled.
bool wait_reading(mcp::LineReader& reader, std::string_view request, Held& held, std::chrono::steady_clock::duration duration) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    while (!held.unanswered) {
        // With no more input the client has gone: the wait ends as a cancel would, the request
        // left in the file for Velmora.
        if (held.ended) {
            held.unanswered = true;
            break;
        }
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= decltype(left)::zero()) return false;
        if (held.output_failed) {
            std::this_thread::sleep_for(left);
            return false;
        }
        if (!reader.wait(std::chrono::ceil<std::chrono::milliseconds>(left))) return false;
        std::string next;
        const auto read = reader.read_line(next);
        if (!read || !*read) {
            held.ended = true;
            if (!read) held.failure = read.error().message;
            continue;
        }
        take(std::move(next), request, held);
    }
    return true;
}

}  // namespace

int run_loop(mcp::Process& server, std::span<const std::string> arguments) {
    const int source = mcp::stdin_source();
    mcp::LineReader reader(mcp::carried(), source);
    Held held;
    std::string line;
    server.pause = [&](std::chrono::steady_clock::duration duration) { return wait_reading(reader, line, held, duration); };
    server.input_ended = [&] { return held.ended; };
    int code = 0;
    for (;;) {
        if (!held.lines.empty()) {
            line = std::move(held.lines.front().text);
            held.lines.pop_front();
        } else if (held.ended) {
            if (held.failure) {
                warn("vx-mcp: reading stdin failed: " + *held.failure);
                code = 1;
            }
            break;
        } else {
            if (server.kept.holds() && !reader.wait(server.idle_drop)) server.idle();
            const auto read = reader.read_line(line);
            if (!read) {
                warn("vx-mcp: reading stdin failed: " + read.error().message);
                code = 1;
                break;
            }
            if (!*read) break;
        }
        if (server.stale()) {
            // The held lines go over before what the reader still holds, in the order they came.
            std::string unhandled = line;
            for (const HeldLine& kept : held.lines) unhandled += kept.text;
            const core::Error failure = server.swap(unhandled, reader, arguments);
            warn("vx-mcp: switching to the updated executable failed: " + failure.message);
        }
        std::optional<std::string> answer = server.reply(line);
        if (held.output_failed) {
            warn("vx-mcp: writing stdout failed");
            code = 1;
            break;
        }
        if (std::exchange(held.unanswered, false) || !answer) continue;
        answer->push_back('\n');
        if (const auto written = write_all(1, *answer); !written) {
            warn("vx-mcp: writing stdout failed: " + written.error().message);
            code = 1;
            break;
        }
    }
    server.pause = nullptr;
    server.input_ended = nullptr;
    if (source != 0) ::close(source);
    return code;
}

}  // namespace server
