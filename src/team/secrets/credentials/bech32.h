// Addresses and recipients written in bech32 ("age1…", "bc1q…", "npub1…") are public by design:
// they are handed out so that others can encrypt or pay to them, and tickets quote them in
// commands and configuration. Their own checksum tells them from a random token, so no list of
// prefixes is needed; only a part naming a secret ("nsec1…", "…-SECRET-KEY-1…") keeps it one.
#pragma once

#include <string_view>

namespace secrets {

// Whether a token is a lower-case bech32 or bech32m string with a valid checksum whose readable
// part does not name a secret.
bool public_bech32(std::string_view token);

}  // namespace secrets
