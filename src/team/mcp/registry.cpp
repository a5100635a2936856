// The catalogue order of the tools. A stand-in until the tools land: none.
#include "team/mcp/tool.h"

namespace mcp {

const std::vector<Tool>& registry() {
    static const std::vector<Tool> tools;
    return tools;
}

}  // namespace mcp
