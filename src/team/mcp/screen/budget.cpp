// Measuring a row for the shared budget.
#include "team/mcp/screen/budget.h"

#include "core/json/writer.h"

namespace mcp::screen {

std::size_t Budget::size_of(const json::Value& row) { return json::dump(row).size(); }

}  // namespace mcp::screen
