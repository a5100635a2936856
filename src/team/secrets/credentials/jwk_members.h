// A JSON Web Key holds its private parts as members of one object ("d", "p", "q", "dp", "dq",
// "qi" of an RSA or EC key, "k" of a symmetric one) beside "kty", which says it is a key. Each of
// those values is hidden; the public members ("n", "e", "x", "y", "kid") stay.
#pragma once

#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

// The values of the private members of every object in the text that has a "kty" member, with
// quotes written plainly or as "&quot;", and of every YAML mapping whose "kty" heads its members
// ("kty: RSA⏎d: …", bare or quoted). Each object and mapping is read once.
std::vector<Span> jwk_private_members(std::string_view text, Searcher& searcher);

}  // namespace secrets
