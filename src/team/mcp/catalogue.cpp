// The tool catalogue. A stand-in until the entries land: no tools.
#include "team/mcp/server.h"

namespace mcp {

std::string Server::reminder_times() const { return {}; }
bool Server::log_comment() const { return false; }

json::Value tools(std::string_view, bool) { return json::Value::array(); }

}  // namespace mcp
