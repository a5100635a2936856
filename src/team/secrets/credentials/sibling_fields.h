// A credential's name in one field and its value in another beside it: the members of one object
// ("{\"Key\": \"DB_PASSWORD\", \"Value\": \"x\"}", an SSM parameter's "Name" and "Value", an output
// "db_password": {…, "value": "x"}), a command's two options ("--name /prod/db_password --value
// x"), a statement's two columns ("UPDATE settings SET value = 'x' WHERE name = 'smtp_password'",
// "INSERT … (name, value) VALUES ('smtp_password', 'x')"), the next cell of a row ("smtp_password |
// x") and the column of a dump's rows under a credential's name ("COPY users (id, password) FROM
// stdin;"). Which fields name and which hold a value stands in tables; the name is judged as a
// key's is, and the value as a key's value. The reach is the object, the line, the statement or
// the dump's block, never further.
#pragma once

#include <string_view>
#include <vector>

#include "team/secrets/credentials/credential_slots.h"

namespace secrets {

// The values whose name stands in a sibling field, left to right. `lines`: the text's lines
// (text_lines.h).
std::vector<SlotValue> sibling_field_values(std::string_view text, const std::vector<Span>& lines);

// The name and value fields and the options of the tables, as written in them: triggers the growth
// audit repeats.
std::vector<std::string_view> sibling_field_triggers();

}  // namespace secrets
