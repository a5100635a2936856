// Promises the user made in their own latest comment on a ticket ("tomorrow", "w piątek", "next
// week"), and the day each points to, so the day plan can bring the ticket back on that day. Pure:
// the phrase tables are constants and nothing is read or kept.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/model/issue.h"
#include "core/workdays.h"

namespace promises {

// A promise found in the user's latest comment on a ticket.
struct Promise {
    std::string phrase;  // as the phrase table spells it (lower case)
    std::string said;    // the comment's created_on, exactly as the journal carries it
    workdays::Date on;   // the day the phrase points to
    bool operator==(const Promise&) const = default;
};

// How a phrase turns into a day, counted from the comment's local date.
struct Workdays {
    unsigned count = 1;  // the count-th working day after
    bool operator==(const Workdays&) const = default;
};
struct Weekday {
    std::chrono::weekday day;  // the next such weekday after (a week on when it is that day)
    bool operator==(const Weekday&) const = default;
};
struct NextWeek {  // the Monday after
    bool operator==(const NextWeek&) const = default;
};
using When = std::variant<Workdays, Weekday, NextWeek>;

// The day a phrase of that kind, written on `day`, points to.
workdays::Date resolve(workdays::Date day, const When& when);

// True when the phrase occurs in the text with neither a letter nor a digit (in the Unicode
// sense) right before or right after it. Both are taken as they stand: the caller lowers the text.
bool contains(std::string_view text, std::string_view phrase);

// False only when no phrase can occur in the note once it is made plain text and lowered, so the
// note need not be parsed; true may be wrong. Tags may split letters and character references may
// stand for them: a note that might hold either way is a yes.
bool may_promise(std::string_view html);

// The promise of the user's latest journal entry on the ticket (the greatest id, the later of two
// equal ones): none when that entry has no note, its time does not read, or no phrase is in it.
// Both languages are searched; the earliest day wins, then the longer phrase, then table order.
std::optional<Promise> promised(const model::Issue& ticket, std::uint64_t user_id);

// The same over a note already chosen: its HTML and its created_on text.
std::optional<Promise> promised_in(std::string_view html, std::string_view created_on);

}  // namespace promises

namespace promises::detail {
// promised_in without the look at the raw note: every note parsed (tests hold the two equal).
std::optional<Promise> promised_parsing(std::string_view html, std::string_view created_on);
}  // namespace promises::detail
