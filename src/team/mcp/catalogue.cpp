// The tool catalogue. A stand-in until the entries land: no tools.
#include "team/mcp/server.h"

namespace mcp {

json::Value tools(std::string_view, bool) { return json::Value::array(); }

}  // namespace mcp
