// The instructions sent to the client at `initialize`: what this server is, how to use its read
// and proposal tools, how to write for the user's teammates, how to treat pseudonyms, how to link
// tickets and in which language to write. A pure function of its inputs, so every combination can
// be checked; `Process::initialize` gathers the inputs for the request.
#pragma once

#include <string>
#include <string_view>

#include "core/lang.h"
#include "team/mcp/server_words.h"

namespace mcp {

// The name under which the chat panel inside Velmora connects; there a plain #<id> opens a ticket.
inline constexpr std::string_view kPanelClient = "Da Deru";

struct InstructionsInput {
    ServerWords words = ServerWords::easy8();
    std::string_view client;
    bool pseudonyms = true;   // people reach the agent as Person-<number> tokens (any level but full)
    bool log_comment = true;  // a log-time proposal carries a comment
    lang::Lang lang = lang::Lang::En;  // the language the user reads Velmora in
};

// The closing rule on the language of what the agent writes for the user's teammates. Both sides
// are English: the agent reads them, and each names the language it should write in.
extern const lang::Text kLanguageRule;

std::string instructions(const InstructionsInput& input);

}  // namespace mcp
