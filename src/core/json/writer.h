// Writes JSON values: compact for answer lines, pretty (two-space indent, no final newline) for
// files and for the text of a tool result. Only the quotation mark, the backslash and control
// characters are escaped; everything else, non-ASCII included, is written as UTF-8. Bytes of a
// text that are no UTF-8 are written as U+FFFD, so what is written is always valid JSON.
#pragma once

#include <string>

#include "core/json/value.h"

namespace json {

// A TooDeep marker (Depth::Defer) is written as null: such a value is for record readers to
// refuse or skip, never to be written back.
std::string dump(const Value& value);
std::string pretty(const Value& value);

// The shortest text that reads back as the same double, with ".0" when it is integral and an
// exponent only when the number is very large or very small ("1e21", "1.5e-7"). Non-finite: null.
void append_number(std::string& out, double number);
std::string number_text(double number);

// A double as the value descriptions of record readers show it: positional, never an exponent,
// always with a point ("5.0", "0.0000001").
std::string positional_number(double number);

void append_quoted(std::string& out, std::string_view text);

}  // namespace json
