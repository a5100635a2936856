// A secret that a command prints, copied with the command: "$ kubectl get secret db -o
// jsonpath='{.data.password}' | base64 -d" and the password on the next line. A table names the
// commands that print a stored secret (with what on their line makes them print it rather than
// list or describe it); any other command prints a secret when its words name one by the key
// words of a credential (a path, a key, a variable, a called function, an option's value or the
// tool itself: "cat /run/secrets/db_password", "echo $MYSQL_ROOT_PASSWORD", ">>>
// settings.STRIPE_SECRET") and its output goes to no file nor another command. The line after
// such a command is its output, past a comment that only repeats the key; a single word there is
// the secret, whatever its letters once the command names a credential after a prompt, unless it
// stands for none, tells a state or answers ("OK", "done"). A command whose output is a report
// holds the secret on a labelled line of it ("Key Content : x"), looked for within a few lines.
// Nothing else of the output is read. The lines are the reading's (text_lines.h): markup is none
// of a line's words.
#pragma once

#include <string_view>
#include <vector>

#include "team/secrets/credentials/credential_slots.h"

namespace secrets {

// The secrets printed under the commands of the table, left to right. `lines`: the text's lines
// (text_lines.h).
std::vector<SlotValue> printed_secrets(std::string_view text, const std::vector<Span>& lines);

// The commands, marks and labels of the table, as written in it: triggers the growth audit repeats.
std::vector<std::string_view> printed_secret_triggers();

}  // namespace secrets
