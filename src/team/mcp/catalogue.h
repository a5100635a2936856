// The tool catalogue as a pure function of what it varies with, so that it can be built for any
// server kind, reminder presets and log-comment switch (`mcp::tools` builds it for the request).
#pragma once

#include "core/json/value.h"
#include "team/mcp/tool.h"

namespace mcp {

// Every entry of the registry, in catalogue order, as a JSON array.
json::Value catalogue(const CatalogueContext& context);

}  // namespace mcp
