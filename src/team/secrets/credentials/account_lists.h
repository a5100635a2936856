// Accounts listed one to a line under a label that names them: "Konta testowe:" and below it
// "tester1:x", "- tester2 / y", "1. admin - z", a row of cells "admin, z". The label says the list
// holds accounts, so the part of each item after its login and the mark that joins them is the
// account's password; only the password is hidden. The list ends at the first line that
// is no such pair; a pair with no label above it is left to the other readings.
#pragma once

#include <string_view>
#include <vector>

#include "team/secrets/credentials/credential_slots.h"

namespace secrets {

// The passwords of the listed accounts, left to right. `lines`: the text's lines (text_lines.h).
std::vector<SlotValue> account_list_passwords(std::string_view text, const std::vector<Span>& lines);

// The words of the labels, as written in the table: triggers the growth audit repeats.
std::vector<std::string_view> account_list_triggers();

}  // namespace secrets
