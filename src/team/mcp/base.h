// The connection check that comes before every tool: Velmora must be signed in to a server, and
// the cache must be that server's, or the agent would be shown one server's tickets as another's.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/lang.h"
#include "team/mcp/server_words.h"

namespace mcp {

// "Velmora is not connected to a Redmine server. ..." in the user's language and server kind.
extern const lang::Text kNotConnected;
std::string not_connected(lang::Lang lang, const ServerWords& words);
// The same in the language of lang.json and the server kind of the request being handled.
std::string not_connected(const std::filesystem::path& data_dir);

}  // namespace mcp
