// Passwords given to a command as its arguments, from one table of commands and the way each takes
// its password: after a flag ("docker login -p x", "ldapsearch -w x", "keytool -storepass x"),
// glued to it ("7z -px"), after a user ("smbclient -U user%x", "http -a user:x", "lftp -u user,x"),
// as a server's command at its prompt ("AUTH [user] x"), in a form of
// its own ("openssl -passin pass:x", "sqlplus user/x@db"), by position ("htpasswd -b file user x")
// or on its standard input ("echo x | sudo -S"). The command line is read as the shell splits it;
// only the value right after the flag is masked, never the argument after it, and a flag named in
// prose holds no value. Commands outside the table are read by the grammar of their options: a
// password option after a user option, a "-Dkey=value" property, a URI's user:password, a
// password piped to an option that reads standard input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

class Verdicts;

// The pattern in the scanner's syntax that finds the table's commands: group c.
std::string command_pattern();

// Each row of the table as a user writes it: the command with its option ("redis-cli -a"), a
// glued option with a value ("7z -pXk9#a"), or the command alone where it takes plain words.
std::vector<std::string> command_row_triggers();

// The passwords given to commands in the text, left to right, each once, as spans of their values.
// `command` is the compiled command_pattern. A command's options are the words up to the next
// command the table names. `verdicts`, when given, keeps what the values' judges said for the
// other readers of the text.
std::vector<Span> command_passwords(std::string_view text, const Regex& command, Searcher& searcher,
                                    Verdicts* verdicts = nullptr);

}  // namespace secrets
