// The bounds a tool's input schema states (a ticket number's "minimum", a text's "maxLength"),
// checked on the request's own arguments before the argument record is read: a refusal then costs
// no more than reading the line, however long the text, and a ticket number no tool could take is
// never sent on to Velmora. Only refuses; everything else is left to the argument record and the
// tool.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/json/value.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

// The refusal of the first argument (in the order given) outside its property's bounds in
// `input_schema`: -32602 "Invalid params: {name} must be at least {minimum}" for a ticket number
// (`issueId`, or a property described as a ticket number) below its minimum, the tool error "{name} must be at most {n} characters" for a text
// whose trimmed characters exceed its maxLength. `names` name the elements of the array form.
std::optional<ToolOutcome> out_of_bounds(const json::Value& input_schema, std::span<const std::string_view> names,
                                         const json::Value& arguments);

}  // namespace mcp
