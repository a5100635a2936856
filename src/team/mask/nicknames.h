// The diminutives of Polish first names that the masking knows (Kasia for Katarzyna), and the
// first names that are also everyday words. Fixed tables: a name missing here is still found by
// its full form, only not by its diminutive.
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace mask {

// (diminutive, full first name), in the order the tables are built from. A row whose two columns
// are equal names a full name as its own diminutive: it counts as a known first name.
extern const std::array<std::pair<std::u32string_view, std::u32string_view>, 82> kNicknames;

// Whether the word, lowercased, is a first name that is also an ordinary word ("róża", "maja").
bool common(std::u32string_view word);

// Every first name known: the diminutives and full names of kNicknames and the common first names
// that have none.
const std::vector<std::u32string_view>& first_names();

// Whether the word is a full first name (exactly, case included): of kNicknames, or one of the
// common first names that have no diminutive there.
bool full_first_name(std::u32string_view word);

}  // namespace mask
