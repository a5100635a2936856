// The pieces of the `initialize` answer that do not need the server: the protocol version agreed
// with the client, the client's name as it introduces itself, and the shape of the result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/value.h"

namespace mcp {

inline constexpr std::string_view kServerName = "vx";
inline constexpr std::string_view kServerVersion = "0.140.1";

// The client's version when this server speaks it, otherwise the newest this server speaks.
std::string_view protocol_version(const json::Value& params);

// "/clientInfo/name" trimmed of white space and cut to its first 100 characters; none when it is
// absent, not a text or blank.
std::optional<std::string> client_name(const json::Value& params);

// {"protocolVersion", "capabilities", "serverInfo", "instructions"}.
json::Value initialize_result(std::string_view protocol_version, std::string instructions);

}  // namespace mcp
