// The shapes every catalogue entry shares: the entry itself, its input schema, a person argument,
// and the property values that several entries carry word for word. Entries are built from these
// so that a shared value reads the same in every tool that uses it.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/json/value.h"
#include "team/mcp/server_words.h"

namespace mcp {

// {"name", "description", "inputSchema"}.
json::Value tool(std::string_view name, std::string_view description, json::Value input_schema);

// {"type": "object", "properties", "required", "additionalProperties": false}.
json::Value schema(json::Value properties, std::initializer_list<std::string_view> required);

// A user id of the server (an integer of at least 1) or a pseudonym token "Person-<number>".
json::Value person_property(std::string_view description);

// Ends the descriptions of texts that go out in the user's name.
inline constexpr std::string_view kDraftingSentence =
    "Write it as \"Messages you draft for the user\" in the instructions says.";

// The property values shared between entries.
json::Value ticket_number_value(const ServerWords& words);
json::Value why_value();
json::Value message_value();
json::Value person_filter_value();
json::Value assignee_or_none_value();
json::Value limit_value();

// Removes a property the way the log-comment switch does: the last property takes its place.
void remove_moving_last(json::Value& properties, std::string_view key);

}  // namespace mcp
