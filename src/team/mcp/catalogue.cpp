// The tool catalogue of `tools/list`: one entry per tool of the registry, in its order. Built
// afresh for every request, so a change of the server kind, the presets or agents.json shows at
// once.
#include "team/mcp/catalogue.h"

#include "team/mcp/process.h"
#include "team/mcp/server_words.h"

namespace mcp {

json::Value catalogue(const CatalogueContext& context) {
    json::Value entries = json::Value::array();
    for (const Tool& tool : registry()) entries.push(tool.entry(context));
    return entries;
}

json::Value tools(std::string_view reminder_presets, bool log_comment) {
    return catalogue({.words = ServerWords::current(), .reminder_presets = reminder_presets, .log_comment = log_comment});
}

}  // namespace mcp
