// The reminder presets and the log-comment switch that the catalogue shows. Stand-ins until the
// reminder model and agents.json reading land.
#include "team/mcp/server.h"

namespace mcp {

std::string Server::reminder_times() const { return {}; }
bool Server::log_comment() const { return false; }

}  // namespace mcp
