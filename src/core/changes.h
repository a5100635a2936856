// How the team views write a date in a sentence: the day and the month's short name. Pure; a text
// that is not such a date comes back unchanged rather than failing.
#pragma once

#include <string>
#include <string_view>

#include "core/lang.h"

namespace changes {

// "2024-03-05" becomes "5 Mar" ("5 mar" in Polish): the text split at "-" needs at least three
// parts, a month number from 1 to 12 second and a day number third (digits after an optional "+",
// not checked against the month). The year is not looked at. Any other text comes back unchanged.
std::string day_month(std::string_view text, lang::Lang lang);

}  // namespace changes
