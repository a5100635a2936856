// The answer to `initialize`: the protocol version, what the server offers, who it is, and the
// instructions for the agent. It also records the client's name, which decides how tickets are
// linked and is stored with every proposal as its source. It never fails: every file it reads has
// a default.
#include "team/mcp/initialize.h"

#include <array>

#include "core/lang.h"
#include "core/utf8.h"
#include "team/mask/agents.h"
#include "team/mcp/instructions.h"
#include "team/mcp/process.h"
#include "team/mcp/server_words.h"

namespace mcp {

namespace {

// Newest first; the first is what a client gets that asks for a version this server does not know.
constexpr std::array<std::string_view, 3> kProtocolVersions = {"2025-06-18", "2025-03-26", "2024-11-05"};

constexpr std::size_t kClientNameCharacters = 100;

}  // namespace

std::string_view protocol_version(const json::Value& params) {
    const json::Value* asked = params.find("protocolVersion");
    if (asked != nullptr && asked->is_string()) {
        for (std::string_view known : kProtocolVersions) {
            if (asked->as_string() == known) return known;
        }
    }
    return kProtocolVersions.front();
}

std::optional<std::string> client_name(const json::Value& params) {
    const json::Value* info = params.find("clientInfo");
    const json::Value* name = info != nullptr ? info->find("name") : nullptr;
    if (name == nullptr || !name->is_string()) return std::nullopt;
    // A long name is cut, not refused.
    const std::string_view trimmed = utf8::trimmed(name->as_string());
    if (trimmed.empty()) return std::nullopt;
    return std::string(utf8::first_characters(trimmed, kClientNameCharacters));
}

json::Value initialize_result(std::string_view protocol_version, std::string instructions) {
    return json::object({
        {"protocolVersion", protocol_version},
        {"capabilities", json::object({{"tools", json::object({{"listChanged", false}})}})},
        {"serverInfo", json::object({{"name", kServerName}, {"version", kServerVersion}})},
        {"instructions", std::move(instructions)},
    });
}

json::Value Process::initialize(const json::Value& params) {
    if (auto name = client_name(params)) client = std::move(*name);
    const InstructionsInput input{
        .words = ServerWords::current(),
        .client = client,
        .pseudonyms = mask::Agents::load(data_dir).level != mask::Level::Full,
        .log_comment = log_comment(),
        .lang = lang::load(data_dir),
    };
    return initialize_result(protocol_version(params), instructions(input));
}

}  // namespace mcp
