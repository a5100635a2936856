// What opens a reading of the guard, gathered from the tables and patterns that hold it: every
// label, key, opener, indicator and format a reading starts from. The growth audit repeats, nests
// and interleaves each of them, so a trigger added to a table is audited the day it lands. Nothing
// here takes part in a scan.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace secrets {

enum class TriggerKind : std::uint8_t {
    Word,       // a word of a table that decides a value's kind: a number's label, a credential's key
    Indicator,  // a block scalar's indicator, written after a key
    Format,     // a literal a pattern of the scanner must find (a token's prefix, a label, an opener)
    Command,    // a row of the command table as written: the command with its option
};

struct Trigger {
    TriggerKind kind;
    std::string text;
};

// Every trigger once, words and indicators as the tables write them, each pattern's literals as
// written and in capitals.
std::vector<Trigger> triggers();

}  // namespace secrets
