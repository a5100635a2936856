// What a journal entry changed that the team views and ticket rows ask about, and how the team
// views write a date in a sentence. Pure; a text that is not such a date comes back unchanged
// rather than failing.
#pragma once

#include <string>
#include <string_view>

#include "core/lang.h"
#include "core/model/journal.h"

namespace changes {

// Whether the entry carries a note that says anything: some character that is not white space
// once its markup is gone and its entities are read.
bool has_note(const model::Journal& journal);

// "2024-03-05" becomes "5 Mar" ("5 mar" in Polish): the text split at "-" needs at least three
// parts, a month number from 1 to 12 second and a day number third (digits after an optional "+",
// not checked against the month). The year is not looked at. Any other text comes back unchanged.
std::string day_month(std::string_view text, lang::Lang lang);

}  // namespace changes
