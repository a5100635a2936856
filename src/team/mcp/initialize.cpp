// The answer to `initialize`. A stand-in until the instructions and version negotiation land.
#include "team/mcp/server.h"

namespace mcp {

json::Value Server::initialize(const json::Value&) { return json::Value::object(); }

}  // namespace mcp
