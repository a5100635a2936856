// What an answer built on the team says when team.json did not read whole: the call's team note
// (team_file.h) under the answer's "note", after a note of its own, or after a refusal's sentence.
// Without it an empty or partial team would read as a team with nothing stuck and nobody on it.
#pragma once

#include <string>
#include <string_view>

#include "core/json/value.h"

namespace mcp {

class Call;

// The note set, or added after the text the answer's "note" has.
void add_note(json::Value& answer, std::string_view note);
// The answer with the call's team note, when there is one.
json::Value team_noted(Call& call, json::Value answer);
// A refusal's sentence followed by the call's team note, when there is one.
std::string team_noted(Call& call, std::string refusal);

}  // namespace mcp
