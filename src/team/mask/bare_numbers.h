// A stored proposal text shown back to the agent with its bare numbers held in the vault, found
// as the secret scanner finds every number: in the text as it reads (reading.h), so a number's
// line, and the line around it, is the same in a paragraph, a list item, a cell or plain text.
#pragma once

#include <string>
#include <string_view>

#include "team/secrets/vault.h"

namespace mask {

// The text with every bare nine-digit number and valid NIP written as the vault's numbered
// placeholder; markup inside a number stays after its placeholder.
std::string with_bare_numbers_held(std::string_view text, const secrets::Vault& vault);

}  // namespace mask
