// A secret that a command prints, copied with the command: "$ kubectl get secret db -o
// jsonpath='{.data.password}' | base64 -d" and the password on the next line. A table names the
// commands that print a stored secret (with what on their line makes them print it rather than
// list or describe it); the line after such a command is its output, and a single word there with
// no word of the language is the secret. A command whose output is a report holds the secret on a
// labelled line of it ("Key Content : x"), looked for within a few lines. Nothing else of the
// output is read.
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
