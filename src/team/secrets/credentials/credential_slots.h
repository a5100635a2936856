// Credentials known by the slot they fill rather than by a key beside them: the items of a list
// under a heading that names accounts ("Konta testowe:", "Dane dostępowe", "credentials"), each a
// user and a password; a pair written inline after an account's word ("Logowanie: admin,
// Qwerty123!", "user admin pass x"); a name and its value kept in two fields (a HAR header, a
// Postman variable, a Hadoop property, a .NET setting); JSON inside a JSON string; a password hash
// in a published format; the keys of network devices; a plan's old and new value; a header set by
// a proxy; a pair encoded with base64 on the command line; SQL's "SET PASSWORD FOR"; remember-me
// and login cookies; and the columns of delimited exports headed by a credential's name.
//
// The slot decides that a value may stand there; the value passes as a credential unless it
// stands for none (a reference, a well-known word, a plain word of the language), so leaving out
// a label never lets a value through that the slot alone places.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

struct SlotValue {
    Span span;
    bool password = false;  // shown as "[password]", else "[secret]"
};

// The pattern in the scanner's syntax that finds where such a slot opens.
std::string slot_pattern();

// The compiled slot_pattern, built once per process on first use and only read afterwards.
const Regex& slot_regex();

// Every credential placed by a slot, left to right. `slot` is the compiled slot_pattern.
std::vector<SlotValue> slot_values(std::string_view text, const Regex& slot, Searcher& searcher);

// The values under a column headed by a credential's name in a comma, semicolon or tab separated
// export with a header line.
std::vector<SlotValue> delimited_columns(std::string_view text);

}  // namespace secrets
