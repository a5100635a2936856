// The input loop: one line read, the executable checked, the line answered, the answer written,
// strictly in turn; only a ping or a cancel that comes while a call waits for Velmora is handled
// during that call. The only place that touches standard input and standard output.
#pragma once

#include <span>
#include <string>

#include "team/mcp/process.h"

namespace server {

// Runs until the end of input (0) or a failure to read or write (1). `arguments` are the
// process's arguments after the program name, handed to a replacing executable.
int run_loop(mcp::Process& server, std::span<const std::string> arguments);

}  // namespace server
