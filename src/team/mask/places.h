// A word of a person's name that stands where no person stands: a month beside a day, a year or a
// time; a time zone's or a region's part; a font's; the patron of a street, an institution or a
// pope's and a king's name; a surname that is also an English word, alone before the noun it
// qualifies. The name tables cannot tell "Jan Kowalski" from "Jan 7", nor "Brown approved" from
// "Brown text": only the words right beside a name do. Each question reads a bounded number of
// characters around the word, never more.
#pragma once

#include <cstddef>
#include <string_view>

#include "team/mask/mask.h"

namespace mask {

// Whether the word [at, at + length) of the text, a name's word found alone (no other word of the
// name beside it), names something other than a person by the words around it.
bool names_a_thing(const Tables& tables, std::u32string_view text, std::size_t at, std::size_t length);

}  // namespace mask
