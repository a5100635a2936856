// Where a person token the agent wrote stands in a login's place ("ssh Person-1@idp01",
// "/home/Person-1/", "login Person-1"): there the person is given back as the login they sign in
// with, never as a name, so a command or path copied into a ticket still works. Reads a few
// characters on each side of the token and never past them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace mask {

// Whether the token in [start, end) of the text stands where a login goes. `same_person` tells
// whether the text ending at an index (the token before an opening bracket) is a token of the
// same person.
bool login_place(std::u32string_view text, std::size_t start, std::size_t end,
                 const std::function<bool(std::size_t token_end)>& same_person);

}  // namespace mask
