// A credential's option and its value written as two items of one argument list: an exec-form
// array ("command: [\"redis-server\", \"--requirepass\", \"x\"]", a Dockerfile's CMD, "args:"), a
// call's list or arguments ("subprocess.run([\"sshpass\", \"-p\", \"x\", …])", "new
// ProcessBuilder(\"psql\", …, \"-W\", \"x\")") and a YAML list of items ("- --db-password" then
// "- x"). An item that is an option named after a credential makes the next item its value; a
// command's short option that takes a password (a table of commands) does too, or holds the value
// glued to it ("-px"), whatever its letters. A string of several arguments ("-S db -U sa -P x") is
// read as the words a shell splits it into. Only the next item is read: an option's value never
// reaches further.
#pragma once

#include <string_view>
#include <vector>

#include "team/secrets/credentials/credential_slots.h"

namespace secrets {

// The values of credential options in the text's argument lists, left to right. `lines`: the
// text's lines (text_lines.h).
std::vector<SlotValue> argument_list_values(std::string_view text, const std::vector<Span>& lines);

// The commands and short options of the table, as written in it: triggers the growth audit repeats.
std::vector<std::string_view> argument_list_triggers();

}  // namespace secrets
