// Credentials recognised by how their issuers write them: service tokens by their published
// prefixes and shapes, authorization headers and session cookies by the protocol that carries
// them, recovery material and door codes after the words that name them. Each is one row of data
// (pattern, check, label), compiled beside the rule table into the scanner's rule set, so that a
// new format is a new row and never new code.
//
// A row with a group v replaces that group only (quotes and trailing punctuation kept outside);
// any other row replaces its whole match. A token's row covers the whole token, its dotted or
// suffixed tail included, so no part of it is ever shown.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "team/secrets/regex.h"
#include "team/secrets/rule.h"

namespace secrets {

// The number of added rows: the rule set reserves an index for each.
inline constexpr std::size_t kAddedRuleCount = 139;

// At least two of: an ASCII lower-case letter, an upper-case letter, a digit. A word or a number
// written after a prefix ("hf_transfer", "key-value-store") is no token.
bool mixed(std::string_view text, std::size_t start, std::size_t end);
// A header's or a cookie's value that stands for a credential: not a reference ("$TOKEN",
// "${{ secrets.X }}", "{token}", "%s"), not a name in capitals ("YOUR_API_KEY"), not a plain
// lower-case word, at least six characters.
bool credential_value(std::string_view text, std::size_t start, std::size_t end);
// Eight groups of six digits, each a multiple of 11 below 720 896: a disk's recovery key.
bool recovery_key(std::string_view text, std::size_t start, std::size_t end);

// The pattern the rule set looks for in place of a row's own: every counted repetition ("{43}",
// "{16,64}", "{40,}") asks for a few characters at most and then any number, so the set says
// "may match" wherever the row matches and stays small; the row's own pattern then decides.
std::string gate_pattern(std::string_view pattern);

// The label backup codes are shown with; a list of HTML holds one in each of its items.
inline constexpr std::string_view kBackupCodesLabel = "[secret: backup codes]";

// The codes after a list of codes that ends at `after` at a tag, in the next items or lines of
// HTML, each with its own place: "<li>7k2p-9x4m</li><li>3h8q-2v6z</li>", "…<br>7713 0042". The
// list's end or anything but a code ends them.
std::vector<Span> following_list_codes(std::string_view text, std::size_t after);

// A list of codes written one a line ends before a line that goes on after its first item: in
// "Kody zapasowe: 7k2p-9x4m\n2024 budżet" the year starts a sentence. The list's span, so cut.
Span codes_on_their_lines(std::string_view text, Span list);

// The label door codes are shown with; a list of them goes on past the row's first code.
inline constexpr std::string_view kDoorCodeLabel = "[secret: door code]";

// The codes that follow a door's code at `after` in one list, each with its own place:
// "Kod do bramy 3580*, do garażu 1472." A later item starts with a linking word ("do", "for",
// "to") and a few words naming its door. Reads a bounded stretch after each code.
std::vector<Span> following_door_codes(std::string_view text, std::size_t after);

// Every added row: the service tokens, then the headers, URL parameters and cookies, then
// recovery material and door codes.
std::span<const Rule> added_rules();

}  // namespace secrets
