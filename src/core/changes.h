// What a journal entry changed that the team views and ticket rows ask about, and how the team
// views write a date in a sentence. Pure; a text that is not such a date comes back unchanged
// rather than failing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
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

// The name the table holds for the id a detail value carries (decimal digits after an optional
// "+", within 64 bits); none when the value is absent, no such number, or an id without a name.
std::optional<std::string_view> lookup(std::optional<std::string_view> value, const std::map<std::uint64_t, std::string>& names);
// lookup, or "none" when it finds nothing.
std::string_view named(std::optional<std::string_view> value, const std::map<std::uint64_t, std::string>& names);

}  // namespace changes
