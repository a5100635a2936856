// What the layout a number stands in says it is, where no word beside it does: the label on the
// line above it, the column header of aligned command output or a query's result over it, the
// shape of an `ls -l`, `du` or `wc` line, and the siblings of a generic JSON key ("number",
// "value", "id") that holds it. What each header or key names comes from the word table; only a
// bounded reach around the number is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace secrets {

enum class Governs : std::uint8_t {
    Nothing,  // the layout says nothing: the words decide, or the number fails closed
    Contact,  // a header or key that names a contact or a login over it: a phone
    Other,    // a document's or a record's number, a size, a count or an amount
};

// What the siblings of a generic key ("number", "value", "id") holding the number at [start, end)
// in a JSON object say it is: a status, an amount, a date or a unit make a record's value; a
// person's name, or a type of "mobile", a contact's. Nothing for a number under another key.
Governs key_siblings(std::string_view text, std::size_t start, std::size_t end);

// key_siblings over one text for all its numbers: an object's members are read once, not again for
// every number in the object and every stretch of a run. Holds a view of the text, which must
// outlive it.
class KeySiblings {
public:
    explicit KeySiblings(std::string_view text) : text_(text) {}
    Governs operator()(std::size_t start, std::size_t end);

private:
    struct Member {
        std::size_t name = 0;   // where its name starts in the text
        std::size_t next = 0;   // where the reading goes on after it
        std::size_t reach = 0;  // how far its reading looked
        bool stable = false;    // its reading, and every one before it, ended before the close
        bool contact = false;
        bool record = false;
    };
    void read_members(std::size_t open, std::size_t close);

    std::string_view text_;
    std::size_t open_ = std::string_view::npos;
    std::size_t close_ = 0;
    std::vector<Member> members_;
};

// What governs the number at [start, end) by the layout around it: a line of `ls -l`, a key whose
// name carries a unit or a sequence ("elapsed_ns", "seq="), a sample line of metrics, a log tag, a
// `du` or `wc` line, a label on the line above, a column's header.
Governs structure_over(std::string_view text, std::size_t start, std::size_t end);

// The key of a tool's counter whose value is the number at [start, end), on a line of its own:
// "| Com_select | 507711203 |", "MAIN.client_req  781223904  121.34 …", "IpExtInOctets  730228114
// 0.0", and "pgfault 691002345" under the command that printed it. A key written as code, with no
// contact's word, no login's as its last, and not a name in every word. Empty when there is none.
std::string_view counter_key(std::string_view text, std::size_t start, std::size_t end);

// The number at [start, end) stands alone on the last line of an address: the line above it holds
// a postal code and a town ("00-001 Warszawa").
bool ends_address(std::string_view text, std::size_t start, std::size_t end);

// The number at [start, end) names a call or a contact in a file's name or a path: a recording
// named by the caller's number ("20261207_104201_601234567.wav", "rec-601234567-20261207.mp3"), or
// a path whose segment before it names a phone ("/contacts/by-phone/601234568").
bool names_a_caller(std::string_view text, std::size_t start, std::size_t end);

// The commands whose output a number may stand alone in, as the table writes them: triggers the
// growth audit repeats.
std::vector<std::string_view> number_structure_triggers();

}  // namespace secrets
