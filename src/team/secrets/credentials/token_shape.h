// A token whose issuer is in no table: most services now write their keys as a short prefix of
// letters naming them, sometimes a version ("tgp_v1_", "SWMTKN-1-"), and a random tail, so the
// shape alone tells a key from a word. The tail decides: long enough, of more than one class of
// characters, varied, and not made of words. Identifiers run together from words, hashes and
// UUIDs (hexadecimal throughout) and the ids that public APIs hand out for their objects
// ("cus_…", "req_…") stay as written.
#pragma once

#include <cstddef>
#include <string_view>

namespace secrets {

// Whether text[start, end), a prefix of two to eight letters, an optional version and a random
// tail joined by "_" or "-", is a token. Reads the text around it: a tail that goes on as a file's
// name (".png") or an address ("@") is none. Linear in the token.
bool shaped_token(std::string_view text, std::size_t start, std::size_t end);

}  // namespace secrets
